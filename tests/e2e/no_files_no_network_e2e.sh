#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The program writes no files and talks to no network: a whole session under strace (start,
# Generate, Export, Reset, About, Exit) opens nothing for writing, creates or removes nothing,
# and connects to nothing but the X display and the session or accessibility bus.
#   session.sh SESSION no_files_no_network_e2e.sh   (debian/tests/control names the session)
set -euo pipefail
source "$(dirname "$0")/e2e_lib.sh"
make_work_dir
# --seccomp-bpf stops the program only at the traced calls, not at each of its thousands of
# others, so that a loaded machine slows it little more than it slows any start.
launcher_log="$work/trace"
changes=creat,mkdir,mkdirat,rename,renameat,renameat2,unlink,unlinkat,rmdir,link,linkat,symlink,symlinkat
changes+=,truncate,ftruncate
launcher=(strace --seccomp-bpf -f -qq -o "$launcher_log" -e "trace=open,openat,openat2,$changes,connect")
# LeakSanitizer cannot run under a tracer; the sanitizer builds check leaks in the other tests.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

start_app
keys Tab && type_text 'example.org'
keys alt+g && keys alt+e
expect_clipboard '<A HREF="example.org"></A>' "the session's export"
keys alt+r
open_about
close_by_key Return "About Quorvel"
quit_by_key

# Successful calls only: a failed attempt (ENOENT, EEXIST) neither writes nor talks.
succeeded() { grep -v '= -1 ' "$work/trace" || true; }

writes=$(succeeded | grep -E '\b(open|openat|openat2)\(' | grep -E 'O_WRONLY|O_RDWR|O_CREAT|O_TRUNC' || true)
creates=$(succeeded | grep -E "\b(${changes//,/|})\(" || true)
# The X display's socket and the buses are the only peers; anything else, even a failed
# attempt at an internet address, counts.
session_bus=${DBUS_SESSION_BUS_ADDRESS#unix:path=}
session_bus=${session_bus%%,*}
connects=$(grep -E '\bconnect\(' "$work/trace" | grep -vF "sun_path=\"$session_bus\"" |
    grep -vE 'sun_path=@?"(/tmp/\.X11-unix/X[0-9]+|[^"]*(dbus|at-spi)[^"]*)"' || true)

[ -z "$writes" ] || fail "files opened for writing: $writes"
[ -z "$creates" ] || fail "files created or removed: $creates"
[ -z "$connects" ] || fail "connections beyond the display and the buses: $connects"
echo "system calls traced: $(wc -l <"$work/trace"); no writes, no creations, no network"
echo "e2e no files, no network: all checks passed"
