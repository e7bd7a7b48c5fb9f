#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks with piuparts that the package build_packages.sh made for each release installs,
# removes and purges cleanly in a clean minbase system of that release, leaving nothing behind.
#   packaging/piuparts.sh [RELEASE...]       (default: the supported releases)
# Logs: build/packages/RELEASE/piuparts.log; the base systems are kept in build/piuparts/.
# QUORVEL_PACKAGES_DIR as for build_packages.sh. Runs as root; downloads from apt's archive.
set -euo pipefail
# shellcheck source=packaging/releases.sh
. "$(dirname "$0")/releases.sh"
piuparts_dir=$source_dir/build/piuparts
releases=("${@-${supported_releases[@]}}")

need_root "piuparts needs chroot and mounts" piuparts mmdebstrap
mirror=$(debian_mirror) || die "no archive to test in"
mkdir -p "$piuparts_dir/tmp"

# The clean base system of release $1 as piuparts unpacks it (tar -z); made when missing.
base_tarball() {
    local release=$1 base="$piuparts_dir/$1-minbase.tar.gz" started=$SECONDS
    if [ ! -f "$base" ]; then
        say "$release: making the clean base system $base"
        # mmdebstrap compresses by the name's ending: the unfinished file ends in .tar.gz too.
        mmdebstrap --variant=minbase "$release" "$piuparts_dir/$release-minbase.part.tar.gz" \
            "deb $mirror $release main" >"$piuparts_dir/$release-minbase.log" 2>&1 ||
            { tail -n 20 "$piuparts_dir/$release-minbase.log" >&2; die "mmdebstrap failed for $release"; }
        mv "$piuparts_dir/$release-minbase.part.tar.gz" "$base"
        say "$release: base system made in $((SECONDS - started)) s"
    fi
    echo "$base"
}

failed=()
for release in "${releases[@]}"; do
    deb=$(built_file "$release" 'quorvel_*.deb')
    base=$(base_tarball "$release")
    log="$packages_dir/$release/piuparts.log"
    rm -f "$log"
    started=$SECONDS
    say "$release: piuparts on $(basename "$deb") (log: $log)"
    # Debian 13's apt has debconf preconfigure the dependencies, and debconf keeps the scratch
    # folder of their templates after they are purged: debconf's, not the package's (it has
    # no maintainer scripts); Debian 12's piuparts does not ignore it.
    if piuparts --distribution="$release" --mirror="$mirror main" --basetgz="$base" \
        --tmpdir="$piuparts_dir/tmp" --log-file="$log" \
        --install-purge-install --install-remove-install --pedantic-purge-test \
        --fail-on-broken-symlinks --ignore=/var/cache/debconf/tmp.ci/ "$deb" </dev/null >/dev/null 2>&1; then
        say "$release: piuparts passed in $((SECONDS - started)) s"
    else
        status=$?
        failed+=("$release")
        # Why: the log from the first error or failure on, shortened.
        sed -n '/ \(ERROR\|FAIL\): /,$p' "$log" | grep -v ' DEBUG: ' | head -n 40 | sed 's/^/   /' >&2
        say "$release: piuparts FAILED (status $status), see $log"
    fi
done
[ ${#failed[@]} -eq 0 ] || die "failed on ${failed[*]}"
