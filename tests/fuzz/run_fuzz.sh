#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Runs a fuzz target from the committed seeds for a bounded time and prints how many inputs
# it ran. A crash or a broken property fails the run and leaves the input in WORKDIR.
#   run_fuzz.sh FUZZER SECONDS WORKDIR [JOBS [RUNS_PER_JOB]]
set -uo pipefail
fuzzer=$(realpath "$1") seconds=$2 jobs=${4:-1} runs=${5:--1}
seeds=$(realpath "$(dirname "$0")/corpus")
mkdir -p "$3/corpus"
workdir=$(realpath "$3")
cd "$workdir" || exit 1
rm -f fuzz-*.log
options=(-max_total_time="$seconds" -runs="$runs" -max_len=8192 -timeout=20 -rss_limit_mb=4096
         -print_final_stats=1 -artifact_prefix="$workdir/")
if [ "$jobs" -gt 1 ]; then
    "$fuzzer" "${options[@]}" -jobs="$jobs" -workers="$jobs" corpus "$seeds" >fuzz.log 2>&1
else
    "$fuzzer" "${options[@]}" corpus "$seeds" >fuzz-0.log 2>&1
fi
status=$?
grep -h -E 'ERROR|property broken|SUMMARY' fuzz*.log | head -20
grep -h 'stat::number_of_executed_units' fuzz-*.log |
    awk '{n += $2} END {print "fuzz: executed units:", n}'
[ "$status" -eq 0 ] || { echo "fuzz: failed, see $workdir" >&2; tail -40 fuzz-*.log >&2; }
exit "$status"
