#!/usr/bin/env bash
# End to end as a user: the real glyphora under Xvfb (xcb), driven from outside with xdotool.
# It opens a copy of the sample dictionary, pages through it, hides and shows the meaning,
# composes a new word from typed codes, stores and saves it and quits; glyphora-cli dump then
# reads the saved file. Every step leaves a screenshot in the artifacts folder.
#
# Usage: run_e2e.sh PROGRAM_FOLDER GLYPHORA_CLI ARTIFACTS_FOLDER
# Exit status: 0 passed, 1 failed, 77 skipped (no program binary or no sample dictionary).
set -u
[ $# -eq 3 ] || {
    echo "usage: $0 PROGRAM_FOLDER GLYPHORA_CLI ARTIFACTS_FOLDER" >&2
    exit 2
}
program=$1 GLYPHORA_CLI=$2
E2E_ARTIFACTS=$3
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=x11.sh
source "$here/x11.sh"

e2e_need_program "$program"
e2e_begin e2e

e2e_require_layout kDesignHeight kStatusBarHeight kDisplayLeft kDisplayTop kDisplayWidthLess kDisplayHeight \
    kFieldLeft kMeaningTop kFieldWidthLess kBoxHeight kNextLeft kNavigationButtonWidth \
    kNavigationTop kNavigationHeight kNumberLeft kNumberWidth
e2e_prepare "$program"
app=$PROGRAM_COPY dictionary=$DICTIONARY
e2e_dump "$E2E_WORK/before.txt" || e2e_fail "glyphora-cli cannot read the sample dictionary"
words_before=$(wc -l <"$E2E_WORK/before.txt")
[ "$words_before" -ge 4 ] || e2e_fail "the sample dictionary has only $words_before words"

e2e_start_x
e2e_launch "$app/glyphora" "$dictionary"

# Start: the caption names the program, its version and the dictionary from the command line.
e2e_wait_window '^Glyphora Ver: '
main=$WID
title=$(xdotool getwindowname "$main")
[[ "$title" =~ ^Glyphora\ Ver:\ [0-9]+\.[0-9]+\.[0-9]+\ +Dictionary:\ Sample\.gld$ ]] ||
    e2e_fail "window title is '$title'"
e2e_log "title: $title"
e2e_focus "$main"
e2e_window_size "$main"
# The main window's controls stand where app/MainLayout.h puts them, in twips below the menu bar;
# the menu bar is what the window has more than its design height and its status bar.
bar=$((WIN_H - $(px "$(e2e_layout kDesignHeight)") - $(px "$(e2e_layout kStatusBarHeight)")))
[ "$bar" -ge 0 ] || e2e_fail "the main window is ${WIN_W}x${WIN_H}, smaller than its design"
display=("$(px "$(e2e_layout kDisplayLeft)")" $((bar + $(px "$(e2e_layout kDisplayTop)")))
    "$(px $((WIN_W * 15 - $(e2e_layout kDisplayWidthLess))))" "$(px "$(e2e_layout kDisplayHeight)")")
meaning=("$(px "$(e2e_layout kFieldLeft)")" $((bar + $(px "$(e2e_layout kMeaningTop)")))
    "$(px $((WIN_W * 15 - $(e2e_layout kFieldWidthLess))))" "$(px "$(e2e_layout kBoxHeight)")")
next=($(($(px "$(e2e_layout kNextLeft)") + $(px "$(e2e_layout kNavigationButtonWidth)") / 2))
    $((bar + $(px "$(e2e_layout kNavigationTop)") + $(px "$(e2e_layout kNavigationHeight)") / 2)))
number=("$(px "$(e2e_layout kNumberLeft)")" $((bar + $(px "$(e2e_layout kNavigationTop)")))
    "$(px "$(e2e_layout kNumberWidth)")" "$(px "$(e2e_layout kNavigationHeight)")")
e2e_shot start "$main"
first=$SHOT

# Next three times: the first click moves the focus to the Next button, Space presses it again.
e2e_click "$main" "${next[@]}"
e2e_keys space space
e2e_until e2e_differs "$first" "$main" "${number[@]}" || e2e_fail "Next did not move to another row"
e2e_shot next "$main"

