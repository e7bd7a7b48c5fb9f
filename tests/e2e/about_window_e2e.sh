#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The About window of the real program, opened and closed by keys and by its close box.
#   session.sh SESSION about_window_e2e.sh   (debian/tests/control names the session)
set -euo pipefail
source "$(dirname "$0")/e2e_lib.sh"
trap stop_app EXIT
start_app

echo "# Alt+H, A opens the About window"
open_about
[ "$(expect_fixed_size "$about")" = "400 by 442" ] || fail "About window size"
expect_no_min_max "$about"
has_state "$about" _NET_WM_STATE_SKIP_TASKBAR || fail "About shows in the taskbar"
xprop -id "$about" WM_TRANSIENT_FOR | grep -qi "$(printf '0x%x' "$main_window")" ||
    fail "About is not transient for the main window"
expect_outer_position "$about" 135,49 "About"
shoot_to_dir about-window root
start_place=$(client_position "$about")

echo "# Enter hides it; the main window takes keys again"
close_by_key Return "About Quorvel"
keys alt+m && type_text 'x()' && keys alt+o
keys shift+Tab shift+Tab shift+Tab
type_text 'example.org' && keys alt+g && keys alt+e
expect_clipboard '<A HREF="example.org" OnMouseOver="x()" OnMouseOut="window.status='"''"'; return true"></A>' "after About"

echo "# Esc hides it too, and it comes back where it stood, with skip-taskbar again"
open_about
xdotool windowmove "$about" 500 300
moved() { [ "$(client_position "$about")" != "$start_place" ]; }
wait_until moved || fail "the About window did not move"
moved_place=$(client_position "$about")
close_by_key Escape "About Quorvel"
open_about
[ "$(client_position "$about")" = "$moved_place" ] || fail "About did not come back where it stood"
has_state "$about" _NET_WM_STATE_SKIP_TASKBAR || fail "skip-taskbar lost"

echo "# the close box discards it; the next one starts at its starting place"
wmctrl -i -c "$about"
wait_window_gone "$window_pid" "About Quorvel" || fail "the close box did not close About"
open_about
[ "$(client_position "$about")" = "$start_place" ] || fail "a fresh About did not start at its place"
close_by_key Return "About Quorvel"

echo "# closing the main window ends the program while a hidden About exists"
wmctrl -i -c "$main_window"
expect_exit_status 0

echo "e2e About window: all checks passed"
