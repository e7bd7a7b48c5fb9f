#!/usr/bin/env bash
# The package is reproducible: built from two clones of the same commit at two different
# paths, the two .deb files are byte for byte the same. Too slow for every test run; run it
# by hand before a release:
#   tests/package/reproducible.sh [COMMIT]
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
commit=${1:-HEAD}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

build_at() { # folder
    git clone --quiet "$source_dir" "$1"
    git -C "$1" checkout --quiet "$commit"
    "$1/packaging/make_deb.sh" "$1" "$1/build/package" "$1/build/deb" | tail -n 1
}
first=$(build_at "$work/first-clone")
second=$(build_at "$work/a/much/longer/path/second")
sha256sum "$first" "$second"
if cmp "$first" "$second"; then
    echo "reproducible: both packages are the same bytes"
else
    echo "NOT reproducible" >&2
    exit 1
fi
