#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Sets up a Debian 12 or 13 machine for Quorvel, builds it and runs the program or the tests.
#   ./quorvel.sh run      build and start the program
#   ./quorvel.sh test     prove each supported release: its packages built with their build-time
#                         tests in clean chroots, lintian, autopkgtests in clean testbeds, Debian
#                         13's packages for other architectures built and tested too, and the
#                         tiers here from the build tree: unit, ui, package (the upstream
#                         tarball built, tested and installed among them), fuzz, the
#                         benchmark's gate against the previous release, and unit, ui and e2e
#                         again under the sanitizers (./quorvel.sh test --help)
#   ./quorvel.sh package [--architecture A]... [RELEASE...]
#                         build the Debian packages in clean chroots, one set per supported
#                         release and per architecture of packaging/releases.sh, check them
#                         with lintian, run the releases' autopkgtests, print their paths
#   ./quorvel.sh install  build the Debian package for this release and install it
# Missing Debian packages are installed first (through sudo when not root); later calls
# install nothing and rebuild only what changed.
set -euo pipefail
cd "$(dirname "$0")"

# shellcheck source=packaging/releases.sh
. packaging/releases.sh

build_packages=(cmake g++ make pkg-config qt6-base-dev libxcb1-dev scdoc fonts-dejavu-core
    fonts-dejavu-extra)
# What builds the Debian packages in clean chroots (also for other architectures: chroots of
# another architecture, foreign programs run through qemu-user) and checks and tests them
# (the same names on 12 and 13).
package_packages=(sbuild mmdebstrap uidmap autopkgtest git xz-utils dpkg-dev lintian arch-test
    qemu-user-static binfmt-support piuparts)
test_packages=(libgtest-dev libbenchmark-dev xvfb xauth openbox kwin-x11 kwin-style-breeze
    xfwm4 weston xwayland qt6-wayland xdotool xclip x11-utils wmctrl imagemagick strace clang
    libclang-rt-dev desktop-file-utils appstream dbus-daemon at-spi2-core python3-pyatspi
    lintian devscripts binutils reuse man-db orca speech-dispatcher procps time
    qt6-gtk-platformtheme kwin-wayland wl-clipboard sway chromium gnome-shell
    gnome-settings-daemon libglib2.0-bin python3-gi gir1.2-glib-2.0 xfce4-settings xfconf
    x11-xserver-utils libxcb-xtest0-dev libxcb-xfixes0-dev libxcb-damage0-dev)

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

tiers_all=(unit ui e2e package fuzz)
packages_dir=${QUORVEL_PACKAGES_DIR:-$PWD/build/packages}

this_release() { . /etc/os-release && echo "$VERSION_CODENAME"; }
# labwc came to Debian with 13; on 12 its session skips and says why.
[ "$(this_release)" = bookworm ] || test_packages+=(labwc)

# The supported releases by number and codename, for messages: "12 bookworm, 13 trixie".
release_names() {
    local release names=()
    for release in "${supported_releases[@]}"; do names+=("${release_numbers[$release]} $release"); done
    printf '%s' "${names[0]}"
    printf ', %s' "${names[@]:1}"
}

# A release by its number or codename.
release_codename() {
    local codename
    for codename in "${!release_numbers[@]}"; do
        if [ "$1" = "$codename" ] || [ "$1" = "${release_numbers[$codename]}" ]; then
            echo "$codename"
            return
        fi
    done
    [ "$1" != testing ] || { echo "$testing_release"; return; }
    echo "unknown release '$1' ($(release_names); ${release_numbers[$testing_release]} $testing_release by hand)" >&2
    exit 2
}

# Adds architecture $1, or every one packaging/releases.sh lists for "all", to the caller's
# array "architectures".
add_architectures() {
    if [ "$1" = all ]; then
        architectures+=("${other_architectures[@]}")
    elif [[ " ${other_architectures[*]} " == *" $1 "* ]]; then
        architectures+=("$1")
    else
        echo "unknown architecture '$1' (${other_architectures[*]} or all)" >&2
        exit 2
    fi
}

