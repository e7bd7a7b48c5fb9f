#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Sets up a Debian 12 or 13 machine for Quorvel, builds it and runs the program or the tests.
#   ./quorvel.sh run      build and start the program
#   ./quorvel.sh test     build and run every tier of tests (unit, ui, e2e, package, fuzz),
#                         also under the sanitizers, here and in a clean system of the other
#                         supported release (./quorvel.sh test --help for one release or tier)
#   ./quorvel.sh package [RELEASE...]
#                         build the Debian packages in clean chroots, one per supported
#                         release (bookworm, trixie), run their autopkgtests, print their paths
#   ./quorvel.sh install  build the Debian package for this release and install it
# Missing Debian packages are installed first (through sudo when not root); later calls
# install nothing and rebuild only what changed.
set -euo pipefail
cd "$(dirname "$0")"

build_packages=(cmake g++ make pkg-config qt6-base-dev libxcb1-dev scdoc fonts-dejavu-core
    fonts-dejavu-extra)
# What builds the Debian packages in clean chroots and tests them (the same names on 12 and 13).
package_packages=(sbuild mmdebstrap uidmap autopkgtest git xz-utils dpkg-dev piuparts)
test_packages=(libgtest-dev libbenchmark-dev xvfb openbox mutter kwin-x11 kwin-style-breeze
    xfwm4 weston xwayland qt6-wayland xdotool xclip x11-utils wmctrl imagemagick strace clang
    libclang-rt-dev desktop-file-utils appstream dbus-daemon at-spi2-core python3-pyatspi
    lintian devscripts binutils reuse man-db orca speech-dispatcher procps time
    qt6-gtk-platformtheme kwin-wayland wl-clipboard)
# What makes and enters the clean systems of the other releases.
chroot_packages=(mmdebstrap iproute2 util-linux)

usage() {
    echo "usage: $0 run | test | package | install" >&2
    exit 2
}

# Runs a command as root: directly when we are root, through sudo otherwise.
as_root() {
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    else
        sudo "$@"
    fi
}

install_missing() {
    local missing=() package
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$package")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing Debian packages: ${missing[*]}"
    as_root apt-get update
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# Configures (once, and again after a configure that failed) and builds one preset.
build() {
    [ -f "build/$1/Makefile" ] || cmake --preset "$1" >/dev/null || return 1
    cmake --build --preset "$1" --parallel "$(nproc)"
}

# The Debian packages of releases "$@", each built by sbuild in a clean chroot; progress on
# stderr, the .deb paths on stdout.
make_packages() {
    as_root packaging/build_packages.sh "$@"
}

# The releases this checkout supports; the test command proves each of them.
supported_releases=(bookworm trixie)
tiers_all=(unit ui e2e package fuzz)

this_release() { . /etc/os-release && echo "$VERSION_CODENAME"; }

# A release by its number or codename.
release_codename() {
    case $1 in
        12 | bookworm) echo bookworm ;;
        13 | trixie) echo trixie ;;
        14 | forky | testing) echo forky ;;
        *) echo "unknown release '$1' (12, 13, bookworm, trixie or forky)" >&2; exit 2 ;;
    esac
}

test_usage() {
    local status=${1:-2}
    cat >&$((status == 0 ? 1 : 2)) <<USAGE
usage: $0 test [--here] [--release R]... [--tier T]...
  (no option)    every tier here, then in a clean chroot of each other supported release
  --here         this machine only
  --release R    only release R (12, 13, bookworm, trixie; forky by hand), repeatable
  --tier T       only tier T (unit, ui, e2e, package, fuzz), repeatable
USAGE
    exit "$status"
}

