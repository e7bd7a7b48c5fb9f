#!/usr/bin/env bash
# Sets up a Debian 12 machine for Quorvel, builds it and runs the program or every test.
#   ./quorvel.sh run      build and start the program
#   ./quorvel.sh test     build and run every tier of tests (unit, ui, e2e, package, fuzz),
#                         also under the sanitizers
#   ./quorvel.sh package  build the Debian package only and print its path
#   ./quorvel.sh install  build the Debian package and install it
# Missing Debian packages are installed first (through sudo when not root); later calls
# install nothing and rebuild only what changed.
set -euo pipefail
cd "$(dirname "$0")"

build_packages=(cmake g++ make pkg-config qt6-base-dev libxcb1-dev fonts-dejavu-core
    fonts-dejavu-extra)
package_packages=(dpkg-dev binutils scdoc)
test_packages=(libgtest-dev libbenchmark-dev xvfb openbox mutter kwin-x11 kwin-style-breeze
    xfwm4 weston xwayland qt6-wayland xdotool xclip x11-utils wmctrl imagemagick strace clang
    libclang-rt-14-dev desktop-file-utils appstream dbus-daemon at-spi2-core python3-pyatspi
    lintian devscripts man-db orca speech-dispatcher procps)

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

# Configures (once) and builds one preset.
build() {
    [ -f "build/$1/CMakeCache.txt" ] || cmake --preset "$1" >/dev/null
    cmake --build --preset "$1" --parallel "$(nproc)"
}

# Runs one preset's tests into build/PRESET/test.log; returns ctest's status.
run_tests() {
    ctest --preset "$1" --parallel "$(nproc)" >"build/$1/test.log" 2>&1
}

# The Debian package, built with Debian's flags; prints the .deb's path last.
make_package() {
    packaging/make_deb.sh "$PWD" "$PWD/build/package" "$PWD/build/deb"
}

[ $# -eq 1 ] || usage
case "$1" in
    run)
        install_missing "${build_packages[@]}" libgtest-dev libbenchmark-dev
        build default
        exec build/default/app/quorvel
        ;;
    test)
        install_missing "${build_packages[@]}" "${package_packages[@]}" "${test_packages[@]}"
        presets=(default sanitize fuzz)
        for preset in "${presets[@]}"; do
            echo "== build $preset"
            build "$preset"
        done
        # The three runs at once: the fuzz minute and the sanitizer run overlap the rest.
        pids=()
        for preset in "${presets[@]}"; do
            run_tests "$preset" &
            pids+=($!)
        done
        failed=()
        for i in "${!presets[@]}"; do
            wait "${pids[$i]}" || failed+=("${presets[$i]}")
        done
        for preset in "${presets[@]}"; do
            echo "== test $preset"
            cat "build/$preset/test.log"
        done
        if [ ${#failed[@]} -gt 0 ]; then
            echo "FAILED: ${failed[*]}" >&2
            exit 1
        fi
        ;;
    package)
        install_missing "${build_packages[@]}" "${package_packages[@]}"
        make_package
        ;;
    install)
        install_missing "${build_packages[@]}" "${package_packages[@]}"
        deb=$(make_package | tail -n 1)
        as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --reinstall "$deb"
        ;;
    *) usage ;;
esac
