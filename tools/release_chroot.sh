#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
#
# A clean system of another Debian release, made with mmdebstrap from Debian's archive and
# kept between runs, to run this checkout's own commands in:
#   release_chroot.sh CODENAME [--network] COMMAND [ARGS...]
# The first call makes build/release-chroots/CODENAME (about half a minute); later calls reuse
# it, and a missing or half-made one is made anew. Each call copies the checkout (the files
# git knows, and new ones it does not ignore) to /src/quorvel inside, keeping the build
# folder there so that builds stay incremental (this release's packages from
# build/packages/CODENAME go along), then runs COMMAND from that folder as root, with private
# mounts (/proc, /sys, /dev, a fresh /tmp and /dev/shm) that end with it, and,
# unless --network is given, in a network namespace of its own with only loopback, so that
# X servers and buses inside can meet nothing of the host's.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)

[ $# -ge 2 ] || { echo "usage: $0 CODENAME [--network] COMMAND [ARGS...]" >&2; exit 2; }
codename=$1
shift
network=""
if [ "$1" = --network ]; then
    network=1
    shift
fi
[ "$(id -u)" -eq 0 ] || { echo "$0: must run as root (mounts and chroot)" >&2; exit 1; }

# QUORVEL_RELEASE_CHROOTS keeps them elsewhere, for instance one set per developer tree.
root="${QUORVEL_RELEASE_CHROOTS:-$here/build/release-chroots}/$codename"
made="$root/.quorvel-made" # written last: a chroot without it was cut short

make_chroot() {
    local url options=()
    url=$("$here/tools/debian_mirror.sh")
    # Testing's Release file on the archive may have expired; apt would refuse it.
    [ "$codename" = forky ] || [ "$codename" = testing ] &&
        options+=(--aptopt='Acquire::Check-Valid-Until "false"')
    echo "== making a clean $codename system with mmdebstrap (from $url)"
    rm -rf "$root"
    mkdir -p "$(dirname "$root")"
    mmdebstrap --variant=apt --include=ca-certificates "${options[@]}" \
        "$codename" "$root" "deb $url $codename main"
    # dbus-launch and the accessibility bus need a machine id; mmdebstrap leaves it empty.
    tr -d - </proc/sys/kernel/random/uuid >"$root/etc/machine-id"
    touch "$made"
}

# The checkout as git sees it, new files included; the build folder inside stays.
copy_checkout() {
    local target="$root/src/quorvel"
    mkdir -p "$target"
    find "$target" -mindepth 1 -maxdepth 1 ! -name build -exec rm -rf {} +
    (cd "$here" && git ls-files -z -co --exclude-standard | tar --null -T - -cf -) |
        tar -C "$target" -xf -
    # This release's own Debian packages, when they were made, for the package tests.
    if [ -d "$here/build/packages/$codename" ]; then
        rm -rf "$target/build/packages/$codename"
        mkdir -p "$target/build/packages"
        cp -a "$here/build/packages/$codename" "$target/build/packages/"
    fi
}

command -v mmdebstrap >/dev/null || { echo "$0: mmdebstrap is not installed" >&2; exit 1; }
[ -f "$made" ] || make_chroot
copy_checkout
cp /etc/resolv.conf "$root/etc/resolv.conf" 2>/dev/null || true

# Runs inside the new mount namespace: mounts that vanish with it, then the command.
inside=$(cat <<'INSIDE'
set -e
root=$1; network=$2; shift 2
mount -t proc proc "$root/proc"
mount --rbind /sys "$root/sys"
mount --rbind /dev "$root/dev"
mount -t tmpfs tmpfs "$root/tmp"
mount -t tmpfs tmpfs "$root/dev/shm"
mkdir -m 1777 "$root/tmp/.X11-unix"
if [ -z "$network" ]; then ip link set lo up; fi
exec chroot "$root" /usr/bin/env -i HOME=/root TERM="${TERM:-dumb}" LANG=C.UTF-8 \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    sh -c 'cd /src/quorvel && exec "$@"' sh "$@"
INSIDE
)
namespaces=(-m --propagation private)
[ -n "$network" ] || namespaces+=(-n)
exec unshare "${namespaces[@]}" bash -c "$inside" bash "$root" "$network" "$@"
