// SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window_icon.h"

#include <QImage>
#include <QPixmap>
#include <QResource>
#include <QString>

namespace quorvel {

QIcon WindowIcon() {
    // Pictures only: a window manager takes the icon at the sizes given and no other. Each is
    // the PNG's opaque pixels, laid out as a QImage holds them (resources/raw_pixels.cpp), read
    // in place: no decoding, no image-format plugin loaded, no copy.
    QIcon icon;
    for (const int size : kWindowIconSizes) {
        const QResource pixels(QStringLiteral(":/quorvel/icon-%1.rgb32").arg(size));
        const qint64 bytes = qint64(size) * size * 4;
        if (pixels.compressionAlgorithm() != QResource::NoCompression || pixels.size() != bytes) {
            continue; // a picture missing from the build leaves out its size, nothing else
        }
        const QImage picture(pixels.data(), size, size, size * 4, QImage::Format_RGB32);
        icon.addPixmap(QPixmap::fromImage(picture));
    }
    return icon;
}

} // namespace quorvel
