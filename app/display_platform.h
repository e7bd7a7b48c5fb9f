// SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Which of Qt's window-system platforms the program runs on. The windows' fixed places and
// frames hold only through X11; on a Wayland session the compositor places every window, so
// X11 (Xwayland) is preferred whenever an X display answers. The user's own QT_QPA_PLATFORM
// always wins.

#include <optional>
#include <string>

namespace quorvel {

enum class Platform {
    UsersChoice, // QT_QPA_PLATFORM is set: leave it to Qt
    X11,
    Wayland,
    None, // nothing to open a window on
};

struct DisplaySituation {
    bool userChosePlatform = false;   // QT_QPA_PLATFORM set and not empty
    bool xDisplayAnswers = false;     // DISPLAY names an X server that accepts us
    bool waylandDisplayFound = false; // WAYLAND_DISPLAY names an existing socket
};

Platform ChoosePlatform(const DisplaySituation& situation);

// Looks at the environment and, for X11, tries the display.
DisplaySituation LookAtDisplays();

// Sets QT_QPA_PLATFORM for the choice; returns the line to print on stderr for None.
std::optional<std::string> ApplyPlatform(Platform platform);

} // namespace quorvel
