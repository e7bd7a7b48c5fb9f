// SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/main/result_panel.h"

#include "ui/accessibility/accessible_factory.h"
#include "ui/accessibility/screen_reader.h"
#include "ui/main/result_panel_isolates.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QGlyphRun>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>

namespace quorvel {
namespace {

// Screen readers get the whole text, also the part the panel is too small to show.
class ResultPanelAccessible : public QAccessibleWidget {
public:
    explicit ResultPanelAccessible(ResultPanel* panel)
        : QAccessibleWidget(panel, QAccessible::StaticText) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name) {
            return static_cast<const ResultPanel*>(widget())->text();
        }
        return QAccessibleWidget::text(kind);
    }
};

// Nobody listens to megabytes: a screen reader hears a new text up to this length (the
// panel's accessible name still holds the whole of it).
constexpr qsizetype kLongestSpokenText = 4096;

// Lines laid out below the panel's bottom edge before the rest of the text is left out: they
// prove that the text cut off after them cannot change the lines above.
constexpr int kLinesBelowEdge = 2;
// The first prefix laid out, about what the panel could ever show; doubled while too short.
constexpr qsizetype kFirstPrefixLength = 1024;

// Lays out the layout's text from its start until the lines pass `height`, plus
// kLinesBelowEdge more. `wholeText` says whether that text is all of the panel's text.
// Returns false when a prefix ran out before that: a longer prefix is needed.
bool LayOutLines(QTextLayout& layout, int width, int height, bool wholeText) {
    QTextOption option(Qt::AlignLeft | Qt::AlignTop);
    option.setTextDirection(Qt::LeftToRight); // also in a right-to-left desktop
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
    layout.beginLayout();
    qreal y = 0;
    int linesBelow = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y));
        y += line.height();
        if (y > height && ++linesBelow > kLinesBelowEdge) {
            break;
        }
    }
    layout.endLayout();
    return wholeText || linesBelow > kLinesBelowEdge;
}

} // namespace

ResultPanel::ResultPanel(QWidget* parent)
    : QWidget(parent)
    , notice_(new ScreenReaderNotice(this)) {
    InstallAccessibleFactory<ResultPanel, ResultPanelAccessible>();
}

ResultPanel::~ResultPanel() = default;

void ResultPanel::setText(const QString& text, std::span<const TextSpan> typed) {
    text_ = text;
    isolates_ = IsolateMarks(text, typed);
    layout_.reset();
    // Qt drops these events at once while no assistive technology listens.
    QAccessibleEvent event(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
    // The panel is no Tab stop, so a screen reader would never hear what it now shows: it
    // is told, introduced by the panel's caption.
    if (!text.isEmpty()) {
        notice_->Tell(accessibleDescription() + QStringLiteral(": ") +
                      text.left(kLongestSpokenText));
    }
    update();
}

const QTextLayout& ResultPanel::VisibleLayout() {
    if (layout_) {
        return *layout_;
    }
    // Start with a prefix of about what the panel could ever hold and double it while the
    // panel is not yet full: a long text costs no more than a short one.
    qsizetype length = kFirstPrefixLength;
    for (;;) {
        length = std::min(length, text_.size());
        if (length < text_.size() && text_.at(length - 1).isHighSurrogate()) {
            ++length; // keep a surrogate pair together
        }
        layout_ = std::make_unique<QTextLayout>(WithIsolates(text_, length, isolates_), font());
        if (LayOutLines(*layout_, width(), height(), length == text_.size())) {
            return *layout_;
        }
        length *= 2;
    }
}

QStringList ResultPanel::visibleLines() {
    const QTextLayout& layout = VisibleLayout();
    QStringList lines;
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        if (line.y() >= height()) {
            break;
        }
        const qsizetype start = TagPosition(isolates_, line.textStart());
        lines << text_.mid(start,
                           TagPosition(isolates_, line.textStart() + line.textLength()) - start);
    }
    return lines;
}

QRectF ResultPanel::visibleBounds(qsizetype start, qsizetype length) {
    if (length <= 0) {
        return {};
    }
    const QTextLayout& layout = VisibleLayout();
    const qsizetype from = LaidOutPosition(isolates_, start);
    const qsizetype to = LaidOutPosition(isolates_, start + length - 1) + 1;
    QRectF bounds;
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        const qsizetype lineFrom = std::max<qsizetype>(from, line.textStart());
        const qsizetype lineTo = std::min<qsizetype>(to, line.textStart() + line.textLength());
        if (lineFrom >= lineTo) {
            continue;
        }
        for (const QGlyphRun& run :
             line.glyphRuns(static_cast<int>(lineFrom), static_cast<int>(lineTo - lineFrom))) {
            bounds |= run.boundingRect();
        }
    }
    return bounds;
}

void ResultPanel::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setClipRect(rect());
    painter.setPen(palette().color(QPalette::WindowText));
    VisibleLayout().draw(&painter, QPointF(0, 0));
}

void ResultPanel::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) {
        layout_.reset();
    }
    QWidget::changeEvent(event);
}

void ResultPanel::resizeEvent(QResizeEvent* event) {
    layout_.reset();
    QWidget::resizeEvent(event);
}

} // namespace quorvel
