// SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Positions and sizes are laid down in twips, 1/1440 inch: 15 twips make one
// device-independent pixel. Qt's high-DPI scaling takes it from there. The helpers take
// twips and give pixels.

#include <QRect>
#include <QSize>

namespace quorvel {

inline constexpr int kTwipsPerPixel = 15;

constexpr int PixelsFromTwips(int twips) {
    return twips / kTwipsPerPixel;
}

constexpr QRect RectFromTwips(int left, int top, int width, int height) {
    return QRect(PixelsFromTwips(left), PixelsFromTwips(top), PixelsFromTwips(width),
                 PixelsFromTwips(height));
}

constexpr QSize SizeFromTwips(int width, int height) {
    return QSize(PixelsFromTwips(width), PixelsFromTwips(height));
}

} // namespace quorvel
