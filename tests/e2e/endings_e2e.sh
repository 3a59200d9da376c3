#!/bin/sh
# Endings that do not come from the learner's close box, on the real program
# and a display server of this test's own:
#   1. SIGTERM, SIGINT and SIGHUP after an answered task: the program ends
#      as when its window is closed (exit status 0), the run's mark is kept
#      in the progress file and the list stays whole;
#   2. SIGTERM while the list cannot be saved (no write bit) and a message
#      box says so: no question is left waiting, the program ends, and the
#      list with the change is in "Morvado-gerettet.txt" beside it;
#   3. the display server killed under a running trainer: no crash (the
#      program ends by itself, not by a signal), the run's mark is kept and
#      the list is whole.
# Usage: endings_e2e.sh <morvado>
set -eu
. "$(dirname "$0")/limits.sh"
program=$(readlink -f "$1")

work=$(mktemp -d)
pid=""
server=""
cleanup() {
    [ -n "$pid" ] && kill -9 "$pid" 2>/dev/null
    [ -n "$server" ] && kill "$server" 2>/dev/null
    chmod -R u+w "$work" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*"
    exit 1
}

start_server() {
    rm -f "$work/display"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
    server=$!
    i=0
    while [ ! -s "$work/display" ] && [ $i -lt 100 ]; do sleep 0.1; i=$((i + 1)); done
    [ -s "$work/display" ] || fail "no display server"
    DISPLAY=":$(head -n 1 "$work/display")"
    export DISPLAY
}
stop_server() {
    kill "$server" 2>/dev/null || true
    wait_limited "$server" 10 2>/dev/null || true
    server=""
}

# Starts the trainer in $1 and waits for its window ($window).
start_trainer() {
    cd "$1"
    XDG_CONFIG_HOME="$1/config" "$program" /Embedding &
    pid=$!
    window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Morvado$' | head -n 1)
    [ -n "$window" ] || fail "no main window"
    timeout 10 xdotool windowfocus --sync "$window"
    sleep 0.5
}

# One task by the keyboard: Tab to "neue Aufgabe", Enter, an answer, Enter;
# waits until the answer is counted.
answer_task() {
    xdotool key --delay 60 Tab Tab Tab Tab Tab Return
    sleep 0.3
    xdotool type --delay 30 "monet"
    xdotool key --delay 60 Return
    i=0
    while ! grep -q '^cell' Morvado-Lernstand.txt 2>/dev/null && [ $i -lt 100 ]; do sleep 0.1; i=$((i + 1)); done
    grep -q '^cell' Morvado-Lernstand.txt || fail "the answer was not counted"
}

# Waits up to 15 s for the trainer to end; sets $status.
wait_trainer() {
    i=0
    while kill -0 "$pid" 2>/dev/null && [ $i -lt 150 ]; do sleep 0.1; i=$((i + 1)); done
    kill -0 "$pid" 2>/dev/null && fail "the trainer did not end"
    status=0
    wait_limited "$pid" 30 || status=$?
    pid=""
}

list='monere,monui,monitus,0\r\n'

# 1. The three signals.
start_server
for signal in TERM INT HUP; do
    folder="$work/$signal"
    mkdir -p "$folder"
    printf "$list" > "$folder/Morvado.txt"
    start_trainer "$folder"
    answer_task
    kill -s "$signal" "$pid"
    wait_trainer
    [ "$status" -eq 0 ] || fail "SIG$signal: exit status $status"
    grep -q '^run ' Morvado-Lernstand.txt || fail "SIG$signal: no run mark kept"
    [ "$(cat Morvado.txt)" = "$(printf "$list")" ] || fail "SIG$signal: the list changed"
    echo "SIG$signal ended the trainer in order"
done

# 2. SIGTERM with a change that cannot be saved.
folder="$work/rescue"
mkdir -p "$folder"
printf "$list" > "$folder/Morvado.txt"
chmod a-w "$folder/Morvado.txt"
start_trainer "$folder"
# A verb of its own (the one shown is in the list already): Grundform at
# 99,51 + 114x12 dialog units at 6x13 pixels; leaving it fills the rest.
xdotool mousemove --window "$window" 234 93 click 1
xdotool key End
for _ in 1 2 3 4 5 6 7 8; do xdotool key BackSpace; done
xdotool type --delay 20 laudare
xdotool key Tab
sleep 0.3
# "hinzufügen": 240,114 + 51x15 dialog units.
xdotool mousemove --window "$window" 398 197 click 1
boxes=""
i=0
while [ -z "$boxes" ] && [ $i -lt 50 ]; do
    boxes=$(xdotool search --onlyvisible --name '^Morvado$' | grep -v "^$window\$" || true)
    sleep 0.1; i=$((i + 1))
done
[ -n "$boxes" ] || fail "the failed save was not told"
kill -s TERM "$pid"
wait_trainer
[ "$status" -eq 0 ] || fail "rescue: exit status $status"
[ "$(cat Morvado.txt)" = "$(printf "$list")" ] || fail "rescue: the write-protected list changed"
[ "$(cat Morvado-gerettet.txt)" = "$(printf "${list}laudare,laudavi,laudatus,-1\r\n")" ] || { od -c Morvado-gerettet.txt | head; fail "rescue: no rescue file with the change"; }
echo "SIGTERM with an unsaved change: rescued"
stop_server

# 3. The display server goes away.
folder="$work/display-gone"
mkdir -p "$folder"
printf "$list" > "$folder/Morvado.txt"
start_server
start_trainer "$folder"
answer_task
kill -9 "$server"
wait "$server" 2>/dev/null || true
server=""
wait_trainer
[ "$status" -lt 128 ] || fail "the trainer died of signal $((status - 128)) when the display went"
grep -q '^run ' Morvado-Lernstand.txt || fail "display gone: no run mark kept"
[ "$(cat Morvado.txt)" = "$(printf "$list")" ] || fail "display gone: the list changed"
echo "display gone: ended with status $status, run mark kept"
