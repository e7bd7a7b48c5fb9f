#!/usr/bin/env bash
# Sets up a Debian 12 machine for Quorvel, builds it and runs the program or every test.
#   ./quorvel.sh run    build and start the program
#   ./quorvel.sh test   build and run every test
# Missing Debian packages are installed first (through sudo when not root); later calls
# install nothing and rebuild only what changed.
set -euo pipefail
cd "$(dirname "$0")"

build_packages=(cmake g++ make pkg-config qt6-base-dev libxcb1-dev libgtest-dev libbenchmark-dev
    fonts-dejavu-core fonts-dejavu-extra)
test_packages=(xvfb openbox xdotool xclip x11-utils wmctrl imagemagick)

usage() {
    echo "usage: $0 run | test" >&2
    exit 2
}

install_missing() {
    local missing=()
    local package
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$package")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing Debian packages: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

build() {
    [ -f build/default/CMakeCache.txt ] || cmake --preset default
    cmake --build --preset default --parallel "$(nproc)"
}

[ $# -eq 1 ] || usage
case "$1" in
    run)
        install_missing "${build_packages[@]}"
        build
        if [ -x build/default/app/quorvel ]; then
            exec build/default/app/quorvel
        fi
        echo "Quorvel's composer is built and tested; its window is not there yet."
        ;;
    test)
        install_missing "${build_packages[@]}" "${test_packages[@]}"
        build
        ctest --preset default --parallel "$(nproc)"
        ;;
    *) usage ;;
esac
