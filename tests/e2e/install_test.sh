#!/usr/bin/env bash
# The installed program, as every user of a machine meets it: `cmake --install` into a prefix
# (with a blank, "$" and "'" in its path) that an ordinary user may not write to lays out the
# program folder exactly as the build generates it, the launchers, the manual pages, the desktop
# entry, MIME type and icon. Then an unprivileged user (nobody, when the test runs as root)
# opens a .gld file the way a file manager does, edits a word, saves, changes a preference,
# resizes the window and quits; started again, the program comes back on that dictionary with
# the edit, the preference and the window's size, and the program folder is untouched.
#
# Usage: install_test.sh BUILD_FOLDER ARTIFACTS_FOLDER
# Exit status: 0 passed, 1 failed, 77 skipped (a tool or the program binary is missing).
set -u
[ $# -eq 2 ] || {
    echo "usage: $0 BUILD_FOLDER ARTIFACTS_FOLDER" >&2
    exit 2
}
build=$1
E2E_ARTIFACTS=$2
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=x11.sh
source "$here/x11.sh"

for tool in desktop-file-validate update-desktop-database xmllint update-mime-database gio man; do
    command -v "$tool" >/dev/null ||
        e2e_skip "$tool is not installed (Debian packages desktop-file-utils, libxml2-utils, shared-mime-info, libglib2.0-bin, man-db)"
done
e2e_begin install

prefix="$E2E_WORK/Install \$Prefix's"
cmake --install "$build" --prefix "$prefix" >"$E2E_ARTIFACTS/install.log" 2>&1 ||
    e2e_fail "cmake --install failed (see install.log)"
app="$prefix/Glyphora"
share="$prefix/share"
shipped="$build/shipped"

# ---- The installed tree ------------------------------------------------------------------

# Exactly the generated data: the binaries, the generated folders, the guide, and the settings
# and sample dictionary as generated, never the copies that running the program from the build
# changes.
[ -x "$app/glyphora-cli" ] || e2e_fail "the installed glyphora-cli is not executable"
{
    (cd "$build/Glyphora" && find glyphora glyphora-cli glyphora-cli-draw Lists Basic Extended Fonts \
        LICENSE LICENSES Guide Translations System/glyphora.png \( -type f -o -type l \) 2>/dev/null)
    [ -f "$shipped/System/Settings.gls" ] && echo System/Settings.gls
    for shipped_name in Words Lexicon LexiconCore; do
        [ -f "$shipped/Dictionaries/$shipped_name.gld" ] && echo "Dictionaries/$shipped_name.gld"
    done
} | sort >"$E2E_ARTIFACTS/expected-tree.txt"
(cd "$app" && find . \( -type f -o -type l \) | sed 's|^\./||' | sort) >"$E2E_ARTIFACTS/installed-tree.txt"
diff "$E2E_ARTIFACTS/expected-tree.txt" "$E2E_ARTIFACTS/installed-tree.txt" \
    >"$E2E_ARTIFACTS/tree.diff" || e2e_fail "the installed program folder holds other files (see tree.diff)"
for folder in Lists Basic Extended Fonts LICENSES Translations; do
    [ ! -d "$build/Glyphora/$folder" ] || diff -r -q "$build/Glyphora/$folder" "$app/$folder" \
        >>"$E2E_ARTIFACTS/tree.diff" || e2e_fail "$folder/ differs from the generated one"
done
for file in System/Settings.gls Dictionaries/Words.gld Dictionaries/Lexicon.gld \
    Dictionaries/LexiconCore.gld; do
    [ ! -f "$shipped/$file" ] || cmp -s "$shipped/$file" "$app/$file" ||
        e2e_fail "the installed $file is not the generated one"
done
[ -d "$app/Images" ] && [ -z "$(ls -A "$app/Images")" ] || e2e_fail "Images/ is missing or not empty"
for file in applications/glyphora.desktop mime/packages/glyphora.xml \
    icons/hicolor/scalable/apps/glyphora.svg man/man1/glyphora.1 man/man1/glyphora-cli.1; do
    [ -f "$share/$file" ] || e2e_fail "share/$file is not installed"
done

# The launchers on the PATH: a shell script for the program, a link for the tool.
launcher="$prefix/bin/glyphora"
[ -x "$launcher" ] || e2e_fail "no executable launcher bin/glyphora"
sh -n "$launcher" || e2e_fail "the launcher is not a valid shell script"
"$prefix/bin/glyphora-cli" --version | grep -qE '^glyphora-cli [0-9]+\.[0-9]+\.[0-9]+$' ||
    e2e_fail "bin/glyphora-cli --version does not answer"

