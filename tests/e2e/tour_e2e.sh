#!/usr/bin/env bash
# The user guide's tour, end to end: the real glyphora under Xvfb, driven with xdotool. It finds a
# word, opens and cancels the Sort, Print Options and Preferences windows, composes a word by
# picking two signs in the Lookup window and stacking them by dragging, saves it, and shows the
# typewriter. glyphora-cli dump then checks that the upper sign was read first. The screenshots
# (artifacts folder) are the ones the guide shows.
#
# Usage: tour_e2e.sh PROGRAM_FOLDER GLYPHORA_CLI ARTIFACTS_FOLDER
# Exit status: 0 passed, 1 failed, 77 skipped (no program binary or no sample dictionary).
set -u
# shellcheck source=x11.sh
source "$(cd "$(dirname "$0")" && pwd)/x11.sh"
e2e_session_arguments "$@"

e2e_need_program "$program"
e2e_begin tour
e2e_require_layout kDesignHeight kStatusBarHeight kNumberLeft kNumberWidth kNavigationTop kNavigationHeight
e2e_prepare "$program"
# The guide shows what a newcomer sees: the program started without arguments on the sample
# dictionary of its own folder.
DICTIONARY="$PROGRAM_COPY/Dictionaries/Words.gld"
e2e_dump "$E2E_WORK/before.txt" || e2e_fail "glyphora-cli cannot read the sample dictionary"
words_before=$(wc -l <"$E2E_WORK/before.txt")

e2e_start_x
e2e_launch "$PROGRAM_COPY/glyphora"
e2e_wait_window '^Glyphora Ver: '
main=$WID
e2e_focus "$main"
e2e_window_size "$main"
bar=$((WIN_H - $(px "$(e2e_layout kDesignHeight)") - $(px "$(e2e_layout kStatusBarHeight)")))
number=("$(px "$(e2e_layout kNumberLeft)")" $((bar + $(px "$(e2e_layout kNavigationTop)")))
    "$(px "$(e2e_layout kNumberWidth)")" "$(px "$(e2e_layout kNavigationHeight)")")
e2e_shot main-window "$main"
previous=$SHOT

# e2e_dialog NAME TITLE KEYS...: the keys open a window titled TITLE, which is photographed;
# WID is the window.
e2e_dialog() {
    local name=$1 title=$2
    shift 2
    e2e_focus "$main"
    e2e_keys "$@"
    e2e_wait_window "^$title\$"
    e2e_focus "$WID"
    e2e_shot "$name" "$WID"
}

# Find: the Search window takes the text; Enter confirms it and the first word whose meaning
# holds it is shown. F3 finds the next one.
e2e_dialog search Search ctrl+f
search=$WID
e2e_type "god"
e2e_keys Return
e2e_wait_hidden "$search"
e2e_until e2e_differs "$previous" "$main" "${number[@]}" || e2e_fail "Find showed no other word"
e2e_shot found "$main"
previous=$SHOT
e2e_focus "$main"
e2e_keys F3
e2e_until e2e_differs "$previous" "$main" "${number[@]}" || e2e_fail "Find Next showed no other word"

# Sort, Print Multiple and Options open their windows from the menus; Escape cancels each.
for dialog in "sort|Sort by|alt+t s" "print-options|Print Options|alt+f m" \
    "preferences|Preferences|alt+t o"; do
    IFS='|' read -r name title keys <<<"$dialog"
    # shellcheck disable=SC2086 # the keys are separate words
    e2e_dialog "$name" "$title" $keys
    window=$WID
    e2e_keys Escape
    e2e_wait_hidden "$window"
done

# New word: double-click the first slot, pick water (N35, the eleventh monoliteral) in the
# Lookup window; then the mouth (D21, the twelfth) into the second slot.
e2e_dialog compose Compose ctrl+n
compose=$WID
e2e_window_size "$compose"
compose_bar=$((WIN_H - $(px 6876)))
slot() { echo $(($(px $((120 + 960 * $1))) + 8)) $((compose_bar + $(px 720) + 5)); }
# The signs of a row stand on one line, above their codes: a point just above that line.
cell() { echo $(($(px $((240 + 960 * ($1 % 5)))) + 8)) $(($(px $((1080 + 1200 * ($1 / 5)))) + 36)); }
pick() {
    # shellcheck disable=SC2046 # a point is two words
    xdotool mousemove --window "$compose" $(slot "$1") click --repeat 2 --delay 80 1
    e2e_wait_window '^Lookup$'
    local lookup=$WID
    [ "$1" -gt 0 ] || e2e_shot lookup "$lookup"
    # shellcheck disable=SC2046
    xdotool mousemove --window "$lookup" $(cell "$2") click --repeat 2 --delay 80 1
    e2e_wait_hidden "$lookup"
}
pick 0 10
pick 1 11
e2e_shot compose-picked "$compose"

# Stacking: each sign is dragged into the composition area, the mouth under the water.
drag() {
    xdotool mousemove --window "$compose" "$1" "$2" mousedown 1
    sleep 0.2
    xdotool mousemove --window "$compose" $((($1 + $3) / 2)) $((($2 + $4) / 2))
    sleep 0.2
    xdotool mousemove --window "$compose" "$3" "$4"
    sleep 0.2
    xdotool mouseup 1
    sleep 0.4
}
read -r x y <<<"$(slot 0)"
drag "$x" "$y" 200 $((compose_bar + 250))
read -r x y <<<"$(slot 1)"
drag "$x" "$y" 200 $((compose_bar + 266))
e2e_shot compose-stacked "$compose"
e2e_keys Return
e2e_wait_hidden "$compose"
e2e_focus "$main"
e2e_shot stacked-word "$main"

# Save (which stores the word first), then the typewriter, then Quit.
e2e_keys ctrl+s
saved() { e2e_dump "$E2E_WORK/after.txt" && [ "$(wc -l <"$E2E_WORK/after.txt")" -gt "$words_before" ]; }
e2e_until saved || e2e_fail "Ctrl+S wrote no new word"
e2e_dialog typewriter 'Typewriter.*' ctrl+t
e2e_focus "$main"
e2e_keys ctrl+F4
e2e_wait_exit || e2e_fail "glyphora ended with status $?"

# Water above the mouth: one column, read from the top, so N35 first and D21 below it.
new=$(tail -n 1 "$E2E_WORK/after.txt")
e2e_log "new word: $new"
[[ "$new" =~ ^L\|B\|N35\(-?[0-9]+,0\)\ -\ D21\(-?[0-9]+,([0-9]+)\)\ \|N35-D21\|\|\|$ ]] ||
    e2e_fail "the stacked word was saved as '$new'"
[ "${BASH_REMATCH[1]}" -gt 0 ] || e2e_fail "the mouth does not stand under the water: '$new'"
e2e_log "passed; screenshots in $E2E_ARTIFACTS"
