#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Hostile input through the real X clipboard, as a user pastes it: 10 MiB into the link-text
# box, and a text with emoji, right-to-left script, combining marks and a NUL. The tag read
# back by xclip must equal the expected one byte for byte, and the window must still answer.
# (Each box's own long-text behaviour is tested offscreen and by the fuzzer.)
#   session.sh SESSION hostile_input_e2e.sh   (debian/tests/control names the session)
set -euo pipefail
source "$(dirname "$0")/e2e_lib.sh"
make_work_dir

# From the address box: type an address, paste file $1 into the link-text box, compose and
# export; the clipboard must then hold that text in the tag. Then the window must still
# answer: Reset and Export leave an empty text on the clipboard. $2 names the text.
paste_compose_export() {
    { printf '<A HREF="x">'; cat "$1"; printf '</A>'; } >"$work/expected"
    keys alt+r && type_text 'x'
    keys Tab Tab Tab Tab Tab Tab Tab Tab         # to the link-text box
    offer_clipboard "$1"
    keys ctrl+v alt+g alt+e
    # 10 MiB, maybe under the sanitizers: more time for each read and for all of them.
    CLIPBOARD_READ_SECONDS=30 DEADLINE=$((DEADLINE * 4)) \
        wait_until clipboard_matches "$work/expected" "$work/got" ||
        fail "$2: $(stat -c %s "$work/got") bytes on the clipboard: $(cmp "$work/expected" "$work/got" 2>&1)"
    shoot_to_dir "hostile-input-$2" root
    keys shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab
    keys alt+r alt+e
    expect_clipboard "" "after $2"
}

start_app
keys Tab                                      # to the address box

echo "# 10 MiB through the X clipboard and back"
# Words, with no blank at either end and no apostrophe.
head -c $((10 * 1024 * 1024 - 3)) < <(yes 'hostile-input <&"> word' | tr '\n' ' ') >"$work/big"
printf 'END' >>"$work/big"
paste_compose_export "$work/big" 10MiB

echo "# emoji, right-to-left text, combining marks and NUL pass through unchanged"
# grinning face, "shalom" in Hebrew, Arabic "salam", e + combining acute, a flag (two
# regional indicators), a NUL, and a zero-width joiner sequence; written as UTF-8 bytes.
printf '\xf0\x9f\x98\x80 \xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d \xd8\xb3\xd9\x84\xd8\xa7\xd9\x85 e\xcc\x81 \xf0\x9f\x87\xa9\xf0\x9f\x87\xaa \x00 \xf0\x9f\x91\xa9\xe2\x80\x8d\xf0\x9f\x92\xbb' >"$work/unicode"
paste_compose_export "$work/unicode" unicode

quit_by_key
echo "e2e hostile input: all checks passed"
