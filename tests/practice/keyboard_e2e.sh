#!/bin/sh
# A whole run of tasks by the keyboard alone, on the real program (run under
# xvfb-run): from the infinitive field, Tab to "neue Aufgabe", then for each
# task Enter (the task is posed, the focus goes to "meine Lösung"), type an
# answer, Enter ("Zeige Lösung"; the focus goes back to "neue Aufgabe").
# Every answer must be counted in the progress file beside the list, and the
# run's mark must be kept when the window is closed; the list stays as it was.
# Usage: keyboard_e2e.sh <morvado> <send-close>
set -eu
. "$(dirname "$0")/../e2e/limits.sh"
program=$1
send_close=$2
tasks=6

work=$(mktemp -d)
pid=""
cleanup() {
    [ -n "$pid" ] && kill "$pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*"
    [ -f "$work/Morvado-Lernstand.txt" ] && cat "$work/Morvado-Lernstand.txt"
    exit 1
}

cd "$work"
printf 'monere,monui,monitus,0\r\n' > Morvado.txt
cp Morvado.txt before.txt
# The settings store of this run only: the default choice.
export XDG_CONFIG_HOME="$work/config"

"$program" /Embedding &
pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Morvado$' | head -n 1)
[ -n "$window" ] || fail "no main window"
timeout 10 xdotool windowfocus --sync "$window"
sleep 0.5

# Infinitive -> perfect -> participle -> "e-Konj." -> "hinzufügen" -> "neue Aufgabe".
xdotool key --delay 60 Tab Tab Tab Tab Tab
i=0
while [ $i -lt $tasks ]; do
    xdotool key --delay 60 Return
    sleep 0.2
    xdotool type --delay 30 "monet"
    xdotool key --delay 60 Return
    sleep 0.2
    i=$((i + 1))
done

# The program takes the keys in its own time: wait up to ten seconds for
# the last answer to be counted.
counted() {
    if [ -f Morvado-Lernstand.txt ]; then
        awk '$1 == "cell" { n += $7 + $8 } END { print n + 0 }' Morvado-Lernstand.txt
    else
        echo 0
    fi
}
waited=0
answers=$(counted)
while [ "$answers" -lt "$tasks" ] && [ $waited -lt 100 ]; do
    sleep 0.1
    waited=$((waited + 1))
    answers=$(counted)
done
[ "$answers" = "$tasks" ] || fail "$answers of $tasks answers counted"
echo "$answers answers counted"

"$send_close" "$window" || fail "could not ask the window to close"
wait_limited "$pid" 30 || fail "program ended with an error"
pid=""
grep -q "^run [0-9-]* [0-9]* $tasks " Morvado-Lernstand.txt || fail "no mark of a run of $tasks tasks kept"
right=$(awk '$1 == "cell" { n += $7 } END { print n + 0 }' Morvado-Lernstand.txt)
echo "kept: $(grep '^run' Morvado-Lernstand.txt | tr -d '\r') ($right right)"
cmp -s before.txt Morvado.txt || fail "the verb list was changed"
