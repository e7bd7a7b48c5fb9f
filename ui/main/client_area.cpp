// SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/client_area.h"

#include "ui/look/colour_scheme.h"

#include <QApplication>
#include <QEvent>

namespace quorvel {

ClientArea::ClientArea(QWidget* parent)
    : QWidget(parent) {
    setAutoFillBackground(true);
    FollowScheme();
}

void ClientArea::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ApplicationPaletteChange) {
        FollowScheme();
    }
    QWidget::changeEvent(event);
}

void ClientArea::FollowScheme() {
    setPalette(FormPalette(QApplication::palette(this)));
}

} // namespace quorvel
