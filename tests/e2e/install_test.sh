#!/usr/bin/env bash
# The installed program: `cmake --install` into a scratch prefix (with a blank in its path) lays
# out the program folder as it is in the build, a launcher in bin/, the desktop entry, MIME type
# and icon under share/; the desktop files pass their validators; and a .gld file opened the way a
# file manager opens it (gio open: MIME type -> desktop entry -> launcher) starts Glyphora on it.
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

for tool in desktop-file-validate update-desktop-database xmllint update-mime-database gio; do
    command -v "$tool" >/dev/null ||
        e2e_skip "$tool is not installed (Debian packages desktop-file-utils, libxml2-utils, shared-mime-info, libglib2.0-bin)"
done
e2e_begin install

# Blanks, a dollar sign and an apostrophe in the prefix must not trouble the launcher.
prefix="$E2E_WORK/Install \$Prefix's"
cmake --install "$build" --prefix "$prefix" >"$E2E_ARTIFACTS/install.log" 2>&1 ||
    e2e_fail "cmake --install failed (see install.log)"
app="$prefix/Glyphora"
share="$prefix/share"

# The program folder is the build's, file for file, executables still executable.
diff -r -q "$build/Glyphora" "$app" >"$E2E_ARTIFACTS/layout.diff" ||
    e2e_fail "the installed program folder differs from the build's (see layout.diff)"
for folder in Lists System Dictionaries Images Fonts; do
    [ -d "$app/$folder" ] || e2e_fail "no $folder/ in the installed program folder"
done
[ -x "$app/glyphora-cli" ] || e2e_fail "the installed glyphora-cli is not executable"
for file in applications/glyphora.desktop mime/packages/glyphora.xml \
    icons/hicolor/scalable/apps/glyphora.svg; do
    [ -f "$share/$file" ] || e2e_fail "share/$file is not installed"
done

# The launcher is a shell script (it is run below, through the desktop entry).
launcher="$prefix/bin/glyphora"
[ -x "$launcher" ] || e2e_fail "no executable launcher bin/glyphora"
sh -n "$launcher" || e2e_fail "the launcher is not a valid shell script"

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

# A desktop that knows only this prefix: a .gld file is a Glyphora dictionary, and Glyphora is
# the application that opens it.
export XDG_DATA_DIRS="$share" XDG_DATA_HOME="$E2E_WORK/data" XDG_CONFIG_HOME="$E2E_WORK/config"
export XDG_CONFIG_DIRS="$E2E_WORK/config" PATH="$prefix/bin:$PATH"
words="$E2E_WORK/Desk Top"
dictionary="$words/Greek Words.gld"
mkdir -p "$words"
printf '"L","B","","A1","s","man",""\r\n' >"$dictionary"
type=$(gio info -a standard::content-type "$dictionary" | sed -n 's/^ *standard::content-type: //p')
[ "$type" = "application/x-glyphora-dictionary" ] || e2e_fail "a .gld file is taken as '$type'"
handler=$(gio mime application/x-glyphora-dictionary | sed -n '1s/.*: //p')
[ "$handler" = "glyphora.desktop" ] || e2e_fail "the default application for .gld is '$handler'"

[ -x "$app/glyphora" ] || e2e_skip "installed layout checked; no program binary to start"
[ -f "$app/Dictionaries/Words.gld" ] ||
    e2e_skip "installed layout checked; the program folder has no data to start on"

# Opening the file as a file manager does starts the installed program on it, with the settings
# it ships: the About window first when they ask for it (Escape closes it), then the main window.
e2e_start_x
gio open "$dictionary" >"$E2E_ARTIFACTS/glyphora.log" 2>&1 || e2e_fail "gio open failed"
if ! grep -qiE '^Show About *= *(False|No) *'$'\r''?$' "$app/System/Settings.gls"; then
    e2e_wait_window '^About Glyphora$'
    e2e_shot about "$WID"
    e2e_focus "$WID"
    e2e_keys Escape
fi
e2e_wait_window '^Glyphora Ver: .*Dictionary: Greek Words\.gld$'
APP_PID=$(xdotool getwindowpid "$WID")
e2e_log "gio open started pid $APP_PID: $(xdotool getwindowname "$WID")"
e2e_shot opened-from-file-manager "$WID"
e2e_focus "$WID"
e2e_keys ctrl+F4
e2e_wait_gone
APP_PID=""
e2e_log "passed"
