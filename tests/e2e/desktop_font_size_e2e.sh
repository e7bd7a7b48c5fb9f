#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# The desktop's text size, as KDE hands it over (kdeglobals font=): at 16 points, 1.6 times
# KDE's default, both windows look exactly as under a scale factor of 1.6; at the default 10
# points as without it; a scale factor of the user's own is multiplied by it. The screenshots
# are kept for a person to look at.
#   session.sh SESSION desktop_font_size_e2e.sh   (debian/tests/control names the session)
set -euo pipefail
source "$(dirname "$0")/e2e_lib.sh"
# Under the sanitizers: whole stacks, so that tests/lsan.supp recognises what Qt's KDE theme
# still holds after the restart for a larger font.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}fast_unwind_on_malloc=0"
make_work_dir
need import compare /usr/bin/python3

# Shoots both windows as $1-main.png and $1-about.png, on a KDE desktop whose kdeglobals
# ($work/$1) holds the font at $2 points, or no font; their sizes in main and about, and
# together in sizes[$1]. (Not in a subshell, whose failure would go unseen.)
declare -A sizes
shoot_both() {
    local name=$1
    mkdir -p "$work/$name"
    printf '%s\n' '[General]' ${2:+"font=DejaVu Sans,$2,-1,5,50,0,0,0,0,0"} >"$work/$name/kdeglobals"
    XDG_CONFIG_HOME=$work/$name start_app
    main=$(size_of "$main_window")
    # Shot once drawn with the focus in the protocol list, its entry highlighted: 420 pixels
    # above the bottom at scale 1, where the window is 465 wide.
    list_focused() {
        local scale=$((${main%x*} * 1000 / 465))
        import -window "$main_window" "$shots/$name-main.png" && [ "$(commonest "$shots/$name-main.png" \
            $((20 * scale / 1000)) $((${main#*x} - 420 * scale / 1000)) $((60 * scale / 1000)) $((8 * scale / 1000)))" = "#000080" ]
    }
    wait_until list_focused || fail "$1: the main window was not drawn with the focus in the protocol list"
    open_about
    # The banner is drawn once the window is mapped; wait until the shot holds it.
    local shot=$shots/$name-about.png
    banner_drawn() { import -window "$about" "$shot" &&
        [ "$(commonest "$shot" 10 10 1 1)" != "$(commonest "$shot" 10 430 1 1)" ]; }
    wait_until banner_drawn || fail "$1: the About window was not drawn"
    about=$(size_of "$about")
    sizes[$name]="$main and $about"
    close_about_and_quit "$1"
}

# The commonest colour in rectangle X Y W H of picture $1, as #rrggbb.
commonest() { /usr/bin/python3 "$E2E_DIR/contrast_probe.py" flat "$@"; }

export XDG_CURRENT_DESKTOP=KDE KDE_SESSION_VERSION=5
# A desktop made up of these two names has no portal; Qt 6.11 registers with it on such a
# desktop and warns when it finds none.
export QT_LOGGING_RULES=qt.qpa.services.warning=false

# Both windows shot as $2 are those shot as $1, in size and pixel for pixel; $3 says when.
same_windows() { # A B WHEN
    [ "${sizes[$2]}" = "${sizes[$1]}" ] || fail "$3 the windows are ${sizes[$2]}, not ${sizes[$1]} as $1"
    local window differing
    for window in main about; do
        # ImageMagick 6 prints the count alone, 7 adds the share in brackets: "0 (0)".
        differing=$(compare -metric AE "$shots/$1-$window.png" "$shots/$2-$window.png" null: 2>&1) || true
        [ "${differing%% *}" = 0 ] || fail "$3: $differing pixels differ between $1-$window.png and $2-$window.png"
    done
}

shoot_both plain

# At KDE's default size nothing changes.
shoot_both kde-10pt 10
same_windows plain kde-10pt "at 10 points"

# At 1.6 times the default the windows are those of a 1.6 scale factor.
QT_SCALE_FACTOR=1.6 shoot_both scale-1.6
shoot_both kde-16pt 16
same_windows scale-1.6 kde-16pt "at 16 points"
# In proportion: 1.6 times the client areas (465 wide; About 400 x 442).
[ "${main%x*}" = 744 ] || fail "at 16 points the main window is $main, not 744 wide"
[ "$about" = 640x707 ] || [ "$about" = 640x708 ] || fail "at 16 points the About window is $about, not 640x707"
# A scale factor of the user's own stays, and the desktop's text size adds to it: 1.25 x 1.6.
QT_SCALE_FACTOR=1.25 XDG_CONFIG_HOME=$work/kde-16pt start_app
user_scaled=$(size_of "$main_window")
[ "${user_scaled%x*}" = 930 ] || fail "at 16 points and a scale factor of 1.25 the main window is $user_scaled, not 930 wide"
quit_by_key
echo "e2e desktop font size: all checks passed (${sizes[plain]} -> ${sizes[kde-16pt]})"
