# SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
#
# What the package tier's scripts share, sourced by each: failing, the tools needed, the work
# folder (removed at the end, also when ctest ends the script), the source's own files, the
# files `cmake --install` puts under the prefix, the users' readme.
fail() { echo "FAIL: $*" >&2; exit 1; }
need_tools() {
    local tool
    for tool; do command -v "$tool" >/dev/null || fail "$tool is not installed"; done
}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
trap 'exit 1' INT TERM

# Copies the source's own files from $1 into folder $2, not what builds and tests leave beside
# them: what git tracks, with its uncommitted changes, and the new files it does not ignore.
copy_source() {
    (cd "$1" && git ls-files -z -co --exclude-standard | tar --null -T - -cf -) | tar -C "$2" -xf -
}

installed_files() {
    printf '%s\n' bin/quorvel share/applications/org.example.quorvel.desktop \
        share/metainfo/org.example.quorvel.metainfo.xml share/man/man1/quorvel.1.gz \
        share/icons/hicolor/{16x16,24x24,32x32,48x48,64x64,128x128,256x256}/apps/quorvel.png \
        share/icons/hicolor/scalable/apps/quorvel.svg share/doc/quorvel/readme.txt
}

# Fails unless file $3 is packaging/readme.txt.in of source $1 for version $2.
check_readme() {
    sed "s/@PROJECT_VERSION@/$2/" "$1/packaging/readme.txt.in" | cmp - "$3" ||
        fail "$3 is not packaging/readme.txt.in for version $2"
}
