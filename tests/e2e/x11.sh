# Shared by the end-to-end scripts (sourced, bash): a private X server, the program folder copied
# to a scratch folder, windows found by title, clicks, keys and screenshots that must not be blank.
#
# The caller sets E2E_ARTIFACTS (screenshots and logs are kept there) and calls e2e_begin first;
# E2E_WORK is the scratch folder, removed at exit. Results come back in variables (WID, SHOT,
# WIN_W, WIN_H, GRAB, PROGRAM_COPY, DICTIONARY), so that a failure inside a helper ends the script.
# shellcheck shell=bash disable=SC2034

E2E_SKIP=77       # CTest's SKIP_RETURN_CODE for these tests
E2E_WAIT=20       # seconds to wait for a window or a file
E2E_BLANK=0.015   # a screenshot whose standard deviation is below this is blank
XVFB_PID=""
WATCHDOG_PID=""
APP_PID=""
E2E_STEP=0
E2E_SOURCE=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

e2e_log() { printf '[e2e %s] %s\n' "$(date +%H:%M:%S)" "$*" >&2; }

e2e_skip() {
    echo "SKIPPED: $*"
    exit "$E2E_SKIP"
}

# Everything the program and the X server leave: they are ended here, whatever happened.
e2e_cleanup() {
    local status=$?
    if [ -n "$APP_PID" ] && kill -0 "$APP_PID" 2>/dev/null; then
        kill "$APP_PID" 2>/dev/null
        sleep 0.5
        kill -9 "$APP_PID" 2>/dev/null
    fi
    if [ -n "$XVFB_PID" ] && kill -0 "$XVFB_PID" 2>/dev/null; then
        kill "$XVFB_PID" 2>/dev/null
        wait "$XVFB_PID" 2>/dev/null
    fi
    [ -n "$WATCHDOG_PID" ] && kill "$WATCHDOG_PID" 2>/dev/null
    # A test may have made parts of its folder read-only (an installed program folder).
    [ -n "${E2E_WORK:-}" ] && chmod -R u+w "$E2E_WORK" 2>/dev/null
    [ -n "${E2E_WORK:-}" ] && rm -rf "$E2E_WORK"
    exit "$status"
}

e2e_fail() {
    echo "FAILED: $*" >&2
    if [ -n "$XVFB_PID" ] && kill -0 "$XVFB_PID" 2>/dev/null; then
        import -window root "$E2E_ARTIFACTS/failure.png" 2>/dev/null
        echo "Windows shown:" >&2
        local id
        for id in $(xdotool search --onlyvisible --name '' 2>/dev/null); do
            echo "  $id '$(xdotool getwindowname "$id" 2>/dev/null)'" >&2
        done
        echo "Screen at the failure: $E2E_ARTIFACTS/failure.png" >&2
    fi
    if [ -f "$E2E_ARTIFACTS/glyphora.log" ]; then
        echo "Program output:" >&2
        tail -n 20 "$E2E_ARTIFACTS/glyphora.log" >&2
    fi
    exit 1
}

e2e_require_tools() {
    local tool
    for tool in Xvfb xdotool import convert compare; do
        command -v "$tool" >/dev/null ||
            e2e_skip "$tool is not installed (Debian packages xvfb, xdotool, imagemagick)"
    done
}

# e2e_begin NAME: a fresh artifacts folder, a scratch folder, and the clean-up at exit.
e2e_begin() {
    e2e_require_tools
    E2E_WORK=$(mktemp -d "${TMPDIR:-/tmp}/glyphora-$1.XXXXXX") || exit 1
    trap e2e_cleanup EXIT
    trap 'exit 1' INT TERM
    rm -rf "$E2E_ARTIFACTS"
    mkdir -p "$E2E_ARTIFACTS" "$E2E_WORK/runtime" || exit 1
    chmod 700 "$E2E_WORK/runtime"
}

# Skips unless PROGRAM holds the program binary and its sample dictionary, and GLYPHORA_CLI is
# there.
e2e_need_program() {
    [ -x "$1/glyphora" ] || e2e_skip "no $1/glyphora: this build has no program binary"
    [ -x "$GLYPHORA_CLI" ] || e2e_skip "no $GLYPHORA_CLI"
    [ -f "$1/Dictionaries/Words.gld" ] ||
        e2e_skip "no sample dictionary in $1/Dictionaries (a build without its data)"
}

