#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Installs the build into a temporary DESTDIR, as `cmake --install` installs it for any
# distribution, and validates what a desktop reads: the desktop entry, the AppStream
# metainfo, the manual page and the users' readme.
#   install_test.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
build=$2
# shellcheck source=tests/package/package_lib.sh
. "$(dirname "$0")/package_lib.sh"
need_tools desktop-file-validate appstreamcli man
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")

echo "# cmake --install into a temporary DESTDIR"
DESTDIR="$work/root" cmake --install "$build" >/dev/null
prefix="$work/root$(sed -n 's/^CMAKE_INSTALL_PREFIX:PATH=//p' "$build/CMakeCache.txt")"
installed=$(cd "$prefix" && find . -type f | sed 's|^\./||' | sort)
[ "$installed" = "$(installed_files | sort)" ] || fail "installed files differ: $installed"

echo "# the desktop entry and the metainfo validate, and name the program alike"
desktop="$prefix/share/applications/org.example.quorvel.desktop"
metainfo="$prefix/share/metainfo/org.example.quorvel.metainfo.xml"
desktop-file-validate "$desktop"
appstreamcli validate --no-net --pedantic "$metainfo"
grep -qx 'StartupWMClass=quorvel' "$desktop" || fail "the desktop entry has no StartupWMClass=quorvel"
for tag in "<release version=\"$version\"" '<binary>quorvel</binary>' \
    '<project_license>GPL-3.0-or-later</project_license>'; do
    grep -qF "$tag" "$metainfo" || fail "the metainfo has no $tag"
done

echo "# the manual page asks for tbl, renders without a groff warning and names the options"
page_file="$prefix/share/man/man1/quorvel.1.gz"
[ "$(zcat "$page_file" | head -n 1)" = "'\\\" t" ] || fail "the manual page's first line does not ask for tbl"
# As lintian renders it.
warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page_file" 2>&1 >/dev/null)
[ -z "$warnings" ] || fail "groff warns about the manual page: $warnings"
page=$(MANWIDTH=80 man -l "$page_file" 2>&1)
for word in NAME SYNOPSIS --help --version 'EXIT STATUS' KEYBOARD FILES 'SEE ALSO' "Quorvel $version" 'Alt+X'; do
    grep -qF -- "$word" <<<"$page" || fail "the manual page lacks $word"
done

echo "# the readme that the About window points to is the users' one"
check_readme "$version" "$prefix/share/doc/quorvel/readme.txt"
echo "install test: all checks passed"
