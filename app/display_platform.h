// SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Which of Qt's window-system platforms the program runs on. The windows' fixed places and
// frames hold only through X11; on a Wayland session the compositor places every window, so
// X11 (Xwayland) is tried first whenever a display is named for it, and Wayland after it.
// Qt does the trying, from the list set in QT_QPA_PLATFORM: the display is connected to once,
// by the platform that then runs. The user's own QT_QPA_PLATFORM always wins.

#include <string>

namespace quorvel {

enum class Platform {
    UsersChoice,    // QT_QPA_PLATFORM is set: leave it to Qt
    X11,            // DISPLAY only
    X11ThenWayland, // both: Wayland when the X display does not answer
    Wayland,        // a Wayland socket only
    None,           // nothing to open a window on
};

struct DisplaySituation {
    bool userChosePlatform = false;   // QT_QPA_PLATFORM set and not empty
    bool xDisplayNamed = false;       // DISPLAY set and not empty
    bool waylandDisplayFound = false; // WAYLAND_DISPLAY names an existing socket
};

Platform ChoosePlatform(const DisplaySituation& situation);

// Looks at the environment; connects to nothing.
DisplaySituation LookAtDisplays();

// Sets QT_QPA_PLATFORM to the platforms that `platform` tries, in order.
void ApplyPlatform(Platform platform);

// The line for stderr when no display could be opened: the one named, or none named.
std::string NoDisplayText();

// While it lives, Qt starts its platform from the list that ApplyPlatform set: what Qt says
// of a platform in the list that could not connect to its display is left out, as the next
// one may, and when none starts the program ends with NoDisplayText() and kExitNoDisplay
// instead of Qt's abort, whose message lists plugins and suggests reinstalling. Every other
// message goes to the message handler in place before, which is in place again once the
// platform has started. One at a time.
class PlatformStart {
public:
    PlatformStart();
    ~PlatformStart();
    PlatformStart(const PlatformStart&) = delete;
    PlatformStart& operator=(const PlatformStart&) = delete;
};

} // namespace quorvel
