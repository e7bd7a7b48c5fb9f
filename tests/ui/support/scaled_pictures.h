// SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The tests of the pictures on a scaled screen (run with QT_SCALE_FACTOR 1, 1.25, 1.5 and 2).

#include <QString>
#include <QtGlobal>

namespace quorvel::test {

// The scale that this run was started with.
inline double ScaleOfThisRun() {
    return qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble();
}

// The banner drawn for the scale, as tools/make_pictures names it.
inline QString BannerPath(double scale) {
    return scale == 1.0 ? QStringLiteral(":/quorvel/banner.png")
                        : QStringLiteral(":/quorvel/banner-%1.png").arg(qRound(scale * 100));
}

} // namespace quorvel::test
