#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Installs the build into a temporary DESTDIR, as `cmake --install` installs it for any
# distribution, and validates what a desktop reads: the desktop entry, the AppStream
# metainfo, the manual page and the users' readme.
#   install_test.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
source_dir=$1
build=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
for tool in desktop-file-validate appstreamcli man; do
    command -v "$tool" >/dev/null || fail "$tool is not installed"
done
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")

expected_files=(
    bin/quorvel
    share/applications/org.example.quorvel.desktop
    share/metainfo/org.example.quorvel.metainfo.xml
    share/icons/hicolor/16x16/apps/quorvel.png
    share/icons/hicolor/24x24/apps/quorvel.png
    share/icons/hicolor/32x32/apps/quorvel.png
    share/icons/hicolor/48x48/apps/quorvel.png
    share/icons/hicolor/64x64/apps/quorvel.png
    share/icons/hicolor/128x128/apps/quorvel.png
    share/icons/hicolor/256x256/apps/quorvel.png
    share/icons/hicolor/scalable/apps/quorvel.svg
    share/man/man1/quorvel.1.gz
    share/doc/quorvel/readme.txt
)
expected_list=$(printf '%s\n' "${expected_files[@]}" | sort)

echo "# cmake --install into a temporary DESTDIR"
DESTDIR="$work/root" cmake --install "$build" >/dev/null
prefix="$work/root$(sed -n 's/^CMAKE_INSTALL_PREFIX:PATH=//p' "$build/CMakeCache.txt")"
installed=$(cd "$prefix" && find . -type f | sed 's|^\./||' | sort)
[ "$installed" = "$expected_list" ] || fail "installed files differ: $installed"

echo "# the desktop entry and the metainfo validate, and name the program alike"
desktop="$prefix/share/applications/org.example.quorvel.desktop"
metainfo="$prefix/share/metainfo/org.example.quorvel.metainfo.xml"
desktop-file-validate "$desktop"
appstreamcli validate --no-net --pedantic "$metainfo"
grep -qx 'StartupWMClass=quorvel' "$desktop" || fail "the desktop entry has no StartupWMClass=quorvel"
grep -q "<release version=\"$version\"" "$metainfo" || fail "the metainfo's release is not $version"
grep -q '<binary>quorvel</binary>' "$metainfo" || fail "the metainfo does not provide the binary"
grep -q '<project_license>GPL-3.0-or-later</project_license>' "$metainfo" ||
    fail "the metainfo's project_license is not GPL-3.0-or-later"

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
sed "s/@PROJECT_VERSION@/$version/" "$source_dir/packaging/readme.txt.in" |
    cmp - "$prefix/share/doc/quorvel/readme.txt" ||
    fail "the installed readme.txt is not packaging/readme.txt.in with the version"
echo "install test: all checks passed"
