#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Quorvel's Debian packages as Debian's build daemons build them: the source package
# from the commit checked out (uncommitted changes are not in it), then, for each release,
# sbuild in unshare mode in a clean chroot made by mmdebstrap --variant=buildd, so that a
# Build-Depends left out fails the build. The unit and widget tests run inside.
#   packaging/build_packages.sh [RELEASE...]       (default: bookworm trixie)
# Each release's .dsc, orig tarball, .debian.tar.xz, .changes, .buildinfo, .deb, -dbgsym
# .deb and build log land in build/packages/RELEASE/; the .deb of each release is printed
# on stdout, one line each; progress goes to stderr. The chroot tarballs are kept in
# build/chroots/ and made again when missing. QUORVEL_PACKAGES_DIR and QUORVEL_CHROOTS_DIR
# move those two folders. Runs as root.
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/.." && pwd)
packages_dir=${QUORVEL_PACKAGES_DIR:-$source_dir/build/packages}
chroots_dir=${QUORVEL_CHROOTS_DIR:-$source_dir/build/chroots}
supported=(bookworm trixie) # Debian 12 and 13
releases=("$@")
[ ${#releases[@]} -gt 0 ] || releases=("${supported[@]}")

say() { echo "== $*" >&2; }
die() { echo "build_packages.sh: $*" >&2; exit 1; }

for release in "${releases[@]}"; do
    [[ " ${supported[*]} " == *" $release "* ]] || die "unknown release $release (${supported[*]})"
done
[ "$(id -u)" -eq 0 ] || die "run it as root (./quorvel.sh package does, through sudo)"
for tool in git xz dpkg-source dpkg-parsechangelog sbuild mmdebstrap; do
    command -v "$tool" >/dev/null || die "$tool is not installed"
done

# sbuild's unshare mode maps root to a subordinate id range; give root one if it has none.
for file in /etc/subuid /etc/subgid; do
    if ! grep -q '^root:' "$file" 2>/dev/null; then
        echo 'root:100000:65536' >>"$file"
        say "added root:100000:65536 to $file: sbuild's unshare mode needs a subordinate id range"
    fi
done

# The clean build chroot of release $1, as a tarball; made when missing.
chroot_tarball() {
    local release=$1 tarball="$chroots_dir/$1-buildd.tar" started=$SECONDS mirror
    if [ ! -f "$tarball" ]; then
        say "$release: making the clean build chroot $tarball"
        mkdir -p "$chroots_dir"
        mirror=$("$source_dir/tools/debian_mirror.sh") || die "no archive to make the chroot from"
        mmdebstrap --variant=buildd --format=tar "$release" "$tarball.part" \
            "deb $mirror $release main" >"$chroots_dir/$release-buildd.log" 2>&1 ||
            { tail -n 20 "$chroots_dir/$release-buildd.log" >&2; die "mmdebstrap failed for $release"; }
        mv "$tarball.part" "$tarball"
        say "$release: chroot made in $((SECONDS - started)) s"
    fi
    echo "$tarball"
}

commit=$(git -C "$source_dir" rev-parse --short HEAD)
if ! git -C "$source_dir" diff --quiet HEAD -- . ':(exclude)build'; then
    say "the package is built from commit $commit; uncommitted changes are not in it"
fi
version=$(git -C "$source_dir" show HEAD:debian/changelog | dpkg-parsechangelog -l- -S Version)
distribution=$(git -C "$source_dir" show HEAD:debian/changelog | dpkg-parsechangelog -l- -S Distribution)
upstream=${version%-*}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
say "source package quorvel $version from commit $commit"
orig=$("$source_dir/packaging/make_orig_tarball.sh" HEAD "$work")
[ "$(basename "$orig")" = "quorvel_$upstream.orig.tar.xz" ] ||
    die "debian/changelog's upstream version $upstream is not CMakeLists.txt's ($(basename "$orig"))"
tar -xf "$orig" -C "$work"
git -C "$source_dir" archive HEAD debian | tar -x -C "$work/quorvel-$upstream"
(cd "$work" && dpkg-source --build "quorvel-$upstream" >dpkg-source.log 2>&1) ||
    { cat "$work/dpkg-source.log" >&2; die "dpkg-source failed"; }
dsc="$work/quorvel_$version.dsc"

arch=$(dpkg --print-architecture)
jobs=${QUORVEL_JOBS:-$(nproc)}
debs=()
for release in "${releases[@]}"; do
    tarball=$(chroot_tarball "$release")
    out="$packages_dir/$release"
    rm -rf "$out"
    mkdir -p "$out"
    started=$SECONDS
    say "$release: sbuild in a clean chroot (log: $out/quorvel_${version}_$arch.build)"
    # The distribution is the changelog's, as a .changes must say; the chroot is the release's.
    # A fixed build path keeps the build's bytes the same from one build to the next.
    # Its log's section titles, as they come, show the progress.
    set +e
    sbuild --chroot-mode=unshare --chroot="$tarball" --dist="$distribution" \
        --arch-any --arch-all --source --force-orig-source --build-path=/build/quorvel \
        --jobs="$jobs" --verbose --no-run-lintian --no-run-piuparts --no-run-autopkgtest \
        --build-dir="$out" "$dsc" </dev/null 2>&1 | tee "$out/sbuild.out" |
        sed -un 's/^| \([A-Z][a-z].*[^ ]\) *|$/   \1/p' >&2
    status=${PIPESTATUS[0]}
    set -e
    if [ "$status" -ne 0 ]; then
        tail -n 40 "$out/sbuild.out" >&2
        die "$release: sbuild failed (status $status); the whole log is $out/sbuild.out"
    fi
    rm -f "$out/sbuild.out"
    deb="$out/quorvel_${version}_$arch.deb"
    [ -f "$deb" ] || die "$release: sbuild made no $deb"
    say "$release: built in $((SECONDS - started)) s"
    debs+=("$deb")
done
printf '%s\n' "${debs[@]}"
