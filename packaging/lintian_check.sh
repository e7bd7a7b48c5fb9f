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

unexplained=$(awk 'FNR == 1 { previous = "" }
    $0 != "" && !/^#/ && previous !~ /^#/ { print FILENAME ": no one-line reason above <" $0 ">" }
    { previous = $0 }' "$source_dir"/debian/{quorvel.,source/}lintian-overrides)
[ -z "$unexplained" ] || fail "$unexplained"

# Its errors (stderr) fail the check as its tags do.
status=0
tags=$(lintian --pedantic -I -E "$changes" 2>&1 |
    { grep -v 'running with root privileges is not recommended' || true; }) || status=$?
lintian=$(lintian --version)
# Debian 12's lintian (2.116) knows the Debian Policy only up to 4.6.2, not the 4.7.2 the
# package follows: only that one warning is let through, and only from a lintian that old.
standards=$(sed -n 's/^Standards-Version: //p' "$source_dir/debian/control")
too_old="W: quorvel source: newer-standards-version $standards (current is 4.6.2)"
let_through=""
if dpkg --compare-versions "${lintian#Lintian v}" lt 2.117 && grep -qxF "$too_old" <<<"$tags"; then
    let_through=$too_old
    tags=$(grep -vxF "$too_old" <<<"$tags" || true)
fi
[ -z "$tags" ] && [ "$status" -eq 0 ] || fail "$lintian on $(basename "$changes") (status $status): $tags"
echo "  $lintian on $(basename "$changes"): no tags${let_through:+ but the one its age gives: $let_through}"