# Starts Xvfb on a display it picks itself (-displayfd), so that tests run side by side.
e2e_start_x() {
    local fifo="$E2E_WORK/display"
    : >"$fifo"
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$fifo" \
        >"$E2E_ARTIFACTS/xvfb.log" 2>&1 &
    XVFB_PID=$!
    # A script killed outright (a CTest time-out) runs no trap: this watcher then ends the X
    # server, and with it every program on its display.
    (
        while kill -0 "$$" 2>/dev/null; do sleep 1; done
        kill "$XVFB_PID" 2>/dev/null
    ) >/dev/null 2>&1 &
    WATCHDOG_PID=$!
    local i display=""
    for ((i = 0; i < E2E_WAIT * 10; i++)); do
        display=$(tr -dc '0-9' <"$fifo")
        [ -n "$display" ] && break
        kill -0 "$XVFB_PID" 2>/dev/null || e2e_fail "Xvfb did not start (see xvfb.log)"
        sleep 0.1
    done
    [ -n "$display" ] || e2e_fail "Xvfb gave no display number"
    export DISPLAY=":$display"
    unset XAUTHORITY WAYLAND_DISPLAY
    export QT_QPA_PLATFORM=xcb QT_QPA_PLATFORMTHEME="" XDG_RUNTIME_DIR="$E2E_WORK/runtime"
    export HOME="$E2E_WORK"
    e2e_log "X server on $DISPLAY"
}

