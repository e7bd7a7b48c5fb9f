// SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The panel that shows the composed tag: plain text, wrapped at its width (inside a word
// when a word is longer than a line), clipped at its height, never scrolled. Only the lines
// that can be seen are laid out, so a tag of many megabytes shows at once.
//
// The tag is source code and reads left to right. Each text the user typed is laid out as an
// island of its own (Unicode isolates, in the laid-out text only), so right-to-left letters
// in it keep their own order without pulling the tag's quotes and brackets along; text()
// and what screen readers and the clipboard get stay the tag exactly.

#include "compose/text_spans.h"
#include "ui/main/result_panel_isolates.h"

#include <QRectF>
#include <QString>
#include <QWidget>
#include <memory>
#include <span>
#include <vector>

class QTextLayout;

namespace quorvel {

class ScreenReaderNotice;

class ResultPanel : public QWidget {
    Q_OBJECT

public:
    explicit ResultPanel(QWidget* parent = nullptr);
    ~ResultPanel() override;

    const QString& text() const { return text_; }
    // `typed` says where the user's texts stand in `text`, in order, as the composer
    // noted them.
    void setText(const QString& text, std::span<const TextSpan> typed = {});

    // The lines as laid out for showing, the last of them possibly cut by the bottom edge.
    QStringList visibleLines();
    // Where the glyphs of text()'s characters [start, start + length) are drawn, as far as
    // they are laid out; empty when none is.
    QRectF visibleBounds(qsizetype start, qsizetype length);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    const QTextLayout& VisibleLayout();

    ScreenReaderNotice* const notice_; // tells a screen reader each new text
    QString text_;
    std::vector<IsolateMark> isolates_;   // around each typed text, in the laid-out copy only
    std::unique_ptr<QTextLayout> layout_; // the visible lines; rebuilt when stale
};

} // namespace quorvel
