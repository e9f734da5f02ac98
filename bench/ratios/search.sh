#!/usr/bin/env bash
# Speed of glyphora-cli's sort, find, flip and sort-gardiner, each measured side by side with its
# yardstick in one run on the same dictionary: the commands take turns, so that drift in the
# machine's load hits all alike, and the median of each is compared. Prints one line per ratio;
# fails when a ratio misses its target.
# Usage: search.sh BUILD_DIR DICTIONARY    (GLYPHORA_BENCH_RUNS sets the runs, default 11)
set -euo pipefail
build=${1:?usage: search.sh BUILD_DIR DICTIONARY}
dict=${2:?usage: search.sh BUILD_DIR DICTIONARY}
cli="$build/Glyphora/glyphora-cli"
runs=${GLYPHORA_BENCH_RUNS:-11}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

run_info() { "$cli" info "$dict"; }
run_gnu_sort() { LC_ALL=C sort -t, -k6,6 "$dict" >"$work/gnu.txt"; }
run_meaning() { "$cli" sort "$dict" --key meaning -o "$work/meaning.gld"; }
run_gardiner() { "$cli" sort "$dict" --key gardiner -o "$work/gardiner.gld"; }
run_classic() { "$cli" sort "$dict" --key classic -o "$work/classic.gld"; }
run_find() { "$cli" find "$dict" --field meaning --all water; }
run_flip() { "$cli" flip "$dict" --mode invert -o "$work/flipped.gld"; }
run_sort_gardiner() { "$cli" sort-gardiner "$dict" -o "$work/sort-gardiner.gld"; }
commands=(info gnu_sort meaning gardiner classic find flip sort_gardiner)

declare -A times
for ((k = 0; k < runs; k++)); do
    for name in "${commands[@]}"; do
        start=$(date +%s%N)
        "run_$name" >/dev/null
        end=$(date +%s%N)
        times[$name]+="$((end - start)) "
    done
done

# Median wall time in seconds.
median() {
    tr ' ' '\n' <<<"${times[$1]}" | grep . | sort -n |
        awk '{ t[NR] = $1 } END { m = (NR % 2) ? t[(NR + 1) / 2] : (t[NR / 2] + t[NR / 2 + 1]) / 2;
                                  printf "%.4f", m / 1e9 }'
}

failed=0
# ratio LABEL MEASURED YARDSTICK TARGET
ratio() {
    local a b line
    a=$(median "$2")
    b=$(median "$3")
    line=$(awk -v a="$a" -v b="$b" -v t="$4" -v label="$1" 'BEGIN {
        r = a / b
        printf "%-46s %8.4fs / %8.4fs = %5.2fx (target <= %sx) %s", label, a, b, r, t,
               (r <= t ? "ok" : "MISSED") }')
    echo "$line"
    [[ $line == *" ok" ]] || failed=1
}

echo "glyphora-cli search commands on $(basename "$dict"), median of $runs runs"
ratio "sort --key meaning / LC_ALL=C sort -t, -k6,6" meaning gnu_sort 1
ratio "sort --key gardiner / sort --key meaning" gardiner meaning 2
ratio "sort --key classic / sort --key meaning" classic meaning 2
ratio "find --all (meaning) / info" find info 1.3
ratio "flip --mode invert / info" flip info 3
ratio "sort-gardiner / info" sort_gardiner info 3
exit "$failed"
