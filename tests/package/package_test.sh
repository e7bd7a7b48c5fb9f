#!/usr/bin/env bash
# Installs the build into a temporary prefix and validates the desktop entry, the AppStream
# metainfo and the manual page; then builds the Debian package as a release is built and
# holds it to Debian's own QA: lintian, hardening-check, its files and dependencies.
#   package_test.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
source_dir=$1
build=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
for tool in desktop-file-validate appstreamcli lintian hardening-check man dpkg-deb; do
    command -v "$tool" >/dev/null || fail "$tool is not installed"
done
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")

expected_files=(
    bin/quorvel
    share/applications/org.example.quorvel.desktop
    share/metainfo/org.example.quorvel.metainfo.xml
    share/icons/hicolor/32x32/apps/quorvel.png
    share/icons/hicolor/48x48/apps/quorvel.png
    share/icons/hicolor/64x64/apps/quorvel.png
    share/icons/hicolor/128x128/apps/quorvel.png
    share/icons/hicolor/256x256/apps/quorvel.png
    share/icons/hicolor/scalable/apps/quorvel.svg
    share/man/man1/quorvel.1.gz
    share/doc/quorvel/readme.txt
    share/doc/quorvel/copyright
    share/doc/quorvel/changelog.gz
)
expected_list=$(printf '%s\n' "${expected_files[@]}" | sort)

echo "# cmake --install into a temporary prefix"
cmake --install "$build" --prefix "$work/prefix" >/dev/null
installed=$(cd "$work/prefix" && find . -type f | sed 's|^\./||' | sort)
[ "$installed" = "$expected_list" ] || fail "installed files differ: $installed"

echo "# the desktop entry and the metainfo validate, and name the program alike"
desktop="$work/prefix/share/applications/org.example.quorvel.desktop"
metainfo="$work/prefix/share/metainfo/org.example.quorvel.metainfo.xml"
desktop-file-validate "$desktop"
appstreamcli validate --no-net --pedantic "$metainfo"
grep -qx 'StartupWMClass=quorvel' "$desktop" || fail "the desktop entry has no StartupWMClass=quorvel"
grep -q "<release version=\"$version\"" "$metainfo" || fail "the metainfo's release is not $version"
grep -q '<binary>quorvel</binary>' "$metainfo" || fail "the metainfo does not provide the binary"

echo "# the manual page renders and names the options"
page=$(MANWIDTH=80 man -l "$work/prefix/share/man/man1/quorvel.1.gz" 2>&1)
for word in NAME SYNOPSIS --help --version 'EXIT STATUS' KEYBOARD FILES 'SEE ALSO' "Quorvel $version"; do
    grep -qF -- "$word" <<<"$page" || fail "the manual page lacks $word"
done
zcat "$work/prefix/share/doc/quorvel/changelog.gz" | head -n 1 | grep -qF "quorvel ($version)" ||
    fail "the changelog does not start with release $version"

echo "# the Debian package, built as a release is built"
deb=$("$source_dir/packaging/make_deb.sh" "$source_dir" "$build/package-build" "$work/deb" | tail -n 1)
in_package=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sed 's|^\./usr/||' | sort)
[ "$in_package" = "$expected_list" ] || fail "the package holds other files: $in_package"
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libqt6gui6 libqt6core6 libc6 fonts-dejavu-extra; do
    grep -q "$needed" <<<"$depends" || fail "the package does not depend on $needed: $depends"
done
[ "$(dpkg-deb -f "$deb" Package)" = quorvel ] || fail "package name"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "package version"

echo "# lintian: no error, no warning, no info tag that is not overridden"
tags=$(lintian --pedantic -I -E "$deb" 2>/dev/null) || fail "lintian failed: $tags"
[ -z "$tags" ] || fail "lintian: $tags"

echo "# hardening-check on the packaged binary"
dpkg-deb -x "$deb" "$work/unpacked"
report=$(hardening-check "$work/unpacked/usr/bin/quorvel" || true)
for protection in 'Position Independent Executable' 'Stack protected' 'Read-only relocations' 'Immediate binding'; do
    grep -q "$protection: yes" <<<"$report" || fail "hardening-check: $report"
done
echo "$report"
echo "package: $(basename "$deb"), depends: $depends"
echo "package test: all checks passed"
