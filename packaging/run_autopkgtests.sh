#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the package's autopkgtests (debian/tests/control) on the packages that
# build_packages.sh made, against the installed program, in throwaway systems of each release:
# autopkgtest-virt-unshare unpacks the release's clean chroot tarball (the one the build
# used), autopkgtest installs the package and a test's Depends there and runs it. Nothing is
# installed on this machine. Several testbeds run at a time, of all the releases asked for.
# Each testbed runs a chain of tests that follow one another in debian/tests/control, each
# test's Depends holding all of those before it: autopkgtest then only adds packages between
# them, and each test still finds exactly its own Depends installed; where a test's Depends
# lack one of the last test's, a new testbed starts.
#   packaging/run_autopkgtests.sh [RELEASE...]       (default: the supported releases)
# Results: build/packages/RELEASE/autopkgtest/summary, a line a test (name, result, seconds
# the test ran, and the seconds of its whole testbed, setup included), and
# build/packages/RELEASE/autopkgtest/CHAIN/ with autopkgtest's log and summary and the
# tests' artifacts (screenshots), CHAIN named by its first test.
# QUORVEL_PACKAGES_DIR and QUORVEL_CHROOTS_DIR as for build_packages.sh;
# QUORVEL_AUTOPKGTEST_JOBS testbeds at a time (default: half the processors);
# QUORVEL_AUTOPKGTESTS only these tests (names, blank-separated). Runs as root.
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/.." && pwd)
packages_dir=${QUORVEL_PACKAGES_DIR:-$source_dir/build/packages}
chroots_dir=${QUORVEL_CHROOTS_DIR:-$source_dir/build/chroots}
jobs=${QUORVEL_AUTOPKGTEST_JOBS:-$(( ($(nproc) + 1) / 2 ))}
# shellcheck source=packaging/releases.sh
. "$source_dir/packaging/releases.sh"
# shellcheck source=packaging/autopkgtests.sh
. "$source_dir/packaging/autopkgtests.sh"
releases=("$@")
[ ${#releases[@]} -gt 0 ] || releases=("${supported_releases[@]}")

say() { echo "== $*" >&2; }
die() { echo "run_autopkgtests.sh: $*" >&2; exit 1; }
[ "$(id -u)" -eq 0 ] || die "run it as root (./quorvel.sh package does, through sudo)"
command -v autopkgtest >/dev/null || die "autopkgtest is not installed"

# The tests of the source package beside .changes $1, as autopkgtest_list gives them.
tests_and_depends() {
    local debian_tar
    debian_tar=$(find "$(dirname "$1")" -maxdepth 1 -name 'quorvel_*.debian.tar.*' | head -n 1)
    [ -n "$debian_tar" ] || die "no debian tarball beside $1"
    tar -xOf "$debian_tar" debian/tests/control | autopkgtest_list -
}

# The chains of tests of .changes $1, one line each: its tests' names, blank-separated.
chains() {
    local chain="" last="" name depends wanted
    wanted=" ${QUORVEL_AUTOPKGTESTS:-} "
    while read -r name depends; do
        [ -z "${QUORVEL_AUTOPKGTESTS:-}" ] || [[ $wanted == *" $name "* ]] || continue
        if [ -n "$chain" ] && [ -z "$(comm -23 <(tr ' ' '\n' <<<"$last" | sed '/^$/d') \
                <(tr ' ' '\n' <<<"$depends" | sed '/^$/d'))" ]; then
            chain+=" $name"
        else
            [ -z "$chain" ] || echo "$chain"
            chain=$name
        fi
        last=$depends
    done < <(tests_and_depends "$1")
    [ -z "$chain" ] || echo "$chain"
}

# Seconds between two of autopkgtest's log times (HH:MM:SS), across midnight too.
seconds_between() {
    local a b
    a=$(date -u -d "1970-01-01 $1" +%s) b=$(date -u -d "1970-01-01 $2" +%s)
    echo $(( (b - a + 86400) % 86400 ))
}

# Runs the chain of tests "$3..." of release $1 from packages $2 in one testbed; prints a
# summary line for each test: name, result, the seconds it ran, the chain's seconds.
run_chain() {
    local release=$1 changes=$2 first=$3 out started status=0 name result begin end took
    shift 2
    out="$(dirname "$changes")/autopkgtest/$first"
    started=$SECONDS
    autopkgtest --apt-upgrade --output-dir="$out" "${@/#/--test-name=}" "$changes" -- \
        unshare --release="$release" --tarball="$chroots_dir/$release-buildd.tar" \
        </dev/null >/dev/null 2>&1 || status=$?
    for name in "$@"; do
        result=$(awk -v n="$name" '$1 == n {print $2}' "$out/summary" 2>/dev/null)
        # autopkgtest's status: 0 all passed, 2 some skipped, anything else a failure.
        [ -n "$result" ] || result="ERROR(autopkgtest-status-$status)"
        begin=$(sed -n "s/^autopkgtest \[\([0-9:]*\)\]: test $name: \[-*\$/\1/p" "$out/log" 2>/dev/null | head -n 1)
        end=$(sed -n "s/^autopkgtest \[\([0-9:]*\)\]: test $name: -*\]\$/\1/p" "$out/log" 2>/dev/null | head -n 1)
        took=-
        [ -z "$begin" ] || [ -z "$end" ] || took=$(seconds_between "$begin" "$end")
        printf '%-24s %-6s %4s s   (testbed %s: %d s)\n' "$name" "$result" "$took" "$first" $((SECONDS - started))
    done
}

failed=()
started=$SECONDS
running=0
for release in "${releases[@]}"; do
    dir="$packages_dir/$release"
    changes=$(find "$dir" -maxdepth 1 -name 'quorvel_*.changes' 2>/dev/null | head -n 1)
    [ -n "$changes" ] || die "no packages for $release in $dir: run packaging/build_packages.sh $release"
    [ -f "$chroots_dir/$release-buildd.tar" ] ||
        die "no chroot tarball $chroots_dir/$release-buildd.tar: run packaging/build_packages.sh $release"
    rm -rf "$dir/autopkgtest"
    mkdir -p "$dir/autopkgtest"
    mapfile -t release_chains < <(chains "$changes")
    say "$release: ${#release_chains[@]} testbeds (logs: $dir/autopkgtest/FIRST-TEST/log)"
    for chain in "${release_chains[@]}"; do
        if [ "$running" -ge "$jobs" ]; then
            wait -n || true
            running=$((running - 1))
        fi
        read -r -a names <<<"$chain"
        run_chain "$release" "$changes" "${names[@]}" >"$dir/autopkgtest/${names[0]}.lines" &
        running=$((running + 1))
    done
done
wait
for release in "${releases[@]}"; do
    dir="$packages_dir/$release"
    cat "$dir"/autopkgtest/*.lines >"$dir/autopkgtest/summary"
    rm -f "$dir"/autopkgtest/*.lines
    sed "s/^/   $release: /" "$dir/autopkgtest/summary" >&2
    if grep -qvE '^\S+ +(PASS|SKIP) ' "$dir/autopkgtest/summary"; then
        failed+=("$release")
        say "$release: autopkgtest FAILED, see $dir/autopkgtest/*/log"
    fi
done
say "autopkgtests of ${releases[*]} done in $((SECONDS - started)) s"
[ ${#failed[@]} -eq 0 ] || die "failed on ${failed[*]}"
