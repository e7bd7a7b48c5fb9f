#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The upstream tarball as another distribution builds it: made from the commit checked out
# (packaging/make_orig_tarball.sh), unpacked into an empty folder, configured with CMake's
# default options, built, its unit and ui tiers run, installed into a DESTDIR and the
# installed tree checked by its own install_test.sh. No git can answer meanwhile.
#   tarball_test.sh SOURCE_DIR
set -euo pipefail
# shellcheck source=tests/package/package_lib.sh
. "$(dirname "$0")/package_lib.sh"
# One step, its output kept in $work/$1.log and shown only when it fails.
step() {
    echo "# $2"
    "${@:3}" >"$work/$1.log" 2>&1 || { tail -n 40 "$work/$1.log" >&2; fail "$2 failed"; }
}

tar -xf "$("$source_dir/packaging/make_orig_tarball.sh" HEAD "$work")" -C "$work" --one-top-level=empty
cd "$work/empty"/quorvel-*
[ ! -e debian ] || fail "the tarball holds debian/"
export GIT_DIR="$work/no-git"
step configure "cmake -S . -B b" cmake -S . -B b
step build "cmake --build b" cmake --build b -j"$(nproc)"
step tests "ctest -L 'unit|ui'" env QT_QPA_PLATFORM=offscreen ctest --test-dir b -L 'unit|ui' -j"$(nproc)"
sed -n '/tests passed/p' "$work/tests.log"
tests/package/install_test.sh . b
