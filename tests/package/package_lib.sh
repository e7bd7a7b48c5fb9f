# SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
#
# What the package tier's scripts share, sourced by each: the source folder (their first
# argument), failing, the tools needed, the work folder (removed at the end, also when ctest
# ends the script), the source's own files, what `cmake --install` installs, the users' readme.
source_dir=$(cd "$1" && pwd)
fail() { echo "FAIL: $*" >&2; exit 1; }
need_tools() {
    local tool
    for tool; do command -v "$tool" >/dev/null || fail "$tool is not installed"; done
}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
trap 'exit 1' INT TERM

# Copies the source's own files into folder $1, not what builds and tests leave beside them:
# what git tracks, with its uncommitted changes, and the new files it does not ignore.
copy_source() {
    (cd "$source_dir" && git ls-files -z -co --exclude-standard | tar --null -T - -cf -) | tar -C "$1" -xf -
}

installed_files() {
    printf '%s\n' bin/quorvel share/applications/org.example.quorvel.desktop \
        share/metainfo/org.example.quorvel.metainfo.xml share/man/man1/quorvel.1.gz \
        share/icons/hicolor/{16x16,24x24,32x32,48x48,64x64,128x128,256x256}/apps/quorvel.png \
        share/icons/hicolor/scalable/apps/quorvel.svg share/doc/quorvel/readme.txt
}

# Fails unless file $2 is the source's packaging/readme.txt.in for version $1.
check_readme() {
    sed "s/@PROJECT_VERSION@/$1/" "$source_dir/packaging/readme.txt.in" | cmp - "$2" ||
        fail "$2 is not packaging/readme.txt.in for version $1"
}
