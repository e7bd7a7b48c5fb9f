// SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/about/frm_about_banner.h"

#include <QImage>
#include <cmath>

namespace quorvel {
namespace {

// Two scales closer than this are the same: a ratio computed from a screen's size may miss
// its picture's scale in the last digits.
constexpr double kSameScale = 1e-6;

} // namespace

QPixmap BannerFor(double devicePixelRatio) {
    // The first picture made for this scale or a larger one; the largest past them all.
    const BannerPicture* chosen = &kBannerPictures.back();
    for (const BannerPicture& picture : kBannerPictures) {
        if (picture.scale >= devicePixelRatio - kSameScale) {
            chosen = &picture;
            break;
        }
    }
    QImage image(QString::fromLatin1(chosen->path));
    if (std::abs(chosen->scale - devicePixelRatio) > kSameScale) {
        const QSize size(static_cast<int>(std::ceil(kBannerSize.width() * devicePixelRatio)),
                         static_cast<int>(std::ceil(kBannerSize.height() * devicePixelRatio)));
        image = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    image.setDevicePixelRatio(devicePixelRatio);
    return QPixmap::fromImage(std::move(image));
}

} // namespace quorvel
