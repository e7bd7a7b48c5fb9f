// SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The C++ source that carries the window icon's pictures into the program as raw pixels
// (resources/window_icon_pictures.h declares what it defines).

#include <QByteArray>
#include <QImage>
#include <QString>
#include <optional>
#include <span>

namespace quorvel {

// One picture drawn for a size of the window icon.
struct SizedPicture {
    int size;
    QImage picture;
};

// What makes a picture unfit for the window icon at its size (not size x size, or a pixel
// not fully opaque, which RGB32 cannot hold), in words; nothing if it is fit.
std::optional<QString> PictureProblem(const SizedPicture& sized);

// The source defining WindowIconPictures() with these pictures, in this order. Each pixel is
// written as the number 0xffRRGGBB in an array of 32-bit words: the compiler stores numbers
// in the byte order of the machine the program is built for, which is the layout of
// QImage::Format_RGB32 there, whatever the byte order of the machine running this.
QByteArray WindowIconSource(std::span<const SizedPicture> pictures);

} // namespace quorvel
