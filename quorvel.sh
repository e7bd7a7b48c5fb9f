#!/usr/bin/env bash
# Sets up a Debian 12 machine for Quorvel, builds it and runs the program or every test.
#   ./quorvel.sh run    build and start the program
#   ./quorvel.sh test   build and run every test, also with sanitizers, and a fuzz run
#   ./quorvel.sh install  build the Debian package and install it
# Missing Debian packages are installed first (through sudo when not root); later calls
# install nothing and rebuild only what changed.
set -euo pipefail
cd "$(dirname "$0")"

build_packages=(cmake g++ make pkg-config qt6-base-dev libxcb1-dev libgtest-dev libbenchmark-dev
    fonts-dejavu-core fonts-dejavu-extra)
test_packages=(xvfb openbox xdotool xclip x11-utils wmctrl imagemagick strace clang
    libclang-rt-14-dev desktop-file-utils appstream dpkg-dev dbus-daemon at-spi2-core
    python3-pyatspi)

usage() {
    echo "usage: $0 run | test | install" >&2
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

# Configures (once) and builds one preset: default, sanitize or fuzz.
build() {
    [ -f "build/$1/CMakeCache.txt" ] || cmake --preset "$1"
    cmake --build --preset "$1" --parallel "$(nproc)"
}

[ $# -eq 1 ] || usage
case "$1" in
    run)
        install_missing "${build_packages[@]}"
        build default
        exec build/default/app/quorvel
        ;;
    test)
        install_missing "${build_packages[@]}" "${test_packages[@]}"
        # Every test in the normal build, again with AddressSanitizer and
        # UndefinedBehaviorSanitizer, then a bounded fuzz run of the composer.
        for preset in default sanitize fuzz; do
            echo "== $preset"
            build "$preset"
            ctest --preset "$preset" --parallel "$(nproc)"
        done
        ;;
    install)
        install_missing "${build_packages[@]}" dpkg-dev
        build default
        rm -rf build/default/package
        cpack --config build/default/CPackConfig.cmake -B build/default/package
        sudo=()
        [ "$(id -u)" -eq 0 ] || sudo=(sudo)
        "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y ./build/default/package/quorvel_*.deb
        ;;
    *) usage ;;
esac
