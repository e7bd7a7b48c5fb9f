#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# Holds the Debian packages built for the release this runs on (./quorvel.sh package, whose
# step also ran lintian on them) to Debian's own QA: hardening-check on the packaged program;
# the files, the fields and the dependencies of the package; the autopkgtests passed on them.
#   debian_package_test.sh SOURCE_DIR VERSION RELEASE_DATE   (the project's, from CMake)
# QUORVEL_PACKAGES_DIR moves build/packages, as it does for build_packages.sh.
set -euo pipefail
project_version=$2
release_date=$3
# shellcheck source=tests/package/package_lib.sh
. "$(dirname "$0")/package_lib.sh"
# shellcheck source=packaging/releases.sh
. "$source_dir/packaging/releases.sh"
need_tools hardening-check dpkg-deb dpkg-parsechangelog readelf
codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
[ -n "$codename" ] || fail "/etc/os-release names no release"
dir="$packages_dir/$codename"
version=$(dpkg-parsechangelog -l "$source_dir/debian/changelog" -S Version)
changelog_date=$(date -u +%F -d "$(dpkg-parsechangelog -l "$source_dir/debian/changelog" -S Date)")
[ "${version%-*} $changelog_date" = "$project_version $release_date" ] ||
    fail "debian/changelog has upstream version ${version%-*} of $changelog_date, the release is $project_version of $release_date"
arch=$(dpkg --print-architecture)
orig="quorvel_${version%-*}.orig.tar.xz"
changes="$dir/quorvel_${version}_$arch.changes"
deb="$dir/quorvel_${version}_$arch.deb"
dbgsym="$dir/quorvel-dbgsym_${version}_$arch.deb"
[ -f "$changes" ] || fail "no $changes: the packages for $codename are not built; run ./quorvel.sh package"
echo "# the .changes of $codename in $dir carries the source package, the program and its debug symbols"
for listed in "quorvel_$version.dsc" "$orig" "quorvel_$version.debian.tar.xz" "${deb##*/}" "${dbgsym##*/}" \
    "quorvel_${version}_$arch.buildinfo"; do
    grep -q " $listed\$" "$changes" || fail "the .changes does not list $listed"
    [ -f "$dir/$listed" ] || fail "$listed is missing from $dir"
done

if git -C "$source_dir" rev-parse --verify -q HEAD >/dev/null 2>&1; then
    echo "# built from the commit checked out: the same upstream tarball and debian/"
    "$source_dir/packaging/make_orig_tarball.sh" HEAD "$work" >/dev/null
    cmp -s "$work/$orig" "$dir/$orig" ||
        fail "the packages in $dir were built from other sources; run ./quorvel.sh package"
    tar -xf "$dir/quorvel_$version.debian.tar.xz" -C "$work"
    git -C "$source_dir" archive --prefix=committed/ HEAD debian | tar -x -C "$work"
    diff -r "$work/committed/debian" "$work/debian" >&2 ||
        fail "the packages in $dir were built from another debian/ (above); run ./quorvel.sh package"
else
    echo "# $source_dir is no git checkout: which commit the packages come from is not checked"
fi

echo "# the autopkgtests passed on these very packages"
summary="$dir/autopkgtest/summary"
[ -f "$summary" ] || fail "no autopkgtest results in $dir/autopkgtest: run ./quorvel.sh package"
[ "$summary" -nt "$changes" ] || fail "the autopkgtest results are older than the packages: run ./quorvel.sh package"
sed 's/^/  /' "$summary"
# Every test debian/tests/control names ran: passed, or skipped itself (a session this
# release cannot have says so), and nothing else.
# shellcheck source=packaging/autopkgtests.sh
. "$source_dir/packaging/autopkgtests.sh"
tests=$(autopkgtest_list "$source_dir/debian/tests/control" | cut -d' ' -f1)
[ -n "$tests" ] || fail "debian/tests/control names no tests"
for test in $tests; do
    grep -qE "^$test +(PASS|SKIP)( |$)" "$summary" || fail "autopkgtest $test did not pass"
done
! grep -qvE '^[^ ]+ +(PASS|SKIP)( |$)' "$summary" || fail "an autopkgtest did not pass: $(cat "$summary")"
grep -qE '^smoke +PASS( |$)' "$summary" || fail "the smoke test did not pass"

echo "# the package's fields and dependencies"
package=$(dpkg-deb -W --showformat="\${Package} \${Version}" "$deb")
[ "$package" = "quorvel $version" ] || fail "the package is $package, expected quorvel $version"
depends=$(dpkg-deb -f "$deb" Depends)
for needed in 'libqt6widgets6[^,]*' 'libqt6gui6[^,]*' 'libqt6core6[^,]*' 'libc6 [^,]*' 'libstdc\+\+6 [^,]*' \
    'libxcb1[^,]*' fonts-dejavu-core fonts-dejavu-extra; do
    grep -qE "(^|, )$needed(,|$)" <<<"$depends" || fail "the package does not depend on $needed: $depends"
done
[ "$(dpkg-deb -f "$dbgsym" Depends)" = "quorvel (= $version)" ] || fail "dbgsym depends: $(dpkg-deb -f "$dbgsym" Depends)"

echo "# the package's files: what cmake --install puts in /usr, and Debian's documents"
in_package=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sed 's|^\./||' | sort)
debian_files=(usr/share/doc/quorvel/{copyright,changelog.gz,changelog.Debian.gz}
    usr/share/lintian/overrides/quorvel)
expected=$({ installed_files | sed 's|^|usr/|'; printf '%s\n' "${debian_files[@]}"; } | sort)
[ "$in_package" = "$expected" ] || fail "the package holds other files: $in_package"
dpkg-deb -x "$deb" "$work/unpacked"
doc="$work/unpacked/usr/share/doc/quorvel"
check_readme "$project_version" "$doc/readme.txt"
cmp "$doc/copyright" "$source_dir/debian/copyright" || fail "the copyright is not debian/copyright"
zcat "$doc/changelog.gz" | cmp - "$source_dir/NEWS" || fail "the upstream changelog is not NEWS"
zcat "$doc/changelog.Debian.gz" | head -n 1 | grep -qF "quorvel ($version)" ||
    fail "changelog.Debian does not start with $version"

echo "# the -dbgsym package holds the program's debug information"
build_id=$(readelf -n "$work/unpacked/usr/bin/quorvel" | sed -n 's/.*Build ID: *//p')
[ -n "$build_id" ] || fail "the program has no build id"
debug_files=$(dpkg-deb -c "$dbgsym")
grep -q "usr/lib/debug/.build-id/${build_id:0:2}/${build_id:2}.debug\$" <<<"$debug_files" ||
    fail "the -dbgsym package has no debug file for build id $build_id"

echo "# hardening-check on the packaged program"
report=$(hardening-check "$work/unpacked/usr/bin/quorvel" || true)
echo "$report"
# What Debian's hardening flags give on every release must be there. The fortified functions:
# yes (some calls fortified, where others' sizes are known only at run time), or none called
# that the compiler could check (only memcpy and its kind).
for protection in 'Position Independent Executable: yes' 'Stack protected: yes' \
    'Read-only relocations: yes' 'Immediate binding: yes' \
    'Fortify Source functions: (yes|yes \(some protected functions found\)|no, only unprotected functions found!)'; do
    grep -qE "^ $protection\$" <<<"$report" || fail "hardening-check does not say $protection"
done
echo "package: ${deb##*/}, depends: $depends"
echo "debian package test: all checks passed"
