#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Right-to-left text through the real X clipboard: an Arabic address and Arabic link text
# pasted in, composed and exported. The tag read back by xclip must equal the composed tag
# byte for byte, with no direction marks of the panel's layout in it. (The order the panel
# draws is checked offscreen, glyph by glyph.)
#   session.sh SESSION right_to_left_e2e.sh   (debian/tests/control names the session)
set -euo pipefail
source "$(dirname "$0")/e2e_lib.sh"
make_work_dir

# "mithal.misr" and "safha arabiya" in Arabic letters, as UTF-8 bytes.
printf '\xd9\x85\xd8\xab\xd8\xa7\xd9\x84.\xd9\x85\xd8\xb5\xd8\xb1' >"$work/url"
printf '\xd8\xb5\xd9\x81\xd8\xad\xd8\xa9 \xd8\xb9\xd8\xb1\xd8\xa8\xd9\x8a\xd8\xa9' >"$work/text"
{ printf '<A HREF="'; cat "$work/url"; printf '">'; cat "$work/text"; printf '</A>'; } >"$work/expected"

start_app
keys Tab                                      # to the address box
offer_clipboard "$work/url"
keys ctrl+v
keys Tab Tab Tab Tab Tab Tab Tab Tab          # to the link-text box
offer_clipboard "$work/text"
keys ctrl+v alt+g alt+e
wait_until clipboard_matches "$work/expected" "$work/got" ||
    fail "the clipboard holds '$(cat "$work/got")', not the composed tag '$(cat "$work/expected")'"
! LC_ALL=C grep -q $'\xe2\x81[\xa6-\xa9]' "$work/got" || fail "the clipboard holds direction isolates"
shoot_to_dir right-to-left "$main_window"

quit_by_key
echo "e2e right to left: all checks passed"
