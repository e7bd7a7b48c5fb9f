#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Sets up a Debian 12 or 13 machine for Quorvel, builds it and runs the program or the tests;
# missing Debian packages are installed first (through sudo when not root), so later calls
# install nothing and rebuild only what changed.
#   ./quorvel.sh run      build and start the program
#   ./quorvel.sh test     prove each supported release: its packages in clean chroots and
#                         testbeds, and here the tiers from the build tree, the upstream tarball
#                         among them, the benchmark's gate, the sanitizers (./quorvel.sh test --help)
#   ./quorvel.sh package [--architecture A]... [RELEASE...]
#                         build, lintian and autopkgtest the Debian packages of each release and
#                         architecture of packaging/releases.sh in clean chroots; print their paths
#   ./quorvel.sh install  build the Debian package for this release and install it
set -euo pipefail
cd "$(dirname "$0")"

# shellcheck source=packaging/releases.sh
. packaging/releases.sh

build_packages=(cmake g++ make pkg-config qt6-base-dev libxcb1-dev scdoc fonts-dejavu-core
    fonts-dejavu-extra)
# What builds the packages in clean chroots, also of other architectures (their programs run
# through qemu-user), and checks and tests them (the same names on 12 and 13).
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

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)

install_missing() {
    local missing=()
    mapfile -t missing < <(comm -23 <(printf '%s\n' "$@" | sort -u) \
        <(dpkg-query -W -f='${db:Status-Abbrev}${Package}\n' | sed -n 's/^ii //p' | sort -u))
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing Debian packages: ${missing[*]}"
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends \
        "${missing[@]}"
}

tiers_all=(unit ui e2e package fuzz)
# The ctest labels each preset runs for each tier. The sessions (e2e) run as autopkgtests of
# each release, and here only under the sanitizers, which find memory faults in them; beside
# them the default preset runs the benchmark's gate against the previous release. The widget
# tier comes with its pictures and caption measures (look), which the package build leaves out.
declare -A tier_labels=([default:unit]=unit [default:ui]="ui look" [default:e2e]=bench
    [default:package]=package [sanitize:unit]=unit [sanitize:ui]="ui look" [sanitize:e2e]=e2e
    [fuzz:fuzz]=fuzz)

this_release() { . /etc/os-release && echo "$VERSION_CODENAME"; }
# labwc came to Debian with 13; on 12 its session skips and says why.
[ "$(this_release)" = bookworm ] || test_packages+=(labwc)

# The supported releases by number and codename, for messages: "12 bookworm, 13 trixie".
release_names=$(for name in "${supported_releases[@]}"; do echo "${release_numbers[$name]} $name"; done |
    paste -sd, | sed 's/,/, /g')

# A release by its number or codename, or "testing".
release_codename() {
    local name
    [ "$1" != testing ] || set -- "$testing_release"
    for name in "${!release_numbers[@]}"; do
        [[ $1 != "$name" && $1 != "${release_numbers[$name]}" ]] || { echo "$name"; return; }
    done
    echo "unknown release '$1' ($release_names; ${release_numbers[$testing_release]} $testing_release by hand)" >&2
    exit 2
}

# Adds architecture $1 (for "all", each of packaging/releases.sh) to the caller's "architectures".
add_architectures() {
    [ "$1" != all ] || set -- "${other_architectures[@]}"
    is_in "$1" "${other_architectures[@]}" ||
        { echo "unknown architecture '$1' (${other_architectures[*]} or all)" >&2; exit 2; }
    architectures+=("$@")
}

# The ctest label expression, for make, of the tiers TIER... that preset PRESET holds ("" when
# none; xargs joins the labels by blanks):  labels_for PRESET TIER...
labels_for() {
    local tier labels
    labels=$(for tier in "${@:2}"; do echo "${tier_labels[$1:$tier]:-}"; done | xargs)
    [ -z "$labels" ] || echo "^(${labels// /|})\$\$"
}

# A step's count of tests from its log, if any: ctest's summary, also in a package build's.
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
    make -k -j -s -f packaging/steps.mk AS_ROOT="${as_root[*]}" JOBS="$(nproc)" \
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

