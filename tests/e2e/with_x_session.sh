#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Runs a command inside a private X session: Xvfb on a free display, a window manager, and a
# private session bus. Everything started here is ended on every way out.
#   with_x_session.sh COMMAND [ARGS...]
# XVFB_SCREEN sets the screen (default 1280x1024x24); QUORVEL_WM the window manager:
# openbox (default), mutter, kwin, xfwm4, or none.
set -euo pipefail
source "$(dirname "$0")/e2e_lib.sh" # end_group

workdir=$(mktemp -d)
pids=()
# Ends every process group started here, in the reverse order of starting (Xvfb last); a
# window manager slow to quit is forced after 5 s and never hangs the test.
cleanup() {
    local i
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        end_group "${pids[$i]}"
    done
    rm -rf "$workdir"
}
trap cleanup EXIT

# Xvfb on a display of its own. Given its number, Xvfb takes the display's lock file before
# its sockets; the X servers that weston, mutter and kwin start for Xwayland choose a display
# by the lock files alone, counting from 0, and would share one that Xvfb picked for itself
# (-displayfd takes no lock). So the numbers tried start at 100, at a spot of this process's
# own, and the next is tried while one is taken. Started with SIGUSR1 ignored, Xvfb tells its
# parent with that signal once it listens.
xvfb_ready=""
trap 'xvfb_ready=1' USR1
alive() { local state; state=$(awk '{print $3}' "/proc/$1/stat" 2>/dev/null) && [ "$state" != Z ]; }
display=""
number=$((100 + $$ % 800))
for _ in $(seq 100); do
    xvfb_ready=""
    (
        trap '' USR1
        exec setsid Xvfb ":$number" -screen 0 "${XVFB_SCREEN:-1280x1024x24}" -nolisten tcp \
            -noreset >"$workdir/xvfb.log" 2>&1
    ) &
    xvfb=$!
    deadline=$((SECONDS + 30))
    while [ -z "$xvfb_ready" ] && alive "$xvfb" && [ $SECONDS -lt $deadline ]; do sleep 0.05; done
    if [ -n "$xvfb_ready" ]; then
        display=$number
        pids+=("$xvfb")
        break
    fi
    end_group "$xvfb" # the display is taken (or Xvfb hung): the next one
    number=$((100 + (number - 99) % 800))
done
[ -n "$display" ] || { echo "Xvfb did not start" >&2; cat "$workdir/xvfb.log" >&2; exit 1; }
export DISPLAY=":$display"
export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY
# A throwaway home, so that the window managers write their settings there.
export HOME="$workdir/home" XDG_CONFIG_HOME="$workdir/home/.config" XDG_CACHE_HOME="$workdir/home/.cache"
export XDG_DATA_HOME="$workdir/home/.local/share" XDG_RUNTIME_DIR="$workdir/runtime"
mkdir -p "$HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"

# A private session bus: the desktops' window managers expect one.
setsid dbus-daemon --session --nofork --address="unix:path=$workdir/bus" \
    >"$workdir/dbus.log" 2>&1 &
pids+=($!)
export DBUS_SESSION_BUS_ADDRESS="unix:path=$workdir/bus"
for _ in $(seq 600); do [ -S "$workdir/bus" ] && break; sleep 0.05; done

wm=${QUORVEL_WM:-openbox}
case $wm in
    openbox) wm_command=(openbox --sm-disable) ;;
    mutter) wm_command=(mutter --x11 --replace --sm-disable) ;;
    kwin) wm_command=(kwin_x11 --replace) ;;
    xfwm4) wm_command=(xfwm4 --replace) ;;
    none) wm_command=() ;;
    *) echo "unknown window manager $wm" >&2; exit 2 ;;
esac
if [ ${#wm_command[@]} -gt 0 ]; then
    command -v "${wm_command[0]}" >/dev/null || { echo "FAIL: ${wm_command[0]} is not installed" >&2; exit 1; }
    setsid "${wm_command[@]}" >"$workdir/wm.log" 2>&1 &
    pids+=($!)
    started=""
    for _ in $(seq 600); do
        if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
            started=1
            break
        fi
        sleep 0.05
    done
    [ -n "$started" ] || { echo "FAIL: $wm did not start" >&2; cat "$workdir/wm.log" >&2; exit 1; }
    export QUORVEL_COMPOSITOR_PID=${pids[-1]} # the window manager, to be running at the end
fi
export QUORVEL_WM=$wm

"$@"
