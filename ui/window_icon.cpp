// SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window_icon.h"

#include <QString>

namespace quorvel {

QIcon WindowIcon() {
    // Pictures only: a window manager takes the icon at the sizes given and no other, and an
    // SVG among them would, where Qt has no SVG engine, have every image plugin loaded in
    // search of a reader for it.
    QIcon icon;
    for (const int size : kWindowIconSizes) {
        icon.addFile(QStringLiteral(":/quorvel/icon-%1.png").arg(size), QSize(size, size));
    }
    return icon;
}

} // namespace quorvel
