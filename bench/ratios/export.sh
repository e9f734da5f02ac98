#!/usr/bin/env bash
# Speed of glyphora-cli export against dump on the same dictionary, measured side by side in one
# run: the commands take turns, so that drift in the machine's load hits all alike, and the
# medians are compared. Both sides read the whole dictionary and write every word as a line of
# text into a file that replaces its target durably: export (tsv, anki, mdc) writes a temporary
# file beside the target, fsyncs it, renames it over the target and fsyncs the folder, as every
# file of the program; the yardstick is dump into a temporary file, then sync of that file, mv over
# the target and sync of the folder.
# Prints one line per ratio; fails when a ratio misses its target.
# Usage: export.sh BUILD_DIR DICTIONARY    (GLYPHORA_BENCH_RUNS sets the runs, default 11)
set -euo pipefail
build=${1:?usage: export.sh BUILD_DIR DICTIONARY}
dict=${2:?usage: export.sh BUILD_DIR DICTIONARY}
cli="$build/Glyphora/glyphora-cli"
runs=${GLYPHORA_BENCH_RUNS:-11}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

run_dump() {
    "$cli" dump "$dict" >"$work/dump.part" && sync "$work/dump.part" &&
        mv "$work/dump.part" "$work/dump.txt" && sync "$work"
}
run_dump_null() { "$cli" dump "$dict" >/dev/null; }
run_tsv() { "$cli" export "$dict" --format tsv -o "$work/words.tsv" 2>/dev/null; }
run_anki() { "$cli" export "$dict" --format anki -o "$work/words.txt" 2>/dev/null; }
run_mdc() { "$cli" export "$dict" --format mdc -o "$work/words.mdc"; }
# shellcheck source=timing.bash
source "$(dirname "$0")/timing.bash"
measure "$runs" dump dump_null tsv anki mdc

echo "glyphora-cli export on $(basename "$dict") ($(wc -l <"$dict") lines), median of $runs runs"
echo "yardstick: dump FILE > OUT.part; sync OUT.part; mv OUT.part OUT; sync FOLDER"
echo "(both read every word and write each as a line into a file that replaces OUT durably)"
ratio "export --format tsv / dump, durably" tsv dump 3
ratio "export --format anki / dump, durably" anki dump 3
ratio "export --format mdc / dump, durably" mdc dump 3
echo "for information, against dump > /dev/null (no file written, nothing made durable):"
ratio "export --format tsv / dump > /dev/null" tsv dump_null 3 informs
exit "$failed"
