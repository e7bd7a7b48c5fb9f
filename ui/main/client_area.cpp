// SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/client_area.h"

#include "ui/look/look.h"

#include <QApplication>
#include <QEvent>
#include <QStyle>

namespace quorvel {

ClientArea::ClientArea(QWidget* parent)
    : QWidget(parent) {
    setProperty(kFormSurfaceProperty, true);
    setAutoFillBackground(true);
    FollowScheme();
    qApp->installEventFilter(this); // removed by Qt when the area goes
}

// A new application palette, also the desktop's scheme changing, is told to the application
// object every time; Qt 6.4 tells it to every widget only while the platform theme's palettes
// for particular classes are in force, and otherwise to shown windows at most. The area
// listens at the application.
bool ClientArea::eventFilter(QObject* watched, QEvent* event) {
    if (watched == qApp && event->type() == QEvent::ApplicationPaletteChange) {
        FollowScheme();
    }
    return false;
}

// The area's palette is its own, which a new application palette does not replace: the style
// is asked for the form's colours again.
void ClientArea::FollowScheme() {
    style()->polish(this);
}

} // namespace quorvel
