// SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/main/text_box.h"

#include "ui/look/look.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QRegion>
#include <QStyleHints>
#include <limits>

namespace quorvel {

TextBox::TextBox(QWidget* parent)
    : QLineEdit(parent) {
    setMaxLength(std::numeric_limits<int>::max()); // Qt would cut the text at 32767
}

// QLineEdit answers every key release by restarting its cursor's blinking, and that repaints
// the cursor, which lays out and draws the whole line again: with 10 MiB of text about a
// second for each release (the letter of an access key whose Alt was let go first, the Tab
// that brought the focus here, the Ctrl of a paste, every typed key). A steady cursor (look.cpp)
// has no blinking to restart and already shows where it stands, so its box hands the
// release on as QLineEdit does at the end, without the repaint. A blinking cursor keeps
// QLineEdit's handling, so that it stays lit while keys are typed.
void TextBox::keyReleaseEvent(QKeyEvent* event) {
    if (QGuiApplication::styleHints()->cursorFlashTime() > 0) {
        QLineEdit::keyReleaseEvent(event);
        return;
    }
    QWidget::keyReleaseEvent(event);
}

// The ring's frame is repainted when the focus comes or goes; the text inside it need not be.
void TextBox::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    UpdateFocusRing();
}

void TextBox::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    UpdateFocusRing();
}

void TextBox::UpdateFocusRing() {
    const QRegion outer(rect());
    update(outer.subtracted(QRegion(
        rect().adjusted(kFocusMarkWidth, kFocusMarkWidth, -kFocusMarkWidth, -kFocusMarkWidth))));
}

} // namespace quorvel
