#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The real program in a real X server, driven by keys only, as a person would; the clipboard
# is read back by another program.
#   session.sh SESSION main_window_e2e.sh   (debian/tests/control names the session)
set -euo pipefail
source "$(dirname "$0")/e2e_lib.sh"
make_work_dir

echo "# window hints"
start_app
size=$(expect_fixed_size "$main_window")
# 465 x 450 below a menu bar whose height follows the font.
[ "${size% by *}" = 465 ] && [ "${size#* by }" -gt 450 ] || fail "main window size $size"
expect_no_min_max "$main_window"

echo "# compose a full tag by keys"
keys Home                                  # protocol list: http://
keys Tab && type_text ' www.example.org/index.html'
keys alt+v && keys Tab && type_text 'Go there'
keys alt+o && keys Tab && type_text 'Bye'
keys alt+p && keys Tab End                        # pre-defined targets: the last entry
keys alt+a && keys Tab && type_text 'CLASS="x"'
keys Tab Tab && type_text 'Example & <more>'
keys alt+g && keys alt+e
expect_clipboard '<A HREF="http://www.example.org/index.html" TARGET="_top" OnMouseOver="window.status='"'"'Go there'"'"'; return true" OnMouseOut="window.status='"'"'Bye'"'"'; return true" CLASS="x">Example & <more></A>' "full tag"
expect_text_only_clipboard
shoot_to_dir main-window root

echo "# the composer's full example, by keys alone"
keys alt+r                                 # the focus stays in the link-text box
keys shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab
keys Home                                  # http://
keys Tab && type_text ' www.example.org/page.html'
keys alt+v && keys Tab && type_text 'Visit the example'
keys alt+t && type_text 'restore()'        # the label's access key: the extra mouse-out box
keys alt+p && keys Tab End                 # Top Window
keys Tab Tab Tab && type_text 'Example page'
keys alt+g && keys alt+e
expect_clipboard '<A HREF="http://www.example.org/page.html" TARGET="_top" OnMouseOver="window.status='"'"'Visit the example'"'"'; return true" OnMouseOut="restore()">Example page</A>' "full example"

echo "# the missing-address warning"
keys alt+r && keys alt+g
wait_window "$window_pid" Attention >/dev/null || fail "no Attention box"
close_by_key Return Attention
keys alt+e
expect_clipboard "" "after Reset"

echo "# the apostrophe rule"
keys alt+v && keys Tab && type_text "it's"
wait_window "$window_pid" "Error Message" >/dev/null || fail "no Error Message box"
close_by_key Return "Error Message"
type_text 'ok' && keys alt+m && type_text 'f()'
keys shift+Tab shift+Tab shift+Tab && type_text 'x.org' && keys alt+g && keys alt+e
# The s typed after the apostrophe goes to the open box, which ignores it.
expect_clipboard '<A HREF="x.org" OnMouseOver="f(); window.status='"'"'ok'"'"'; return true"></A>' "after the refused apostrophe"

echo "# keys typed ahead after an access key meet the state it produced"
keys alt+r && type_text 'y'                # Reset leaves the focus in the address box
xdotool key --delay 15 alt+v Tab S         # S belongs in the status box Alt+V enables
keys alt+g alt+e
expect_clipboard '<A HREF="y" OnMouseOver="window.status='"'"'S'"'"'; return true"></A>' "type-ahead"

echo "# Alt+X ends the program with status 0"
quit_by_key

echo "# non-ASCII text pasted in arrives on the clipboard byte for byte"
start_app
keys Tab && type_text 'x'
keys Tab Tab Tab Tab Tab Tab Tab Tab      # to the link-text box
# é, an emoji, Hebrew (right to left), e with a combining acute accent, and ∑, as UTF-8 bytes
# so that the test does not depend on the locale; pasted once xclip owns the clipboard.
printf '\xc3\xa9\xf0\x9f\x98\x80 \xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d e\xcc\x81 \xe2\x88\x91' >"$work/text"
offer_clipboard "$work/text"
keys ctrl+v && keys alt+g && keys alt+e
expect_clipboard "<A HREF=\"x\">$(cat "$work/text")</A>" "non-ASCII paste"

echo "# the close box ends the program with status 0"
wmctrl -i -c "$main_window"
expect_exit_status 0

echo "e2e main window: all checks passed"
