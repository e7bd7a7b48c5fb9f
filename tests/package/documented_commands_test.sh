#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Every command that README.md and docs/*.md show in their code blocks (the lines that start
# with ./quorvel.sh, ctest, cmake, bench/, tests/, tools/ or packaging/, perhaps after VAR=value)
# starts its work on a fresh checkout: run in a throwaway clone (./quorvel.sh test in the
# checkout would rebuild the very tree ctest runs from), configured first with the preset a
# ctest or cmake --build command names, ./quorvel.sh run under xvfb-run. It passes once it prints
# its first progress line (quorvel.sh's and the packaging scripts' "== ", ctest's "Start 1: ",
# CMake's "-- " and "[ N%]") or ends successfully, and is then ended with all it started.
#   documented_commands_test.sh SOURCE_DIR [SECONDS_PER_COMMAND]
set -euo pipefail
deadline=${2:-240}
# shellcheck source=tests/package/package_lib.sh
. "$(dirname "$0")/package_lib.sh"
trap '[ -z "${runner_pid:-}" ] || stop_command "$runner_pid"; rm -rf "$work"' EXIT
need_tools git unshare setpriv xvfb-run
git -C "$source_dir" rev-parse --verify -q HEAD >/dev/null || fail "$source_dir is not a git checkout"
[ "$(id -u)" -eq 0 ] || fail "run as root: each command runs in a PID namespace of its own, so that it leaves nothing behind"

progress='^(== | *Start +[0-9]+: |-- |\[ *[0-9]+%\] )'
# A ctest or cmake --build command finds its preset configured, unless it configures it itself.
preset_re='(^|[[:space:]])(ctest|cmake[[:space:]]+--build)[[:space:]].*--preset[[:space:]=]+([A-Za-z0-9_-]+)'

# The commands of Markdown files' code blocks (indented by four blanks, or fenced without a
# language or as shell; a block fenced as ```text holds none), continuation lines joined and
# trailing comments dropped, one per line, each once.
commands_of() {
    awk -v want='^([A-Z_][A-Z0-9_]*=[^ ]* +)*([.]/quorvel[.]sh|ctest|cmake|(bench|tests|tools|packaging)/)' '
        FNR == 1 { fenced = 0; joined = "" }
        /^```/ { fenced = !fenced; shell = $0 ~ /^```(|sh|bash|shell|console)$/; next }
        fenced ? shell : /^    / {
            line = $0
            sub(/^ +/, "", line)
            if (joined != "") { line = joined " " line; joined = "" }
            if (line ~ /\\$/) { sub(/ *\\$/, "", line); joined = line; next }
            sub(/[[:space:]]+#.*$/, "", line)
            if (line ~ want && !seen[line]++) print line
        }
    ' "$@"
}

# apt-get as the commands see it: installing a local package file (what ./quorvel.sh install
# ends with) is refused, anything else is apt-get itself.
install -D /dev/stdin "$work/guard/apt-get" <<'GUARD'
#!/bin/sh
case " $* " in
    *".deb "*) echo "documented_commands_test: apt-get would install a .deb ($*); refused" >&2; exit 100 ;;
esac
exec /usr/bin/apt-get "$@"
GUARD

# Ends a command and all it started: unshare (deaf to SIGTERM while it waits), killed, kills its
# PID namespace's first process, and the kernel then every other one. Their TMPDIR is in $work.
stop_command() {
    kill -KILL "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
}

# Runs command $2 in clone $1 until it shows progress; prints a verdict, returns 1 on failure.
try_command() {
    local clone=$1 command=$2 log=$1.log preset status="" started=$SECONDS wrapper=()
    if [[ ! $command =~ cmake[[:space:]]+--preset && $command =~ $preset_re ]]; then
        preset=${BASH_REMATCH[3]}
        (cd "$clone" && cmake --preset "$preset") >"$clone.configure.log" 2>&1 ||
            { cat "$clone.configure.log" >&2; echo "FAILED   $command: cmake --preset $preset failed"; return 1; }
    fi
    [[ ! $command =~ ^\./quorvel\.sh[[:space:]]+run ]] ||
        wrapper=(xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp")
    mkdir "$clone.tmp"
    # The namespace's first process is a shell that waits for the command: the first process
    # of a PID namespace gets no signal it has no handler for, which xvfb-run relies on.
    env -C "$clone" PATH="$work/guard:$PATH" TMPDIR="$clone.tmp" \
        DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent \
        setpriv --pdeathsig KILL unshare --pid --fork --kill-child=SIGKILL \
        bash -c '"$@"; exit $?' waiter "${wrapper[@]}" bash -c "$command" >"$log" 2>&1 </dev/null &
    runner_pid=$!
    until [ -n "$status" ]; do
        if grep -sqE "$progress" "$log"; then
            status=started
        elif ! kill -0 "$runner_pid" 2>/dev/null; then
            wait "$runner_pid" && status=ended || status="failed with status $?"
        elif [ $((SECONDS - started)) -ge "$deadline" ]; then
            status="showed no progress within $deadline s"
        else
            sleep 0.2
        fi
    done
    stop_command "$runner_pid"
    runner_pid=""
    if [ "$status" != started ] && [ "$status" != ended ]; then
        echo "FAILED   $command: it $status; its output:"
        sed 's/^/    /' "$log"
        return 1
    fi
    printf '%-8s %s (%d s): %s\n' "$status" "$command" $((SECONDS - started)) \
        "$(grep -m1 -E "$progress" "$log" || tail -n 1 "$log")"
}

documents=("$source_dir/README.md" "$source_dir"/docs/*.md)
mapfile -t commands < <(commands_of "${documents[@]}")
[ ${#commands[@]} -gt 0 ] || fail "no command found in ${documents[*]}"
echo "# ${#commands[@]} commands from ${documents[*]#"$source_dir/"}, each in a fresh clone"
failed=()
for i in "${!commands[@]}"; do
    clone="$work/clone-$i"
    git clone -q --shared "$source_dir" "$clone"
    copy_source "$clone"
    try_command "$clone" "${commands[$i]}" || failed+=("${commands[$i]}")
    rm -rf "$clone" "$clone".*
done
[ ${#failed[@]} -eq 0 ] || fail "${#failed[@]} documented commands did not start: $(printf '\n  %s' "${failed[@]}")"
echo "documented commands test: all started"
