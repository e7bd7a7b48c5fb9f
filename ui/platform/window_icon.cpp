// SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/platform/window_icon.h"

#include "resources/window_icon_pictures.h"

#include <QImage>
#include <QPixmap>

namespace quorvel {

QIcon WindowIcon() {
    // Pictures only: a window manager takes the icon at the sizes given and no other. Each is
    // the PNG's opaque pixels as a QImage holds them, compiled in by the build and read where
    // they lie: no decoding, no image-format plugin loaded.
    QIcon icon;
    for (const WindowIconPicture& picture : WindowIconPictures()) {
        const QImage image(reinterpret_cast<const uchar*>(picture.pixels), picture.size,
                           picture.size, picture.size * 4, QImage::Format_RGB32);
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

} // namespace quorvel