# man glyphora-cli lists every command; both pages render without a complaint.
for page in glyphora glyphora-cli; do
    MANPATH="$share/man" man -w "$page" >/dev/null 2>&1 || e2e_fail "man finds no page $page"
    MANWIDTH=80 MANPATH="$share/man" man "$page" >"$E2E_ARTIFACTS/$page.txt" 2>"$E2E_ARTIFACTS/man.log" ||
        e2e_fail "man $page failed (see man.log)"
    [ ! -s "$E2E_ARTIFACTS/man.log" ] || e2e_fail "man $page: $(cat "$E2E_ARTIFACTS/man.log")"
done
for command in $("$prefix/bin/glyphora-cli" --help | sed -n '/^commands:/,/^$/s/^  \([a-z-]*\) .*/\1/p'); do
    grep -q "^   $command\$" "$E2E_ARTIFACTS/glyphora-cli.txt" ||
        e2e_fail "man glyphora-cli has no section for $command"
done

# The desktop entry, the MIME type and the icon pass their validators.
desktop-file-validate "$share/applications/glyphora.desktop" >"$E2E_ARTIFACTS/desktop.log" 2>&1 ||
    e2e_fail "desktop-file-validate: $(cat "$E2E_ARTIFACTS/desktop.log")"
for xml in "$share/mime/packages/glyphora.xml" "$share/icons/hicolor/scalable/apps/glyphora.svg"; do
    xmllint --noout "$xml" 2>>"$E2E_ARTIFACTS/xmllint.log" || e2e_fail "$xml is not well-formed XML"
done
XDG_DATA_DIRS="$share" update-mime-database "$share/mime" >"$E2E_ARTIFACTS/mime.log" 2>&1 ||
    e2e_fail "update-mime-database refused the MIME type (see mime.log)"
grep -q ':application/x-glyphora-dictionary:\*\.gld$' "$share/mime/globs2" ||
    e2e_fail "the MIME database has no *.gld pattern"
update-desktop-database "$share/applications" >>"$E2E_ARTIFACTS/mime.log" 2>&1 ||
    e2e_fail "update-desktop-database failed (see mime.log)"

[ -x "$app/glyphora" ] || e2e_skip "installed layout checked; no program binary to start"
[ -f "$app/Dictionaries/Words.gld" ] ||
    e2e_skip "installed layout checked; the program folder has no data to start on"

# ---- An ordinary user ----------------------------------------------------------------------

# Root runs the program as nobody; anyone else as themselves, with the program folder made
# read-only, as an installed one is for them.
home="$E2E_WORK/home"
words="$E2E_WORK/Desk Top"
dictionary="$words/Greek Words.gld"
mkdir -p "$home/runtime" "$words"
printf '"L","B","A1(0,0) ","A1","s","man",""\r\n' >"$dictionary"
if [ "$(id -u)" = 0 ]; then
    id nobody >/dev/null 2>&1 || e2e_skip "there is no user nobody to run the program as"
    chmod 755 "$E2E_WORK"
    chown -R nobody "$home" "$words"
    as_user=(runuser -u nobody --)
else
    chmod -R a-w "$app"
    as_user=()
fi
chmod 700 "$home/runtime"
user_env=(env HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data"
    XDG_RUNTIME_DIR="$home/runtime" XDG_DATA_DIRS="$share" XDG_CONFIG_DIRS="$home/config"
    PATH="$prefix/bin:$PATH" QT_QPA_PLATFORMTHEME=)
as_user() { "${as_user[@]}" "${user_env[@]}" "$@"; }
as_user test ! -w "$app" || e2e_fail "the user may write to the installed program folder"
(cd "$app" && find . -type f -exec md5sum {} + | sort) >"$E2E_ARTIFACTS/program-folder.md5"

# A desktop that knows only this prefix: a .gld file is a Glyphora dictionary, and Glyphora is
# the application that opens it.
type=$(as_user gio info -a standard::content-type "$dictionary" | sed -n 's/^ *standard::content-type: //p')
[ "$type" = "application/x-glyphora-dictionary" ] || e2e_fail "a .gld file is taken as '$type'"
handler=$(as_user gio mime application/x-glyphora-dictionary | sed -n '1s/.*: //p')
[ "$handler" = "glyphora.desktop" ] || e2e_fail "the default application for .gld is '$handler'"

