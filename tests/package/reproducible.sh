#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The binary packages are reproducible, checked the Debian way: reprotest builds the source
# package that packaging/build_packages.sh made for this machine's release twice here, the
# second time at another build path, at another time (faketime), in another locale, time
# zone, umask, home and environment, with another kernel name, number of processors, file
# order (disorderfs) and host name, and compares the packages byte for byte. (The source
# package's own bytes are checked by package.debian, which makes it again from the commit.)
# The build-time tests are left out: they change no byte. Too slow for every test run (two
# builds); run it by hand before a release, as root, with reprotest, faketime, disorderfs,
# debhelper and locales-all installed besides the build dependencies:
#   tests/package/reproducible.sh
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
release=$(. /etc/os-release && echo "$VERSION_CODENAME")
for tool in reprotest faketime disorderfs dpkg-buildpackage; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed" >&2; exit 1; }
done
dsc=$(ls "${QUORVEL_PACKAGES_DIR:-$source_dir/build/packages}/$release"/quorvel_*.dsc) ||
    { echo "FAIL: no source package: run packaging/build_packages.sh $release" >&2; exit 1; }
echo "== reprotest on $dsc"
# One user for both builds: a second one would need sudo set up for it.
DEB_BUILD_OPTIONS="nocheck parallel=$(nproc)" exec reprotest --min-cpus="$(nproc)" --vary=-user_group \
    "$dsc" -- null
