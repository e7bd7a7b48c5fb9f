// SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How well one colour reads on another, measured as WCAG 2.1 measures it: the ratio of the
// two colours' relative luminances, each plus 0.05, from 1 (the same) to 21 (black on white).

#include <QColor>

namespace quorvel {

// Text at least this far from its background reads for most people with low vision.
inline constexpr double kReadableTextContrast = 4.5;
// A focus mark or a control's outline at least this far from what surrounds it is seen.
inline constexpr double kVisibleMarkContrast = 3.0;

double RelativeLuminance(const QColor& colour);
double ContrastRatio(const QColor& a, const QColor& b);

// The colour `share` of the straight way from `from` to `to` (0 is `from`, 1 is `to`).
QColor MixColours(const QColor& from, const QColor& to, double share);

// The colour on the straight way from `against` to `toward` that first reaches `ratio`
// against `against`; `toward` itself when even it falls short.
QColor ColourWithContrast(const QColor& toward, const QColor& against, double ratio);

} // namespace quorvel
