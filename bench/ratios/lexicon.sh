#!/usr/bin/env bash
# Start-up and browsing on the shipped lexicon against the sample dictionary: bench_first_window
# starts the main window on each (no about or information window), takes the time from before the
# process starts to the end of the window's first paint, then moves to the next word a hundred
# times; the two dictionaries take turns, so that drift hits both alike, and the medians are
# compared. Prints one line per ratio; fails when one misses its target.
# Usage: lexicon.sh BUILD_DIR [DICTIONARY]    (the dictionary of bench/run is not used;
#        GLYPHORA_BENCH_RUNS sets the runs, default 11)
set -euo pipefail
build=$(realpath "${1:?usage: lexicon.sh BUILD_DIR [DICTIONARY]}")
bench="$build/bench/bench_first_window"
[[ -x $bench ]] || { echo "lexicon.sh: $bench is missing; build it (GLYPHORA_GUI=ON)" >&2; exit 1; }
runs=${GLYPHORA_BENCH_RUNS:-11}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 0700 "$XDG_RUNTIME_DIR"
# Copies as shipped, so that nothing done with the build's program folder counts.
for name in Words Lexicon; do
    cp "$build/shipped/Dictionaries/$name.gld" "$work/$name.gld"
done

python3 - "$runs" "$bench" "$build/Glyphora" "$work" <<'PY'
import statistics, subprocess, sys, time
runs, bench, program, work = int(sys.argv[1]), *sys.argv[2:]

def start(name):
    """Seconds to the first paint, and seconds per move to the next word."""
    begin = time.clock_gettime_ns(time.CLOCK_MONOTONIC)
    done = subprocess.run([bench, program, f"{work}/{name}.gld"], capture_output=True, text=True,
                          timeout=120)
    lines = done.stdout.split()
    if done.returncode != 0 or len(lines) != 2:
        sys.exit(f"lexicon.sh: bench_first_window on {name}.gld failed: {done.stderr[-500:]}")
    return (int(lines[0]) - begin) / 1e9, int(lines[1]) / 1e9

names = ("Words", "Lexicon")
for name in names:
    start(name)  # the first start fills the caches of the fonts and the disk
times = {name: ([], []) for name in names}
for _ in range(runs):
    for name in names:
        shown, move = start(name)
        times[name][0].append(shown)
        times[name][1].append(move)
print(f"the lexicon (Lexicon.gld) against the sample (Words.gld), median of {runs} runs")
failed = False
for index, label, unit, scale, target in (
        (0, "start-up to the painted main window", "s", 1, 1.5),
        (1, "a move to the next word, drawn", "ms", 1000, 1.5)):
    lexicon = statistics.median(times["Lexicon"][index]) * scale
    sample = statistics.median(times["Words"][index]) * scale
    ratio = lexicon / sample
    ok = ratio <= target
    failed |= not ok
    print(f"{label:<52} {lexicon:8.4f}{unit} / {sample:8.4f}{unit} = {ratio:5.2f}x "
          f"(target <= {target}x) {'ok' if ok else 'MISSED'}")
sys.exit(1 if failed else 0)
PY