# A copy of the program folder: the binaries and the writable folders are copied, the glyph
# pictures and lists linked, so that nothing the program writes reaches the build's own folder.
e2e_copy_program() {
    local from=$1 to=$2 entry name
    mkdir -p "$to" || e2e_fail "cannot create $to"
    for entry in "$from"/*; do
        name=$(basename "$entry")
        case "$name" in
        Basic | Extended | Lists | Fonts) ln -s "$entry" "$to/$name" ;;
        *) cp -a "$entry" "$to/$name" || e2e_fail "cannot copy $entry" ;;
        esac
    done
}

# Settings.gls as the program writes it (lines end in CR LF), with the About window off.
e2e_write_settings() {
    local folder=$1 dictionary=$2
    mkdir -p "$folder/System"
    printf '%s\r\n' "Glyphora Settings: " "" "Library = Basic" "Direction = Left" \
        "Dictionary Name = $dictionary" "Show About = False" "Show Dictionary Info = False" "" \
        >"$folder/System/Settings.gls"
}

# The copy of the program folder with the About window off, and a copy of its sample dictionary
# in a folder with a blank in its name (PROGRAM_COPY, DICTIONARY); the settings name another
# dictionary, so that the one opened comes from the command line.
e2e_prepare() {
    local program=$1 sample="$1/Dictionaries/Words.gld"
    PROGRAM_COPY="$E2E_WORK/Glyphora"
    DICTIONARY="$E2E_WORK/My Words/Sample.gld"
    e2e_copy_program "$program" "$PROGRAM_COPY"
    e2e_write_settings "$PROGRAM_COPY" "Words.gld"
    if ! mkdir -p "$(dirname "$DICTIONARY")" || ! cp "$sample" "$DICTIONARY"; then
        e2e_fail "cannot copy $sample"
    fi
}

# e2e_dump FILE: the dictionary's words, one a line, through glyphora-cli (GLYPHORA_CLI).
e2e_dump() {
    "$GLYPHORA_CLI" dump "$DICTIONARY" >"$1" 2>>"$E2E_ARTIFACTS/cli.log"
}

# Starts a program (all arguments) with its output in the artifacts; APP_PID is its process.
e2e_launch() {
    "$@" >"$E2E_ARTIFACTS/glyphora.log" 2>&1 &
    APP_PID=$!
    e2e_log "started $* (pid $APP_PID)"
}

# WID := the first visible window whose title matches the extended regular expression (xdotool
# matches without regard to case; the title is checked again with case).
e2e_wait_window() {
    local pattern=$1 i id
    for ((i = 0; i < E2E_WAIT * 10; i++)); do
        for id in $(xdotool search --onlyvisible --name "$pattern" 2>/dev/null); do
            if [[ "$(xdotool getwindowname "$id" 2>/dev/null)" =~ $pattern ]]; then
                WID=$id
                return 0
            fi
        done
        if [ -n "$APP_PID" ] && ! kill -0 "$APP_PID" 2>/dev/null; then
            e2e_fail "the program ended while a window '$pattern' was awaited"
        fi
        sleep 0.1
    done
    e2e_fail "no window '$pattern' within ${E2E_WAIT}s"
}

e2e_wait_hidden() {
    local id=$1 i
    for ((i = 0; i < E2E_WAIT * 10; i++)); do
        xdotool search --onlyvisible --name '.' 2>/dev/null | grep -qx "$id" || return 0
        sleep 0.1
    done
    e2e_fail "window $id is still shown after ${E2E_WAIT}s"
}

e2e_visible_count() {
    xdotool search --onlyvisible --name '' 2>/dev/null | wc -l
}

# Waits until the process APP_PID has ended; fails when it is still running after E2E_WAIT.
e2e_wait_gone() {
    local i
    for ((i = 0; i < E2E_WAIT * 10; i++)); do
        kill -0 "$APP_PID" 2>/dev/null || return 0
        sleep 0.1
    done
    e2e_fail "the program is still running ${E2E_WAIT}s after it was told to quit"
}

# As e2e_wait_gone for a program started by e2e_launch; returns its exit status.
e2e_wait_exit() {
    e2e_wait_gone
    local status=0
    wait "$APP_PID" || status=$?
    APP_PID=""
    return "$status"
}

# Sets WIN_W and WIN_H, the window's size in pixels.
e2e_window_size() {
    eval "$(xdotool getwindowgeometry --shell "$1")"
    WIN_W=$WIDTH
    WIN_H=$HEIGHT
}

e2e_focus() {
    xdotool windowfocus "$1" 2>/dev/null
    sleep 0.3
}

# Clicks the left button at a point of a window, in pixels from its top left corner.
e2e_click() {
    xdotool mousemove --window "$1" "$2" "$3" click 1
    sleep 0.4
}

e2e_keys() {
    xdotool key --delay 80 "$@"
    sleep 0.4
}

# Types into the control that has the keyboard focus.
e2e_type() {
    xdotool type --delay 60 "$1"
    sleep 0.4
}

# e2e_until TEST ARGS...: runs the test until it succeeds, for at most E2E_WAIT seconds.
e2e_until() {
    local i
    for ((i = 0; i < E2E_WAIT * 5; i++)); do
        "$@" && return 0
        sleep 0.2
    done
    return 1
}

# GRAB := a fresh picture of a window, for tests that wait for the screen to change.
e2e_grab() {
    GRAB="$E2E_WORK/grab.png"
    import -window "$1" "$GRAB" 2>>"$E2E_ARTIFACTS/import.log"
}

# e2e_differs BEFORE WINDOW X Y W H: the rectangle of the window differs from the picture BEFORE.
e2e_differs() {
    e2e_grab "$2" && [ "$(e2e_region_difference "$1" "$GRAB" "$3" "$4" "$5" "$6")" -gt 0 ]
}

# e2e_type_into WINDOW X Y W H TEXT: clicks into the empty text box at X,Y (W x H pixels) and
# types TEXT. A window that was just shown may miss the first keys: when nothing arrives, the
# box is cleared and the text typed once more. The text's start is compared, not the caret's
# place, which blinks.
e2e_type_into() {
    local window=$1 x=$2 y=$3 h=$5 text=$6 empty="$E2E_WORK/empty-box.png"
    for _ in 1 2; do
        e2e_click "$window" $((x + 10)) $((y + h / 2))
        import -window "$window" "$empty"
        xdotool type --delay 60 "$text"
        e2e_until e2e_differs "$empty" "$window" $((x + 12)) $((y + 3)) 60 $((h - 6)) && return 0
        e2e_log "typing into the box at $x,$y reached nothing; typing again"
        xdotool key ctrl+a BackSpace
    done
    e2e_fail "the keys typed into the box at $x,$y did not arrive"
}

# e2e_shot NAME WINDOW: a numbered screenshot of a window ("root" for the whole screen), kept in
# the artifacts; SHOT := its path. Fails when the picture is blank.
e2e_shot() {
    local name=$1 window=$2 file
    E2E_STEP=$((E2E_STEP + 1))
    file=$(printf '%s/%02d-%s.png' "$E2E_ARTIFACTS" "$E2E_STEP" "$name")
    import -window "$window" "$file" 2>>"$E2E_ARTIFACTS/import.log" ||
        e2e_fail "no screenshot of $window for step $name"
    local deviation
    deviation=$(convert "$file" -format '%[fx:standard_deviation]' info:)
    if awk -v d="$deviation" -v min="$E2E_BLANK" 'BEGIN { exit !(d < min) }'; then
        e2e_fail "screenshot $file is blank (standard deviation $deviation)"
    fi
    e2e_log "screenshot $(basename "$file")"
    SHOT=$file
}

# The standard deviation of a rectangle of a picture: near 0 where nothing is drawn.
e2e_region_deviation() {
    local file=$1 x=$2 y=$3 w=$4 h=$5
    convert "$file" -crop "${w}x${h}+${x}+${y}" +repage -format '%[fx:standard_deviation]' info:
}

# How many pixels of a rectangle differ between two pictures of the same size.
e2e_region_difference() {
    local a=$1 b=$2 crop="${5}x${6}+${3}+${4}"
    convert "$a" -crop "$crop" +repage "$E2E_WORK/region-a.png"
    convert "$b" -crop "$crop" +repage "$E2E_WORK/region-b.png"
    compare -metric AE "$E2E_WORK/region-a.png" "$E2E_WORK/region-b.png" null: 2>&1 |
        awk '{ print int($1) }'
}

# A constant of the main window's layout (app/MainLayout.h), in twips.
e2e_layout() { grep -oE "\b$1 = [0-9]+" "$E2E_SOURCE/app/MainLayout.h" | grep -oE '[0-9]+$'; }

e2e_require_layout() {
    local name
    for name in "$@"; do
        [ -n "$(e2e_layout "$name")" ] || e2e_fail "app/MainLayout.h has no $name"
    done
}

# Twips of the window design to pixels (15 twips a pixel), rounded like the program does.
px() { echo $((($1 + 7) / 15)); }
