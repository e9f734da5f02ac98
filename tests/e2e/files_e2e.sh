#!/usr/bin/env bash
# End to end with awkward files: the real glyphora under Xvfb, driven with xdotool.
#  1. A dictionary with a 10 MB meaning: shown, typed at its end, saved and quit, with the peak
#     memory of the whole run under 10 x the file's size + 80 MiB; glyphora-cli dump sees the
#     meaning whole with the typed character.
#  2. A program file given as the dictionary: refused with a message, never written over.
#  3. A full disk (a small file system of its own, root only): Save shows its message and keeps
#     the file; once there is room again, Save writes it.
# Usage: files_e2e.sh PROGRAM_FOLDER GLYPHORA_CLI ARTIFACTS_FOLDER
# Exit status: 0 passed, 1 failed, 77 skipped (no program binary or no sample dictionary).
set -u
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=x11.sh
source "$here/x11.sh"
e2e_session_arguments "$@"

e2e_need_program "$program"
[ -x /usr/bin/time ] || e2e_skip "/usr/bin/time is not installed (Debian package time)"
e2e_begin files
e2e_require_layout kDesignHeight kStatusBarHeight kFieldLeft kMeaningTop kBoxHeight
e2e_prepare "$program"
app=$PROGRAM_COPY
e2e_start_x

# Quits with Ctrl+F4. The focus still stands in the box typed into, which counts as an edit since
# the save: the question whether to save is answered No (the file is saved already).
quit_saved() {
    e2e_keys ctrl+F4
    local i
    for ((i = 0; i < 20; i++)); do
        kill -0 "$APP_PID" 2>/dev/null || break
        if xdotool search --onlyvisible --name '^Quitting$' >/dev/null 2>&1; then
            e2e_keys n
            break
        fi
        sleep 0.2
    done
    e2e_wait_exit || e2e_fail "glyphora ended with status $?"
}

# The main window's meaning box, in pixels of the window WID.
meaning_box() {
    e2e_window_size "$1"
    local bar=$((WIN_H - $(px "$(e2e_layout kDesignHeight)") - $(px "$(e2e_layout kStatusBarHeight)")))
    MEANING_X=$(($(px "$(e2e_layout kFieldLeft)") + 10))
    MEANING_Y=$((bar + $(px "$(e2e_layout kMeaningTop)") + $(px "$(e2e_layout kBoxHeight)") / 2))
}

# 1. The 10 MB meaning.
DICTIONARY="$E2E_WORK/Long.gld"
python3 -c '
import sys
meaning = b"abcdefghij" * 1_000_000
open(sys.argv[1], "wb").write(b"\"L\",\"B\",\"G17(0,0) \",\"G17\",\"m\",\"" + meaning +
                              b"\",\"c\"\r\n")' "$DICTIONARY" || e2e_fail "cannot write $DICTIONARY"
size=$(stat -c %s "$DICTIONARY")
e2e_launch /usr/bin/time -v -o "$E2E_WORK/time.txt" "$app/glyphora" "$DICTIONARY"
e2e_wait_window 'Dictionary: Long\.gld$'
main=$WID
e2e_focus "$main"
e2e_shot long-meaning "$main"
meaning_box "$main"
e2e_click "$main" "$MEANING_X" "$MEANING_Y"
e2e_keys End
e2e_type "!"
e2e_shot long-meaning-typed "$main"
saved_long() { "$GLYPHORA_CLI" dump "$DICTIONARY" 2>/dev/null | grep -q 'ij!|c$'; }
e2e_keys ctrl+s
e2e_until saved_long || e2e_fail "Ctrl+S did not save the meaning typed at its end"
quit_saved
peak=$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$E2E_WORK/time.txt")
limit=$(((10 * size + 80 * 1024 * 1024) / 1024))
e2e_log "peak memory ${peak} KiB for a file of $((size / 1024)) KiB (limit ${limit} KiB)"
if [ "${GLYPHORA_SANITIZED:-0}" = 1 ]; then
    e2e_log "a sanitizer build: its shadow memory makes the peak no measure of the program's"
