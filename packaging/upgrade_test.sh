#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# A Debian 12 user's upgrade to Debian 13 with Quorvel installed, in a throwaway system that
# mmdebstrap makes (--variant=apt, the smoke test's tools) and its customize hook takes through
# three steps: Quorvel's Debian 12 package installed, "apt full-upgrade" to trixie, Quorvel's
# Debian 13 package installed; after each the package's smoke test runs the installed program.
# Logs: build/packages/upgrade/. Runs as root; QUORVEL_PACKAGES_DIR as for build_packages.sh.
#   packaging/upgrade_test.sh
set -euo pipefail
self=$(realpath "$0")
# shellcheck source=packaging/releases.sh
. "$(dirname "$self")/releases.sh"
logs="$packages_dir/upgrade"
# shellcheck source=packaging/autopkgtests.sh
. "$source_dir/packaging/autopkgtests.sh"
old=${supported_releases[0]} new=${supported_releases[-1]}

# --- The steps, run by mmdebstrap's customize hook as "upgrade_test.sh --steps ROOT";
# progress goes to file descriptor 3 (the caller's stderr), the details to the step's log.

# Runs "$@" in the system; with $isolated set, in a network namespace of its own.
in_system() { ${isolated:+unshare --net --} chroot "$root" /usr/bin/env -i HOME=/root \
    PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 TERM=dumb DEBIAN_FRONTEND=noninteractive "$@"; }

package_state() { in_system dpkg-query -W -f='${Status} ${Version}' quorvel 2>/dev/null || true; }

# Which Debian, which Quorvel and which Qt the system has, for the progress lines.
system_state() {
    in_system dpkg-query -W -f='${db:Status-Abbrev}${Package} ${Version}\n' quorvel 'libqt6core6*' |
        sed -n 's/^ii  *//p' | sort -r | paste -sd' ' | sed "s/^/Debian $(cat "$root/etc/debian_version"): /"
}

# Installs release $1's package through apt, as a user installs a downloaded .deb.
step_install() {
    local deb
    deb=$(built_file "$1" 'quorvel_*.deb')
    cp "$deb" "$root/root/"
    # --reinstall: the other release's build of the same version is installed already.
    in_system apt-get install --yes --reinstall "/root/$(basename "$deb")"
    rm "$root/root/$(basename "$deb")"
    # The files installed are the ones of this build, not the one installed before.
    cmp -s <(dpkg-deb --info "$deb" md5sums) "$root/var/lib/dpkg/info/quorvel.md5sums" ||
        { echo "the installed files are not those of $deb"; return 1; }
}

step_upgrade() {
    sed -i "s/\b$old\b/$new/g" "$root/etc/apt/sources.list"
    cat "$root/etc/apt/sources.list"
    in_system apt-get update
    in_system apt full-upgrade --yes
    in_system apt-get check
    local codename
    codename=$(. "$root/etc/os-release" && echo "$VERSION_CODENAME")
    [ "$codename" = "$new" ] || { echo "the system says it is $codename, not $new"; return 1; }
    [[ $(package_state) == "install ok installed "* ]] ||
        { echo "the upgrade did not keep Quorvel installed ($(package_state))"; return 1; }
}

# The smoke test as autopkgtest runs it, from the committed source (its helpers in tests/e2e,
# the desktop entry beside it), but without network: the X server that xvfb-run starts
# listens on abstract sockets, which belong to the network namespace.
smoke_test() {
    rm -rf "$root/root/src" "$root/root/smoke-tmp"
    mkdir "$root/root/src" "$root/root/smoke-tmp"
    git -C "$source_dir" archive HEAD debian/tests tests/e2e packaging | tar -x -C "$root/root/src"
    isolated=1 in_system AUTOPKGTEST_TMP=/root/smoke-tmp \
        timeout --kill-after=10 600 /root/src/debian/tests/smoke
}

# Runs step "$3..." into log $2 and then the smoke test; $1 is the step's title.
run_step() {
    local title=$1 log="$logs/$2.log" started=$SECONDS status=0
    shift 2
    # In the background, not part of a condition, so that any failing command ends it.
    (
        set -e
        "$@"
        echo "-- Quorvel $(package_state); the smoke test:"
        smoke_test
    ) >"$log" 2>&1 &
    wait "$!" || status=$?
    if [ "$status" -ne 0 ]; then
        echo "$title" >"$logs/failed"
        echo "== $title: FAILED after $((SECONDS - started)) s (status $status); the end of $log:" >&3
        tail -n 25 "$log" | sed 's/^/   /' >&3
        exit 1
    fi
    echo "== $title, Quorvel started and composed: $((SECONDS - started)) s ($(system_state))" >&3
}

# Each step only once the one before it passed: run_step ends the hook at a failure.
if [ "${1:-}" = --steps ]; then
    root=$2
    echo "== step 0: a clean $old system: $(($(date +%s) - UPGRADE_TEST_STARTED)) s" >&3
    run_step "step 1: $old with Quorvel's $old package" "1-install-$old" step_install "$old"
    run_step "step 2: apt full-upgrade to $new" 2-full-upgrade step_upgrade
    run_step "step 3: Quorvel's $new package installed" "3-install-$new" step_install "$new"
    exit 0
fi

# --- The whole run.
[ $# -eq 0 ] || { echo "usage: $0" >&2; exit 2; }
need_root "mmdebstrap in root mode, chroot, unshare" mmdebstrap unshare chroot dpkg-deb
built_file "$old" 'quorvel_*.deb' >/dev/null
built_file "$new" 'quorvel_*.deb' >/dev/null
# What the smoke test needs besides Quorvel, as debian/tests/control says.
tools=$(autopkgtest_list "$source_dir/debian/tests/control" |
    awk '$1 == "smoke" { for (i = 2; i <= NF; i++) if ($i != "quorvel") print $i }' | paste -sd,)
[ -n "$tools" ] || die "debian/tests/control names no dependencies for the smoke test"
mirror=$(debian_mirror) || die "no archive to make the system from"

rm -rf "$logs"
mkdir -p "$logs"
started=$SECONDS
say "upgrade test: a clean $old system with $tools, upgraded to $new (logs: $logs)"
status=0
# The system lives in a temporary folder next to the logs and goes when mmdebstrap ends, so
# dpkg need not wait for the disk: nothing in it must survive a crash.
UPGRADE_TEST_STARTED=$(date +%s) TMPDIR=$logs mmdebstrap --variant=apt --include="$tools" \
    --aptopt='APT::Install-Recommends "false"' --dpkgopt=force-unsafe-io \
    --customize-hook="'$self' --steps \"\$1\"" \
    --format=null "$old" /dev/null "deb $mirror $old main" \
    3>&2 >"$logs/mmdebstrap.log" 2>&1 || status=$?
if [ "$status" -ne 0 ]; then
    [ ! -e "$logs/failed" ] || die "FAILED at $(cat "$logs/failed") after $((SECONDS - started)) s, see $logs"
    tail -n 20 "$logs/mmdebstrap.log" | sed 's/^/   /' >&2
    die "FAILED: mmdebstrap could not make the system (status $status) after $((SECONDS - started)) s, see $logs/mmdebstrap.log"
fi
say "upgrade test passed in $((SECONDS - started)) s"
