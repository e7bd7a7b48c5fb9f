#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# Holds one build's packages to lintian, as Debian's archive does: lintian --pedantic -I -E
# on the .changes (whatever it carries: source, program, debug symbols, of any architecture)
# must give no tag that is not overridden, and every override in debian/ must say why in a
# comment line above it.
#   packaging/lintian_check.sh CHANGES
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/.." && pwd)
changes=$1
fail() { echo "FAIL: $*" >&2; exit 1; }
command -v lintian >/dev/null || fail "lintian is not installed"
[ -f "$changes" ] || fail "no $changes"

for overrides in "$source_dir/debian/quorvel.lintian-overrides" "$source_dir/debian/source/lintian-overrides"; do
    previous=""
    while IFS= read -r line; do
        if [ -n "$line" ] && [ "${line:0:1}" != "#" ]; then
            [[ "$previous" == "#"* ]] || fail "$overrides: no one-line reason above <$line>"
        fi
        previous=$line
    done <"$overrides"
done

errors_file=$(mktemp)
trap 'rm -f "$errors_file"' EXIT
status=0
tags=$(lintian --pedantic -I -E "$changes" 2>"$errors_file") || status=$?
errors=$(grep -v 'running with root privileges is not recommended' "$errors_file" || true)
# Debian 12's lintian (2.116) knows the Debian Policy only up to 4.6.2. The package follows
# today's 4.7.2, which Debian 13's lintian checks; on 12 that one warning is lintian's age,
# not the package's fault. Only it is let through, and only from a lintian that old.
lintian_version=$(lintian --version | sed 's/^Lintian v//')
let_through=""
if dpkg --compare-versions "$lintian_version" lt 2.117; then
    standards=$(sed -n 's/^Standards-Version: //p' "$source_dir/debian/control")
    too_old="W: quorvel source: newer-standards-version $standards (current is 4.6.2)"
    if grep -qxF "$too_old" <<<"$tags"; then
        let_through=$too_old
        tags=$(grep -vxF "$too_old" <<<"$tags" || true)
    fi
fi
[ -z "$tags" ] && [ -z "$errors" ] && [ "$status" -eq 0 ] ||
    fail "lintian $(lintian --version) on $(basename "$changes") (status $status): $tags $errors"
if [ -n "$let_through" ]; then
    echo "  $(lintian --version) on $(basename "$changes"): no tags but the one its age gives: $let_through"
else
    echo "  $(lintian --version) on $(basename "$changes"): no tags"
fi
