// SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Run by the build: writes an opaque picture's pixels the way the window icon takes them at
// start, QImage's RGB32 (0xffRRGGBB in this machine's byte order), row after row without
// padding. Reading a PNG at start would have Qt load every image-format plugin in search of a
// reader; opaque pixels need no copy to become a pixmap.
//   raw_pixels IN.png OUT

#include <QFile>
#include <QImage>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: raw_pixels IN.png OUT\n");
        return 2;
    }
    const QImage read(QString::fromLocal8Bit(argv[1]));
    if (read.isNull()) {
        std::fprintf(stderr, "raw_pixels: cannot read the picture %s\n", argv[1]);
        return 1;
    }
    const QImage withAlpha = read.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < withAlpha.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(withAlpha.constScanLine(y));
        for (int x = 0; x < withAlpha.width(); ++x) {
            if (qAlpha(row[x]) != 255) {
                std::fprintf(stderr, "raw_pixels: %s is not opaque at %d,%d\n", argv[1], x, y);
                return 1;
            }
        }
    }
    const QImage picture = read.convertToFormat(QImage::Format_RGB32);
    QFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "raw_pixels: cannot write %s: %s\n", argv[2],
                     qPrintable(out.errorString()));
        return 1;
    }
    const qint64 rowBytes = qint64(picture.width()) * 4;
    for (int y = 0; y < picture.height(); ++y) {
        if (out.write(reinterpret_cast<const char*>(picture.constScanLine(y)), rowBytes) !=
            rowBytes) {
            std::fprintf(stderr, "raw_pixels: cannot write %s: %s\n", argv[2],
                         qPrintable(out.errorString()));
            return 1;
        }
    }
    if (!out.flush()) {
        std::fprintf(stderr, "raw_pixels: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
