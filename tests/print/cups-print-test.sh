#!/usr/bin/env bash
# Runs the CUPS print test: starts the CUPS scheduler when none runs (as root), adds two cups-pdf
# queues of this run's own, one whose paper is Letter and one whose paper is A4, runs the test
# binary given as $1 with the queues and their output folder in the environment, and undoes what
# it set up. Where CUPS cannot start, the binary is told why and skips its test with that reason.
set -u
test_binary=$1
ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
started_pid=""
# Names of this run's own, so that another run on the machine neither uses nor removes them.
letter="GlyphoraLetter_$$"
a4="GlyphoraA4_$$"
added_queues=()

skip() {
    GLYPHORA_CUPS_SKIP="$1" "$test_binary"
    exit $?
}

cleanup() {
    for queue in "${added_queues[@]}"; do
        lpadmin -x "$queue" 2>/dev/null
    done
    if [ -n "$started_pid" ]; then
        kill "$started_pid" 2>/dev/null
        wait "$started_pid" 2>/dev/null
    fi
}
trap cleanup EXIT

[ "$(id -u)" = 0 ] || skip "CUPS can be started by root only (running as $(id -un))"
for tool in /usr/sbin/cupsd lpadmin lpstat; do
    command -v "$tool" >/dev/null || skip "$tool is not installed (package cups)"
done
[ -f "$ppd" ] || skip "$ppd is missing (package printer-driver-cups-pdf)"

scheduler_running() { lpstat -r 2>/dev/null | grep -q "is running"; }
if ! scheduler_running; then
    /usr/sbin/cupsd -f >/dev/null 2>&1 &
    started_pid=$!
    for _ in $(seq 1 40); do
        scheduler_running && break
        kill -0 "$started_pid" 2>/dev/null || break
        sleep 0.25
    done
    scheduler_running || skip "the CUPS scheduler did not start within 10 seconds"
fi

for queue in "$letter:Letter" "$a4:A4"; do
    name=${queue%%:*}
    if ! lpadmin -p "$name" -E -v cups-pdf:/ -P "$ppd" -o "PageSize=${queue#*:}" 2>/dev/null; then
        skip "lpadmin could not add the cups-pdf queue $name"
    fi
    added_queues+=("$name")
done

# cups-pdf writes into the "Out" folder of its configuration, ${HOME} being the job owner's.
out=$(sed -n 's/^[[:space:]]*Out[[:space:]]\+//p' /etc/cups/cups-pdf.conf 2>/dev/null | tail -n 1)
out=${out:-'${HOME}/PDF'}
home=$(getent passwd "$(id -un)" | cut -d: -f6)
out=${out//'${HOME}'/$home}

GLYPHORA_CUPS_LETTER=$letter GLYPHORA_CUPS_A4=$a4 GLYPHORA_CUPS_OUTPUT="$out" "$test_binary"
exit $?
