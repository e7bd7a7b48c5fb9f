#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
#
# weston nested in the private Xvfb, with Xwayland. With both displays set the program runs
# through Xwayland, and five Generate and Export leave weston running and the tag on the
# clipboard; with the Wayland display alone it runs natively and tells its app id, also when
# it starts anew for a larger desktop font.
#   session.sh SESSION weston_e2e.sh   (debian/tests/control names the session)
set -euo pipefail
source "$(dirname "$0")/e2e_lib.sh"
make_work_dir
need weston

outer=$DISPLAY
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
start_group "$work/weston.out" weston --backend=x11-backend.so --width=1280 --height=1024 --use-pixman \
    --xwayland --socket=quorvel-test --no-config --idle-time=0 --log="$work/weston.log"
weston_pid=${groups[-1]}
weston_runs() { kill -0 "$weston_pid" 2>/dev/null; }
xwayland_listens() { xwayland=$(grep -soP -m 1 'xserver listening on display \K:[0-9]+' "$work/weston.log"); }
wait_until xwayland_listens || fail "weston did not start Xwayland: $(cat "$work/weston.log")"
# weston 10 trusts the X lock files alone (Xvfb, started by xvfb-run, takes its own).
[ "$xwayland" != "$outer" ] || fail "weston's Xwayland claims the outer display $outer"
# weston's X11 backend sees the pointer only after it has once entered its window.
xdotool mousemove 640 512

echo "# both displays set: the program runs through Xwayland"
export WAYLAND_DISPLAY=quorvel-test DISPLAY=$xwayland
unset QT_QPA_PLATFORM
setsid "$QUORVEL" >"$work/x11.log" 2>&1 &
app_pid=$! window_pid=$!
main_window=$(wait_window "$window_pid" Quorvel) || fail "no window on the Xwayland display $xwayland"
wait_focus "$main_window" || fail "the window on Xwayland did not take the focus"

echo "# five Generate and Export in a row; weston keeps running"
# Keys go in through weston's window on the outer display, as a user's would.
DISPLAY=$outer keys Tab
DISPLAY=$outer type_text 'www.example.org'
for round in 1 2 3 4 5; do
    DISPLAY=$outer keys alt+g alt+e
    expect_clipboard '<A HREF="www.example.org"></A>' "export $round"
    weston_runs || fail "weston died after export $round: $(tail -n 5 "$work/weston.log")"
done
expect_text_only_clipboard
[ -z "$SHOT_DIR" ] || DISPLAY=$outer import -window root "$SHOT_DIR/weston-xwayland.png"
DISPLAY=$outer quit_by_key
weston_runs || fail "weston died"

echo "# only the Wayland display: native Wayland, with the app id; the same at KDE's 16 points"
export -n DISPLAY
mkdir "$work/kde" && printf '[General]\nfont=DejaVu Sans,16,-1,5,50,0,0,0,0,0\n' >"$work/kde/kdeglobals"
# 465 wide, at 16 points 1.6 times that (started anew); the size is set before the app id.
for width in 465 744; do
    [ $width = 465 ] || export XDG_CONFIG_HOME="$work/kde" XDG_CURRENT_DESKTOP=KDE KDE_SESSION_VERSION=5
    log=$work/wayland-$width.log # a log of its own: the one before holds an app id already
    WAYLAND_DEBUG=1 setsid "$QUORVEL" >"$log" 2>&1 &
    app_pid=$!
    announced() { grep -qs 'set_app_id(' "$log"; }
    wait_until announced || fail "no app id announced: $(grep -m 5 error "$log")"
    told() { grep -o -m 1 "$1([^)]*)" "$log"; }
    [ "$(told set_app_id)" = 'set_app_id("org.example.quorvel")' ] || fail "$width wide: $(told set_app_id)"
    [ "$(told set_title)" = 'set_title("Quorvel")' ] || fail "the native window has no title Quorvel"
    [[ $(told set_min_size) == "set_min_size($width, "* ]] || fail "not $width wide: $(told set_min_size)"
    stop_app
    weston_runs || fail "weston died"
done
echo "e2e weston: all checks passed"
