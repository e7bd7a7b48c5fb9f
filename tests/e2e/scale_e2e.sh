#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The program at a scale factor of 2, as on a high-DPI screen: both windows twice as large in
# device pixels, still fixed in size. The screenshots are kept for a person to look at.
#   session.sh SESSION scale_e2e.sh   (debian/tests/control names the session)
set -euo pipefail
source "$(dirname "$0")/e2e_lib.sh"
trap stop_app EXIT
export QT_SCALE_FACTOR=2

start_app
# 465 x 450 client pixels, doubled, below a menu bar whose height follows the font.
size=$(size_of "$main_window")
menu=$(( ${size#*x} - 900 ))
[ "${size%x*}" -eq 930 ] && [ "$menu" -ge 30 ] && [ "$menu" -le 40 ] ||
    fail "main window is $size, expected 930 x 900 below a menu bar"
[ "$(expect_fixed_size "$main_window")" = "${size/x/ by }" ] || fail "main window size hints"
shoot_to_dir main-window-2x "$main_window"

keys alt+h a
about=$(wait_window "$window_pid" "About Quorvel") || fail "no About window"
about_is_doubled() { [ "$(size_of "$about")" = "800x884" ]; }
wait_until about_is_doubled || fail "About window is $(size_of "$about"), expected 800x884"
[ "$(expect_fixed_size "$about")" = "800 by 884" ] || fail "About size hints"
shoot_to_dir about-window-2x "$about"
close_about_and_quit "scale 2"
echo "e2e scale factor 2: all checks passed"
