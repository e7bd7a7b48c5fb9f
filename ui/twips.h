#pragma once

// Positions and sizes are laid down in twips, 1/1440 inch: 15 twips make one
// device-independent pixel. Qt's high-DPI scaling takes it from there.

#include <QRect>
#include <QSize>

namespace quorvel {

inline constexpr int kTwipsPerPixel = 15;

constexpr int Twips(int twips) {
    return twips / kTwipsPerPixel;
}

constexpr QRect TwipsRect(int left, int top, int width, int height) {
    return QRect(Twips(left), Twips(top), Twips(width), Twips(height));
}

constexpr QSize TwipsSize(int width, int height) {
    return QSize(Twips(width), Twips(height));
}

} // namespace quorvel
