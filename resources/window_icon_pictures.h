// SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <span>

namespace quorvel {

// One picture of the window icon: size x size opaque pixels, row after row, each the 32-bit
// word 0xffRRGGBB in the program's byte order, 32-bit aligned: QImage::Format_RGB32's own
// layout, so a QImage reads them where they lie.
struct WindowIconPicture {
    int size;
    const std::uint32_t* pixels;
};

// The window icon's pictures, one for each size in resources/CMakeLists.txt, in that order;
// defined by the source that the build writes (window_icon_pixels.cmake).
std::span<const WindowIconPicture> WindowIconPictures();

} // namespace quorvel
