#!/usr/bin/env bash
# A learner's rating loop killed outright (kill -9) at random moments: after each kill the review
# database must pass PRAGMA integrity_check and hold every rating that was reported done, and at
# most the one that was in flight besides.
#
# Usage: kill_during_ratings.sh GLYPHORA_CLI WORK_FOLDER
# Exit status: 0 passed, 1 failed, 77 skipped (no sqlite3 command).
set -u
[ $# -eq 2 ] || {
    echo "usage: $0 GLYPHORA_CLI WORK_FOLDER" >&2
    exit 2
}
cli=$1 work=$2
command -v sqlite3 >/dev/null || {
    echo "SKIPPED: sqlite3 is not installed (Debian package sqlite3)"
    exit 77
}
rm -rf "$work"
mkdir -p "$work"
dictionary="$work/Words.gld" db="$work/reviews.sqlite3" done_log="$work/done.log"
for i in 0 1 2 3 4 5 6 7; do
    printf '"L","B","A%d(0,0) ","A%d","t%d","meaning %d",""\r\n' "$i" "$i" "$i" "$i"
done >"$dictionary"
: >"$done_log"
# The database with its tables, as the first rating makes it.
"$cli" review rate "$dictionary" 0 good --db "$db" --at 2026-03-01T09:00 >/dev/null || {
    echo "FAILED: glyphora-cli review rate on a new database" >&2
    exit 1
}
echo "0 first" >>"$done_log"

sql() { sqlite3 -cmd '.timeout 5000' "$db" "$1"; }

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

loop_pid=""
trap '[ -n "$loop_pid" ] && kill -9 -- "-$loop_pid" 2>/dev/null' EXIT

ratings=(again hard good easy)
for round in $(seq 1 12); do
    # The loop and every rating it runs are one process group, killed together.
    setsid bash -c '
        cli=$1 dictionary=$2 db=$3 done_log=$4 round=$5
        ratings=(again hard good easy)
        i=0
        while :; do
            # Later and later: a rating earlier than the word'"'"'s last one is refused.
            "$cli" review rate "$dictionary" $((i % 8)) "${ratings[i % 4]}" --db "$db" \
                --at "$(printf "2026-03-%02dT%02d:%02d:%02d" $((round + 1)) $((10 + i / 3600)) \
                    $((i / 60 % 60)) $((i % 60)))" >/dev/null || exit 1
            echo "$round $i" >>"$done_log"
            i=$((i + 1))
        done' rating-loop "$cli" "$dictionary" "$db" "$done_log" "$round" &
    loop_pid=$!
    # Once the loop has rated a word (a slow build takes longer to start), at a random moment.
    before=$(wc -l <"$done_log")
    for _ in $(seq 1 400); do
        [ "$(wc -l <"$done_log")" -gt "$before" ] && break
        sleep 0.05
    done
    sleep "0.$((RANDOM % 4))$((RANDOM % 10))"
    kill -9 -- "-$loop_pid" 2>/dev/null
    wait "$loop_pid" 2>/dev/null
    # The rating being run dies a moment after the loop.
    while pgrep -g "$loop_pid" >/dev/null; do sleep 0.05; done
    loop_pid=""

    check=$(sql 'PRAGMA integrity_check' 2>&1)
    [ "$check" = "ok" ] || fail "round $round: integrity_check says: $check"
    saved=$(sql 'SELECT count(*) FROM reviews')
    reported=$(wc -l <"$done_log")
    cards=$(sql 'SELECT count(*) FROM cards')
    echo "round $round: $reported ratings reported, $saved saved, $cards cards"
    [ "$saved" -ge "$reported" ] || fail "round $round: $reported ratings were reported but only $saved saved"
    [ "$saved" -le $((reported + 1)) ] || fail "round $round: $saved saved for $reported reported"
    # The rating in flight, if it was saved, counts as reported from now on.
    while [ "$(wc -l <"$done_log")" -lt "$saved" ]; do echo "$round in-flight" >>"$done_log"; done
done
[ "$(wc -l <"$done_log")" -ge 12 ] || fail "the loop rated too few words to tell anything"
"$cli" review stats "$dictionary" --db "$db" --on 2026-03-13 >/dev/null || fail "stats after the kills"
echo "passed"