# Adds to the caller's array "vars" the steps of the packages of its "releases" (built with
# their build-time tests in clean chroots, lintian, autopkgtests in clean testbeds) and of its
# "architectures" of $architectures_release (built, lintian); with none chosen, of ARCH... if
# that release is among them. Each release's testbeds take a quarter of the processors: two
# releases' leave half to the package builds and the suite here:  package_steps ARCH...
package_steps() {
    if [ ${#architectures[@]} -eq 0 ] && is_in "$architectures_release" "${releases[@]}"; then
        architectures=("$@")
    fi
    vars+=(RELEASES="${releases[*]}" ARCHITECTURES="${architectures[*]}" ARCH_RELEASE="$architectures_release"
        TESTBEDS=$(( ($(nproc) + 3) / 4 )))
}

# Adds to "vars" piuparts on the packages of each supported release of "releases" (Debian
# testing is built and autopkgtested only), and the upgrade from the oldest's to the newest's.
install_steps() {
    local old=${supported_releases[0]} new=${supported_releases[-1]} release piuparts=()
    for release in "${releases[@]}"; do [ "$release" = "$testing_release" ] || piuparts+=("$release"); done
    vars+=(PIUPARTS="${piuparts[*]}")
    if is_in "$old" "${releases[@]}" && is_in "$new" "${releases[@]}"; then vars+=(UPGRADE="$old-$new"); fi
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
        [ -z "$labels" ] || { suites+=("$preset"); vars+=("LABELS_$preset=$labels"); }
    done
    vars+=(BUILDS="${builds[*]}" SUITES="${suites[*]}")
    ! is_in package "$@" || vars+=(PACKAGE_TIER=yes "LABELS_package=$(labels_for default package)")
}

test_usage() {
    local status=${1:-2}
    cat >&$((status == 0 ? 1 : 2)) <<USAGE
usage: $0 test [--here] [--release R]... [--tier T]... [--architecture A]...
  (no option)       every supported release ($release_names): its packages built with
                    their build-time tests in a clean chroot, checked by lintian and
                    autopkgtested in a clean testbed; the packages of $architectures_release for
                    ${test_architectures[*]} built and tested too; and on this machine the suite
                    from the build tree (presets default, sanitize with the e2e tier, fuzz)
  --here            this machine's release only, no other architecture
  --release R       only release R, by number or name ($release_names;
                    ${release_numbers[$testing_release]} $testing_release by hand), repeatable
  --tier T          only tier T (${tiers_all[*]}), repeatable; the packages are
                    built and tested in the package tier
  --architecture A  the packages of $architectures_release for A too (${other_architectures[*]},
                    or all), repeatable
USAGE
    exit "$status"
}

test_command() {
    local here_only="" releases=() tiers=() architectures=() vars=() defaults=("${test_architectures[@]}")
    while [ $# -gt 0 ]; do
        case $1 in
            -h | --help) test_usage 0 ;;
            --here) here_only=1 defaults=() ;;
            --release) [ $# -ge 2 ] || test_usage; releases+=("$(release_codename "$2")"); shift ;;
            --tier) is_in "${2:-}" "${tiers_all[@]}" || test_usage; tiers+=("$2"); shift ;;
            --architecture) [ $# -ge 2 ] || test_usage; add_architectures "$2"; shift ;;
            *) test_usage ;;
        esac
        shift
    done
    [ ${#tiers[@]} -gt 0 ] || tiers=("${tiers_all[@]}")
    [ -z "$here_only" ] || releases=("$(this_release)")
    [ ${#releases[@]} -gt 0 ] || releases=("${supported_releases[@]}")
    local needs=("${build_packages[@]}" "${test_packages[@]}")
    # The package steps run beside this machine's suite.
    if is_in package "${tiers[@]}"; then
        needs+=("${package_packages[@]}")
        package_steps "${defaults[@]}"
        install_steps
    else
        architectures=()
    fi
    install_missing "${needs[@]}"
    ! is_in "$(this_release)" "${releases[@]}" || here_steps "${tiers[@]}"
    run_steps "${vars[@]}" || { echo "== FAILED after $(minutes $SECONDS)" >&2; exit 1; }
    echo "== passed in $(minutes $SECONDS): ${releases[*]}${architectures[*]:+, $architectures_release on ${architectures[*]}} (tiers: ${tiers[*]})"
}

package_command() {
    local releases=() architectures=() vars=()
    while [ $# -gt 0 ]; do
        case $1 in
            --architecture) [ $# -ge 2 ] || usage; add_architectures "$2"; shift ;;
            *) releases+=("$(release_codename "$1")") ;;
        esac
        shift
    done
    [ ${#releases[@]} -gt 0 ] || releases=("${supported_releases[@]}")
    install_missing "${package_packages[@]}"
    package_steps "${other_architectures[@]}"
    run_steps "${vars[@]}" || exit 1
    ls "$packages_dir"/*/quorvel_*.deb
}

case "${1:-}" in
    run)
        # The program alone (no tests, warnings not fatal); configured again after a failed configure.
        install_missing "${build_packages[@]}"
        [ -f build/user/Makefile ] || cmake --preset user >/dev/null
        cmake --build --preset user --parallel "$(nproc)"
        exec build/user/app/quorvel
        ;;
    test | package) "$1_command" "${@:2}" ;;
    install)
        install_missing "${package_packages[@]}"
        release=$(this_release)
        deb=$("${as_root[@]}" packaging/build_packages.sh "$release" | tail -n 1)
        # apt reads a local package as its own unprivileged user: hand it a copy it can read.
        copy=$(mktemp -d)
        trap 'rm -rf "$copy"' EXIT
        chmod 755 "$copy"
        cp "$deb" "$copy/"
        echo "== installing $deb"
        "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --reinstall \
            --no-install-recommends "$copy/$(basename "$deb")"
        cat <<DONE
== installed quorvel $(dpkg-query -W -f='${Version}' quorvel) for Debian $release from $deb
Start Quorvel from your desktop's menu (Quorvel, under Development), or type: quorvel
Its readme: /usr/share/doc/quorvel/readme.txt; its manual: man quorvel.
Remove it with: sudo apt-get remove quorvel
DONE
        ;;
    *) usage ;;
esac
