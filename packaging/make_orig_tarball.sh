#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the upstream tarball quorvel_VERSION.orig.tar.xz from a commit with git archive and
# prints its path: the committed files but debian/ (the Debian source package carries it
# apart), every entry dated at the commit, so that one commit always gives the same bytes.
#   packaging/make_orig_tarball.sh [COMMIT [OUT_DIR]]    (HEAD, build/packages)
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/.." && pwd)
commit=${1:-HEAD}
out_dir=${2:-$source_dir/build/packages}
version=$(git -C "$source_dir" show "$commit:CMakeLists.txt" |
    sed -n 's/^project(Quorvel VERSION \([0-9.]*\).*/\1/p')
[ -n "$version" ] || { echo "make_orig_tarball.sh: no project version in CMakeLists.txt" >&2; exit 1; }
mkdir -p "$out_dir"
tarball="$out_dir/quorvel_$version.orig.tar.xz"
git -C "$source_dir" archive --format=tar --prefix="quorvel-$version/" "$commit" -- . ':(exclude)debian' |
    xz -6 --threads=1 >"$tarball.part"
mv "$tarball.part" "$tarball"
echo "$tarball"