# First start, opened as a file manager opens the file: the shipped settings show the About
# window; its check box (which has the focus) is cleared, so it is not shown again.
e2e_start_x
as_user gio open "$dictionary" >"$E2E_ARTIFACTS/glyphora.log" 2>&1 || e2e_fail "gio open failed"
e2e_wait_window '^About Glyphora$'
e2e_shot about "$WID"
e2e_focus "$WID"
e2e_keys space
e2e_shot about-unticked "$WID"
e2e_keys Return
e2e_wait_window '^Glyphora Ver: .*Dictionary: Greek Words\.gld$'
main=$WID
APP_PID=$(xdotool getwindowpid "$main")
e2e_log "gio open started pid $APP_PID: $(xdotool getwindowname "$main")"
for shipped_name in Words Lexicon LexiconCore; do
    cmp -s "$home/data/Glyphora/Dictionaries/$shipped_name.gld" \
        "$app/Dictionaries/$shipped_name.gld" ||
        e2e_fail "$shipped_name.gld was not copied into the user's dictionaries folder"
done
cmp -s "$home/config/Glyphora/Settings.gls" "$app/System/Settings.gls" ||
    e2e_fail "the user's settings did not start from the shipped ones"
e2e_shot opened-from-file-manager "$main"

# An edit: the caption marks it, Ctrl+S saves it and takes the mark away.
e2e_focus "$main"
e2e_window_size "$main"
bar=$((WIN_H - $(px "$(e2e_layout kDesignHeight)") - $(px "$(e2e_layout kStatusBarHeight)")))
e2e_click "$main" $(($(px "$(e2e_layout kFieldLeft)") + 20)) \
    $((bar + $(px "$(e2e_layout kMeaningTop)") + $(px "$(e2e_layout kBoxHeight)") / 2))
e2e_keys End
e2e_type " of Egypt"
e2e_until bash -c '[[ "$(xdotool getwindowname '"$main"')" == *.gld\* ]]' ||
    e2e_fail "the caption shows no unsaved change: $(xdotool getwindowname "$main")"
e2e_shot edited "$main"
e2e_keys ctrl+s
e2e_until bash -c '[[ "$(xdotool getwindowname '"$main"')" == *.gld ]]' ||
    e2e_fail "the caption still shows an unsaved change after Save"
e2e_shot saved "$main"
as_user "$prefix/bin/glyphora-cli" dump "$dictionary" >"$E2E_ARTIFACTS/saved.txt" ||
    e2e_fail "glyphora-cli dump of the saved dictionary failed"
[ "$(cat "$E2E_ARTIFACTS/saved.txt")" = "L|B|A1(0,0) |A1|s|man of Egypt|" ] ||
    e2e_fail "the saved word is '$(cat "$E2E_ARTIFACTS/saved.txt")'"

# A size of the user's own, then Ctrl+Q.
xdotool windowsize "$main" $((WIN_W + 120)) $((WIN_H + 60))
e2e_until bash -c '[ "$(xdotool getwindowgeometry '"$main"' | sed -n "s/.*Geometry: //p")" = '"$((WIN_W + 120))x$((WIN_H + 60))"' ]' ||
    e2e_fail "the window did not take its new size"
sized=$((WIN_W + 120))x$((WIN_H + 60))
e2e_keys ctrl+q
e2e_wait_gone
APP_PID=""
settings="$home/config/Glyphora/Settings.gls"
grep -q $'^Show About = False\r$' "$settings" || e2e_fail "the About window's check box was not kept"
grep -qF "Dictionary Path = $dictionary"$'\r' "$settings" || e2e_fail "the dictionary's path was not kept"
grep -q '^Main Window = ' "$settings" || e2e_fail "the window's place was not kept"
(cd "$app" && find . -type f -exec md5sum {} + | sort) | cmp -s - "$E2E_ARTIFACTS/program-folder.md5" ||
    e2e_fail "the program folder changed while the user worked"

# Started again from the menu's launcher, without a file: the same dictionary with the edit, no
# About window, the same size.
e2e_launch "${as_user[@]}" "${user_env[@]}" "$launcher"
e2e_wait_window '^Glyphora Ver: .*Dictionary: Greek Words\.gld$'
main=$WID
APP_PID=$(xdotool getwindowpid "$main")
[ -z "$(xdotool search --onlyvisible --name '^About Glyphora$' 2>/dev/null)" ] ||
    e2e_fail "the About window is shown although the user cleared its check box"
e2e_window_size "$main"
[ "${WIN_W}x${WIN_H}" = "$sized" ] || e2e_fail "the window is ${WIN_W}x${WIN_H}, not $sized"
e2e_shot started-again "$main"
e2e_focus "$main"
e2e_keys alt+f
e2e_shot file-menu root
e2e_keys Escape
e2e_keys ctrl+F4
e2e_wait_gone
APP_PID=""
(cd "$app" && find . -type f -exec md5sum {} + | sort) | cmp -s - "$E2E_ARTIFACTS/program-folder.md5" ||
    e2e_fail "the program folder changed while the user worked"
e2e_log "passed"