elif [ -z "$peak" ] || [ "$peak" -gt "$limit" ]; then
    e2e_fail "peak memory ${peak} KiB over ${limit} KiB"
fi
meaning=$("$GLYPHORA_CLI" dump "$DICTIONARY" | cut -d'|' -f6)
[ "${#meaning}" -eq 10000001 ] || e2e_fail "the saved meaning has ${#meaning} characters"

# 2. A program file as the dictionary: said in plain words; Cancel ends the program, OK goes on
# without it (no other chosen); the file stays as it was either way.
DICTIONARY="$E2E_WORK/Program.gld"
cp "$app/glyphora-cli" "$DICTIONARY"
e2e_launch "$app/glyphora" "$DICTIONARY"
e2e_wait_window '^Dictionary Not Opened$'
e2e_shot binary-refused root
e2e_keys Escape
e2e_wait_exit || e2e_fail "glyphora ended with status $?"
e2e_launch "$app/glyphora" "$DICTIONARY"
e2e_wait_window '^Dictionary Not Opened$'
e2e_keys Return
sleep 1.5 # the open dialog, left without a choice
e2e_shot binary-open-another root
e2e_keys Escape
e2e_wait_window '^Glyphora$'
e2e_shot binary-went-on root
e2e_keys ctrl+q
e2e_wait_exit || e2e_fail "glyphora ended with status $?"
cmp -s "$DICTIONARY" "$app/glyphora-cli" || e2e_fail "the program file was written over"

# 3. A full disk.
if [ "$(id -u)" -ne 0 ]; then
    e2e_log "not root: the full-disk part is left out (it mounts a small file system)"
    e2e_log "passed; screenshots in $E2E_ARTIFACTS"
    exit 0
fi
disk="$E2E_WORK/disk"
mkdir -p "$disk"
mount -t tmpfs -o size=1m tmpfs "$disk" 2>/dev/null ||
    e2e_skip "no small file system could be mounted here"
trap 'status=$?; umount -l "$disk" 2>/dev/null; (exit $status); e2e_cleanup' EXIT
DICTIONARY="$disk/Sample.gld"
cp "$program/Dictionaries/Words.gld" "$DICTIONARY" || e2e_fail "the sample does not fit on $disk"
cp "$DICTIONARY" "$E2E_WORK/before.gld"
# Fill the disk but for a few kilobytes: less than the dictionary needs.
dd if=/dev/zero of="$disk/filler" bs=4k 2>/dev/null
e2e_launch "$app/glyphora" "$DICTIONARY"
e2e_wait_window 'Dictionary: Sample\.gld$'
main=$WID
e2e_focus "$main"
meaning_box "$main"
e2e_click "$main" "$MEANING_X" "$MEANING_Y"
e2e_keys End
e2e_type " (full disk)"
e2e_keys ctrl+s
e2e_wait_window '^Glyphora$'
e2e_shot full-disk-message root
e2e_keys Return
e2e_wait_hidden "$WID"
cmp -s "$DICTIONARY" "$E2E_WORK/before.gld" || e2e_fail "the failed save changed the file"
# Beside the dictionary only its lock, which the program holds while the dictionary is open.
[ "$(ls -A "$disk" | sort | tr '\n' ' ')" = ".Sample.gld.lock Sample.gld filler " ] ||
    e2e_fail "the failed save left $(ls -A "$disk")"
rm -f "$disk/filler"
e2e_focus "$main"
saved_again() { "$GLYPHORA_CLI" dump "$DICTIONARY" 2>/dev/null | grep -q '(full disk)|'; }
e2e_keys ctrl+s
e2e_until saved_again || e2e_fail "Save with room again did not write the word"
e2e_shot saved-with-room "$main"
quit_saved
e2e_log "passed; screenshots in $E2E_ARTIFACTS"
