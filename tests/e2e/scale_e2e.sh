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
expect_main_size 930x900 30 40 "scale 2"
shoot_to_dir main-window-2x "$main_window"
open_about_sized 800x884 "scale 2"
shoot_to_dir about-window-2x "$about"
close_about_and_quit "scale 2"
echo "e2e scale factor 2: all checks passed"
