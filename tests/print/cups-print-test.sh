#!/usr/bin/env bash
# Runs the CUPS print test on a CUPS scheduler of its own (as root): a cupsd with its
# configuration, spool and socket in a temporary folder, which no other program on the machine
# sees or disturbs, with two cups-pdf queues, one whose paper is Letter and one whose paper is A4,
# that write into a folder of this run. Runs the test binary given as $1 with the scheduler's
# socket (CUPS_SERVER), the queues and their output folder in the environment, and undoes what
# it set up. Where CUPS cannot start, the binary is told why and skips its test with that reason.
set -u
test_binary=$1
ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
work=""
started_pid=""
# cups-pdf reads the configuration of a queue whose device is cups-pdf:/NAME from
# /etc/cups/cups-pdf-NAME.conf: there the output folder is set to this run's.
backend_name="glyphora$$"
backend_conf="/etc/cups/cups-pdf-$backend_name.conf"

skip() {
    GLYPHORA_CUPS_SKIP="$1" "$test_binary"
    exit $?
}

cleanup() {
    if [ -n "$started_pid" ]; then
        kill "$started_pid" 2>/dev/null
        wait "$started_pid" 2>/dev/null
    fi
    rm -f "$backend_conf"
    [ -n "$work" ] && rm -rf "$work"
}
trap cleanup EXIT

[ "$(id -u)" = 0 ] || skip "CUPS can be started by root only (running as $(id -un))"
for tool in /usr/sbin/cupsd lpadmin lpstat; do
    command -v "$tool" >/dev/null || skip "$tool is not installed (package cups)"
done
[ -f "$ppd" ] || skip "$ppd is missing (package printer-driver-cups-pdf)"
[ -d /etc/cups ] || skip "/etc/cups is missing (package cups)"

work=$(mktemp -d /tmp/glyphora-cups.XXXXXX)
mkdir -p "$work/spool" "$work/tmp" "$work/cache" "$work/state" "$work/log" "$work/out"
chmod 755 "$work"
chmod 1777 "$work/tmp" # the filters run as the lp user
cat >"$work/cupsd.conf" <<EOF
LogLevel warn
Listen $work/cups.sock
WebInterface No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
EOF
cat >"$work/cups-files.conf" <<EOF
ServerRoot $work
RequestRoot $work/spool
TempDir $work/tmp
CacheDir $work/cache
StateDir $work/state
ErrorLog $work/log/error_log
AccessLog $work/log/access_log
PageLog $work/log/page_log
EOF
printf 'Out %s\n' "$work/out" >"$backend_conf"

export CUPS_SERVER="$work/cups.sock"
/usr/sbin/cupsd -f -c "$work/cupsd.conf" -s "$work/cups-files.conf" >/dev/null 2>&1 &
started_pid=$!
for _ in $(seq 1 40); do
    lpstat -r 2>/dev/null | grep -q "is running" && break
    kill -0 "$started_pid" 2>/dev/null || break
    sleep 0.25
done
lpstat -r 2>/dev/null | grep -q "is running" ||
    skip "the CUPS scheduler did not start within 10 seconds"

for queue in Letter A4; do
    if ! lpadmin -p "Glyphora$queue" -E -v "cups-pdf:/$backend_name" -P "$ppd" \
        -o "PageSize=$queue" 2>/dev/null; then
        skip "lpadmin could not add the cups-pdf queue Glyphora$queue"
    fi
done

GLYPHORA_CUPS_LETTER=GlyphoraLetter GLYPHORA_CUPS_A4=GlyphoraA4 GLYPHORA_CUPS_OUTPUT="$work/out" \
    "$test_binary"
status=$?
[ "$status" = 0 ] || tail -n 20 "$work/log/error_log" 2>/dev/null
exit "$status"
