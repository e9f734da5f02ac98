#!/usr/bin/env bash
# End to end, a review as a learner does it: the real glyphora under Xvfb (xcb) on a copy of the
# sample dictionary, driven with xdotool. Ctrl+Shift+R starts the review with the meaning
# hidden; Space shows it; 1 sends the first word back to the end; 3 rates the others; the words
# missed are reviewed again; Escape ends; Tools > Statistics shows its charts. glyphora-cli then
# finds every rating in the review database and the dictionary file unchanged.
#
# Usage: review_e2e.sh PROGRAM_FOLDER GLYPHORA_CLI ARTIFACTS_FOLDER
# Exit status: 0 passed, 1 failed, 77 skipped (no program binary or no sample dictionary).
set -u
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=x11.sh
source "$here/x11.sh"
e2e_session_arguments "$@"

e2e_need_program "$program"
e2e_begin review
e2e_require_layout kDesignHeight kStatusBarHeight kFieldLeft kMeaningTop kFieldWidthLess kBoxHeight
e2e_prepare "$program"
app=$PROGRAM_COPY dictionary=$DICTIONARY
database="$app/System/reviews.sqlite3"
e2e_dump "$E2E_WORK/before.txt" || e2e_fail "glyphora-cli cannot read the sample dictionary"
cp "$dictionary" "$E2E_WORK/before.gld"

e2e_start_x
e2e_launch "$app/glyphora" "$dictionary"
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
# The window looks the same twice 0.3 s apart: the panel that ends a review is laid out.
settled() {
    e2e_grab "$main" && cp "$GRAB" "$E2E_WORK/settled.png" && sleep 0.3 &&
        e2e_differs "$E2E_WORK/settled.png" "$main" 0 0 "$WIN_W" "$WIN_H" && return 1
    return 0
}
meaning_shown || e2e_fail "no meaning box on the screen"
e2e_shot before-review "$main"

# The question: the meaning (and transliteration) hidden, the review panel over the navigation.
e2e_keys ctrl+shift+r
e2e_until meaning_hidden || e2e_fail "Ctrl+Shift+R showed no question with the meaning hidden"
e2e_shot review-question "$main"
# Space: the answer and the four rating buttons.
e2e_keys space
e2e_until meaning_shown || e2e_fail "Space did not show the meaning"
e2e_shot review-answer "$main"
# 1 (Again), then every other word Good: the first word comes back at the end.
e2e_keys 1
e2e_until meaning_hidden || e2e_fail "after 1 no new question came"
# Each rating waits for the next question to be on the screen, so that no key meets the answer it
# was not meant for (a Space too many on the last answer would end the review).
for round in $(seq 1 10); do
    e2e_keys space
    e2e_until meaning_shown || e2e_fail "Space did not show the meaning"
    e2e_keys 3
    if [ "$round" -lt 10 ]; then
        e2e_until meaning_hidden || e2e_fail "after 3 no new question came (rating $round)"
    fi
done
e2e_until meaning_shown || e2e_fail "the review did not end after eleven ratings"
e2e_until settled || e2e_fail "the window did not settle after the last rating"
e2e_shot review-done "$main"
# Review again the words missed today: two Shift+Tab from End, then Space.
e2e_keys shift+Tab shift+Tab space
e2e_until meaning_hidden || e2e_fail "the missed word was not offered again"
e2e_shot review-missed "$main"
e2e_keys space 4
e2e_until meaning_shown || e2e_fail "the missed word was not rated"
e2e_keys Escape
e2e_until meaning_shown || e2e_fail "Escape did not end the review"
e2e_shot after-review "$main"

# Tools > Statistics.
e2e_keys alt+t i
e2e_wait_window '^Statistics - Sample\.gld$'
statistics=$WID
e2e_focus "$statistics"
e2e_shot statistics "$statistics"
e2e_keys Escape
e2e_wait_hidden "$statistics"

# Quit: the dictionary was never changed, so nothing is asked.
e2e_focus "$main"
e2e_keys ctrl+F4
e2e_wait_exit || e2e_fail "glyphora ended with status $?"

cmp -s "$dictionary" "$E2E_WORK/before.gld" || e2e_fail "the review changed the dictionary file"
[ -f "$database" ] || e2e_fail "no review database at $database"
"$GLYPHORA_CLI" review stats "$dictionary" --db "$database" >"$E2E_ARTIFACTS/stats.txt" ||
    e2e_fail "glyphora-cli review stats failed"
cat "$E2E_ARTIFACTS/stats.txt" >&2
grep -qx "reviews today: 12" "$E2E_ARTIFACTS/stats.txt" ||
    e2e_fail "the review database does not hold the twelve ratings"
grep -qx "learning words: 10" "$E2E_ARTIFACTS/stats.txt" || e2e_fail "ten words should be begun"
"$GLYPHORA_CLI" review due "$dictionary" --db "$database" >"$E2E_ARTIFACTS/due.txt" 2>&1 ||
    e2e_fail "glyphora-cli review due failed"
e2e_log "passed; screenshots in $E2E_ARTIFACTS"
