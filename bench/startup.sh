#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Start-up time and peak memory of Quorvel beside the smallest Qt Widgets window, started
# alternately in one private X session, and Quorvel's CPU use while idle.
#   bench/startup.sh [BUILD_DIR] [RUNS]     (default build/default, 20 runs each)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(realpath "${1:-$here/../build/default}")
runs=${2:-20}
if [ -z "${DISPLAY:-}" ] || [ -z "${QUORVEL_BENCH_SESSION:-}" ]; then
    export QUORVEL_BENCH_SESSION=1
    exec "$here/../tests/e2e/session.sh" openbox "$0" "$build" "$runs"
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Milliseconds from exec to the window being mapped, and the peak RSS in KiB, of one start.
one_start() {
    local title=$1 start pid id="" elapsed
    shift
    start=$(date +%s%N)
    /usr/bin/time -f %M -o "$work/rss" "$@" &
    pid=$!
    while [ -z "$id" ]; do
        id=$(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null | head -1 || true)
        [ -z "$id" ] && sleep 0.005
    done
    elapsed=$(( ($(date +%s%N) - start) / 1000000 ))
    sleep 0.3 # let it settle, so the peak includes the first paint
    pkill -TERM -P "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    echo "$elapsed $(tail -1 "$work/rss")"
}

median() { sort -n | awk '{a[NR] = $1} END {print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2}'; }

for _ in $(seq "$runs"); do
    one_start Quorvel "$build/app/quorvel" >>"$work/quorvel"
    one_start Minimal "$build/bench/minimal_window" >>"$work/minimal"
    one_start Minimal "$build/bench/minimal_window" label >>"$work/label"
done

ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", a / b}'; }
report() { # what, column, unit
    local q m l
    q=$(cut -d' ' -f"$2" "$work/quorvel" | median)
    m=$(cut -d' ' -f"$2" "$work/minimal" | median)
    l=$(cut -d' ' -f"$2" "$work/label" | median)
    echo "$1 (median): quorvel $q $3, empty window $m $3, window with one label $l $3"
    echo "  ratio to the empty window $(ratio "$q" "$m") (target <= 1.10), to the window with one label $(ratio "$q" "$l")"
}
echo "runs: $runs of each, in turn"
report "start to mapped window" 1 ms
report "peak RSS" 2 KiB

# Idle: nobody touches the window for 10 s.
"$build/app/quorvel" &
pid=$!
until xdotool search --onlyvisible --name '^Quorvel$' >/dev/null 2>&1; do sleep 0.05; done
sleep 1
ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
before=$(ticks)
sleep 10
echo "CPU ticks while idle for 10 s: $(( $(ticks) - before )) (target 0)"
kill "$pid"
wait "$pid" 2>/dev/null || true
