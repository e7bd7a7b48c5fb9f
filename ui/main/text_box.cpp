// SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/main/text_box.h"

#include "ui/look/look.h"

#include <QKeyEvent>
#include <QRegion>
#include <limits>

namespace quorvel {

TextBox::TextBox(QWidget* parent)
    : QLineEdit(parent) {
    setMaxLength(std::numeric_limits<int>::max()); // Qt would cut the text at 32767
}

// The keys of an access key (Alt, and a letter with Alt held) are for another control; on
// their release QLineEdit would restart its cursor's blinking and repaint the cursor, which
// repaints the whole line: with megabytes of text about a second for each key. Every other
// release is QLineEdit's.
void TextBox::keyReleaseEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Alt || (event->modifiers() & Qt::AltModifier)) {
        event->ignore();
        return;
    }
    QLineEdit::keyReleaseEvent(event);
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
