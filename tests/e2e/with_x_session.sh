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

# Xvfb picks a free display and writes its number; read it whole before the pipe closes.
mkfifo "$workdir/displayfd"
setsid Xvfb -displayfd 3 -screen 0 "${XVFB_SCREEN:-1280x1024x24}" -nolisten tcp -noreset \
    3>"$workdir/displayfd" >"$workdir/xvfb.log" 2>&1 &
pids+=($!)
read -r -t 30 display <"$workdir/displayfd" || { echo "Xvfb did not start" >&2; cat "$workdir/xvfb.log" >&2; exit 1; }
export DISPLAY=":$display"
# Xvfb writes no lock file when it picks its display itself; X servers that choose a display
# by lock files alone (weston 10's Xwayland) would take this one. The lock as X writes it:
lock="/tmp/.X$display-lock"
if (set -o noclobber; printf '%10d\n' "${pids[0]}" >"$lock") 2>/dev/null; then
    trap 'cleanup; rm -f "$lock"' EXIT
fi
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
