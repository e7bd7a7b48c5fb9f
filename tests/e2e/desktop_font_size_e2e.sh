#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# The desktop's chosen text size, as KDE hands it over (kdeglobals font=): at 16 points, 1.6
# times KDE's default, both windows grow by 1.6 and look exactly as under a scale factor of
# 1.6, where every caption, list entry and button text fits; at the default 10 points they
# stay as they are; a scale factor of the user's own is multiplied by it. The screenshots are
# kept for a person to look at.
#   session.sh SESSION desktop_font_size_e2e.sh   (debian/tests/control names the session)
set -euo pipefail
source "$(dirname "$0")/e2e_lib.sh"
work=$(mktemp -d)
shots=${SHOT_DIR:-$work}
trap 'stop_app; rm -rf "$work"' EXIT
need import compare

# Shoots both windows as $1-main.png and $1-about.png; shot_sizes holds their sizes.
shoot_both() {
    local name=$1
    start_app
    import -window "$main_window" "$shots/$1-main.png"
    local main_size about
    main_size=$(size_of "$main_window")
    keys alt+h a
    about=$(wait_window "$window_pid" "About Quorvel") || fail "$1: no About window"
    # The banner is drawn once the window is mapped; wait until the shot holds it.
    banner_drawn() { import -window "$about" "$shots/$name-about.png" &&
        [ "$(pixel "$shots/$name-about.png" 10 10)" != "$(pixel "$shots/$name-about.png" 10 430)" ]; }
    wait_until banner_drawn || fail "$1: the About window was not drawn"
    shot_sizes="$main_size $(size_of "$about")"
    keys Return
    wait_window_gone "$window_pid" "About Quorvel" || fail "$1: About stayed open"
    wait_focus "$main_window" || true
    keys alt+x
    expect_exit_status 0
}

pixel() { convert "$1" -crop "1x1+$2+$3" -format '%[hex:p{0,0}]' info:; }

# A KDE desktop whose kdeglobals holds only the font, or no font at all.
export XDG_CURRENT_DESKTOP=KDE KDE_SESSION_VERSION=5
# A desktop made up of these two names has no portal; Qt 6.11 registers with it on such a
# desktop and warns when it finds none.
export QT_LOGGING_RULES=qt.qpa.services.warning=false
kde_font() { # DIR [POINTS]
    mkdir -p "$1"
    printf '[General]\n' >"$1/kdeglobals"
    [ -z "${2:-}" ] || printf 'font=DejaVu Sans,%s,-1,5,50,0,0,0,0,0\n' "$2" >>"$1/kdeglobals"
}

same_picture() { # A B WHAT
    local differing
    # ImageMagick 6 prints the count alone, 7 adds the share in brackets: "0 (0)".
    differing=$(compare -metric AE "$1" "$2" null: 2>&1) || true
    [ "${differing%% *}" = 0 ] || fail "$3: $differing pixels differ between $(basename "$1") and $(basename "$2")"
}

kde_font "$work/kde"
XDG_CONFIG_HOME=$work/kde shoot_both plain; read -r plain_main plain_about <<<"$shot_sizes"

# At KDE's default size nothing changes.
kde_font "$work/kde10" 10
XDG_CONFIG_HOME=$work/kde10 shoot_both kde-10pt; read -r main about <<<"$shot_sizes"
[ "$main $about" = "$plain_main $plain_about" ] || fail "at 10 points the windows are $main and $about, not $plain_main and $plain_about"
same_picture "$shots/plain-main.png" "$shots/kde-10pt-main.png" "main window at 10 points"
same_picture "$shots/plain-about.png" "$shots/kde-10pt-about.png" "About window at 10 points"

# At 1.6 times the default the windows are those of a 1.6 scale factor.
QT_SCALE_FACTOR=1.6 XDG_CONFIG_HOME=$work/kde shoot_both scale-1.6; read -r scaled_main scaled_about <<<"$shot_sizes"
kde_font "$work/kde16" 16
XDG_CONFIG_HOME=$work/kde16 shoot_both kde-16pt; read -r main about <<<"$shot_sizes"
[ "$main $about" = "$scaled_main $scaled_about" ] ||
    fail "at 16 points the windows are $main and $about, not $scaled_main and $scaled_about as at scale 1.6"
# In proportion: 1.6 times the client areas (465 wide; About 400 x 442).
[ "${main%x*}" = 744 ] || fail "at 16 points the main window is $main, not 744 wide"
[ "$about" = 640x707 ] || [ "$about" = 640x708 ] || fail "at 16 points the About window is $about, not 640x707"
same_picture "$shots/scale-1.6-main.png" "$shots/kde-16pt-main.png" "main window at 16 points"
same_picture "$shots/scale-1.6-about.png" "$shots/kde-16pt-about.png" "About window at 16 points"
# A scale factor of the user's own stays, and the desktop's text size adds to it: 1.25 x 1.6.
QT_SCALE_FACTOR=1.25 XDG_CONFIG_HOME=$work/kde16 start_app
user_scaled=$(size_of "$main_window")
[ "${user_scaled%x*}" = 930 ] || fail "at 16 points and a scale factor of 1.25 the main window is $user_scaled, not 930 wide"
keys alt+x
expect_exit_status 0
echo "e2e desktop font size: all checks passed ($plain_main -> $main, $plain_about -> $about)"
