# SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The Debian releases and architectures Quorvel is built and proven for, written once and
# sourced (at the top level, not inside a function) by quorvel.sh and the packaging scripts,
# with the folders, the archive, the progress lines and the ends of the packaging scripts.

# The supported releases, by codename: ./quorvel.sh test builds and tests each of them.
supported_releases=(bookworm trixie)
# Debian testing: by hand only (./quorvel.sh test --release forky), never by default, since it
# changes every day. Its Release file on the archive may have expired.
testing_release=forky
# Each release's number, for the command line (--release 13).
declare -A release_numbers=([bookworm]=12 [trixie]=13 [forky]=14)

# The release also built for Debian's other architectures (besides amd64), and those.
architectures_release=trixie
other_architectures=(arm64 armhf i386 riscv64)
# Those the kernel runs as they are (sbuild --arch); the others are cross-built (sbuild --host)
# with their build-time tests under qemu-user.
native_architectures=(i386)
# Those ./quorvel.sh test builds and tests; --architecture all builds every one.
test_architectures=(i386 arm64)

# The source tree, and the folders of the packages and the build chroots.
source_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
packages_dir=${QUORVEL_PACKAGES_DIR:-$source_dir/build/packages}
chroots_dir=${QUORVEL_CHROOTS_DIR:-$source_dir/build/chroots}

say() { echo "== $*" >&2; }
die() { echo "${0##*/}: $*" >&2; exit 1; }
# Whether word $1 is one of the words after it.
is_in() { [[ " ${*:2} " == *" $1 "* ]]; }
# Dies unless run as root (why: $1) with the tools $2... installed.
need_root() {
    [ "$(id -u)" -eq 0 ] || die "run it as root ($1)"
    local tool
    for tool in "${@:2}"; do
        command -v "$tool" >/dev/null || die "$tool is not installed"
    done
}
# The file named like $2 that build_packages.sh made for release $1 in $packages_dir.
built_file() {
    local file
    file=$(find "$packages_dir/$1" -maxdepth 1 -name "$2" 2>/dev/null | head -n 1) || true
    [ -n "$file" ] || die "no $2 for $1 in $packages_dir/$1: run packaging/build_packages.sh $1"
    echo "$file"
}
# The Debian archive this machine's apt uses (its first source), so that the clean systems
# made from it need no host name written into the project: the first URIs of the deb822
# sources, else the first archive of the one-line list.
debian_mirror() {
    local uri
    uri=$(cat /etc/apt/sources.list.d/debian.sources /etc/apt/sources.list 2>/dev/null |
        awk '$1 == "URIs:" {print $2; exit} $1 == "deb" {print ($2 ~ /^\[/ ? $3 : $2); exit}') || true
    [ -n "$uri" ] || die "no Debian archive found in apt's sources"
    echo "$uri"
}
