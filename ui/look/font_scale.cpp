// SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/look/font_scale.h"

#include <QFont>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace quorvel {

double DefaultDesktopPointSize(const QString& currentDesktop) {
    // GNOME and Unity start with an 11-point font; KDE Plasma, Xfce, MATE, LXQt and GTK's
    // own default with 10 points. Qt's fallback without any desktop setting is 9 points.
    const QStringList desktops = currentDesktop.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    for (const QString& desktop : desktops) {
        if (desktop.compare(QLatin1String("GNOME"), Qt::CaseInsensitive) == 0 ||
            desktop.compare(QLatin1String("Unity"), Qt::CaseInsensitive) == 0) {
            return 11;
        }
    }
    return 10;
}

double PointSize(const QFont& font) {
    if (font.pointSizeF() > 0) {
        return font.pointSizeF();
    }
    return font.pixelSize() > 0 ? font.pixelSize() * 72.0 / 96.0 : 0;
}

double FontScale(double chosenPoints, double defaultPoints) {
    if (!(chosenPoints > defaultPoints) || !(defaultPoints > 0)) {
        return 1;
    }
    // In hundredths, so that 16 points over 10 give exactly 1.6.
    const double factor = std::round(chosenPoints / defaultPoints * 100) / 100;
    return std::clamp(factor, 1.0, kLargestFontScale);
}

} // namespace quorvel
