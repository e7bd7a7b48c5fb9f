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
work=$(mktemp -d)
trap 'stop_app; rm -rf "$work"' EXIT

# From the address box: type an address, paste `text` into the link-text box, compose and
# export; the clipboard must then hold `expected`.
paste_compose_export() {
    local text=$1 expected=$2
    keys alt+r && type_text 'x'
    keys Tab Tab Tab Tab Tab Tab Tab Tab         # to the link-text box
    offer_clipboard "$text"
    keys ctrl+v alt+g alt+e
    # 10 MiB, maybe under the sanitizers: more time for each read and for all of them.
    CLIPBOARD_READ_SECONDS=30 DEADLINE=$((DEADLINE * 4)) \
        wait_until clipboard_matches "$expected" "$work/got" ||
        fail "the clipboard holds $(stat -c %s "$work/got") bytes, not the $(stat -c %s "$expected") expected"
}

# The window still answers: Reset and Export leave an empty text on the clipboard.
expect_answering() {
    keys shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab
    keys alt+r alt+e
    expect_clipboard "" "after $1"
}

tag() { # prefix, file, suffix -> expected tag file
    { printf '%s' "$1"; cat "$2"; printf '%s' "$3"; } >"$work/expected"
}

start_app
keys Tab                                      # to the address box

echo "# 10 MiB through the X clipboard and back"
# Words, with no blank at either end and no apostrophe.
head -c $((10 * 1024 * 1024 - 3)) < <(yes 'hostile-input <&"> word' | tr '\n' ' ') >"$work/big"
printf 'END' >>"$work/big"
tag '<A HREF="x">' "$work/big" '</A>'
paste_compose_export "$work/big" "$work/expected"
shoot_to_dir hostile-input root
expect_answering "10 MiB"

echo "# emoji, right-to-left text, combining marks and NUL pass through unchanged"
# grinning face, "shalom" in Hebrew, Arabic "salam", e + combining acute, a flag (two
# regional indicators), a NUL, and a zero-width joiner sequence; written as UTF-8 bytes.
printf '\xf0\x9f\x98\x80 \xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d \xd8\xb3\xd9\x84\xd8\xa7\xd9\x85 e\xcc\x81 \xf0\x9f\x87\xa9\xf0\x9f\x87\xaa \x00 \xf0\x9f\x91\xa9\xe2\x80\x8d\xf0\x9f\x92\xbb' >"$work/unicode"
tag '<A HREF="x">' "$work/unicode" '</A>'
paste_compose_export "$work/unicode" "$work/expected"
expect_answering "the Unicode text"

keys alt+x
expect_exit_status 0
echo "e2e hostile input: all checks passed"
