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
make_work_dir
# LeakSanitizer cannot run under a tracer; the sanitizer builds check leaks in the other tests.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
version=$(sed -n 's/^project(Quorvel VERSION \([0-9.]*\).*/\1/p' "$(dirname "$0")/../../CMakeLists.txt")
echo 'QWidget { background: red; }' >"$work/style.qss"
cat >"$work/help" <<'HELP'
Usage: quorvel [--help | --version]
Composes one HTML anchor element in a form window, shows it and copies it to the
clipboard. Started without arguments, it opens its window.

  --help     show this help and exit
  --version  show the name and version and exit

Exit status: 0 when all went well, 1 when there is no display to open the window
on, 2 for an argument not understood.
HELP
cat >"$work/version" <<VERSION
Quorvel $version
Copyright 2026 The Quorvel developers
License GPL-3.0-or-later <https://www.gnu.org/licenses/gpl.html>.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
VERSION

# arguments | status | the file stdout equals, blank lines and last newline included (none:
# empty) | stderr (exact); each run traced for what it connects to and opens.
while IFS='|' read -r arguments expected_status expected_out expected_err; do
    read -r -a argv <<<"$arguments"
    status=0
    strace -f -qq -o "$work/trace" -e trace=connect,openat "$QUORVEL" "${argv[@]}" \
        >"$work/out" 2>"$work/err" || status=$?
    echo "  quorvel $arguments -> $status"
    [ "$status" -eq "$expected_status" ] || fail "quorvel $arguments: status $status, expected $expected_status"
    diff -u "${expected_out:-/dev/null}" "$work/out" || fail "quorvel $arguments: stdout differs (above)"
    [ "$(cat "$work/err")" = "$expected_err" ] || fail "quorvel $arguments: stderr <$(cat "$work/err")>"
    ! grep -q 'connect(' "$work/trace" || fail "quorvel $arguments: $(grep -m1 'connect(' "$work/trace")"
    ! grep -q style.qss "$work/trace" || fail "quorvel $arguments: opened $(grep -m1 style.qss "$work/trace")"
done <<EOT
--help|0|$work/help|
--version|0|$work/version|
--help --version|2||quorvel: unknown argument '--version'; see 'quorvel --help'
-reverse|2||quorvel: unknown argument '-reverse'; see 'quorvel --help'
-qwindowtitle Other|2||quorvel: unknown argument '-qwindowtitle'; see 'quorvel --help'
-platform offscreen|2||quorvel: unknown argument '-platform'; see 'quorvel --help'
-stylesheet $work/style.qss|2||quorvel: unknown argument '-stylesheet'; see 'quorvel --help'
EOT

# Run with environment settings "${@:2}", the program says in one line on stderr that it has
# no display ($1 in that line), nothing on stdout, and ends with status 1.
expect_no_display() {
    local status=0
    env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "${@:2}" "$QUORVEL" >"$work/out" 2>"$work/err" || status=$?
    echo "  quorvel with env ${*:2} -> $status"
    [ "$status" -eq 1 ] && [ ! -s "$work/out" ] && [ "$(wc -l <"$work/err")" -eq 1 ] &&
        grep -qF -- "$1" "$work/err" ||
        fail "env ${*:2}: status $status, stdout <$(cat "$work/out")>, stderr <$(cat "$work/err")>;" \
            "expected status 1, no stdout, one line with $1"
}
echo "# no display at all, or one that does not answer: one line on stderr, status 1"
expect_no_display 'set DISPLAY' -u DISPLAY
expect_no_display "':999'" DISPLAY=:999

echo "e2e command line: all checks passed"
