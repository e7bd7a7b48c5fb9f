#!/usr/bin/env bash
# Builds Quorvel's Debian package as Debian's own tools would: Debian's hardening flags, the
# build folders mapped out of the debug info, SOURCE_DATE_EPOCH from the last commit unless
# the caller set one, binaries stripped as dh_strip strips them, and a control file whose
# dependencies dpkg-shlibdeps finds. Prints the .deb's path on its last line.
#   make_deb.sh SOURCE_DIR BUILD_DIR OUT_DIR
set -euo pipefail
source_dir=$(cd "$1" && pwd)
build_dir=$2
out_dir=$3
mkdir -p "$build_dir" "$out_dir"
build_dir=$(cd "$build_dir" && pwd)
out_dir=$(cd "$out_dir" && pwd)

if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
    SOURCE_DATE_EPOCH=$(git -C "$source_dir" log -1 --format=%ct 2>/dev/null) ||
        { echo "make_deb.sh: set SOURCE_DATE_EPOCH outside a git checkout" >&2; exit 1; }
fi
export SOURCE_DATE_EPOCH

# Debian's flags, all hardening on; the folders' names stay out of the binary.
flags() { (cd "$source_dir" && DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get "$1"); }
prefix_maps="-ffile-prefix-map=$build_dir=. -ffile-prefix-map=$source_dir=."
export CXXFLAGS="$(flags CPPFLAGS) $(flags CXXFLAGS) $prefix_maps"
export LDFLAGS="$(flags LDFLAGS)"

if [ ! -f "$build_dir/CMakeCache.txt" ]; then
    cmake -S "$source_dir" -B "$build_dir" --preset package >/dev/null
fi
cmake --build "$build_dir" --parallel "$(nproc)" >/dev/null

staging=$(mktemp -d)
trap 'rm -rf "$staging"' EXIT
root="$staging/root"
DESTDIR="$root" cmake --install "$build_dir" --prefix /usr >/dev/null
# As dh_strip does for programs.
strip --remove-section=.comment --remove-section=.note "$root/usr/bin/quorvel"

source "$build_dir/packaging/package.env"
arch=$(dpkg --print-architecture)
# dpkg-shlibdeps reads a debian/control of its own; give it a minimal one.
mkdir -p "$staging/shlibs/debian"
printf 'Source: quorvel\n\nPackage: quorvel\nArchitecture: any\n' >"$staging/shlibs/debian/control"
shlib_depends=$(cd "$staging/shlibs" && dpkg-shlibdeps -O "$root/usr/bin/quorvel" 2>/dev/null |
    sed -n 's/^shlibs:Depends=//p')

mkdir -p "$root/DEBIAN"
installed_size=$(du -sk --apparent-size --exclude=DEBIAN "$root" | cut -f1)
cat >"$root/DEBIAN/control" <<CONTROL
Package: quorvel
Version: $version
Architecture: $arch
Maintainer: $maintainer
Installed-Size: $installed_size
Depends: $shlib_depends, fonts-dejavu-core, fonts-dejavu-extra
Section: web
Priority: optional
Homepage: $homepage
Description: composes one HTML anchor element and copies it
 Quorvel composes a single HTML anchor element from one form window:
 address, frame target, status-bar JavaScript, extra attributes and link
 text. It shows the tag and copies it to the clipboard.
CONTROL
(cd "$root" && find usr -type f -print0 | sort -z | xargs -0 md5sum >DEBIAN/md5sums)
chmod 0644 "$root/DEBIAN/control" "$root/DEBIAN/md5sums"
find "$root" -type d -exec chmod 0755 {} +
find "$root/usr" -type f ! -path '*/bin/*' -exec chmod 0644 {} +
# Every file dated at SOURCE_DATE_EPOCH, so that two builds give the same bytes.
find "$root" -exec touch --no-dereference --date="@$SOURCE_DATE_EPOCH" {} +

deb="$out_dir/quorvel_${version}_${arch}.deb"
dpkg-deb --root-owner-group -Zxz --build "$root" "$deb" >/dev/null
echo "$deb"
