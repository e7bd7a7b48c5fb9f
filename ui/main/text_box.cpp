// SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/main/text_box.h"

#include "ui/look/look.h"

#include <QFont>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QRegion>
#include <QStyleHints>
#include <algorithm>
#include <limits>

namespace quorvel {

namespace {

// The letters before the combining marks (U+0300) look much the same unshaped (no ligatures);
// marks and the joining scripts need the font's rules. Qt's own exceptions to a font that
// prefers no shaping leave Arabic out, so the whole text decides.
bool NeedsShaping(const QString& text) {
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() >= 0x300; });
}

} // namespace

TextBox::TextBox(QWidget* parent)
    : QLineEdit(parent) {
    setMaxLength(std::numeric_limits<int>::max()); // Qt would cut the text at 32767
    connect(this, &QLineEdit::textChanged, this, &TextBox::ChooseShaping);
    ChooseShaping(text());
}

// QLineEdit measures its whole text again for every paint, even of the cursor alone (the focus
// coming or going, a menu opening over the window): shaped, a box holding 10 MiB takes over a
// second for each. Text that needs no shaping skips it; the font's family and size stay
// the window's.
void TextBox::ChooseShaping(const QString& text) {
    const bool shaped = NeedsShaping(text);
    if (shaped == !(font().styleStrategy() & QFont::PreferNoShaping)) {
        return;
    }
    QFont strategyOnly;
    if (!shaped) {
        strategyOnly.setStyleStrategy(QFont::PreferNoShaping);
    }
    setFont(strategyOnly);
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
