#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Every command that README.md and docs/*.md show (their indented or fenced lines that start
# with ./quorvel.sh, ctest, cmake, bench/, tests/, tools/ or packaging/, perhaps after
# VARIABLE=value) works on a fresh checkout at least until it starts its work. Each runs in a
# throwaway clone of the checkout (never in the checkout: ./quorvel.sh test would rebuild the
# very tree ctest runs from) with its output watched; it passes once it prints its first
# progress line (quorvel.sh's and the packaging scripts' "== ", ctest's "Start 1: " of its
# first test, CMake's "-- " and "[ N%]") or ends successfully, and is then ended with
# everything it started. It fails when it ends with an error first, or shows nothing within the deadline.
#   documented_commands_test.sh SOURCE_DIR [SECONDS_PER_COMMAND]
# A ctest or cmake --build command finds the clone configured with its preset, as the
# documents say to do first. ./quorvel.sh run gets an X server from xvfb-run.
set -euo pipefail
source_dir=$(cd "$1" && pwd)
deadline=${2:-240}
work=$(mktemp -d)
runner_pid=""
cleanup() {
    [ -z "$runner_pid" ] || stop_command "$runner_pid"
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM
fail() { echo "FAIL: $*" >&2; exit 1; }
for tool in git unshare setpriv xvfb-run; do
    command -v "$tool" >/dev/null || fail "$tool is not installed"
done
git -C "$source_dir" rev-parse --verify -q HEAD >/dev/null || fail "$source_dir is not a git checkout"
[ "$(id -u)" -eq 0 ] || fail "run as root: each command runs in a PID namespace of its own, so that it leaves nothing behind"

progress='^(== | *Start +[0-9]+: |-- |\[ *[0-9]+%\] )'

# The command lines of a Markdown file's code blocks (indented by four blanks, or fenced
# without a language or as shell; a block fenced as ```text holds no command), continuation
# lines joined and trailing comments dropped, one per line.
commands_of() {
    awk '
        /^```/ {
            if (!fenced) { fenced = 1; info = substr($0, 4); skipped = info !~ /^(|sh|bash|shell|console)$/ }
            else fenced = 0
            next
        }
        fenced && skipped { next }
        fenced || /^    / {
            line = $0
            sub(/^ +/, "", line)
            if (joined != "") { line = joined " " line; joined = "" }
            if (line ~ /\\$/) { sub(/ *\\$/, "", line); joined = line; next }
            print line
        }
    ' "$1" |
        sed -E 's/[[:space:]]+#.*$//' |
        grep -E '^([A-Z_][A-Z0-9_]*=[^ ]* +)*(\./quorvel\.sh|ctest|cmake|bench/|tests/|tools/|packaging/)' ||
        true
}

# A copy of the checkout as it stands (what git tracks, with its uncommitted changes and new
# files), in a clone of its own.
fresh_clone() {
    git clone -q --shared "$source_dir" "$1"
    (cd "$source_dir" && git ls-files -z -co --exclude-standard | tar --null -T - -cf -) |
        tar -C "$1" -xf -
}

# The preset a ctest or cmake --build command runs from, if it needs a configured tree.
preset_needed() {
    [[ ! $1 =~ cmake[[:space:]]+--preset ]] || return 0
    [[ $1 =~ (^|[[:space:]])(ctest|cmake[[:space:]]+--build)[[:space:]].*--preset[[:space:]=]+([A-Za-z0-9_-]+) ]] ||
        return 0
    echo "${BASH_REMATCH[3]}"
}

# apt-get as the commands see it: installing a local package file (what ./quorvel.sh install
# ends with) is refused, anything else is apt-get itself.
make_apt_guard() {
    mkdir -p "$work/guard"
    cat >"$work/guard/apt-get" <<'GUARD'
#!/bin/sh
for arg in "$@"; do
    case $arg in
        *.deb) echo "documented_commands_test: apt-get would install $arg; refused" >&2; exit 100 ;;
    esac
done
exec /usr/bin/apt-get "$@"
GUARD
    chmod +x "$work/guard/apt-get"
}

# Ends a command and everything it started: unshare, killed, kills the first process of the
# command's PID namespace, and the kernel then every other process in it. (unshare ignores
# SIGTERM while it waits; it is also killed when this script is.) What they leave in TMPDIR
# is in the work folder.
stop_command() {
    kill -KILL "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
}

# Runs command $2 in clone $1 until it shows progress; prints a verdict, returns 1 on failure.
try_command() {
    local clone=$1 command=$2 log=$1.log preset status="" started=$SECONDS wrapper=()
    preset=$(preset_needed "$command")
    if [ -n "$preset" ]; then
        (cd "$clone" && cmake --preset "$preset") >"$clone.configure.log" 2>&1 ||
            { cat "$clone.configure.log" >&2; echo "FAILED   $command: cmake --preset $preset failed"; return 1; }
    fi
    [[ ! $command =~ ^\./quorvel\.sh[[:space:]]+run ]] ||
        wrapper=(xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp")
    mkdir "$clone.tmp"
    # The namespace's first process is a shell that waits for the command: the first process
    # of a PID namespace gets no signal it has no handler for, which xvfb-run relies on.
    (
        cd "$clone"
        exec env PATH="$work/guard:$PATH" TMPDIR="$clone.tmp" \
            DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent \
            setpriv --pdeathsig KILL unshare --pid --fork --kill-child=SIGKILL \
            bash -c '"$@"; exit $?' waiter \
            "${wrapper[@]}" bash -c "$command"
    ) >"$log" 2>&1 </dev/null &
    runner_pid=$!
    while :; do
        if grep -qE "$progress" "$log"; then
            status=started
        elif ! kill -0 "$runner_pid" 2>/dev/null; then
            wait "$runner_pid" && status=ended || status="failed with status $?"
        elif [ $((SECONDS - started)) -ge "$deadline" ]; then
            status="showed no progress within $deadline s"
        fi
        [ -z "$status" ] || break
        sleep 0.2
    done
    stop_command "$runner_pid"
    runner_pid=""
    case $status in
        started | ended)
            printf '%-8s %s (%d s): %s\n' "$status" "$command" $((SECONDS - started)) \
                "$(grep -m1 -E "$progress" "$log" || tail -n 1 "$log")"
            ;;
        *)
            echo "FAILED   $command: it $status; its output:"
            sed 's/^/    /' "$log"
            return 1
            ;;
    esac
}

documents=("$source_dir/README.md" "$source_dir"/docs/*.md)
mapfile -t commands < <(for document in "${documents[@]}"; do commands_of "$document"; done | awk '!seen[$0]++')
[ ${#commands[@]} -gt 0 ] || fail "no command found in ${documents[*]}"
make_apt_guard
echo "# ${#commands[@]} commands from ${documents[*]#"$source_dir/"}, each in a fresh clone"
failed=()
for i in "${!commands[@]}"; do
    fresh_clone "$work/clone-$i"
    try_command "$work/clone-$i" "${commands[$i]}" || failed+=("${commands[$i]}")
    rm -rf "$work/clone-$i" "$work/clone-$i".*
done
[ ${#failed[@]} -eq 0 ] || fail "${#failed[@]} documented commands did not start: $(printf '\n  %s' "${failed[@]}")"
echo "documented commands test: all started"
