#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The packages are reproducible: the source package and the binary packages built by
# packaging/build_packages.sh from two clones of the same commit, at two different paths,
# are byte for byte the same (the .buildinfo and .changes differ by nature: they record
# the build's date). Too slow for every test run (two clean-chroot builds per release);
# run it by hand before a release, as root:
#   tests/package/reproducible.sh [COMMIT [RELEASE...]]    (HEAD; this machine's release)
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
commit=${1:-HEAD}
shift || true
releases=("$@")
[ ${#releases[@]} -gt 0 ] || releases=("$(. /etc/os-release && echo "$VERSION_CODENAME")")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The clean chroots are shared with the normal builds: they are made once.
export QUORVEL_CHROOTS_DIR=${QUORVEL_CHROOTS_DIR:-$source_dir/build/chroots}

build_at() { # folder
    git clone --quiet "$source_dir" "$1"
    git -C "$1" checkout --quiet "$commit"
    QUORVEL_PACKAGES_DIR="$1/out" "$1/packaging/build_packages.sh" "${releases[@]}" >/dev/null
}
build_at "$work/first-clone"
build_at "$work/a/much/longer/path/second"

same=0 different=0
for release in "${releases[@]}"; do
    for first in "$work/first-clone/out/$release"/*.{dsc,tar.xz,deb}; do
        second="$work/a/much/longer/path/second/out/$release/$(basename "$first")"
        if cmp -s "$first" "$second"; then
            same=$((same + 1))
            echo "same bytes: $release/$(basename "$first") $(sha256sum <"$first" | cut -c1-16)"
        else
            different=$((different + 1))
            echo "DIFFERENT:  $release/$(basename "$first")" >&2
        fi
    done
done
echo "$same passed, $different failed"
[ "$different" -eq 0 ] && [ "$same" -gt 0 ] || { echo "NOT reproducible" >&2; exit 1; }
echo "reproducible: both builds gave the same bytes"
