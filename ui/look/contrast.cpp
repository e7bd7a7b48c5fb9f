// SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/look/contrast.h"

#include <algorithm>
#include <cmath>

namespace quorvel {
namespace {

// Halving the way this many times comes far closer than one step of a channel (1/255).
constexpr int kHalvings = 24;

// An sRGB channel value made linear.
double LinearChannel(int channel) {
    const double c = std::clamp(channel, 0, 255) / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

} // namespace

QColor MixColours(const QColor& from, const QColor& to, double share) {
    const QColor a = from.toRgb();
    const QColor b = to.toRgb();
    const auto channel = [share](int x, int y) {
        return static_cast<int>(std::lround(x + (y - x) * share));
    };
    return QColor(channel(a.red(), b.red()), channel(a.green(), b.green()),
                  channel(a.blue(), b.blue()));
}

double RelativeLuminance(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    return 0.2126 * LinearChannel(rgb.red()) + 0.7152 * LinearChannel(rgb.green()) +
           0.0722 * LinearChannel(rgb.blue());
}

double ContrastRatio(const QColor& a, const QColor& b) {
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ColourWithContrast(const QColor& toward, const QColor& against, double ratio) {
    if (ContrastRatio(toward, against) < ratio) {
        return toward.toRgb();
    }
    // Halve the way: the contrast grows from 1 at `against` to its full value at `toward`.
    double low = 0;
    double high = 1;
    for (int step = 0; step < kHalvings; ++step) {
        const double middle = (low + high) / 2;
        (ContrastRatio(MixColours(against, toward, middle), against) < ratio ? low : high) = middle;
    }
    // Rounding to whole channels may land just short: step on until the ratio is reached.
    QColor colour = MixColours(against, toward, high);
    while (ContrastRatio(colour, against) < ratio && high < 1) {
        high = std::min(1.0, high + 1.0 / 256);
        colour = MixColours(against, toward, high);
    }
    return colour;
}

} // namespace quorvel
