#!/usr/bin/env bash
# Makes the scheduler tests' reference tables with ts-fsrs 4.x, installed from npm into a scratch
# folder that goes again afterwards. Needs node, npm and the network; the build and the tests only
# read the committed tables (tests/data/review/ts-fsrs-*.tsv).
# Usage: make_reference.sh [TS_FSRS_VERSION]      (4.7.1 unless given)
set -euo pipefail
version=${1:-4.7.1}
here=$(cd "$(dirname "$0")" && pwd)
out="$here/../../tests/data/review"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
npm install --prefix "$scratch" --no-audit --no-fund --silent "ts-fsrs@$version" >/dev/null
cp "$here/reference.mjs" "$scratch/"
mkdir -p "$out"
node "$scratch/reference.mjs" "$out/ts-fsrs-scheduler.tsv" "$out/ts-fsrs-memory.tsv"
echo "wrote $out/ts-fsrs-scheduler.tsv and $out/ts-fsrs-memory.tsv (ts-fsrs $version)"
