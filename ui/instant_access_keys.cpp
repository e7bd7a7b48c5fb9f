// SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/instant_access_keys.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QPointer>
#include <QShortcutEvent>
#include <QTimer>

namespace quorvel {
namespace {

constexpr int kPressedLookMs = 100; // as long as Qt's own animated click

} // namespace

void InstantAccessKeys::InstallOn(QWidget& form) {
    auto* filter = new InstantAccessKeys(&form);
    for (QAbstractButton* button : form.findChildren<QAbstractButton*>()) {
        button->installEventFilter(filter);
    }
}

bool InstantAccessKeys::eventFilter(QObject* watched, QEvent* event) {
    auto* button = qobject_cast<QAbstractButton*>(watched);
    if (!button || event->type() != QEvent::Shortcut) {
        return false;
    }
    const auto* shortcut = static_cast<QShortcutEvent*>(event);
    // A letter shared by several controls only moves the focus among them: left to Qt.
    if (shortcut->isAmbiguous() || shortcut->key() != button->shortcut()) {
        return false;
    }
    // As Qt's own click: a check box or option button takes the focus, a push button leaves
    // it where it was.
    if (button->isCheckable() && (button->focusPolicy() & Qt::ClickFocus)) {
        button->setFocus(Qt::ShortcutFocusReason);
    }
    const QPointer<QAbstractButton> alive(button);
    button->click();
    if (alive) {
        ShowPressedBriefly(*button);
    }
    return true;
}

void InstantAccessKeys::ShowPressedBriefly(QAbstractButton& button) {
    button.setDown(true);
    // The timer belongs to the button and dies with it.
    QTimer::singleShot(kPressedLookMs, &button, [&button] {
        // A mouse press that came in the meantime owns the pressed look now.
        if (QGuiApplication::mouseButtons() == Qt::NoButton) {
            button.setDown(false);
        }
    });
}

} // namespace quorvel