# Ctrl, then M: the meaning box disappears (nothing is drawn where it stood); the same again
# brings it back.
meaning_hidden() {
    e2e_grab "$main" &&
        awk -v d="$(e2e_region_deviation "$GRAB" "${meaning[@]}")" 'BEGIN { exit !(d < 0.002) }'
}
meaning_shown() { ! meaning_hidden; }
meaning_shown || e2e_fail "no meaning box on the screen"
e2e_keys Control_L m
e2e_until meaning_hidden || e2e_fail "Ctrl then M left the meaning box on the screen"
e2e_shot meaning-hidden "$main"
e2e_keys Control_L m
e2e_until meaning_shown || e2e_fail "Ctrl then M again did not show the meaning box"
e2e_shot meaning-shown "$main"

# New word: the Compose window opens; the codes are typed into the notation box and Get
# lines their glyphs up in the composition area.
e2e_keys ctrl+n
e2e_wait_window '^Compose$'
compose=$WID
e2e_focus "$compose"
e2e_window_size "$compose"
compose_bar=$((WIN_H - $(px 6876)))
mdc=("$(px 720)" $((compose_bar + $(px 5760))) "$(px 5160)" "$(px 285)")
get=($(($(px 6060) + $(px 495) / 2)) $((compose_bar + $(px 5760) + $(px 375) / 2)))
ok=($(($(px 2520) + $(px 732) / 2)) $((compose_bar + $(px 6360) + $(px 372) / 2)))
area=("$(px 120)" $((compose_bar + $(px 3000))) "$(px 6460)" "$(px 2532)")
e2e_shot compose "$compose"
empty_area=$SHOT
e2e_type_into "$compose" "${mdc[@]}" "F35-I9-D21"
e2e_shot compose-typed "$compose"
e2e_click "$compose" "${get[@]}"
e2e_until e2e_differs "$empty_area" "$compose" "${area[@]}" ||
    e2e_fail "Get placed no glyphs in the composition area"
e2e_shot compose-get "$compose"
e2e_click "$compose" "${ok[@]}"
e2e_wait_hidden "$compose"

# Back in the main window: the new word's glyphs and notation are shown; the meaning is typed.
e2e_focus "$main"
e2e_shot new-word "$main"
e2e_type_into "$main" "${meaning[@]}" "good, beautiful"
e2e_shot meaning-typed "$main"

# Store from the Word menu (Alt+W, then its mnemonic S), then Save with Ctrl+S.
windows=$(e2e_visible_count)
menu_open() { [ "$(e2e_visible_count)" -gt "$windows" ]; }
menu_closed() { [ "$(e2e_visible_count)" -eq "$windows" ]; }
saved() {
    e2e_dump "$E2E_WORK/after.txt" &&
        [ "$(wc -l <"$E2E_WORK/after.txt")" -gt "$words_before" ]
}
e2e_keys alt+w
e2e_until menu_open || e2e_fail "Alt+W did not open the Word menu"
e2e_shot word-menu root
e2e_keys s
e2e_until menu_closed || e2e_fail "S did not run Store from the Word menu"
e2e_shot stored "$main"
e2e_keys ctrl+s
e2e_until saved || e2e_fail "Ctrl+S wrote no new word into $dictionary"
e2e_shot saved "$main"

# Quit with Ctrl+F4: nothing is left unsaved, so nothing is asked and the program ends.
e2e_keys ctrl+F4
e2e_wait_exit || e2e_fail "glyphora ended with status $?"
e2e_log "glyphora has ended"

# The saved file: the old words unchanged, then the new word in reading order, left to right,
# from the Basic library, with the meaning typed and nothing else.
e2e_dump "$E2E_WORK/after.txt" || e2e_fail "glyphora-cli cannot read the saved file"
cp "$E2E_WORK/after.txt" "$E2E_ARTIFACTS/saved-dictionary.txt"
words_after=$(wc -l <"$E2E_WORK/after.txt")
[ "$words_after" -eq $((words_before + 1)) ] ||
    e2e_fail "the saved file has $words_after words, expected $((words_before + 1))"
head -n "$words_before" "$E2E_WORK/after.txt" | cmp -s - "$E2E_WORK/before.txt" ||
    e2e_fail "the words of the sample changed"
new=$(tail -n 1 "$E2E_WORK/after.txt")
e2e_log "new word: $new"
position='\(-?[0-9]+,-?[0-9]+\)'
expected="^L\|B\|F35\(0,[0-9]+\) - I9${position} - D21${position} \|F35-I9-D21\|\|good, beautiful\|$"
[[ "$new" =~ $expected ]] || e2e_fail "the new word was saved as '$new'"
grep -q "Dictionary Name = Sample.gld" "$app/System/Settings.gls" ||
    e2e_fail "Quit did not write the settings of this run"
e2e_log "passed; screenshots in $E2E_ARTIFACTS"
