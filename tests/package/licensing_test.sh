#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# Every file of the source says under which licence it is, as `reuse lint` checks: an SPDX
# header, or an entry in .reuse/dep5 for the files that cannot carry one; and the licence
# texts in LICENSES/ are the ones Debian ships.
#   licensing_test.sh SOURCE_DIR
set -euo pipefail
# shellcheck source=tests/package/package_lib.sh
. "$(dirname "$0")/package_lib.sh"
need_tools reuse

# The source's own files only; outside a git checkout, all but the build folders.
mkdir "$work/source"
if git -C "$source_dir" rev-parse --verify -q HEAD >/dev/null 2>&1; then
    copy_source "$work/source"
else
    tar -C "$source_dir" --exclude=./build --exclude='./build-*' --exclude=./tests/e2e/artifacts \
        --exclude=./.cache -cf - . | tar -C "$work/source" -xf -
fi

echo "# reuse lint"
reuse --root "$work/source" lint >"$work/lint" 2>&1 || { cat "$work/lint" >&2; fail "reuse lint failed"; }
sed -n '/^# SUMMARY/,$p' "$work/lint"

echo "# the licence texts are Debian's"
for licence in GPL-3.0-or-later.txt:GPL-3 CC0-1.0.txt:CC0-1.0; do
    cmp "$source_dir/LICENSES/${licence%:*}" "/usr/share/common-licenses/${licence#*:}" ||
        fail "LICENSES/${licence%:*} is not /usr/share/common-licenses/${licence#*:}"
done
echo "licensing test: all checks passed"
