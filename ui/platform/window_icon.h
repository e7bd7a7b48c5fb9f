// SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The window icon at every size a title bar or a task switcher asks for, each drawn for its
// size, so that none shows the 32 x 32 icon blown up. Every size given is made at start and
// handed to the window manager whole (on X11 a 256 x 256 picture alone is a quarter MiB,
// twice over), so the largest sizes, which docks and launchers draw, come from the installed
// icon theme (hicolor 256 x 256 and scalable) instead, found through the desktop entry. The
// sizes are listed once, in resources/CMakeLists.txt.

#include <QIcon>

namespace quorvel {

QIcon WindowIcon();

} // namespace quorvel
