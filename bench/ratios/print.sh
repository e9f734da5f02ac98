#!/usr/bin/env bash
# Speed and memory of glyphora-cli print into a PDF file: the pages a second on 10000 words
# (synth, seed 1) against 40 pages a second, the median of the runs; and the peak memory on 2000,
# 10000 and the 100001 words of DICTIONARY against 200 MiB, which it must stay under whatever the
# number of words: the pictures a print draws are held within a fixed budget, the pages go to the
# file as they are made. Prints one line per figure; fails when one misses its target.
# Usage: print.sh BUILD_DIR DICTIONARY    (GLYPHORA_BENCH_RUNS sets the runs, default 11; the
# print of 10000 words takes a few seconds a run)
set -euo pipefail
build=$(realpath "${1:?usage: print.sh BUILD_DIR DICTIONARY}")
dict=${2:?usage: print.sh BUILD_DIR DICTIONARY}
cli="$build/Glyphora/glyphora-cli"
runs=${GLYPHORA_BENCH_RUNS:-11}
runs=$(((runs + 1) / 2)) # each run prints 10000 words
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 0700 "$XDG_RUNTIME_DIR"

for words in 2000 10000; do
    "$cli" synth --words "$words" --seed 1 -o "$work/$words.gld" >/dev/null
done

# The pages of one print, from what the command says ("printed N words on P pages to OUT").
pages_of() { sed -n 's/^printed .* on \([0-9]*\) pages\? to .*/\1/p' <<<"$1"; }

times=()
pages=0
for ((k = 0; k < runs; k++)); do
    start=$(date +%s%N)
    out=$("$cli" print "$work/10000.gld" -o "$work/cards.pdf")
    end=$(date +%s%N)
    times+=("$((end - start))")
    pages=$(pages_of "$out")
done
failed=0
python3 - "$pages" "$runs" "${times[@]}" <<'PY' || failed=1
import statistics, sys
pages, runs, times = int(sys.argv[1]), sys.argv[2], [int(t) / 1e9 for t in sys.argv[3:]]
seconds = statistics.median(times)
rate = pages / seconds
ok = rate >= 40
print(f"print 10000 words: {pages} pages in {seconds:.2f} s, median of {runs} runs")
print(f"{'pages a second / 40 pages a second':<52} {rate:8.1f} / 40 = {rate / 40:5.2f}x "
      f"(target >= 1x) {'PASS' if ok else 'MISS'}")
sys.exit(0 if ok else 1)
PY

peaks=()
for file in "$work/2000.gld" "$work/10000.gld" "$dict"; do
    peak=$(/usr/bin/time -f "%M" "$cli" print "$file" -o "$work/peak.pdf" 2>&1 >/dev/null | tail -n 1)
    peaks+=("$(wc -l <"$file"):$peak")
done
python3 - "${peaks[@]}" <<'PY' || failed=1
import sys
limit = 200 * 1024
ok = True
for entry in sys.argv[1:]:
    lines, peak = (int(x) for x in entry.split(":"))
    fits = peak <= limit
    ok &= fits
    print(f"memory: peak of print, {lines:6d} lines / 200 MiB {peak / 1024:8.1f} / 200 = "
          f"{peak / limit:5.2f}x (target <= 1x) {'PASS' if fits else 'MISS'}")
sys.exit(0 if ok else 1)
PY
exit "$failed"
