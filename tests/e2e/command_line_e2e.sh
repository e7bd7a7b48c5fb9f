#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The program started from a shell: --help and --version answer on stdout with status 0,
# anything else is refused in one line on stderr with status 2, and none of Qt's own
# options gets through (a -stylesheet file is never opened). None of these opens a window,
# nor even talks to the display. Without any display: one line, status 1, no abort.
#   session.sh SESSION command_line_e2e.sh   (debian/tests/control names the session)
set -euo pipefail
source "$(dirname "$0")/e2e_lib.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# LeakSanitizer cannot run under a tracer; the sanitizer builds check leaks in the other tests.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
version=$(sed -n 's/^project(Quorvel VERSION \([0-9.]*\).*/\1/p' "$(dirname "$0")/../../CMakeLists.txt")

# Runs the program under strace with arguments "$@"; sets status, out, err, and fails when
# it connected to anything (the X display above all).
run() {
    status=0
    strace -f -qq -o "$work/trace" -e trace=connect,openat "$QUORVEL" "$@" >"$work/out" 2>"$work/err" || status=$?
    out=$(cat "$work/out") err=$(cat "$work/err")
    ! grep -q 'connect(' "$work/trace" || fail "$*: talked to $(grep -m1 'connect(' "$work/trace")"
}

# arguments | status | stdout (a pattern) | stderr (exact)
while IFS='|' read -r arguments expected_status expected_out expected_err; do
    read -r -a argv <<<"$arguments"
    run "${argv[@]}"
    echo "  quorvel $arguments -> $status"
    [ "$status" -eq "$expected_status" ] || fail "quorvel $arguments: status $status"
    [[ "$out" == $expected_out ]] || fail "quorvel $arguments: stdout <$out>"
    [ "$err" = "$expected_err" ] || fail "quorvel $arguments: stderr <$err>"
done <<EOT
--help --version|2||quorvel: unknown argument '--version'; see 'quorvel --help'
-reverse|2||quorvel: unknown argument '-reverse'; see 'quorvel --help'
-qwindowtitle Other|2||quorvel: unknown argument '-qwindowtitle'; see 'quorvel --help'
-platform offscreen|2||quorvel: unknown argument '-platform'; see 'quorvel --help'
-stylesheet $work/style.qss|2||quorvel: unknown argument '-stylesheet'; see 'quorvel --help'
EOT

echo "# --help and --version print their whole texts, blank lines and the last newline included"
cat >"$work/help.expected" <<'HELP'
Usage: quorvel [--help | --version]
Composes one HTML anchor element in a form window, shows it and copies it to the
clipboard. Started without arguments, it opens its window.

  --help     show this help and exit
  --version  show the name and version and exit

Exit status: 0 when all went well, 1 when there is no display to open the window
on, 2 for an argument not understood.
HELP
cat >"$work/version.expected" <<VERSION
Quorvel $version
Copyright 2026 The Quorvel developers
License GPL-3.0-or-later <https://www.gnu.org/licenses/gpl.html>.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
VERSION
for option in help version; do
    run "--$option"
    echo "  quorvel --$option -> $status"
    [ "$status" -eq 0 ] || fail "quorvel --$option: status $status"
    [ -z "$err" ] || fail "quorvel --$option: stderr <$err>"
    diff -u "$work/$option.expected" "$work/out" || fail "quorvel --$option: the text differs (above)"
done

echo "# the style sheet named was never opened"
echo 'QWidget { background: red; }' >"$work/style.qss"
run -stylesheet "$work/style.qss"
! grep -q 'style.qss' "$work/trace" || fail "the style sheet was opened: $(grep style.qss "$work/trace")"

echo "# no display at all: one line on stderr, status 1"
status=0
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$QUORVEL" >"$work/out" 2>"$work/err" || status=$?
[ "$status" -eq 1 ] || fail "without a display: status $status, stderr <$(cat "$work/err")>"
[ ! -s "$work/out" ] || fail "without a display: stdout <$(cat "$work/out")>"
[ "$(wc -l <"$work/err")" -eq 1 ] && grep -q 'set DISPLAY' "$work/err" ||
    fail "without a display: stderr <$(cat "$work/err")>"

echo "# a display that does not answer: one line naming it, status 1"
status=0
env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:999 "$QUORVEL" >"$work/out" 2>"$work/err" || status=$?
[ "$status" -eq 1 ] && [ "$(wc -l <"$work/err")" -eq 1 ] && grep -q "':999'" "$work/err" ||
    fail "an absent X display: status $status, stderr <$(cat "$work/err")>"

echo "e2e command line: all checks passed"
