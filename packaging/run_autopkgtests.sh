#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the package's autopkgtests (debian/tests) on the packages that build_packages.sh made,
# each release in a throwaway system of its own: autopkgtest-virt-unshare unpacks that
# release's clean chroot tarball (the one the build used), installs the packages and the
# tests' dependencies there, and tests the installed program. Nothing is installed on this
# machine. Results go to build/packages/RELEASE/autopkgtest/ (its summary file lists each
# test and its result).
#   packaging/run_autopkgtests.sh [RELEASE...]       (default: the supported releases)
# QUORVEL_PACKAGES_DIR and QUORVEL_CHROOTS_DIR as for build_packages.sh. Runs as root.
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/.." && pwd)
packages_dir=${QUORVEL_PACKAGES_DIR:-$source_dir/build/packages}
chroots_dir=${QUORVEL_CHROOTS_DIR:-$source_dir/build/chroots}
# shellcheck source=packaging/releases.sh
. "$source_dir/packaging/releases.sh"
releases=("$@")
[ ${#releases[@]} -gt 0 ] || releases=("${supported_releases[@]}")

say() { echo "== $*" >&2; }
die() { echo "run_autopkgtests.sh: $*" >&2; exit 1; }
[ "$(id -u)" -eq 0 ] || die "run it as root (./quorvel.sh package does, through sudo)"
command -v autopkgtest >/dev/null || die "autopkgtest is not installed"

failed=()
for release in "${releases[@]}"; do
    dir="$packages_dir/$release"
    changes=$(find "$dir" -maxdepth 1 -name 'quorvel_*.changes' 2>/dev/null | head -n 1)
    [ -n "$changes" ] || die "no packages for $release in $dir: run packaging/build_packages.sh $release"
    tarball="$chroots_dir/$release-buildd.tar"
    [ -f "$tarball" ] || die "no chroot tarball $tarball: run packaging/build_packages.sh $release"
    out="$dir/autopkgtest"
    rm -rf "$out"
    started=$SECONDS
    say "$release: autopkgtest in a throwaway $release system (log: $out/log)"
    # -U: the tarball has no package lists; they are fetched first.
    status=0
    autopkgtest --apt-upgrade --output-dir="$out" "$changes" -- \
        unshare --release="$release" --tarball="$tarball" </dev/null >/dev/null 2>&1 || status=$?
    sed 's/^/   /' "$out/summary" >&2 2>/dev/null || true
    if [ "$status" -ne 0 ]; then
        failed+=("$release")
        say "$release: autopkgtest FAILED (status $status), see $out/log"
    else
        say "$release: autopkgtest passed in $((SECONDS - started)) s"
    fi
done
[ ${#failed[@]} -eq 0 ] || die "failed on ${failed[*]}"
