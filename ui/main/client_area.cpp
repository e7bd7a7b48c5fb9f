// SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/client_area.h"

#include "ui/look/look.h"

#include <QEvent>
#include <QStyle>

namespace quorvel {

ClientArea::ClientArea(QWidget* parent)
    : QWidget(parent) {
    setProperty(kFormSurfaceProperty, true);
    setAutoFillBackground(true);
    FollowScheme();
}

void ClientArea::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ApplicationPaletteChange) {
        FollowScheme();
    }
    QWidget::changeEvent(event);
}

// The palette set here is the area's own, which a new application palette does not replace:
// the style is asked for the form's colours again.
void ClientArea::FollowScheme() {
    style()->polish(this);
}

} // namespace quorvel
