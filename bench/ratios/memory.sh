#!/usr/bin/env bash
# Peak memory of the program against the size of the dictionary it opens: for each file below,
# bench_program_memory starts the main window on it, draws it, moves through every field box,
# copies and saves the word, and reports its peak resident size, which must stay under
# 10 x the file's size + 80 MiB. Prints one line per file; fails when one misses the target.
# Usage: memory.sh BUILD_DIR DICTIONARY
set -euo pipefail
build=$(realpath "${1:?usage: memory.sh BUILD_DIR DICTIONARY}")
dict=${2:?usage: memory.sh BUILD_DIR DICTIONARY}
bench="$build/bench/bench_program_memory"
[[ -x $bench ]] || { echo "memory.sh: $bench is missing; build it (GLYPHORA_GUI=ON)" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 0700 "$XDG_RUNTIME_DIR"

# name|python expression of the file's bytes (b10 is ten megabytes of text)
cases=(
    "one 10 MB meaning|rec(meaning=b10)"
    "one 10 MB enriched notation|rec(enriched=b10)"
    "one 10 MB header text|hdr(b10) + rec()"
    "six 10 MB fields of one word|rec(b10, b10, b10, b10, b10, b10)"
    "one 40 MB meaning|rec(meaning=b10 * 4)"
)
make_case() {
    python3 - "$1" "$2" <<'PY'
import sys
b10 = b"abcdefghij" * 1_000_000
def q(t): return b'"' + t + b'"'
def rec(library=b"B", enriched=b"G17(0,0) ", gardiner=b"G17", translit=b"m", meaning=b"owl",
        comment=b""):
    return b",".join(q(f) for f in (b"L", library, enriched, gardiner, translit, meaning,
                                    comment)) + b"\r\n"
def hdr(text): return b",".join(q(f) for f in (text, b"", b"", b"", b"", b"", b"")) + b"\r\n"
open(sys.argv[1], "wb").write(eval(sys.argv[2]))
PY
}

failed=0
measure() {
    local name=$1 file=$2 size peak limit
    size=$(stat -c %s "$file")
    peak=$("$bench" "$build/Glyphora" "$file" 2>/dev/null | sed -n "s/^peak KiB: //p") || true
    [[ -n $peak ]] || { echo "memory.sh: $name: bench_program_memory failed" >&2; failed=1; return; }
    python3 - "$name" "$size" "$peak" <<'PY' || failed=1
import sys
name, size, peak = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]) * 1024
limit = 10 * size + 80 * 2**20
ok = peak <= limit
print(f"memory: {name:<34} {size / 2**20:6.1f} MiB file, peak {peak / 2**20:6.1f} MiB / "
      f"limit {limit / 2**20:6.1f} MiB = {peak / limit:4.2f} (target <= 1) "
      f"{'ok' if ok else 'MISSED'}")
sys.exit(0 if ok else 1)
PY
}

for entry in "${cases[@]}"; do
    name=${entry%%|*}
    make_case "$work/case.gld" "${entry#*|}"
    measure "$name" "$work/case.gld"
done
cp "$dict" "$work/words.gld"
measure "the benchmark dictionary" "$work/words.gld"
exit $failed
