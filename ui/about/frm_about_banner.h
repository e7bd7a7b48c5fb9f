// SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The About banner, 400 x 335 banner pixels, as a picture made for the screen's scale: 1,
// 1.25, 1.5 and 2 have pictures of their own, drawn from the design at that size, so a
// scaled screen shows a sharp banner. Any other scale gets the next larger picture drawn
// down, never a small one blown up.

#include <QPixmap>
#include <QSize>
#include <QString>
#include <array>

namespace quorvel {

inline constexpr QSize kBannerSize(400, 335); // in banner pixels, which are window pixels

struct BannerPicture {
    double scale;
    const char* path;
};
inline constexpr std::array<BannerPicture, 4> kBannerPictures = {{
    {1.0, ":/quorvel/banner.png"},
    {1.25, ":/quorvel/banner-125.png"},
    {1.5, ":/quorvel/banner-150.png"},
    {2.0, ":/quorvel/banner-200.png"},
}};

// The banner for a screen of `devicePixelRatio`, with that ratio set: drawn unscaled at a
// window's top-left corner it covers the banner's 400 x 335 (rounded up to whole pixels).
QPixmap BannerFor(double devicePixelRatio);

} // namespace quorvel
