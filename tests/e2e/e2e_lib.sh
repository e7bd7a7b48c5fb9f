# SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Helpers for driving the real program in an X session (DISPLAY set), sourced by the end-to-end
# tests, session.sh and debian/tests. QUORVEL names the program (the installed one by default);
# screenshots go to QUORVEL_SHOT_DIR, or to the autopkgtest's artifacts. Nothing sleeps a fixed
# time in place of a result: every effect is polled for until a deadline.

QUORVEL=${QUORVEL:-/usr/bin/quorvel}
SHOT_DIR=${QUORVEL_SHOT_DIR:-${AUTOPKGTEST_ARTIFACTS:-}}
E2E_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
app_pid=""    # the process started (the program, or a tracer running it)
window_pid="" # the program itself, which owns the windows
main_window=""
launcher=()   # a command to run the program under, such as a tracer
launcher_log="" # a file that launcher writes (a tracer's log), shown when the start fails
DEADLINE=${QUORVEL_E2E_DEADLINE:-30} # seconds any one expected effect may take

fail() {
    echo "FAIL: $*" >&2
    # A hung X server must not hold the failure up.
    [ -n "$SHOT_DIR" ] && timeout 10 import -window root "$SHOT_DIR/failure-$(date +%s%N).png" 2>/dev/null
    exit "${fail_status:-1}"
}

# Ends the test as skipped, the Automake and autopkgtest way: status 77, the reason on stderr.
skip() {
    echo "SKIP: $*" >&2
    exit 77
}

need() {
    local tool
    for tool; do command -v "$tool" >/dev/null || fail "$tool is not installed"; done
}

# True when COMMAND... (from $2 on) prints exactly $1: what a wait waits for.
output_is() { [ "$("${@:2}")" = "$1" ]; }
# True when process $1 has ended.
has_ended() { ! kill -0 "$1" 2>/dev/null; }

# Runs COMMAND... every 50 ms until it succeeds, or gives up after $DEADLINE s saying what for.
wait_until() {
    local deadline=$((SECONDS + DEADLINE))
    until "$@"; do
        [ $SECONDS -lt $deadline ] || { echo "gave up after $DEADLINE s waiting for: $*" >&2; return 1; }
        sleep 0.05
    done
}

