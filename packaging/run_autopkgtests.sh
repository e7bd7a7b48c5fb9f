#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the package's autopkgtests against the packages build_packages.sh made, in throwaway
# testbeds of each release (autopkgtest-virt-unshare on its build chroot), in runs of tests
# whose Depends grow (autopkgtest reverts a testbed within a run itself), several at a time.
#   packaging/run_autopkgtests.sh [RELEASE...]       (default: the supported releases)
# Results: build/packages/RELEASE/autopkgtest/summary, and FIRST/ beside it, the log and
# artifacts of the run whose first test is FIRST. QUORVEL_AUTOPKGTEST_JOBS: runs at a time
# (default: half the processors); QUORVEL_AUTOPKGTESTS: only these tests (blank-separated);
# QUORVEL_PACKAGES_DIR and QUORVEL_CHROOTS_DIR as for build_packages.sh. Runs as root.
set -euo pipefail
jobs=${QUORVEL_AUTOPKGTEST_JOBS:-$(( ($(nproc) + 1) / 2 ))}
# shellcheck source=packaging/releases.sh
. "$(dirname "$0")/releases.sh"
# shellcheck source=packaging/autopkgtests.sh
. "$source_dir/packaging/autopkgtests.sh"
releases=("${@-${supported_releases[@]}}")

need_root "./quorvel.sh package does, through sudo" autopkgtest

# The runs of release $1's tests (QUORVEL_AUTOPKGTESTS only) into the array "runs", each a
# run's names. A run ends before a test whose Depends lack a package of the last one's:
# autopkgtest would revert its testbed there, so that test starts a run in a testbed beside.
runs_of() {
    local debian_tar name depends last=""
    debian_tar=$(built_file "$1" 'quorvel_*.debian.tar.*')
    runs=()
    while read -r name depends; do
        [ -z "${QUORVEL_AUTOPKGTESTS:-}" ] || is_in "$name" "$QUORVEL_AUTOPKGTESTS" || continue
        if [ ${#runs[@]} -gt 0 ] && [ -z "$(comm -23 <(tr ' ' '\n' <<<"$last") <(tr ' ' '\n' <<<"$depends"))" ]; then
            runs[-1]+=" $name"
        else
            runs+=("$name")
        fi
        last=$depends
    done < <(tar -xOf "$debian_tar" debian/tests/control | autopkgtest_list -)
}

# Runs the tests "$3..." of release $1 from packages $2 in one autopkgtest run; prints
# autopkgtest's summary line for each test, or why there is none.
run_tests() {
    local release=$1 changes=$2 out started=$SECONDS status=0 name
    shift 2
    out="$(dirname "$changes")/autopkgtest/$1"
    # A test that hangs (a desktop stuck under load) fails after 15 minutes, not at CI's limit.
    autopkgtest --apt-upgrade --timeout-test=900 --output-dir="$out" "${@/#/--test-name=}" "$changes" -- \
        unshare --release="$release" --tarball="$chroots_dir/$release-buildd.tar" \
        </dev/null >/dev/null 2>&1 || status=$?
    # autopkgtest's status: 0 all passed, 2 some skipped, anything else a failure.
    for name in "$@"; do
        grep -E "^$name " "$out/summary" 2>/dev/null || echo "$name ERROR autopkgtest status $status"
    done
    say "$release: $* in $((SECONDS - started)) s (autopkgtest status $status)"
}

failed=()
started=$SECONDS
for release in "${releases[@]}"; do
    dir="$packages_dir/$release"
    changes=$(built_file "$release" 'quorvel_*.changes')
    [ -f "$chroots_dir/$release-buildd.tar" ] ||
        die "no chroot tarball $chroots_dir/$release-buildd.tar: run packaging/build_packages.sh $release"
    rm -rf "$dir/autopkgtest"
    mkdir -p "$dir/autopkgtest"
    runs_of "$release"
    [ ${#runs[@]} -gt 0 ] || die "$release: no autopkgtests to run"
    say "$release: ${#runs[@]} runs (logs: $dir/autopkgtest/FIRST-TEST/log)"
    for i in "${!runs[@]}"; do
        while [ "$(jobs -pr | wc -l)" -ge "$jobs" ]; do wait -n || true; done
        read -r -a names <<<"${runs[$i]}"
        run_tests "$release" "$changes" "${names[@]}" >"$dir/autopkgtest/$(printf %03d "$i").lines" &
    done
done
wait
for release in "${releases[@]}"; do
    dir="$packages_dir/$release"
    cat "$dir"/autopkgtest/*.lines >"$dir/autopkgtest/summary"
    rm -f "$dir"/autopkgtest/*.lines
    sed "s/^/   $release: /" "$dir/autopkgtest/summary" >&2
    if grep -qvE '^\S+ +(PASS|SKIP)' "$dir/autopkgtest/summary"; then
        failed+=("$release")
        say "$release: autopkgtest FAILED, see $dir/autopkgtest/*/log"
    fi
done
say "autopkgtests of ${releases[*]} done in $((SECONDS - started)) s"
[ ${#failed[@]} -eq 0 ] || die "failed on ${failed[*]}"
