#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The program at a scale factor of 2, as on a high-DPI screen: both windows twice as large in
# device pixels, still fixed in size. The screenshots are kept for a person to look at.
#   XVFB_SCREEN=2560x2048x24 with_x_session.sh scale_e2e.sh PATH/TO/quorvel [SCREENSHOT_DIR]
set -euo pipefail
QUORVEL=$1
SHOT_DIR=${2:-}
source "$(dirname "$0")/e2e_lib.sh"
trap stop_app EXIT
export QT_SCALE_FACTOR=2

size_of() { xwininfo -id "$1" | awk '/Width:/ {w=$NF} /Height:/ {h=$NF} END {print w "x" h}'; }

start_app
# 465 x 450 client pixels, doubled, below a menu bar whose height follows the font.
size=$(size_of "$main_window")
width=${size%x*} menu=$(( ${size#*x} - 900 ))
[ "$width" -eq 930 ] && [ "$menu" -ge 30 ] && [ "$menu" -le 40 ] ||
    fail "main window is $size, expected 930 x 900 below a menu bar"
[ "$(expect_fixed_size "$main_window")" = "${size/x/ by }" ] || fail "main window size hints"
[ -n "$SHOT_DIR" ] && import -window "$main_window" "$SHOT_DIR/main-window-2x.png"

keys alt+h && keys a
about=$(wait_window "$window_pid" "About Quorvel") || fail "no About window"
about_is_doubled() { [ "$(size_of "$about")" = "800x884" ]; }
wait_until about_is_doubled || fail "About window is $(size_of "$about"), expected 800x884"
[ "$(expect_fixed_size "$about")" = "800 by 884" ] || fail "About size hints"
[ -n "$SHOT_DIR" ] && import -window "$about" "$SHOT_DIR/about-window-2x.png"
keys Return
wait_window_gone "$window_pid" "About Quorvel" || fail "About stayed open"
wait_focus "$main_window" || true
keys alt+x
expect_exit_status 0
echo "e2e scale factor 2: all checks passed"
