// SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/main/text_box.h"

#include "ui/look/colour_scheme.h"

#include <QGuiApplication>
#include <QPainter>
#include <QRegion>
#include <QStyleHints>
#include <limits>

namespace quorvel {

TextBox::TextBox(QWidget* parent)
    : QLineEdit(parent) {
    setMaxLength(std::numeric_limits<int>::max()); // Qt would cut the text at 32767
}

// On every key release QLineEdit restarts its cursor blinking and repaints the cursor, which
// repaints the whole line: with megabytes of text about a second for each key, even for the
// Alt of an access key meant for another control. A cursor that does not blink has nothing
// to restart, so the release is left out then.
void TextBox::keyReleaseEvent(QKeyEvent* event) {
    if (QGuiApplication::styleHints()->cursorFlashTime() > 0) {
        QLineEdit::keyReleaseEvent(event);
        return;
    }
    QWidget::keyReleaseEvent(event);
}

// A steady one-pixel caret is all that QLineEdit shows of the focus, too little to find: a
// ring in the highlight colour goes round the focused box, over its frame.
void TextBox::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    UpdateFocusMark();
}

void TextBox::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    UpdateFocusMark();
}

void TextBox::UpdateFocusMark() {
    const QRegion outer(rect());
    update(outer.subtracted(QRegion(
        rect().adjusted(kFocusMarkWidth, kFocusMarkWidth, -kFocusMarkWidth, -kFocusMarkWidth))));
}

void TextBox::paintEvent(QPaintEvent* event) {
    QLineEdit::paintEvent(event);
    if (!hasFocus()) {
        return;
    }
    QPainter painter(this);
    const QColor mark = FocusMarkColour(palette());
    const QRect whole = rect();
    painter.fillRect(whole.left(), whole.top(), whole.width(), kFocusMarkWidth, mark);
    painter.fillRect(whole.left(), whole.bottom() - kFocusMarkWidth + 1, whole.width(),
                     kFocusMarkWidth, mark);
    painter.fillRect(whole.left(), whole.top(), kFocusMarkWidth, whole.height(), mark);
    painter.fillRect(whole.right() - kFocusMarkWidth + 1, whole.top(), kFocusMarkWidth,
                     whole.height(), mark);
}

} // namespace quorvel
