#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Prints the Debian archive this machine's apt uses (its first source), so that the clean
# systems made from it need no host name written into the project.
#   debian_mirror.sh
set -euo pipefail
# The first URIs of the deb822 sources, else the first archive of the one-line list.
uri=$(cat /etc/apt/sources.list.d/debian.sources /etc/apt/sources.list 2>/dev/null |
    awk '$1 == "URIs:" {print $2; exit} $1 == "deb" {print ($2 ~ /^\[/ ? $3 : $2); exit}') || true
[ -n "$uri" ] || { echo "debian_mirror.sh: no Debian archive found in apt's sources" >&2; exit 1; }
echo "$uri"
