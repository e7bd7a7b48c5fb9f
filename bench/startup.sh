#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Start-up time and memory of Quorvel beside a Qt Widgets window showing one label, started
# alternately in one private X session, and Quorvel's CPU use while idle (bench/README.md).
#   bench/startup.sh [BUILD_DIR] [RUNS]     (default build/default, 20 runs each)
# Memory is read from /proc/PID/smaps_rollup with the window shown and one more one-label
# window running as the desktop's other Qt programs; PSS, private clean and peak RSS: footnotes.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(realpath "${1:-$here/../build/default}")
runs=${2:-20}
if [ -z "${DISPLAY:-}" ] || [ -z "${QUORVEL_BENCH_SESSION:-}" ]; then
    QUORVEL_BENCH_SESSION=1 exec "$here/../tests/e2e/session.sh" openbox "$0" "$build" "$runs"
fi

# Waits until process PID shows a visible window titled exactly TITLE; a process that ends
# first ends the measure.
wait_for_window() {
    local pid=$1 title=$2
    until xdotool search --all --onlyvisible --pid "$pid" --name "^$title\$" >/dev/null 2>&1; do
        kill -0 "$pid" 2>/dev/null ||
            { echo "startup.sh: $title (process $pid) ended before showing its window" >&2; exit 1; }
        sleep 0.005
    done
}

# One start: ms from exec to the window being mapped, then private dirty, anonymous, PSS and
# private clean memory and peak RSS in KiB, read once the window has been shown for a second
# (its first paint done).
one_start() {
    local title=$1 start pid elapsed
    start=$(date +%s%N)
    "${@:2}" &
    pid=$!
    wait_for_window "$pid" "$title"
    elapsed=$(( ($(date +%s%N) - start) / 1000000 ))
    sleep 1
    awk -v ms="$elapsed" '{kib[$1] = $2} END {print ms, kib["Private_Dirty:"], kib["Anonymous:"],
        kib["Pss:"], kib["Private_Clean:"], kib["VmHWM:"]}' "/proc/$pid/smaps_rollup" "/proc/$pid/status"
    kill -TERM "$pid"
    wait "$pid" 2>/dev/null || true
}

# The desktop's other Qt programs, which map the same libraries: without one, every page of
# Qt that the program touches would count as its own private memory.
"$build/bench/minimal_window" &
companion=$!
work=$(mktemp -d)
trap 'kill "$companion" 2>/dev/null || true; rm -rf "$work"' EXIT
wait_for_window "$companion" Minimal

for _ in $(seq "$runs"); do
    one_start Quorvel "$build/app/quorvel" >>"$work/quorvel"
    one_start Minimal "$build/bench/minimal_window" >>"$work/label"
done

# A row of the table: column COLUMN's median and spread (lowest to highest) for Quorvel and
# for the one-label window, and the ratio of the medians:  report WHAT COLUMN UNIT TARGET
report() {
    paste -d' ' <(cut -d' ' -f"$2" "$work/quorvel" | sort -n) <(cut -d' ' -f"$2" "$work/label" | sort -n) |
        awk -v what="$1" -v unit="$3" -v target="$4" '
            function median(c) { return NR % 2 ? v[c, (NR + 1) / 2] : (v[c, NR / 2] + v[c, NR / 2 + 1]) / 2 }
            { v[1, NR] = $1; v[2, NR] = $2 }
            END { q = median(1); l = median(2)
                  printf "%-22s %9s %-6s %-15s %9s %-15s %5s  %s\n", what, q, unit,
                      "(" v[1, 1] "-" v[1, NR] ")", l, "(" v[2, 1] "-" v[2, NR] ")",
                      (l > 0 ? sprintf("%.2f", q / l) : "-"), target }'
}
echo "runs: $runs of each, in turn; medians (lowest-highest)"
printf '%-22s %9s %-6s %-15s %9s %-15s %5s  %s\n' "" Quorvel "" "" "one label" "" ratio target
report "start to mapped window" 1 ms "<= 1.10"
report "private dirty" 2 KiB "<= 1.05"
report "anonymous" 3 KiB "<= 1.05"
report "PSS (footnote)" 4 KiB ""
report "private clean (ftn.)" 5 KiB ""
report "peak RSS (footnote)" 6 KiB ""

# Idle: nobody touches the window for 10 s.
"$build/app/quorvel" &
pid=$!
wait_for_window "$pid" Quorvel
sleep 1
ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
before=$(ticks)
sleep 10
echo "CPU ticks while idle for 10 s: $(( $(ticks) - before )) (target 0)"
kill "$pid"
wait "$pid" 2>/dev/null || true
