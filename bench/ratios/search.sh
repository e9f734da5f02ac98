#!/usr/bin/env bash
# Speed of glyphora-cli's sort, find, flip and sort-gardiner, each measured side by side with its
# yardstick in one run on the same dictionary: the commands take turns, so that drift in the
# machine's load hits all alike, and the median of each is compared. Prints one line per ratio;
# fails when a ratio misses its target.
# find is held against `glyphora-cli info`, which scans every word as find does; flip and
# sort-gardiner, which load, rework and save every word, against bench_load_dictionary, which
# loads the words into the table with LoadWords as the program does.
# Usage: search.sh BUILD_DIR DICTIONARY    (GLYPHORA_BENCH_RUNS sets the runs, default 11)
set -euo pipefail
build=${1:?usage: search.sh BUILD_DIR DICTIONARY}
dict=${2:?usage: search.sh BUILD_DIR DICTIONARY}
cli="$build/Glyphora/glyphora-cli"
load="$build/bench/bench_load_dictionary"
[[ -x $load ]] || { echo "search.sh: $load is missing; build it (GLYPHORA_BENCH=ON)" >&2; exit 1; }
runs=${GLYPHORA_BENCH_RUNS:-11}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

run_info() { "$cli" info "$dict"; }
run_load() { "$load" "$dict"; }
# The meaning is the twelfth text between double quotes (no field holds a quote of its own), so
# GNU sort sorts on the whole meaning, commas included; and it saves as the program does: beside,
# fsync, rename, the folder fsynced.
run_gnu_sort() {
    LC_ALL=C sort -s -t'"' -k12,12 "$dict" -o "$work/gnu.new" && sync "$work/gnu.new" &&
        mv "$work/gnu.new" "$work/gnu.gld" && sync "$work"
}
run_meaning() { "$cli" sort "$dict" --key meaning -o "$work/meaning.gld"; }
run_gardiner() { "$cli" sort "$dict" --key gardiner -o "$work/gardiner.gld"; }
run_classic() { "$cli" sort "$dict" --key classic -o "$work/classic.gld"; }
run_find() { "$cli" find "$dict" --field meaning --all water; }
run_flip() { "$cli" flip "$dict" --mode invert -o "$work/flipped.gld"; }
run_sort_gardiner() { "$cli" sort-gardiner "$dict" -o "$work/sort-gardiner.gld"; }
run_shuffle() { "$cli" shuffle "$dict" --seed 1 -o "$work/shuffled.gld"; }
commands=(info load gnu_sort meaning gardiner classic find flip sort_gardiner shuffle)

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
# ratio LABEL MEASURED YARDSTICK TARGET [decides]: `decides` (the default) or `informs`
ratio() {
    local a b line
    a=$(median "$2")
    b=$(median "$3")
    line=$(awk -v a="$a" -v b="$b" -v t="$4" -v label="$1" 'BEGIN {
        r = a / b
        printf "%-60s %8.4fs / %8.4fs = %5.2fx (target <= %sx) %s", label, a, b, r, t,
               (r <= t ? "PASS" : "MISS") }')
    echo "$line"
    [[ ${5:-decides} == informs || $line == *" PASS" ]] || failed=1
}

echo "glyphora-cli search commands on $(basename "$dict"), median of $runs runs"
ratio "sort --key meaning / GNU sort on the meaning, saved alike" meaning gnu_sort 1
ratio "sort --key gardiner / sort --key meaning" gardiner meaning 2
ratio "sort --key classic / sort --key meaning" classic meaning 2
ratio "find --all (meaning) / info (scans every word)" find info 1.3
# flip and sort-gardiner load the words, rework every one and save: held against a load.
ratio "flip --mode invert / load into the table" flip load 3
ratio "sort-gardiner / load into the table" sort_gardiner load 3
# For information: what a command that reads and saves the whole file costs with next to no
# work between, the floor under flip and sort-gardiner.
awk -v a="$(median shuffle)" -v i="$(median info)" -v l="$(median load)" 'BEGIN {
    printf "%-60s %8.4fs = %5.2fx info, %5.2fx load (for information)\n",
           "shuffle (read, shuffle, save)", a, a / i, a / l }'
exit "$failed"
