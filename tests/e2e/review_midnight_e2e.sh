#!/usr/bin/env bash
# End to end, a review across midnight as a learner does one late in the evening: the real
# glyphora under Xvfb (xcb) on a copy of the sample dictionary, its clock set to 23:59:45 by the
# test-only GLYPHORA_TEST_CLOCK. The first word is missed (1) before midnight; a rating is taken
# back with Ctrl+Z and given again; the other new words are rated after midnight; the missed word
# comes back before the review ends. glyphora-cli then finds all eleven ratings on the evening's
# review day (it begins at 4 am) and none on the next.
#
# Usage: review_midnight_e2e.sh PROGRAM_FOLDER GLYPHORA_CLI ARTIFACTS_FOLDER
# Exit status: 0 passed, 1 failed, 77 skipped (no program binary or no sample dictionary).
set -u
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=x11.sh
source "$here/x11.sh"
e2e_session_arguments "$@"

e2e_need_program "$program"
e2e_begin review-midnight
e2e_require_layout kDesignHeight kStatusBarHeight kFieldLeft kMeaningTop kFieldWidthLess kBoxHeight
e2e_prepare "$program"
app=$PROGRAM_COPY dictionary=$DICTIONARY
database="$app/System/reviews.sqlite3"
export TZ=UTC

e2e_start_x
launched=$(date +%s)
GLYPHORA_TEST_CLOCK=2026-03-02T23:59:45 e2e_launch "$app/glyphora" "$dictionary"
e2e_wait_window '^Glyphora Ver: '
main=$WID
e2e_focus "$main"
e2e_window_size "$main"
bar=$((WIN_H - $(px "$(e2e_layout kDesignHeight)") - $(px "$(e2e_layout kStatusBarHeight)")))
meaning=("$(px "$(e2e_layout kFieldLeft)")" $((bar + $(px "$(e2e_layout kMeaningTop)")))
    "$(px $((WIN_W * 15 - $(e2e_layout kFieldWidthLess))))" "$(px "$(e2e_layout kBoxHeight)")")
meaning_hidden() {
    e2e_grab "$main" &&
        awk -v d="$(e2e_region_deviation "$GRAB" "${meaning[@]}")" 'BEGIN { exit !(d < 0.002) }'
}
meaning_shown() { ! meaning_hidden; }
settled() {
    e2e_grab "$main" && cp "$GRAB" "$E2E_WORK/settled.png" && sleep 0.3 &&
        e2e_differs "$E2E_WORK/settled.png" "$main" 0 0 "$WIN_W" "$WIN_H" && return 1
    return 0
}
# Shows the answer of the question on the screen, rates it, and waits for the next question.
rate() {
    e2e_keys space
    e2e_until meaning_shown || e2e_fail "Space did not show the meaning ($2)"
    e2e_keys "$1"
    e2e_until meaning_hidden || e2e_fail "after $1 no new question came ($2)"
}

e2e_keys ctrl+shift+r
e2e_until meaning_hidden || e2e_fail "Ctrl+Shift+R showed no question"
e2e_shot before-midnight "$main"
rate 1 "the first word, missed at 23:59"
rate 3 "the second word"
# Ctrl+Z: the second word is asked again; its rating is gone.
e2e_keys ctrl+z
sleep 0.5
e2e_until meaning_hidden || e2e_fail "Ctrl+Z did not ask the word again"
e2e_shot rating-taken-back "$main"
rate 3 "the second word again"
# The program's clock passes midnight: it started at 23:59:45.
while [ $(($(date +%s) - launched)) -lt 17 ]; do sleep 0.5; done
for word in 3 4 5 6 7 8 9 10; do
    rate 3 "word $word, after midnight"
done
# The word missed before midnight comes back before the review ends.
e2e_shot missed-word-after-midnight "$main"
e2e_keys space
e2e_until meaning_shown || e2e_fail "the missed word's answer did not show"
e2e_keys 3
e2e_until settled || e2e_fail "the window did not settle after the last rating"
e2e_shot review-done "$main"
e2e_keys Escape
e2e_until meaning_shown || e2e_fail "Escape did not end the review"
e2e_keys ctrl+F4
e2e_wait_exit || e2e_fail "glyphora ended with status $?"

stats() {
    "$GLYPHORA_CLI" review stats "$dictionary" --db "$database" --on "$1" >"$E2E_ARTIFACTS/stats-$1.txt" ||
        e2e_fail "glyphora-cli review stats --on $1 failed"
    cat "$E2E_ARTIFACTS/stats-$1.txt" >&2
}
stats 2026-03-02
grep -qx "reviews today: 11" "$E2E_ARTIFACTS/stats-2026-03-02.txt" ||
    e2e_fail "the evening's review day does not hold the eleven ratings"
grep -qx "learning words: 10" "$E2E_ARTIFACTS/stats-2026-03-02.txt" ||
    e2e_fail "ten words should be begun"
stats 2026-03-03
grep -qx "reviews today: 0" "$E2E_ARTIFACTS/stats-2026-03-03.txt" ||
    e2e_fail "ratings after midnight were counted for the next day"
missed=$(sqlite3 "$database" "SELECT count(*) FROM reviews WHERE rating = 1")
[ "$missed" = 1 ] || e2e_fail "the missed word was rated Again $missed times"
e2e_log "passed; screenshots in $E2E_ARTIFACTS"
