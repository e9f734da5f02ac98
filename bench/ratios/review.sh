#!/usr/bin/env bash
# The review's speed with 100001 cards, each step against its 5 ms budget (choosing the next
# word, recording a rating in its own transaction), and a year of a simulated learner against the
# desired retention. Prints one line per figure; fails when one misses its target.
# Usage: review.sh BUILD_DIR [DICTIONARY]    (the dictionary is not used: the cards are made here)
set -euo pipefail
build=${1:?usage: review.sh BUILD_DIR}
speed="$build/bench/bench_review_speed"
simulation="$build/bench/bench_review_simulation"
for tool in "$speed" "$simulation"; do
    [[ -x $tool ]] || { echo "review.sh: $tool is missing; build it (GLYPHORA_BENCH=ON)" >&2; exit 1; }
done
runs=${GLYPHORA_BENCH_RUNS:-11}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$speed" --benchmark_repetitions="$runs" --benchmark_report_aggregates_only=true \
    --benchmark_format=json "$work" >"$work/speed.json"
status=0
python3 - "$work/speed.json" "$runs" <<'PY' || status=1
import json, sys
runs = sys.argv[2]
medians = {b["run_name"]: b["real_time"] for b in json.load(open(sys.argv[1]))["benchmarks"]
           if b.get("aggregate_name") == "median"}
failed = False
print(f"review with 100001 cards in the review database, median of {runs} runs")
for name, label in (("BM_ChooseNextWord", "choose the next word"),
                    ("BM_RecordRating", "record a rating (one transaction, WAL)")):
    ms = medians[name]
    ratio = ms / 5.0
    ok = ratio <= 1
    failed |= not ok
    print(f"{label + ' / 5 ms budget':<52} {ms:9.4f}ms / 5.0000ms = {ratio:7.4f}x "
          f"(target <= 1x) {'PASS' if ok else 'MISS'}")
start = medians["BM_ReadDeck"] + medians["BM_StartSession"]
print(f"{'(for information) start a review: read + queue':<52} {medians['BM_ReadDeck']:9.1f}ms + "
      f"{medians['BM_StartSession']:.1f}ms = {start:.1f}ms")
sys.exit(1 if failed else 0)
PY
"$simulation" || status=1
exit "$status"
