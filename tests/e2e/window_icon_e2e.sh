#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The window icon as the window manager gets it (_NET_WM_ICON): a picture at each size that
# title bars, task switchers and docks use, so none of them blows up the 32 x 32 icon.
#   session.sh SESSION window_icon_e2e.sh   (debian/tests/control names the session)
# The sizes are those resources/CMakeLists.txt lists, read from the source tree, which both
# ctest and autopkgtest run in.
set -euo pipefail
source "$(dirname "$0")/e2e_lib.sh"
trap stop_app EXIT
read -r -a sizes <<<"$(sed -n 's/^set(QUORVEL_WINDOW_ICON_SIZES \([0-9 ]*\))$/\1/p' \
    "$E2E_DIR/../../resources/CMakeLists.txt")"
[ ${#sizes[@]} -gt 0 ] || fail "resources/CMakeLists.txt lists no window icon sizes"

start_app
icons() { xprop -id "$main_window" _NET_WM_ICON 2>/dev/null | grep -o 'Icon ([0-9]* x [0-9]*)'; }
has_icons() { [ -n "$(icons)" ]; }
wait_until has_icons || fail "the main window has no _NET_WM_ICON"
for size in "${sizes[@]}"; do
    icons | grep -qx "Icon ($size x $size)" ||
        fail "no $size x $size picture in _NET_WM_ICON; it holds: $(icons | tr '\n' ' ')"
done

quit_by_key
echo "e2e window icon: all checks passed"
