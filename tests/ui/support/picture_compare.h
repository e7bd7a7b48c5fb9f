// SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Pixel-for-pixel comparison of what a window shows with a stored picture. A mismatch leaves
// the picture seen and a map of the differing pixels beside the test, for a person to look at.

#include <QColor>
#include <QDir>
#include <QImage>
#include <QString>

namespace quorvel::test {

// Both pictures as plain 32-bit RGB, so that a stored indexed or alpha picture compares by
// its colours alone.
inline QImage Comparable(const QImage& image) {
    return image.convertToFormat(QImage::Format_RGB32);
}

// Empty when `seen` equals `expected` pixel for pixel; otherwise what differs. On a mismatch
// `seen` and a difference map (differing pixels red on grey) are written to `outputDir` as
// NAME-seen.png and NAME-diff.png.
inline QString PictureDifference(const QImage& seenImage, const QImage& expectedImage,
                                 const QString& name, const QString& outputDir) {
    const QImage seen = Comparable(seenImage);
    const QImage expected = Comparable(expectedImage);
    QString problem;
    if (expected.isNull()) {
        problem = QStringLiteral("no reference picture");
    } else if (seen.size() != expected.size()) {
        problem = QStringLiteral("size %1x%2, expected %3x%4")
                      .arg(seen.width())
                      .arg(seen.height())
                      .arg(expected.width())
                      .arg(expected.height());
    } else {
        QImage diff(seen.size(), QImage::Format_RGB32);
        diff.fill(QColor(160, 160, 160));
        qsizetype count = 0;
        QPoint first;
        for (int y = 0; y < seen.height(); ++y) {
            const auto* a = reinterpret_cast<const QRgb*>(seen.constScanLine(y));
            const auto* b = reinterpret_cast<const QRgb*>(expected.constScanLine(y));
            for (int x = 0; x < seen.width(); ++x) {
                if (a[x] != b[x]) {
                    if (count++ == 0) {
                        first = QPoint(x, y);
                    }
                    diff.setPixel(x, y, qRgb(255, 0, 0));
                }
            }
        }
        if (count == 0) {
            return {};
        }
        problem = QStringLiteral("%1 pixels differ, the first at (%2, %3): %4, expected %5")
                      .arg(count)
                      .arg(first.x())
                      .arg(first.y())
                      .arg(seen.pixelColor(first).name(), expected.pixelColor(first).name());
        diff.save(QDir(outputDir).filePath(name + QStringLiteral("-diff.png")));
    }
    const QString seenPath = QDir(outputDir).filePath(name + QStringLiteral("-seen.png"));
    seen.save(seenPath);
    return problem + QStringLiteral(" (seen: %1)").arg(seenPath);
}

} // namespace quorvel::test
