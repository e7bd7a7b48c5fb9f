#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Runs a command inside a private Wayland desktop session, headless, with the Xwayland that
# the compositor starts for X11 programs: GNOME's compositor (mutter --headless, its seat given
# a keyboard as a remote desktop gives it one) or Plasma's (kwin_wayland --virtual), on a
# private session bus. Everything started here is ended on every way out.
#   QUORVEL_SESSION=gnome-wayland|plasma-wayland with_wayland_session.sh COMMAND [ARGS...]
# The command finds DISPLAY (Xwayland), XAUTHORITY and WAYLAND_DISPLAY set as the session
# sets them for its programs, no QT_QPA_PLATFORM (the program chooses), QUORVEL_WM naming
# the session and QUORVEL_COMPOSITOR_PID the compositor's process.
set -euo pipefail
source "$(dirname "$0")/e2e_lib.sh" # end_group

workdir=$(mktemp -d)
pids=()
cleanup() {
    local i
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        end_group "${pids[$i]}"
    done
    rm -rf "$workdir"
}
trap cleanup EXIT
die() { echo "FAIL: $*" >&2; exit 1; }

export HOME="$workdir/home" XDG_CONFIG_HOME="$workdir/home/.config" XDG_CACHE_HOME="$workdir/home/.cache"
export XDG_DATA_HOME="$workdir/home/.local/share" XDG_RUNTIME_DIR="$workdir/runtime"
mkdir -p "$HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"
unset DISPLAY WAYLAND_DISPLAY XAUTHORITY QT_QPA_PLATFORM

# Xwayland puts its socket in /tmp/.X11-unix, which must be writable by all with the sticky
# bit, as a booted system makes it (systemd-tmpfiles); a fresh /tmp lacks it.
if [ ! -d /tmp/.X11-unix ]; then
    mkdir -m 1777 /tmp/.X11-unix
elif [ "$(stat -c %a /tmp/.X11-unix)" != 1777 ]; then
    if [ -O /tmp/.X11-unix ]; then chmod 1777 /tmp/.X11-unix; fi
fi
[ "$(stat -c %a /tmp/.X11-unix)" = 1777 ] || die "/tmp/.X11-unix is not mode 1777: Xwayland cannot start"

setsid dbus-daemon --session --nofork --address="unix:path=$workdir/bus" >"$workdir/dbus.log" 2>&1 &
pids+=($!)
export DBUS_SESSION_BUS_ADDRESS="unix:path=$workdir/bus"
bus_up() { [ -S "$workdir/bus" ]; }
wait_until bus_up || die "the session bus did not start"

# The compositor's first program writes down the environment the session gives programs,
# then stays until the session ends.
cat >"$workdir/session" <<SESSION
#!/bin/sh
env >"$workdir/session.env.part" && mv "$workdir/session.env.part" "$workdir/session.env"
exec sleep 2147483647
SESSION
chmod +x "$workdir/session"

session=${QUORVEL_SESSION:-gnome-wayland}
socket="quorvel-$$"
case $session in
    gnome-wayland)
        compositor=(mutter --headless --wayland --virtual-monitor 1280x1024
            --wayland-display "$socket" -- "$workdir/session") ;;
    plasma-wayland)
        compositor=(kwin_wayland --virtual --xwayland --width 1280 --height 1024
            --socket "$socket" --exit-with-session "$workdir/session") ;;
    *) die "unknown session $session" ;;
esac
command -v "${compositor[0]}" >/dev/null || die "${compositor[0]} is not installed"
setsid "${compositor[@]}" >"$workdir/compositor.log" 2>&1 &
compositor_pid=$!
pids+=("$compositor_pid")
session_started() { [ -f "$workdir/session.env" ] || ! kill -0 "$compositor_pid" 2>/dev/null; }
wait_until session_started && [ -f "$workdir/session.env" ] ||
    die "$session did not start its session: $(tail -n 20 "$workdir/compositor.log")"

session_value() { sed -n "s/^$1=//p" "$workdir/session.env" | head -n 1; }
DISPLAY=$(session_value DISPLAY)
WAYLAND_DISPLAY=$(session_value WAYLAND_DISPLAY)
XAUTHORITY=$(session_value XAUTHORITY)
[ -n "$DISPLAY" ] || die "$session gave its programs no X display"
[ -n "$WAYLAND_DISPLAY" ] || die "$session gave its programs no Wayland display"
export DISPLAY WAYLAND_DISPLAY
if [ -n "$XAUTHORITY" ]; then export XAUTHORITY; else unset XAUTHORITY; fi

# Xwayland may start on the first X11 client; the compositor is its window manager.
wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
wait_until wm_ready || die "no window manager on $session's Xwayland $DISPLAY: $(tail -n 20 "$workdir/compositor.log")"

# Headless mutter's seat has no keyboard of its own; GNOME's remote desktop gives it one.
if [ "$session" = gnome-wayland ]; then
    setsid /usr/bin/python3 "$(dirname "$0")/mutter_keyboard.py" >"$workdir/keyboard.out" 2>&1 &
    pids+=($!)
    keyboard_ready() { grep -qx ready "$workdir/keyboard.out" || ! kill -0 "${pids[-1]}" 2>/dev/null; }
    wait_until keyboard_ready && grep -qx ready "$workdir/keyboard.out" ||
        die "no remote-desktop keyboard for mutter: $(cat "$workdir/keyboard.out")"
fi
echo "# $session: Wayland display $WAYLAND_DISPLAY, Xwayland $DISPLAY" >&2

export QUORVEL_WM=$session QUORVEL_COMPOSITOR_PID=$compositor_pid
"$@"