# Process groups started with start_group, ended in the reverse order by end_groups.
groups=()
# Starts COMMAND... in a process group of its own, its output into file $1, which is there
# before the program starts: whoever reads it next never meets none.
start_group() {
    : >"$1"
    setsid "${@:2}" >>"$1" 2>&1 &
    groups+=($!)
}
end_last_group() {
    end_group "${groups[-1]}"
    unset 'groups[-1]'
}
end_groups() { while [ ${#groups[@]} -gt 0 ]; do end_last_group; done; }

# A client area's size in pixels, as "WxH".
size_of() { xwininfo -id "$1" | awk '/Width:/ {w=$NF} /Height:/ {h=$NF} END {print w "x" h}'; }

# Saves a screenshot of window $2 (root: the whole screen) as $1.png, if screenshots are kept.
shoot_to_dir() { [ -z "$SHOT_DIR" ] || import -window "$2" "$SHOT_DIR/$1.png"; }

# The class in WM_CLASS of every window the program shows, as its desktop entry names it.
E2E_CLASS=$(sed -n 's/^StartupWMClass=//p' "$E2E_DIR/../../packaging/org.example.quorvel.desktop")
[ -n "$E2E_CLASS" ] || { echo "FAIL: the desktop entry names no StartupWMClass" >&2; exit 1; }

# The ids of the visible windows of process $1 titled exactly $2, of the program's class: a
# title alone is not enough, as a frame window may repeat it (mutter 48's frames client does).
# xdotool joins its conditions with OR unless told --all; each one is checked again here.
windows_titled() {
    local id props
    for id in $(xdotool search --all --onlyvisible --pid "$1" --class "^$E2E_CLASS\$" 2>/dev/null); do
        props=$(xprop -id "$id" _NET_WM_PID WM_CLASS 2>/dev/null) || continue
        grep -qx "_NET_WM_PID(CARDINAL) = $1" <<<"$props" &&
            grep -qE "^WM_CLASS\(STRING\) = \"[^\"]*\", \"$E2E_CLASS\"\$" <<<"$props" &&
            [ "$(xdotool getwindowname "$id" 2>/dev/null)" = "$2" ] && echo "$id"
    done
    return 0
}
has_window() { [ -n "$(windows_titled "$1" "$2")" ]; }

# The id of the visible window of process $1 whose title is exactly $2, once it is there.
wait_window() { wait_until has_window "$1" "$2" && windows_titled "$1" "$2" | head -n 1; }
wait_window_gone() { wait_until output_is "" windows_titled "$1" "$2"; }

has_focus() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }
wait_focus() { wait_until has_focus "$1"; }

# What stood in the way when the main window did not come: whether the program still runs and
# where its threads wait, the windows shown, and the end of the launcher's log.
describe_start() {
    local pid=$1 task id
    if [ -d "/proc/$pid" ]; then
        echo "the program (pid $pid) still runs; its threads (state, waiting in):"
        for task in /proc/"$pid"/task/*; do
            echo "  $(cat "$task/comm" 2>/dev/null): $(awk '{print $3}' "$task/stat" 2>/dev/null)," \
                "$(cat "$task/wchan" 2>/dev/null)"
        done
    else
        echo "the program (pid $pid) has ended"
    fi
    [ -z "${QUORVEL_COMPOSITOR_PID:-}" ] || echo "the window manager (pid $QUORVEL_COMPOSITOR_PID):" \
        "$(awk '{print $3}' "/proc/$QUORVEL_COMPOSITOR_PID/stat" 2>/dev/null || echo ended)"
    echo "visible windows (id, _NET_WM_PID, WM_CLASS, title):"
    for id in $(xdotool search --onlyvisible --name '' 2>/dev/null); do
        echo "  $id $(xprop -id "$id" _NET_WM_PID WM_CLASS 2>/dev/null | cut -d= -f2 | paste -sd' ')" \
            "\"$(xdotool getwindowname "$id" 2>/dev/null)\""
    done
    [ ! -f "$launcher_log" ] || { echo "the last lines of $launcher_log:"; tail -n 15 "$launcher_log"; }
} >&2

# Starts the program in its own process group and waits for its window to take the focus;
# sets app_pid and main_window.
start_app() {
    setsid "${launcher[@]}" "$QUORVEL" >&2 &
    app_pid=$!
    window_pid=$app_pid
    if [ ${#launcher[@]} -gt 0 ]; then
        find_child() { window_pid=$(pgrep -P "$app_pid" -x "$(basename "$QUORVEL")"); }
        wait_until find_child || fail "the program did not start under ${launcher[0]}"
    fi
    # A launcher such as a tracer slows every step of the start: three times as long for it.
    local DEADLINE=$DEADLINE
    [ ${#launcher[@]} -eq 0 ] || DEADLINE=$((DEADLINE * 3))
    main_window=$(wait_window "$window_pid" Quorvel) ||
        { describe_start "$window_pid"; fail "the main window did not appear"; }
    # Without a window manager to activate it, plain X focuses it (--sync could wait forever).
    xdotool windowactivate "$main_window" >/dev/null 2>&1 || xdotool windowfocus "$main_window"
    wait_focus "$main_window" || fail "the main window did not take the focus"
}

# Ends the process group led by $1: asked first, then, after 5 s, forced; never waits longer.
end_group() {
    local pid=$1
    kill -- "-$pid" 2>/dev/null || kill "$pid" 2>/dev/null || return 0
    DEADLINE=5 wait_until has_ended "$pid" 2>/dev/null || true
    kill -KILL -- "-$pid" 2>/dev/null || kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
}

stop_app() {
    [ -z "$app_pid" ] || end_group "$app_pid"
    app_pid="" window_pid=""
}

# Waits for the program to end by itself and checks its exit status.
expect_exit_status() {
    local expected=$1 status=0
    wait_until has_ended "$app_pid" || fail "the program did not end"
    wait "$app_pid" || status=$?
    app_pid=""
    [ "$status" -eq "$expected" ] || fail "exit status $status, expected $expected"
}

# The program handles keys and text in the order they reach the X server: no pause is needed
# between them. What they cause is waited for where it is checked.
keys() { xdotool key --delay 30 "$@"; }
type_text() { xdotool type --delay 20 -- "$1"; }

# A read of the clipboard never hangs (xclip waits forever for the rest of a long transfer
# whose owner changes midway): it is cut short and tried again.
read_clipboard() { timeout "${CLIPBOARD_READ_SECONDS:-10}" xclip -o -selection clipboard "$@" 2>/dev/null; }
clipboard() { read_clipboard; }

# Waits until the clipboard holds exactly $1; fails with what it holds.
expect_clipboard() {
    wait_until output_is "$1" clipboard || fail "${2:-clipboard}: holds <$(clipboard)>, expected <$1>"
}
# The clipboard's formats, as its owner offers them (one per line).
clipboard_targets() { read_clipboard -t TARGETS; }

# Puts file $1 on the clipboard from another program, as a user copies it, and waits until
# that program owns it: xclip offers UTF8_STRING alone, the program offers text/plain too.
offer_clipboard() {
    xclip -i -selection clipboard -t UTF8_STRING <"$1"
    offered() {
        clipboard_targets | awk '$0 == "UTF8_STRING" {u = 1} /text\/plain/ {p = 1} END {exit !(u && !p)}'
    }
    wait_until offered || fail "xclip did not take the clipboard"
}

# True when the clipboard holds the bytes of file $1; what it holds is left in file $2.
clipboard_matches() { read_clipboard -t UTF8_STRING >"$2" && cmp -s "$2" "$1"; }

# After an export the clipboard offers the text and nothing else: besides the selection
# protocol's own targets, only text forms.
expect_text_only_clipboard() {
    local targets others
    targets=$(clipboard_targets)
    [ -n "$targets" ] || fail "the clipboard offers no formats"
    others=$(grep -vxE 'TARGETS|MULTIPLE|TIMESTAMP|SAVE_TARGETS|UTF8_STRING|STRING|TEXT|COMPOUND_TEXT|text/plain(;charset=utf-8)?' <<<"$targets" || true)
    [ -z "$others" ] || fail "the clipboard offers more than text: $others"
    grep -qxE 'UTF8_STRING|text/plain;charset=utf-8' <<<"$targets" || fail "no UTF-8 text offered: $targets"
}

# Checks that the window manager sees a fixed size: minimum = maximum.
expect_fixed_size() {
    local hints size
    hints=$(xprop -id "$1" WM_NORMAL_HINTS)
    size=$(awk -F': ' '/minimum size/ {min = $2} /maximum size/ {max = $2}
        END {if (min == max) print min}' <<<"$hints")
    [ -n "$size" ] || fail "window $1 is resizable: $hints"
    echo "$size"
}

# Checks that the Motif hints offer neither a minimise nor a maximise button or function.
expect_no_min_max() {
    local hints functions decorations
    hints=$(xprop -id "$1" _MOTIF_WM_HINTS)
    IFS='=,' read -r _ _ functions decorations _ <<<"$hints"
    (( (functions & 0x18) == 0 && (decorations & 0x60) == 0 )) ||
        fail "window $1 offers minimise or maximise: $hints"
}

# The client area's top-left corner on the screen, as "x,y".
client_position() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF} END {print x "," y}'
}

# Window $1's position, as "x,y", moved by $3 times the left and top of its extents property
# $2; empty when it has none.
moved_by_extents() {
    local extents left top position
    extents=$(xprop -id "$1" "$2" 2>/dev/null | sed -n 's/.*= *//p')
    [ -n "$extents" ] || return 0
    IFS=', ' read -r left _ top _ <<<"$extents"
    position=$(client_position "$1")
    echo "$(( ${position%,*} + $3 * left )),$(( ${position#*,} + $3 * top ))"
}
# The frame's outer top-left corner, as "x,y": the client position less the frame's left
# and top; empty while the window manager has not framed the window yet.
outer_position() { moved_by_extents "$1" _NET_FRAME_EXTENTS -1; }

# The window that window $1 is a child of.
parent_of() { xwininfo -id "$1" -tree | sed -n 's/.*Parent window id: \(0x[0-9a-f]*\).*/\1/p'; }
# Where a frame drawn by a client of its own (mutter 48's frames client, a GTK window that
# the program's window sits in) shows its top-left corner, as "x,y": the frame window's
# position plus its invisible borders (_GTK_FRAME_EXTENTS). Empty for other frames.
gtk_frame_corner() { moved_by_extents "$(parent_of "$1" 2>/dev/null)" _GTK_FRAME_EXTENTS 1; }

# Window $1's outer corner is at $2, as the window manager tells it (_NET_FRAME_EXTENTS) and,
# where the frame is a client's GTK window, as that frame is drawn.
expect_outer_position() {
    wait_until output_is "$2" outer_position "$1" ||
        fail "$3: outer corner at $(outer_position "$1"), expected $2 (frame $(xprop -id "$1" _NET_FRAME_EXTENTS))"
    local drawn
    drawn=$(gtk_frame_corner "$1")
    [ -z "$drawn" ] || [ "$drawn" = "$2" ] || fail "$3: the frame is drawn from $drawn, expected $2"
}

# True when window $1's _NET_WM_STATE holds atom $2.
has_state() { xprop -id "$1" _NET_WM_STATE 2>/dev/null | grep -q "$2"; }

# Shared by the tests. A folder for the test's files (and its screenshots, unless they are
# kept), removed at exit after the program and the process groups are ended.
make_work_dir() {
    work=$(mktemp -d)
    # shellcheck disable=SC2034 # shots is the tests'
    shots=${SHOT_DIR:-$work}
    trap 'stop_app; end_groups; rm -rf "$work"' EXIT
}
# True when the program shows a menu: a window of its own that no window manager frames (its
# window type cannot tell: Qt 6.4 gives a menu made again after About has been open none).
has_menu() {
    local id
    for id in $(xdotool search --all --onlyvisible --pid "$window_pid" --class "^$E2E_CLASS\$" 2>/dev/null); do
        xwininfo -id "$id" 2>/dev/null | grep -q 'Override Redirect State: yes' && return 0
    done
    return 1
}
# Opens the About window by its menu's keys and sets about. The A waits for the Help menu:
# a key that comes before the menu is shown would be typed into the form.
# shellcheck disable=SC2034 # about is the tests'
open_about() {
    keys alt+h
    wait_until has_menu || fail "Alt+H opened no Help menu (the focus: $(xdotool getwindowfocus getwindowname))"
    keys a
    about=$(wait_window "$window_pid" "About Quorvel") || fail "no About window"
}
# Closes the program's window titled $2 by key $1: it goes, and the main window has the focus;
# $3 names the case in the failures.
close_by_key() {
    keys "$1"
    wait_window_gone "$window_pid" "$2" || fail "${3:+$3: }$1 did not close \"$2\""
    wait_focus "$main_window" || fail "${3:+$3: }the main window did not get the focus back from \"$2\""
}
quit_by_key() {
    keys alt+x
    expect_exit_status 0
}
close_about_and_quit() {
    close_by_key Return "About Quorvel" "$1"
    quit_by_key
}
