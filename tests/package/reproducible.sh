#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The binary packages are reproducible: reprotest builds the source package that
# packaging/build_packages.sh made for this release twice, varying all it can the second time
# (build path, time, locale, time zone, umask, home, environment, kernel name, processors,
# file order, host name), and compares the packages byte for byte. The build-time tests change
# no byte and are left out; package.debian checks the source package's bytes. Two builds: run
# it by hand before a release, as root, with reprotest, faketime, disorderfs, debhelper,
# locales-all and the build dependencies installed:
#   tests/package/reproducible.sh
set -euo pipefail
# shellcheck source=tests/package/package_lib.sh
. "$(dirname "$0")/package_lib.sh" "$(dirname "$0")/../.."
# shellcheck source=packaging/releases.sh
. "$source_dir/packaging/releases.sh"
need_tools reprotest faketime disorderfs dpkg-buildpackage
release=$(. /etc/os-release && echo "$VERSION_CODENAME")
dsc=$(ls "$packages_dir/$release"/quorvel_*.dsc) ||
    fail "no source package: run packaging/build_packages.sh $release"
echo "== reprotest on $dsc"
# One user for both builds: a second one would need sudo set up for it.
DEB_BUILD_OPTIONS="nocheck parallel=$(nproc)" reprotest --min-cpus="$(nproc)" --vary=-user_group \
    "$dsc" -- null
