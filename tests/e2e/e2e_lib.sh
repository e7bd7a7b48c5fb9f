# Helpers for driving the real program in an X session (sourced by the end-to-end tests).
# Expects DISPLAY to be set (with_x_session.sh does) and QUORVEL to name the binary.

app_pid=""    # the process started (the program, or a tracer running it)
window_pid="" # the program itself, which owns the windows
main_window=""
launcher=()   # a command to run the program under, such as a tracer

fail() {
    echo "FAIL: $*" >&2
    [ -n "${SHOT_DIR:-}" ] && import -window root "$SHOT_DIR/failure-$(date +%s%N).png" 2>/dev/null
    exit 1
}

# The id of the visible window of process $1 whose title is exactly $2; waits up to 10 s.
wait_window() {
    local pid=$1 title=$2 id
    for _ in $(seq 200); do
        for id in $(xdotool search --onlyvisible --pid "$pid" --name "$title" 2>/dev/null); do
            if [ "$(xdotool getwindowname "$id" 2>/dev/null)" = "$title" ]; then
                echo "$id"
                return 0
            fi
        done
        sleep 0.05
    done
    return 1
}

# Waits until no visible window of process $1 has the title $2.
wait_window_gone() {
    local pid=$1 title=$2 id found
    for _ in $(seq 200); do
        found=""
        for id in $(xdotool search --onlyvisible --pid "$pid" --name "$title" 2>/dev/null); do
            [ "$(xdotool getwindowname "$id" 2>/dev/null)" = "$title" ] && found=1
        done
        [ -z "$found" ] && return 0
        sleep 0.05
    done
    return 1
}

# Starts the program in its own process group and waits for its window to take the focus;
# sets app_pid and main_window.
start_app() {
    setsid "${launcher[@]}" "$QUORVEL" >&2 &
    app_pid=$!
    window_pid=$app_pid
    if [ ${#launcher[@]} -gt 0 ]; then
        window_pid=""
        for _ in $(seq 200); do
            window_pid=$(pgrep -P "$app_pid" -x "$(basename "$QUORVEL")" || true)
            [ -n "$window_pid" ] && break
            sleep 0.05
        done
    fi
    main_window=$(wait_window "$window_pid" Quorvel) || fail "the main window did not appear"
    xdotool windowactivate --sync "$main_window" >/dev/null 2>&1 || true
    wait_focus "$main_window" || fail "the main window did not take the focus"
}

# Waits until window $1 has the keyboard focus.
wait_focus() {
    for _ in $(seq 100); do
        [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ] && return 0
        sleep 0.05
    done
    return 1
}

stop_app() {
    if [ -n "$app_pid" ]; then
        kill -- "-$app_pid" 2>/dev/null || true
        wait "$app_pid" 2>/dev/null || true
    fi
    app_pid=""
    window_pid=""
}

# Waits for the program to end by itself and checks its exit status.
expect_exit_status() {
    local expected=$1 status=0
    for _ in $(seq 100); do
        kill -0 "$app_pid" 2>/dev/null || break
        sleep 0.05
    done
    kill -0 "$app_pid" 2>/dev/null && fail "the program did not end"
    wait "$app_pid" || status=$?
    app_pid=""
    [ "$status" -eq "$expected" ] || fail "exit status $status, expected $expected"
}

# Presses keys; an access key of a button clicks it with a short animation, so each call
# waits a little for the click to land.
keys() {
    xdotool key --delay 30 "$@"
    sleep 0.25
}

type_text() {
    xdotool type --delay 20 -- "$1"
    sleep 0.1
}

clipboard() {
    xclip -o -selection clipboard 2>/dev/null
}

# Checks that the window manager sees a fixed size: minimum = maximum.
expect_fixed_size() {
    local hints min max
    hints=$(xprop -id "$1" WM_NORMAL_HINTS)
    min=$(sed -n 's/.*minimum size: \([0-9]* by [0-9]*\).*/\1/p' <<<"$hints")
    max=$(sed -n 's/.*maximum size: \([0-9]* by [0-9]*\).*/\1/p' <<<"$hints")
    [ -n "$min" ] && [ "$min" = "$max" ] || fail "window $1 is resizable: $hints"
    echo "$min"
}

# Checks that the Motif hints offer neither a minimise nor a maximise button or function.
expect_no_min_max() {
    local hints functions decorations
    hints=$(xprop -id "$1" _MOTIF_WM_HINTS)
    functions=$(awk -F'[=,]' '{print $3}' <<<"$hints")
    decorations=$(awk -F'[=,]' '{print $4}' <<<"$hints")
    (( (functions & 0x18) == 0 && (decorations & 0x60) == 0 )) ||
        fail "window $1 offers minimise or maximise: $hints"
}
