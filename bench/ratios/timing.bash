# Timing shared by the ratio scripts (sourced, not run): commands measured side by side in one
# run, taking turns so that drift in the machine's load hits all alike, and their medians held
# against each other.
#   measure RUNS NAME...   runs the shell function run_NAME of each NAME, RUNS rounds
#   median NAME            the median wall time of NAME in seconds
#   ratio LABEL MEASURED YARDSTICK TARGET [decides|informs]
#                          prints the line; a missed target that decides sets `failed` to 1
declare -A times
failed=0

measure() {
    local runs=$1 k name start end
    shift
    for ((k = 0; k < runs; k++)); do
        for name in "$@"; do
            start=$(date +%s%N)
            "run_$name" >/dev/null
            end=$(date +%s%N)
            times[$name]+="$((end - start)) "
        done
    done
}

median() {
    tr ' ' '\n' <<<"${times[$1]}" | grep . | sort -n |
        awk '{ t[NR] = $1 } END { m = (NR % 2) ? t[(NR + 1) / 2] : (t[NR / 2] + t[NR / 2 + 1]) / 2;
                                  printf "%.4f", m / 1e9 }'
}

ratio() {
    local line
    line=$(awk -v a="$(median "$2")" -v b="$(median "$3")" -v t="$4" -v label="$1" 'BEGIN {
        r = a / b
        printf "%-58s %8.4fs / %8.4fs = %5.2fx (target <= %sx) %s", label, a, b, r, t,
               (r <= t ? "PASS" : "MISS") }')
    echo "$line"
    [[ ${5:-decides} == informs || $line == *" PASS" ]] || failed=1
}
