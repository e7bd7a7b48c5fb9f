// SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window_icon.h"

#include <QString>

namespace quorvel {

QIcon WindowIcon() {
    // Made from the SVG first, so that Qt's SVG icon engine, when installed, draws the sizes
    // that no picture has; without it the pictures alone serve.
    QIcon icon(QStringLiteral(":/quorvel/icon.svg"));
    for (const int size : kWindowIconSizes) {
        icon.addFile(QStringLiteral(":/quorvel/icon-%1.png").arg(size), QSize(size, size));
    }
    return icon;
}

} // namespace quorvel
