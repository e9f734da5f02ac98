#!/usr/bin/env bash
# glyphora --help, --version and a wrong option answer on the terminal, without a display to
# open and without a window: the terminal a user typed them into is where they look.
# Usage: command_line_test.sh GLYPHORA_BINARY
set -uo pipefail
program=$1
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# No display of any kind: a program that opened a window would stop here.
run() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" "$@"; }

out=$(run --help 2>&1); rc=$?
[ "$rc" -eq 0 ] || fail "--help ended with $rc: $out"
grep -q "Usage: .*glyphora \[options\] \[dictionary\]" <<<"$out" || fail "--help: $out"
grep -q -- "--version" <<<"$out" || fail "--help names no --version: $out"

out=$(run -h 2>&1); rc=$?
[ "$rc" -eq 0 ] && grep -q "Usage:" <<<"$out" || fail "-h: $rc $out"

out=$(run --version 2>&1); rc=$?
[ "$rc" -eq 0 ] || fail "--version ended with $rc: $out"
grep -qx "Glyphora [0-9]*\.[0-9]*\.[0-9]*" <<<"$out" || fail "--version: $out"

# A dictionary path after "--" is no option, however it looks: that run needs a display, so
# only the refusal of an unknown option is checked here.
out=$(run --no-such-option 2>&1); rc=$?
[ "$rc" -eq 1 ] || fail "an unknown option ended with $rc"
grep -q "Unknown option 'no-such-option'" <<<"$out" || fail "unknown option: $out"

[ "$failures" -eq 0 ] && echo "command line: all answered on the terminal"
exit $((failures > 0))
