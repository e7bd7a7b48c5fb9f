#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# Every file of the source says under which licence it is, as `reuse lint` checks: an SPDX
# header, or an entry in .reuse/dep5 for the files that cannot carry one; and the licence
# texts in LICENSES/ are the ones Debian ships.
#   licensing_test.sh SOURCE_DIR
set -euo pipefail
source_dir=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
command -v reuse >/dev/null || fail "reuse is not installed"

# The source's own files only, not what builds and tests leave beside them: what git knows
# (and new files it does not ignore), or, outside a git checkout, all but the build folders.
mkdir "$work/source"
if git -C "$source_dir" rev-parse --verify -q HEAD >/dev/null 2>&1; then
    (cd "$source_dir" && git ls-files -z -co --exclude-standard | tar --null -T - -cf -) |
        tar -C "$work/source" -xf -
else
    tar -C "$source_dir" --exclude=./build --exclude='./build-*' --exclude=./tests/e2e/artifacts \
        --exclude=./.cache -cf - . | tar -C "$work/source" -xf -
fi

echo "# reuse lint"
status=0
(cd "$work/source" && reuse lint) >"$work/lint" 2>&1 || status=$?
sed -n '/^# SUMMARY/,$p' "$work/lint"
[ "$status" -eq 0 ] || { cat "$work/lint" >&2; fail "reuse lint failed"; }

echo "# the licence texts are Debian's"
cmp "$source_dir/LICENSES/GPL-3.0-or-later.txt" /usr/share/common-licenses/GPL-3 ||
    fail "LICENSES/GPL-3.0-or-later.txt is not /usr/share/common-licenses/GPL-3"
cmp "$source_dir/LICENSES/CC0-1.0.txt" /usr/share/common-licenses/CC0-1.0 ||
    fail "LICENSES/CC0-1.0.txt is not /usr/share/common-licenses/CC0-1.0"
echo "licensing test: all checks passed"
