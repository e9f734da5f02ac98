#!/usr/bin/env bash
# Speed of search, sort, flip and Sort Gardiner in glyphora-cli, each measured side by side with
# its yardstick in one run on the same dictionary. Prints one line per ratio and fails when a
# ratio is above its target.
# Usage: search.sh BUILD_DIR DICTIONARY
set -euo pipefail
build=${1:?usage: search.sh BUILD_DIR DICTIONARY}
dict=${2:?usage: search.sh BUILD_DIR DICTIONARY}
cli="$build/Glyphora/glyphora-cli"
runs=${GLYPHORA_BENCH_RUNS:-5}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Best wall time in seconds of $runs runs of a command, its output thrown away.
best() {
    local best_ns="" start end took
    for ((k = 0; k < runs; k++)); do
        start=$(date +%s%N)
        "$@" >/dev/null
        end=$(date +%s%N)
        took=$((end - start))
        if [ -z "$best_ns" ] || [ "$took" -lt "$best_ns" ]; then best_ns=$took; fi
    done
    awk -v ns="$best_ns" 'BEGIN { printf "%.4f", ns / 1e9 }'
}

failed=0
# ratio NAME MEASURED YARDSTICK TARGET
ratio() {
    local verdict
    verdict=$(awk -v a="$2" -v b="$3" -v t="$4" 'BEGIN { r = a / b; printf "%.2f %s", r, (r <= t ? "ok" : "ABOVE") }')
    printf '%-44s %8ss / %8ss = %sx (target <= %sx)\n' "$1" "$2" "$3" "${verdict% *}" "$4"
    printf '%s\n' "${verdict#* }" | grep -q ok || failed=1
}

gnu_sort() { LC_ALL=C sort -t, -k6,6 "$dict" >"$work/gnu.txt"; }
cli_sort() { "$cli" sort "$dict" --key "$1" -o "$work/sorted-$1.gld"; }

t_info=$(best "$cli" info "$dict")
t_gnu=$(best gnu_sort)
t_meaning=$(best cli_sort meaning)
t_gardiner=$(best cli_sort gardiner)
t_classic=$(best cli_sort classic)
t_find=$(best "$cli" find "$dict" --field meaning --all "water")
t_flip=$(best "$cli" flip "$dict" --mode invert -o "$work/flipped.gld")
t_sortg=$(best "$cli" sort-gardiner "$dict" -o "$work/sortg.gld")

echo "search, sort, flip, Sort Gardiner on $(basename "$dict") (best of $runs runs)"
ratio "sort --key meaning vs LC_ALL=C sort -t, -k6,6" "$t_meaning" "$t_gnu" 1
ratio "sort --key gardiner vs --key meaning" "$t_gardiner" "$t_meaning" 2
ratio "sort --key classic vs --key meaning" "$t_classic" "$t_meaning" 2
ratio "find --all (meaning) vs info" "$t_find" "$t_info" 1.3
ratio "flip --mode invert vs info" "$t_flip" "$t_info" 3
ratio "sort-gardiner vs info" "$t_sortg" "$t_info" 3
exit "$failed"
