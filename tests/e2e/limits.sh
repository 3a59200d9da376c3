# Waits with a limit, for the end-to-end scripts (sourced). A wait that runs
# out prints what the display shows and what the program is doing, ends the
# program, and fails, so that a test never hangs until CTest kills it
# without a word.

# What the display shows and what process $1 (if any) is doing.
show_windows() {
    for window in $(timeout 5 xdotool search --onlyvisible --name '' 2>/dev/null); do
        name=$(timeout 5 xdotool getwindowname "$window" 2>/dev/null || true)
        [ -n "$name" ] && echo "window $window: '$name'"
    done
    if [ -n "${1:-}" ] && [ -r "/proc/$1/status" ]; then
        echo "process $1: $(grep '^State' "/proc/$1/status") in $(cat "/proc/$1/wchan" 2>/dev/null)"
    fi
}

# wait_limited <pid> <seconds>: the exit status of <pid>, which must end
# within <seconds>; otherwise the windows are shown, <pid> is killed and the
# script fails.
wait_limited() {
    _lw_limit=$(($2 * 10))
    _lw_i=0
    while kill -0 "$1" 2>/dev/null && [ $_lw_i -lt $_lw_limit ]; do sleep 0.1; _lw_i=$((_lw_i + 1)); done
    if kill -0 "$1" 2>/dev/null; then
        echo "FAIL: process $1 still runs after $2 s; the display shows:"
        show_windows "$1"
        kill -9 "$1" 2>/dev/null
        wait "$1" 2>/dev/null
        exit 1
    fi
    _lw_status=0
    wait "$1" || _lw_status=$?
    return $_lw_status
}
