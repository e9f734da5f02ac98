#!/usr/bin/env bash
# The review with 100001 cards, 94999 of them due. Each line says what both sides do:
# - glyphora-cli review rate (one process: the dictionary file scanned for the row's key, the
#   database opened and checked, the card read by its key, scheduled and saved with its rating in
#   one BEGIN IMMEDIATE transaction, WAL, synchronous NORMAL) against the sqlite3 shell doing the
#   same select, update and insert in one BEGIN IMMEDIATE transaction with the same durability;
# - glyphora-cli review due (the dictionary scanned for every row's key, every card read, the due
#   ones sorted and printed with their row, transliteration, meaning and day) against the sqlite3
#   shell selecting the same cards' transliteration, meaning and due time, sorted, printed;
#   both within 3x;
# - starting a review in the window (Tools > Review to the first question, offscreen) against
#   its 150 ms target, and against the bare read of the same card rows and the sort of the due;
# - choosing the next word and recording a rating against their 5 ms budget;
# - a year of a simulated learner against the desired retention.
# Prints one line per figure; fails when one misses its target.
# Usage: review.sh BUILD_DIR [DICTIONARY]    (the dictionary is not used: the words are made here)
set -euo pipefail
build=$(realpath "${1:?usage: review.sh BUILD_DIR}")
speed="$build/bench/bench_review_speed"
start="$build/bench/bench_review_start"
fixture="$build/bench/bench_review_fixture"
simulation="$build/bench/bench_review_simulation"
cli="$build/Glyphora/glyphora-cli"
for tool in "$speed" "$start" "$fixture" "$simulation" "$cli"; do
    [[ -x $tool ]] || { echo "review.sh: $tool is missing; build it (GLYPHORA_BENCH=ON)" >&2; exit 1; }
done
command -v sqlite3 >/dev/null || { echo "review.sh: the sqlite3 shell is missing" >&2; exit 1; }
runs=${GLYPHORA_BENCH_RUNS:-11}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 0700 "$XDG_RUNTIME_DIR"
export TZ=UTC

status=0
"$fixture" "$work/Words.gld" "$work/reviews.sqlite3"
python3 - "$cli" "$work" "$runs" <<'PY' || status=1
import statistics, subprocess, sys, time
cli, work, runs = sys.argv[1], sys.argv[2], int(sys.argv[3])
db, words = f"{work}/reviews.sqlite3", f"{work}/Words.gld"
# Row 50000: "A1 G35", "t50000", "meaning of word 50000", due at the benchmarks' moment.
where = ("dictionary = 1 AND gardiner = CAST('A1 G35' AS BLOB) AND "
         "transliteration = CAST('t50000' AS BLOB) AND "
         "meaning = CAST('meaning of word 50000' AS BLOB) AND direction = 0")
shell_rate = ("PRAGMA synchronous = NORMAL; BEGIN IMMEDIATE; "
              "SELECT id, state, stability, difficulty, due, last_review, scheduled_days, reps, "
              f"lapses, introduced, buried_day, suspended FROM cards WHERE {where}; "
              "UPDATE cards SET state = 2, stability = 40.5, difficulty = 5.1, due = 1784000000, "
              "last_review = 1781003600, scheduled_days = 33, reps = reps + 1 "
              f"WHERE {where} RETURNING id; "
              "INSERT INTO reviews (card, dictionary, at, rating, state_before, elapsed_days, "
              "scheduled_days, answer_ms) SELECT id, 1, 1781003600, 3, 2, 4, 33, NULL "
              f"FROM cards WHERE {where}; COMMIT;")
# The end of the review day of 2026-06-09 in UTC with the rollover at 4.
shell_due = ("SELECT transliteration, meaning, due FROM cards WHERE dictionary = 1 AND "
             "direction = 0 AND state != 0 AND suspended = 0 AND due < 1781064000 ORDER BY due")
pairs = [
    ("rate a word / sqlite3 shell: same select, update, insert",
     [cli, "review", "rate", words, "50000", "good", "--db", db, "--at", "2026-06-09T11:13:20"],
     ["sqlite3", db, shell_rate]),
    ("list the words due / sqlite3 shell: same select, sorted",
     [cli, "review", "due", words, "--db", db, "--on", "2026-06-09"],
     ["sqlite3", db, shell_due]),
]
failed = False
print(f"review commands with 100001 cards, 94999 due, median of {runs} runs, taking turns")
for label, ours, theirs in pairs:
    times = [[], []]
    for _ in range(runs):
        for i, command in enumerate((ours, theirs)):
            begin = time.perf_counter()
            subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                           check=True)
            times[i].append(time.perf_counter() - begin)
    a, b = statistics.median(times[0]), statistics.median(times[1])
    ok = a / b <= 3
    failed |= not ok
    print(f"{label:<60} {a * 1000:8.1f}ms / {b * 1000:8.1f}ms = {a / b:5.2f}x "
          f"(target <= 3x) {'PASS' if ok else 'MISS'}")
sys.exit(1 if failed else 0)
PY

"$start" "$build/Glyphora" "$runs" 2>/dev/null || status=1

"$speed" --benchmark_repetitions="$runs" --benchmark_report_aggregates_only=true \
    --benchmark_format=json "$work" >"$work/speed.json" 2>/dev/null
python3 - "$work/speed.json" "$runs" <<'PY' || status=1
import json, sys
runs = sys.argv[2]
medians = {b["run_name"]: b["real_time"] for b in json.load(open(sys.argv[1]))["benchmarks"]
           if b.get("aggregate_name") == "median"}
failed = False
print(f"review steps with 100001 cards in the review database, median of {runs} runs")
for name, label in (("BM_ChooseNextWord", "choose the next word"),
                    ("BM_RecordRating", "rate a word (read, schedule, save: one transaction)")):
    ms = medians[name]
    ratio = ms / 5.0
    ok = ratio <= 1
    failed |= not ok
    print(f"{label + ' / 5 ms budget':<60} {ms:8.4f}ms / 5.0000ms = {ratio:7.4f}x "
          f"(target <= 1x) {'PASS' if ok else 'MISS'}")
read, session, bare = (medians[n] for n in ("BM_ReadDeck", "BM_StartSession", "BM_BareCardRead"))
print(f"{'(for information) deck read + queue / bare read + sort':<60} {read:8.1f}ms + "
      f"{session:.1f}ms / {bare:.1f}ms = {(read + session) / bare:.2f}x")
sys.exit(1 if failed else 0)
PY
"$simulation" || status=1
exit "$status"
