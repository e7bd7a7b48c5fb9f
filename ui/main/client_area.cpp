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

// Qt tells a new application palette to the application object every time, but to the
// windows and widgets not always (once the event loop runs, Qt 6.4 leaves them out), and the
// area's own palette, set by the style, does not follow its window's: the area listens at
// the application.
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
