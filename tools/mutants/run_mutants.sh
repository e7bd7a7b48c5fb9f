#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Mutation testing by hand: applies each mutant of a list to a source tree, one at a time,
# rebuilds it and runs the unit, widget and end-to-end tests; a mutant that no test notices
# is a missing test. The tree is put back after each mutant.
#   run_mutants.sh SOURCE_TREE BUILD_DIR [LIST] [CTEST_ARGS...]
# BUILD_DIR must be a configured build of SOURCE_TREE. Prints one line a mutant:
# killed, hung (ended only by the time limit), survived, or n/a (text not in the tree).
set -euo pipefail
tree=$(cd "$1" && pwd)
build=$2
list=${3:-$(dirname "$0")/mutants.txt}
shift $(( $# < 3 ? $# : 3 ))
limit=${QUORVEL_MUTANT_SECONDS:-240}
declare -A count=([killed]=0 [hung]=0 [survived]=0 [n/a]=0)

# Replaces the first TEXT in FILE by REPLACEMENT (\n in either standing for a line break);
# fails when FILE holds no TEXT:  apply FILE TEXT REPLACEMENT
apply() {
    local source text=${2//\\n/$'\n'} replacement=${3//\\n/$'\n'}
    IFS= read -rd '' source <"$1" || true
    [[ $source == *"$text"* ]] || return 1
    printf '%s' "${source/"$text"/"$replacement"}" >"$1"
}

n=0
while IFS='|' read -r file text replacement; do
    [[ -z "$file" || "$file" == \#* ]] && continue
    n=$((n + 1))
    path="$tree/$file"
    cp "$path" "$path.orig"
    if ! apply "$path" "$text" "$replacement"; then
        verdict=n/a
    elif ! cmake --build "$build" --parallel "$(nproc)" >/dev/null 2>&1; then
        verdict=killed # it does not even build
    else
        status=0
        timeout "$limit" ctest --test-dir "$build" --parallel "$(nproc)" --stop-on-failure "$@" \
            >"$build/mutant-$n.log" 2>&1 || status=$?
        case $status in 0) verdict=survived ;; 124) verdict=hung ;; *) verdict=killed ;; esac
    fi
    # Touched, or make would take the objects built from the mutant for the file's own.
    mv "$path.orig" "$path"
    touch "$path"
    count[$verdict]=$((count[$verdict] + 1))
    printf '%-8s %s %s: %s\n' "$verdict" "$n" "$file" "$text"
done <"$list"
cmake --build "$build" --parallel "$(nproc)" >/dev/null 2>&1 || true
echo "mutants: ${count[killed]} killed, ${count[hung]} hung, ${count[survived]} survived, ${count[n/a]} not applicable"
