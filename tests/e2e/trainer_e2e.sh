#!/bin/sh
# The real trainer on an X display (run under xvfb-run):
#   1. started with a list: the main window is called "Morvado" and has a
#      fixed size; closing it takes about three seconds and leaves the
#      unchanged list file as it was, byte for byte;
#   2. started again without the splash pictures: a click on "hinzufügen"
#      adds the verb the form shows, which is the list's first, and closing
#      writes the list in the program's own format.
#   3. started by the launcher with a fresh data home: the data folder is made
#      and seeded with the starter list, and the trainer runs inside it;
#   4. the launcher where "Morvado.txt" is a link to nowhere: the link stays;
#   5. the launcher where the data folder cannot be made: a message box
#      (caption "Morvado") tells it, and the trainer does not start.
# Usage: trainer_e2e.sh <morvado> <send-close> <morvado-launch>
set -eu
. "$(dirname "$0")/limits.sh"
program=$1
send_close=$2
launcher=$3

work=$(mktemp -d)
pid=""
cleanup() {
    [ -n "$pid" ] && kill "$pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*"
    exit 1
}
now_ms() {
    echo $(($(date +%s%N) / 1000000))
}
main_window() {
    timeout 20 xdotool search --sync --onlyvisible --name '^Morvado$' | head -n 1
}

cd "$work"
# Line feeds only: a list the program rewrote would end its lines in CR LF.
printf 'regere,rexi,rectus,1\namare,amavi,amatus,-1\n' > Morvado.txt
cp Morvado.txt before.txt

# 1. Caption, fixed size, closing.
"$program" &
pid=$!
window=$(main_window)
[ -n "$window" ] || fail "no main window"
name=$(xdotool getwindowname "$window")
[ "$name" = "Morvado" ] || fail "caption is '$name'"
hints=$(xprop -id "$window" WM_NORMAL_HINTS)
minimum=$(echo "$hints" | sed -n 's/.*minimum size: *\([0-9]* by [0-9]*\).*/\1/p')
maximum=$(echo "$hints" | sed -n 's/.*maximum size: *\([0-9]* by [0-9]*\).*/\1/p')
[ -n "$minimum" ] && [ "$minimum" = "$maximum" ] || fail "size not fixed: min '$minimum', max '$maximum'"
echo "fixed size $minimum"

started=$(now_ms)
"$send_close" "$window" || fail "could not ask the window to close"
wait_limited "$pid" 30 || fail "program ended with an error"
pid=""
took=$(($(now_ms) - started))
echo "closing took $took ms"
[ "$took" -ge 2900 ] || fail "closed too soon ($took ms)"
[ "$took" -le 8000 ] || fail "closed too late ($took ms)"
cmp -s before.txt Morvado.txt || fail "the unchanged list was rewritten"

# 2. The first verb is shown: "hinzufügen" does not add it a second time; a
# message says so, Enter closes it, and the list stays as it was.
"$program" /Embedding &
pid=$!
window=$(main_window)
[ -n "$window" ] || fail "no main window on the second start"
sleep 0.5
# The middle of "hinzufügen": 240,114 + 51x15 dialog units at 6x13 pixels.
xdotool mousemove --window "$window" 398 197 click 1
sleep 0.5
box=$(xdotool search --onlyvisible --name '^Morvado$' | grep -v "^$window\$" | head -n 1)
[ -n "$box" ] || fail "no message for the verb already in the list"
timeout 10 xdotool windowfocus --sync "$box" key Return
sleep 0.5
"$send_close" "$window"
wait_limited "$pid" 30 || fail "program ended with an error"
pid=""
cmp -s before.txt Morvado.txt || { od -c Morvado.txt | head; fail "the list changed by adding a verb it holds"; }

# 3. The launcher.
XDG_DATA_HOME="$work/data" "$launcher" /Embedding &
pid=$!
window=$(main_window)
[ -n "$window" ] || fail "no main window from the launcher"
[ "$(readlink "/proc/$pid/cwd")" = "$work/data/Morvado" ] || fail "not started in the data folder"
lines=$(grep -c "$(printf '\r')\$" "$work/data/Morvado/Morvado.txt")
[ "$lines" -ge 25 ] || fail "starter list has $lines lines"
"$send_close" "$window"
wait_limited "$pid" 30 || fail "program ended with an error"
pid=""

# 4. A link to nowhere is the learner's: not replaced by the starter list.
mkdir -p "$work/linked/Morvado"
ln -s elsewhere/liste.txt "$work/linked/Morvado/Morvado.txt"
XDG_DATA_HOME="$work/linked" "$launcher" /Embedding &
pid=$!
window=$(main_window)
[ -n "$window" ] || fail "no main window from the launcher beside a dangling link"
"$send_close" "$window"
wait_limited "$pid" 30 || fail "program ended with an error"
pid=""
[ "$(readlink "$work/linked/Morvado/Morvado.txt")" = "elsewhere/liste.txt" ] || fail "the dangling link was replaced"

# 5. The data folder cannot be made: a regular file stands in its way.
: > "$work/blocked"
XDG_DATA_HOME="$work/blocked" "$launcher" /Embedding 2>"$work/seed.err" &
pid=$!
box=$(main_window)
[ -n "$box" ] || fail "no message box for the failed seeding"
grep -q "Startliste" "$work/seed.err" || fail "stderr does not tell the failure"
timeout 10 xdotool windowfocus --sync "$box" key Return
if wait_limited "$pid" 30; then fail "the launcher went on after the failed seeding"; fi
pid=""
echo "PASS"