# The ctest label expression for the chosen tiers that a preset holds ("" when none).
labels_for() {
    local preset=$1 tier picked=()
    shift
    for tier in "$@"; do
        case $preset:$tier in
            sanitize:package | sanitize:fuzz | fuzz:ui | fuzz:e2e | fuzz:package | fuzz:unit) ;;
            default:fuzz) ;;
            # The sessions run as autopkgtests of each release, and here under the sanitizers
            # only, where a memory fault in a real session is what they can find; with them,
            # the default preset runs the benchmark's gate, the real window against the
            # previous release.
            default:e2e) picked+=(bench) ;;
            # The widget tier's pictures and caption measures, which the package build leaves out.
            *:ui) picked+=(ui look) ;;
            *) picked+=("$tier") ;;
        esac
    done
    [ ${#picked[@]} -gt 0 ] || return 0
    local IFS='|'
    echo "^(${picked[*]})\$"
}

# The line of a step's log that says how many tests ran, if any: ctest's summary, also in a
# package build's log.
tests_of() {
    grep -h 'tests passed, .* tests failed out of' "build/logs/$1.log" | tail -n 1 | sed 's/^== //' || true
}

minutes() { printf '%d:%02d' $(($1 / 60)) $(($1 % 60)); }

# Runs the steps of packaging/steps.mk that the make variables "$@" choose, side by side, each
# once those it needs have passed (make -j -k), then prints each one's result, time and tests.
run_steps() {
    local steps name status seconds verdict failed=()
    steps=$(make -s -f packaging/steps.mk "$@" list)
    mkdir -p build/logs
    rm -f build/logs/*.time
    make -k -j -s -f packaging/steps.mk AS_ROOT="$([ "$(id -u)" -eq 0 ] || echo sudo)" JOBS="$(nproc)" \
        THIS_RELEASE="$(this_release)" "$@" all || true
    echo "== steps (result, minutes:seconds, tests; each one's log is build/logs/STEP.log)"
    for name in $steps; do
        # A step without a status did not run: a step it needs failed.
        read -r status seconds 2>/dev/null <"build/logs/$name.time" || { status=-; seconds=0; }
        [ "$status" = 0 ] || failed+=("$name")
        case $status in
            0) verdict=passed ;;
            -) verdict="not run" ;;
            *) verdict=FAILED && echo "---- the end of build/logs/$name.log" && tail -n 40 "build/logs/$name.log" ;;
        esac
        printf '   %-32s %-7s %6s  %s\n' "$name" "$verdict" "$(minutes "$seconds")" "$(tests_of "$name")"
    done
    [ ${#failed[@]} -eq 0 ] || { echo "FAILED: ${failed[*]}" >&2; return 1; }
}

# Adds to the caller's array "vars" the steps of the packages of releases RELEASE..., each
# built with its build-time tests in a clean chroot, checked by lintian and autopkgtested in
# clean testbeds, and of architectures ARCH... of $architectures_release, built and checked:
#   package_steps RELEASE... -- ARCH...
package_steps() {
    local releases=()
    while [ $# -gt 0 ] && [ "$1" != -- ]; do releases+=("$1"); shift; done
    [ $# -eq 0 ] || shift
    # Each release's testbeds take a quarter of the processors: two releases' side by side
    # leave the other half to the package builds and the suite here.
    vars+=(RELEASES="${releases[*]}" ARCHITECTURES="$*" ARCH_RELEASE="$architectures_release"
        TESTBEDS=$(( ($(nproc) + 3) / 4 )))
}

# Adds to "vars" the checks of installing, purging and upgrading: piuparts on each supported
# release's packages of RELEASE..., the upgrade from the oldest supported release's package
# to the newest's. Debian testing is built and autopkgtested only.
install_steps() {
    local old=${supported_releases[0]} new=${supported_releases[-1]} release piuparts=()
    for release in "$@"; do [ "$release" = "$testing_release" ] || piuparts+=("$release"); done
    vars+=(PIUPARTS="${piuparts[*]}")
    [[ " $* " != *" $old "* ]] || [[ " $* " != *" $new "* ]] || vars+=(UPGRADE="$old-$new")
}

# Adds to "vars" the suite of this machine's release from the build tree, tiers TIER...: the
# presets they need built, one after the other, and each preset's tests as a step of its own.
# The package tier checks this release's packages, so it runs once they are autopkgtested.
here_steps() {
    local preset labels builds=() suites=() tier tiers_now=()
    for tier in "$@"; do [ "$tier" = package ] || tiers_now+=("$tier"); done
    for preset in default sanitize fuzz; do
        [ -z "$(labels_for "$preset" "$@")" ] || builds+=("$preset")
        labels=$(labels_for "$preset" "${tiers_now[@]}")
        [ -z "$labels" ] || { suites+=("$preset"); vars+=("LABELS_$preset=${labels//\$/\$\$}"); }
    done
    vars+=(BUILDS="${builds[*]}" SUITES="${suites[*]}")
    [[ " $* " == *" package "* ]] || return 0
    labels=$(labels_for default package)
    vars+=(PACKAGE_TIER=yes "LABELS_package=${labels//\$/\$\$}")
}
test_usage() {
    local status=${1:-2}
    cat >&$((status == 0 ? 1 : 2)) <<USAGE
usage: $0 test [--here] [--release R]... [--tier T]... [--architecture A]...
  (no option)       every supported release ($(release_names)): its packages built with
                    their build-time tests in a clean chroot, checked by lintian and
                    autopkgtested in a clean testbed; the packages of $architectures_release for
                    ${test_architectures[*]} built and tested too; and on this machine the suite
                    from the build tree (presets default, sanitize with the e2e tier, fuzz)
  --here            this machine's release only, no other architecture
  --release R       only release R, by number or name ($(release_names);
                    ${release_numbers[$testing_release]} $testing_release by hand), repeatable
  --tier T          only tier T (${tiers_all[*]}), repeatable; the packages are
                    built and tested in the package tier
  --architecture A  the packages of $architectures_release for A too (${other_architectures[*]},
                    or all), repeatable
USAGE
    exit "$status"
}

test_command() {
    local here_only="" releases=() tiers=() architectures=() chosen_architectures="" release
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
            --architecture)
                [ $# -ge 2 ] || test_usage
                add_architectures "$2"
                chosen_architectures=1
                shift
                ;;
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
    local package_tier=""
    [[ " ${tiers[*]} " != *" package "* ]] || package_tier=1
    if [ -z "$chosen_architectures" ] && [ -z "$here_only" ] &&
        [[ " ${releases[*]} " == *" $architectures_release "* ]]; then
        architectures=("${test_architectures[@]}")
    fi
    [ -n "$package_tier" ] || architectures=()

    local needs=("${build_packages[@]}" "${test_packages[@]}")
    [ -z "$package_tier" ] || needs+=("${package_packages[@]}")
    install_missing "${needs[@]}"

    # The package steps run beside this machine's suite.
    local vars=()
    if [ -n "$package_tier" ]; then
        package_steps "${releases[@]}" -- "${architectures[@]}"
        install_steps "${releases[@]}"
    fi
    [[ " ${releases[*]} " != *" $(this_release) "* ]] || here_steps "${tiers[@]}"
    run_steps "${vars[@]}" || { echo "== FAILED after $(minutes $SECONDS)" >&2; exit 1; }
    echo "== passed in $(minutes $SECONDS): ${releases[*]}${architectures[*]:+, $architectures_release on ${architectures[*]}} (tiers: ${tiers[*]})"
}

package_command() {
    local releases=() architectures=() chosen_architectures=""
    while [ $# -gt 0 ]; do
        case $1 in
            --architecture)
                [ $# -ge 2 ] || usage
                add_architectures "$2"
                chosen_architectures=1
                shift
                ;;
            *) releases+=("$(release_codename "$1")") ;;
        esac
        shift
    done
    [ ${#releases[@]} -gt 0 ] || releases=("${supported_releases[@]}")
    if [ -z "$chosen_architectures" ] && [[ " ${releases[*]} " == *" $architectures_release "* ]]; then
        architectures=("${other_architectures[@]}")
    fi
    install_missing "${package_packages[@]}"
    local vars=()
    package_steps "${releases[@]}" -- "${architectures[@]}"
    run_steps "${vars[@]}" || exit 1
    ls "$packages_dir"/*/quorvel_*.deb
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
        package_command "$@"
        ;;
    install)
        install_missing "${package_packages[@]}"
        release=$(this_release)
        deb=$(as_root packaging/build_packages.sh "$release" | tail -n 1)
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
