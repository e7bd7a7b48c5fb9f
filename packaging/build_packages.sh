#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Quorvel's Debian packages as Debian's build daemons do: the source package from the
# commit checked out (uncommitted changes are not in it), then for each release sbuild in
# unshare mode in a clean mmdebstrap --variant=buildd chroot, so that a Build-Depends left out
# fails the build; the unit and widget tests run inside. Runs as root.
#   packaging/build_packages.sh [--arch ARCH] [RELEASE...]   (default: the supported releases)
# --arch: ARCH's binary packages, built natively or cross as packaging/releases.sh says.
# Results in build/packages/RELEASE/ (RELEASE-ARCH/ with --arch), the .deb's paths on stdout,
# progress on stderr; chroot tarballs in build/chroots/, made when missing. QUORVEL_PACKAGES_DIR
# and QUORVEL_CHROOTS_DIR move those folders; QUORVEL_JOBS sets the build's parallel jobs.
set -euo pipefail
# shellcheck source=packaging/releases.sh
. "$(dirname "$0")/releases.sh"
build_arch=$(dpkg --print-architecture)

host_arch=$build_arch
if [ "${1:-}" = --arch ]; then
    [ $# -ge 2 ] || die "--arch needs an architecture"
    host_arch=$2
    shift 2
fi
releases=("${@-${supported_releases[@]}}")
for release in "${releases[@]}"; do
    is_in "$release" "${supported_releases[@]}" "$testing_release" ||
        die "unknown release $release (${supported_releases[*]}, or $testing_release by hand)"
done
# How the packages are built: "" (for the build machine itself), native or cross.
build_method=""
if [ "$host_arch" != "$build_arch" ]; then
    is_in "$host_arch" "${other_architectures[@]}" ||
        die "unknown architecture $host_arch (${other_architectures[*]})"
    build_method=cross
    ! is_in "$host_arch" "${native_architectures[@]}" || build_method=native
fi
need_root "./quorvel.sh package does, through sudo" \
    git xz dpkg-source dpkg-parsechangelog sbuild mmdebstrap flock
if [ "$build_method" = cross ]; then
    cpu=$(dpkg-architecture -a"$host_arch" -qDEB_HOST_GNU_CPU 2>/dev/null)
    # A machine started without systemd has the handlers installed but not registered.
    [ -e "/proc/sys/fs/binfmt_misc/qemu-$cpu" ] || update-binfmts --enable "qemu-$cpu" >&2 || true
    [ -e "/proc/sys/fs/binfmt_misc/qemu-$cpu" ] ||
        die "no qemu-user handler for $cpu in binfmt_misc: install qemu-user-static and binfmt-support"
fi

# sbuild's unshare mode maps root to a subordinate id range; give root one if it has none
# (one build at a time, so that builds side by side add it once).
for file in /etc/subuid /etc/subgid; do
    exec {lock}>>"$file"
    flock "$lock"
    grep -q '^root:' "$file" ||
        { echo 'root:100000:65536' >>"$file"; say "added root:100000:65536 to $file for sbuild"; }
    exec {lock}>&-
done

# sbuild pipes the chroot tarball into tar, which leaves at the end-of-archive blocks: padding
# past the 10 KiB record that holds them is then written to a closed pipe, and the build fails
# at random ("copy() failed: Broken pipe"). The tarball $1 is cut after that record.
end_after_last_record() {
    local zeros end
    zeros=$(tar -tR -f "$1" | sed -n 's/^block \([0-9]*\): \*\* Block of NULs \*\*$/\1/p' | tail -n 1)
    [ -n "$zeros" ] || die "$1 has no end-of-archive blocks"
    end=$(( (zeros + 2 + 19) / 20 * 20 * 512 ))
    [ "$(stat -c %s "$1")" -le "$end" ] || truncate -s "$end" "$1"
}

# The clean build chroot of release $1 for architecture $2, as a tarball; made when missing,
# by one build at a time. The build machine's chroot also serves the cross builds, whose
# dependencies Debian 12's sbuild resolves with the chroot's apt-utils.
chroot_tarball() {
    local release=$1 arch=$2 name=$1-buildd options=() started=$SECONDS mirror tarball
    [ "$arch" = "$build_arch" ] || name=$release-$arch-buildd
    tarball="$chroots_dir/$name.tar"
    mkdir -p "$chroots_dir" 2>/dev/null || true
    exec {lock}>"$chroots_dir/$name.lock"
    flock "$lock"
    if [ ! -f "$tarball" ]; then
        say "$release ($arch): making the clean build chroot $tarball"
        mirror=$(debian_mirror) || die "no archive to make the chroot from"
        [ "$release" != "$testing_release" ] || options+=(--aptopt='Acquire::Check-Valid-Until "false"')
        mmdebstrap --variant=buildd --architectures="$arch" --include=apt-utils "${options[@]}" \
            --format=tar "$release" "$tarball.part" "deb $mirror $release main" \
            >"$chroots_dir/$name.log" 2>&1 ||
            { tail -n 20 "$chroots_dir/$name.log" >&2; die "mmdebstrap failed for $release ($arch)"; }
        end_after_last_record "$tarball.part"
        mv "$tarball.part" "$tarball"
        say "$release ($arch): chroot made in $((SECONDS - started)) s"
    fi
    exec {lock}>&-
    echo "$tarball"
}

commit=$(git -C "$source_dir" rev-parse --short HEAD)
git -C "$source_dir" diff --quiet HEAD -- . ':(exclude)build' ||
    say "the package is built from commit $commit; uncommitted changes are not in it"
version=$(git -C "$source_dir" show HEAD:debian/changelog | dpkg-parsechangelog -l- -S Version)
distribution=$(git -C "$source_dir" show HEAD:debian/changelog | dpkg-parsechangelog -l- -S Distribution)
upstream=${version%-*}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
say "source package quorvel $version from commit $commit"
orig=$("$source_dir/packaging/make_orig_tarball.sh" HEAD "$work")
[ "$(basename "$orig")" = "quorvel_$upstream.orig.tar.xz" ] ||
    die "debian/changelog's upstream version $upstream is not CMakeLists.txt's ($(basename "$orig"))"
git -C "$source_dir" archive --prefix="quorvel-$upstream/" HEAD | tar -x -C "$work"
(cd "$work" && dpkg-source --build "quorvel-$upstream" >dpkg-source.log 2>&1) ||
    { cat "$work/dpkg-source.log" >&2; die "dpkg-source failed"; }
dsc="$work/quorvel_$version.dsc"

# What sbuild is told for the method: which packages, which architecture, and how the tests
# of a cross build run. qemu's default arm64 processor emulates pointer authentication, which
# Debian 13's arm64 code uses, very slowly; its own variant of it is quick. sbuild passes on
# only the variables its filter allows, so the filter lets QEMU_CPU through.
sbuild_options=(--arch-any --arch-all --source --force-orig-source)
case $build_method in
    native) sbuild_options=(--arch="$host_arch" --arch-any --no-arch-all --no-source) ;;
    cross)
        sbuild_options=(--host="$host_arch" --profiles=cross --arch-any --no-arch-all --no-source)
        export DEB_BUILD_OPTIONS="${DEB_BUILD_OPTIONS:+$DEB_BUILD_OPTIONS }crossbuildcanrunhostbinaries"
        [ "$host_arch" != arm64 ] || export QEMU_CPU=max,pauth-impdef=on
        cat >"$work/sbuild.conf" <<'CONF'
