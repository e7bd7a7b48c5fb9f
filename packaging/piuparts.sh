#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks with piuparts that the package that build_packages.sh made for each release installs,
# removes and purges cleanly in a clean base system of that release, and that purging leaves
# nothing behind: the package is installed, purged (the tree compared with the one before),
# installed again, removed (its configuration left, as "apt remove" leaves it), installed over
# that, purged, and the tree compared again. Broken symlinks fail the run.
#   packaging/piuparts.sh [RELEASE...]       (default: the supported releases)
# Each release's piuparts log is build/packages/RELEASE/piuparts.log. The base systems
# (mmdebstrap --variant=minbase, gzip tarballs as piuparts' --basetgz wants them) are kept in
# build/piuparts/ and made again when missing; QUORVEL_PIUPARTS_DIR moves that folder and
# QUORVEL_PACKAGES_DIR the packages' one. Runs as root; downloads from apt's own archive.
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/.." && pwd)
packages_dir=${QUORVEL_PACKAGES_DIR:-$source_dir/build/packages}
piuparts_dir=${QUORVEL_PIUPARTS_DIR:-$source_dir/build/piuparts}
# shellcheck source=packaging/releases.sh
. "$source_dir/packaging/releases.sh"
releases=("$@")
[ ${#releases[@]} -gt 0 ] || releases=("${supported_releases[@]}")

say() { echo "== $*" >&2; }
die() { echo "piuparts.sh: $*" >&2; exit 1; }
[ "$(id -u)" -eq 0 ] || die "run it as root (piuparts needs chroot and mounts)"
for tool in piuparts mmdebstrap; do
    command -v "$tool" >/dev/null || die "$tool is not installed"
done
mirror=$("$source_dir/tools/debian_mirror.sh") || die "no archive to test in"

# The clean base system of release $1 as piuparts unpacks it (tar -z); made when missing.
base_tarball() {
    local release=$1 base="$piuparts_dir/$1-minbase.tar.gz" started=$SECONDS
    if [ ! -f "$base" ]; then
        say "$release: making the clean base system $base"
        mkdir -p "$piuparts_dir"
        # mmdebstrap compresses by the name's ending: the unfinished file ends in .tar.gz too.
        mmdebstrap --variant=minbase "$release" "$piuparts_dir/$release-minbase.part.tar.gz" \
            "deb $mirror $release main" >"$piuparts_dir/$release-minbase.log" 2>&1 ||
            { tail -n 20 "$piuparts_dir/$release-minbase.log" >&2; die "mmdebstrap failed for $release"; }
        mv "$piuparts_dir/$release-minbase.part.tar.gz" "$base"
        say "$release: base system made in $((SECONDS - started)) s"
    fi
    echo "$base"
}

# Why piuparts failed: its log from the first error or failure on, shortened.
failure_reason() {
    sed -n '/ \(ERROR\|FAIL\): /,$p' "$1" | grep -v ' DEBUG: ' | head -n 40 | sed 's/^/   /' >&2
}

failed=()
for release in "${releases[@]}"; do
    dir="$packages_dir/$release"
    deb=$(find "$dir" -maxdepth 1 -name 'quorvel_*.deb' 2>/dev/null | head -n 1) || true
    [ -n "$deb" ] || die "no package for $release in $dir: run packaging/build_packages.sh $release"
    base=$(base_tarball "$release")
    log="$dir/piuparts.log"
    rm -f "$log"
    mkdir -p "$piuparts_dir/tmp"
    started=$SECONDS
    say "$release: piuparts on $(basename "$deb") (log: $log)"
    status=0
    # Debian 13's apt runs debconf's preconfiguration when the dependencies are installed,
    # and debconf keeps the scratch folder it extracts their templates to after they are
    # purged: debconf's, not the package's (it has no maintainer scripts); the piuparts of
    # Debian 12 does not ignore it.
    piuparts --distribution="$release" --mirror="$mirror main" --basetgz="$base" \
        --tmpdir="$piuparts_dir/tmp" --log-file="$log" \
        --install-purge-install --install-remove-install --pedantic-purge-test \
        --fail-on-broken-symlinks --ignore=/var/cache/debconf/tmp.ci/ "$deb" </dev/null >/dev/null 2>&1 || status=$?
    if [ "$status" -ne 0 ]; then
        failed+=("$release")
        failure_reason "$log"
        say "$release: piuparts FAILED (status $status), see $log"
    else
        say "$release: piuparts passed in $((SECONDS - started)) s"
    fi
done
[ ${#failed[@]} -eq 0 ] || die "failed on ${failed[*]}"