# The ctest label expression for the chosen tiers that a preset holds ("" when none).
labels_for() {
    local preset=$1 tier picked=()
    shift
    for tier in "$@"; do
        case $preset:$tier in
            sanitize:package | sanitize:fuzz | fuzz:ui | fuzz:e2e | fuzz:package | fuzz:unit) ;;
            default:fuzz) ;;
            *) picked+=("$tier") ;;
        esac
    done
    [ ${#picked[@]} -gt 0 ] || return 0
    local IFS='|'
    echo "^(${picked[*]})\$"
}

# Builds the presets the chosen tiers need and runs their tests side by side: the fuzz
# minute and the sanitizer run overlap the rest. Prints each log; fails when one failed.
test_here() {
    local preset labels presets=() label_sets=() pids=() failed=() i
    for preset in default sanitize fuzz; do
        labels=$(labels_for "$preset" "$@")
        [ -n "$labels" ] || continue
        presets+=("$preset")
        label_sets+=("$labels")
    done
    for preset in "${presets[@]}"; do
        echo "== build $preset ($(this_release))"
        build "$preset" || { echo "FAILED on $(this_release): the $preset build" >&2; return 1; }
    done
    for i in "${!presets[@]}"; do
        ctest --preset "${presets[$i]}" --parallel "$(nproc)" -L "${label_sets[$i]}" \
            >"build/${presets[$i]}/test.log" 2>&1 &
        pids+=($!)
    done
    for i in "${!presets[@]}"; do
        wait "${pids[$i]}" || failed+=("${presets[$i]}")
    done
    for preset in "${presets[@]}"; do
        echo "== test $preset ($(this_release))"
        cat "build/$preset/test.log"
    done
    if [ ${#failed[@]} -gt 0 ]; then
        echo "FAILED on $(this_release): ${failed[*]}" >&2
        return 1
    fi
}

# The packages the chosen tiers need on this machine; $1 is "makes-packages" where the
# Debian packages are built and autopkgtested from here, "" inside a release's chroot.
install_for_tiers() {
    local makes=$1 needs=("${build_packages[@]}" "${test_packages[@]}")
    shift
    [ -z "$makes" ] || [[ " $* " != *" package "* ]] || needs+=("${package_packages[@]}")
    install_missing "${needs[@]}"
}

test_command() {
    local here_only="" install_only="" makes=makes-packages releases=() tiers=() release
    while [ $# -gt 0 ]; do
        case $1 in
            -h | --help) test_usage 0 ;;
            --here) here_only=1 ;;
            --release) [ $# -ge 2 ] || test_usage; releases+=("$(release_codename "$2")"); shift ;;
            --tier)
                [ $# -ge 2 ] || test_usage
                [[ " ${tiers_all[*]} " == *" $2 "* ]] || test_usage
                tiers+=("$2")
                shift
                ;;
            # Inside the chroots: set up while there is a network; packages made outside.
            --install-only) install_only=1 ;;
            --packages-made-outside) makes="" ;;
            *) test_usage ;;
        esac
        shift
    done
    [ ${#tiers[@]} -gt 0 ] || tiers=("${tiers_all[@]}")
    if [ -n "$here_only" ]; then
        releases=("$(this_release)")
    elif [ ${#releases[@]} -eq 0 ]; then
        releases=("${supported_releases[@]}")
    fi

    local tier_args=() tier others=() prepare_pids=()
    for tier in "${tiers[@]}"; do tier_args+=(--tier "$tier"); done
    for release in "${releases[@]}"; do
        [ "$release" = "$(this_release)" ] || others+=("$release")
    done
    install_for_tiers "$makes" "${tiers[@]}"
    [ ${#others[@]} -eq 0 ] || install_missing "${chroot_packages[@]}"
    [ -z "$install_only" ] || return 0

    # The other releases' systems are made and set up while this one builds and tests.
    for release in "${others[@]}"; do
        mkdir -p build/release-chroots
        as_root tools/release_chroot.sh "$release" --network ./quorvel.sh test --here \
            --install-only --packages-made-outside "${tier_args[@]}" \
            >"build/release-chroots/$release.setup.log" 2>&1 &
        prepare_pids+=($!)
    done

    local failed=() i
    # Each release's packages, built in its clean chroot and autopkgtested in another, for the
    # package tests of each suite.
    local package_tier=""
    [ -z "$makes" ] || [[ " ${tiers[*]} " != *" package "* ]] || package_tier=1
    if [ -n "$package_tier" ]; then
        echo "== the Debian packages for ${releases[*]}, each built in a clean chroot"
        make_packages "${releases[@]}" >/dev/null || failed+=("packages")
        echo "== the autopkgtests of ${releases[*]}, each in a clean testbed"
        as_root packaging/run_autopkgtests.sh "${releases[@]}" || failed+=("autopkgtests")
    fi
    if [[ " ${releases[*]} " == *" $(this_release) "* ]]; then
        test_here "${tiers[@]}" || failed+=("$(this_release)")
    fi
    for i in "${!others[@]}"; do
        release=${others[$i]}
        echo "== setting up a clean $release system (log: build/release-chroots/$release.setup.log)"
        if ! wait "${prepare_pids[$i]}"; then
            tail -n 30 "build/release-chroots/$release.setup.log" >&2
            failed+=("$release (setup)")
            continue
        fi
        as_root tools/release_chroot.sh "$release" ./quorvel.sh test --here --packages-made-outside \
            "${tier_args[@]}" || failed+=("$release")
    done
    if [ ${#failed[@]} -gt 0 ]; then
        echo "FAILED on: ${failed[*]}" >&2
        exit 1
    fi
    echo "== passed on: ${releases[*]} (tiers: ${tiers[*]})"
}

[ $# -ge 1 ] || usage
case "$1" in
    run)
        # The program alone: no test framework, no tests, no benchmarks, warnings not fatal.
        install_missing "${build_packages[@]}"
        build user
        exec build/user/app/quorvel
        ;;
    test)
        shift
        test_command "$@"
        ;;
    package)
        shift
        install_missing "${package_packages[@]}"
        debs=$(make_packages "$@")
        as_root packaging/run_autopkgtests.sh "$@"
        echo "$debs"
        ;;
    install)
        install_missing "${package_packages[@]}"
        release=$(this_release)
        deb=$(make_packages "$release" | tail -n 1)
        # apt reads a local package as its own unprivileged user: hand it a copy it can read.
        copy=$(mktemp -d)
        chmod 755 "$copy"
        cp "$deb" "$copy/"
        echo "== installing $deb"
        status=0
        as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --reinstall \
            --no-install-recommends "$copy/$(basename "$deb")" || status=$?
        rm -rf "$copy"
        [ "$status" -eq 0 ] || exit "$status"
        cat <<DONE
== installed quorvel $(dpkg-query -W -f='${Version}' quorvel) for Debian $release from $deb
Start Quorvel from your desktop's menu (Quorvel, under Development), or type: quorvel
Its readme: /usr/share/doc/quorvel/readme.txt; its manual: man quorvel.
Remove it with: sudo apt-get remove quorvel
DONE
        ;;
    *) usage ;;
esac