$environment_filter = [(map { "^$_\$" } Dpkg::BuildInfo::get_build_env_allowed()), '^QEMU_CPU$'];
1;
CONF
        export SBUILD_CONFIG="$work/sbuild.conf"
        ;;
esac

chroot_arch=$host_arch
[ "$build_method" != cross ] || chroot_arch=$build_arch
debs=()
for release in "${releases[@]}"; do
    tarball=$(chroot_tarball "$release" "$chroot_arch")
    out="$packages_dir/$release${build_method:+-$host_arch}"
    rm -rf "$out"
    mkdir -p "$out"
    started=$SECONDS
    say "$release ($host_arch${build_method:+, $build_method}): sbuild in a clean chroot (log: $out/quorvel_${version}_$host_arch.build)"
    # The distribution is the changelog's, as a .changes must say; the chroot is the release's.
    # A fixed build path keeps the build's bytes the same from one build to the next.
    # Its log's section titles, as they come, show the progress.
    status=0
    sbuild --chroot-mode=unshare --chroot="$tarball" --dist="$distribution" \
        "${sbuild_options[@]}" --build-path=/build/quorvel --jobs="${QUORVEL_JOBS:-$(nproc)}" \
        --verbose --no-run-lintian --no-run-piuparts --no-run-autopkgtest \
        --build-dir="$out" "$dsc" </dev/null 2>&1 | tee "$out/sbuild.out" |
        sed -un 's/^| \([A-Z][a-z].*[^ ]\) *|$/   \1/p' >&2 || status=$?
    if [ "$status" -ne 0 ]; then
        tail -n 40 "$out/sbuild.out" >&2
        die "$release ($host_arch): sbuild failed (status $status); the whole log is $out/sbuild.out"
    fi
    rm -f "$out/sbuild.out"
    deb="$out/quorvel_${version}_$host_arch.deb"
    [ -f "$deb" ] || die "$release ($host_arch): sbuild made no $deb"
    tests=$(grep -h 'tests passed, .* tests failed out of' "$out"/quorvel_*.build | tail -n 1 || true)
    say "$release ($host_arch${build_method:+, $build_method}): built in $((SECONDS - started)) s; ${tests:-no test summary}"
    debs+=("$deb")
done
printf '%s\n' "${debs[@]}"
