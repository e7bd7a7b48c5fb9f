// SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The window icon at every size a title bar, a task switcher or a dock asks for, each drawn
// for its size, so that none shows the 32 x 32 icon blown up; where Qt can draw SVG, sizes in
// between come from the vector design.

#include <QIcon>
#include <array>

namespace quorvel {

inline constexpr std::array<int, 7> kWindowIconSizes = {16, 24, 32, 48, 64, 128, 256};

QIcon WindowIcon();

} // namespace quorvel
