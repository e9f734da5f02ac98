#!/usr/bin/env bash
# Start-up to a visible main window, the program against a minimal Qt 6 main window of the same
# kind (bench_minimal_window: menu bar, four line edits, status bar), both started the same way:
# the same private X server, the same environment, and the same probe preloaded
# (libglyphora_startup_probe.so), which takes the time at the main window's first expose and
# ends the process there. Each run's time goes from the fork to that moment. The program starts
# on a copy of the program folder with the shipped settings (the about and dictionary
# information windows turned off), once on the sample dictionary and once on the benchmark's
# dictionary given on its command line; the runs take turns, so that drift hits both alike.
# Prints one line per ratio; fails when one misses its target.
# Usage: startup.sh BUILD_DIR DICTIONARY    (GLYPHORA_BENCH_RUNS sets the runs, default 11)
set -euo pipefail
build=$(realpath "${1:?usage: startup.sh BUILD_DIR DICTIONARY}")
dict=$(realpath "${2:?usage: startup.sh BUILD_DIR DICTIONARY}")
probe="$build/bench/libglyphora_startup_probe.so"
minimal="$build/bench/bench_minimal_window"
for tool in "$probe" "$minimal" "$build/Glyphora/glyphora"; do
    [[ -e $tool ]] || { echo "startup.sh: $tool is missing; build it (GLYPHORA_GUI=ON)" >&2; exit 1; }
done
command -v Xvfb >/dev/null || { echo "startup.sh: Xvfb is missing (Debian package xvfb)" >&2; exit 1; }
runs=${GLYPHORA_BENCH_RUNS:-11}
work=$(mktemp -d)
xvfb=""
trap '[[ -n $xvfb ]] && kill "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT

# The program folder as installed: hard links to the build's files, the settings and the sample
# dictionary as shipped, so that nothing a developer did with the build's folder counts.
program="$work/Glyphora"
cp -al "$build/Glyphora" "$program"
for file in System/Settings.gls Dictionaries/Words.gld; do
    rm -f "$program/$file"
    cp "$build/shipped/$file" "$program/$file"
done
sed -i -e 's/^Show About = .*/Show About = False/' \
    -e 's/^Show Dictionary Info = .*/Show Dictionary Info = False/' "$program/System/Settings.gls"
cp "$dict" "$work/words.gld"

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
exec 3>&-
for _ in $(seq 100); do
    [[ -s $work/display ]] && break
    sleep 0.05
done
[[ -s $work/display ]] || { echo "startup.sh: Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }
export DISPLAY=":$(cat "$work/display")"
export QT_QPA_PLATFORM=xcb
export XDG_RUNTIME_DIR="$work/runtime" HOME="$work/home"
mkdir -m 0700 "$XDG_RUNTIME_DIR" "$HOME"

python3 - "$runs" "$probe" "$minimal" "$program/glyphora" "$work/words.gld" "$work/probe" <<'PY'
import os, statistics, subprocess, sys, time
runs, probe, minimal, program, words, mark = sys.argv[1], *sys.argv[2:]
runs = int(runs)
environment = dict(os.environ, LD_PRELOAD=probe, GLYPHORA_STARTUP_PROBE=mark)

def start(command):
    """Seconds from the fork to the probe's mark at the first expose of the main window."""
    if os.path.exists(mark):
        os.remove(mark)
    begin = time.clock_gettime_ns(time.CLOCK_MONOTONIC)
    done = subprocess.run(command, env=environment, stdout=subprocess.DEVNULL,
                          stderr=subprocess.PIPE, timeout=120)
    if done.returncode != 0 or not os.path.exists(mark):
        sys.exit(f"startup.sh: {command[0]} ended with {done.returncode} before its window "
                 f"showed: {done.stderr.decode(errors='replace')[-500:]}")
    return (int(open(mark).read()) - begin) / 1e9

cases = {"minimal": [minimal], "sample": [program], "words": [program, words]}
for command in cases.values():
    start(command)  # the first start fills the caches of the fonts and the disk
times = {name: [] for name in cases}
for _ in range(runs):
    for name, command in cases.items():
        times[name].append(start(command))
median = {name: statistics.median(t) for name, t in times.items()}
print(f"start-up to a visible main window under Xvfb, median of {runs} runs")
failed = False
for name, label, target in (("sample", "glyphora on the sample / minimal Qt window", 1.2),
                            ("words", "glyphora on 100001 words / minimal Qt window", 1.5)):
    ratio = median[name] / median["minimal"]
    ok = ratio <= target
    failed |= not ok
    print(f"{label:<52} {median[name]:8.4f}s / {median['minimal']:8.4f}s = {ratio:5.2f}x "
          f"(target <= {target}x) {'PASS' if ok else 'MISS'}")
sys.exit(1 if failed else 0)
PY
