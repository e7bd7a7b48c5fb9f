#!/usr/bin/env bash
# Installs the build into a temporary prefix, validates the desktop entry and the AppStream
# metainfo, builds the Debian package and checks what it holds and needs.
#   package_test.sh BUILD_DIR
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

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
    share/doc/quorvel/readme.txt
)

echo "# cmake --install into a temporary prefix"
cmake --install "$build" --prefix "$work/prefix" >/dev/null
installed=$(cd "$work/prefix" && find . -type f | sed 's|^\./||' | sort)
[ "$installed" = "$(printf '%s\n' "${expected_files[@]}" | sort)" ] ||
    fail "installed files differ: $installed"
[ -x "$work/prefix/bin/quorvel" ] || fail "bin/quorvel is not executable"

echo "# the desktop entry and the metainfo validate"
desktop-file-validate "$work/prefix/share/applications/org.example.quorvel.desktop"
appstreamcli validate --no-net --pedantic "$work/prefix/share/metainfo/org.example.quorvel.metainfo.xml"

echo "# the Debian package"
cpack --config "$build/CPackConfig.cmake" -B "$work/deb" >/dev/null
deb=$(ls "$work"/deb/quorvel_*.deb)
in_package=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sed 's|^\./usr/||' | sort)
[ "$in_package" = "$(printf '%s\n' "${expected_files[@]}" | sort)" ] ||
    fail "the package holds other files: $in_package"
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libqt6gui6 libqt6core6 libc6 fonts-dejavu-extra; do
    grep -q "$needed" <<<"$depends" || fail "the package does not depend on $needed: $depends"
done
[ "$(dpkg-deb -f "$deb" Package)" = quorvel ] || fail "package name"
echo "package: $(basename "$deb"), depends: $depends"
echo "package test: all checks passed"
