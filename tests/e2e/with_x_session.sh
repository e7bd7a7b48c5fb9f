#!/usr/bin/env bash
# Runs a command inside a private X session: Xvfb on a free display, openbox as the window
# manager, and no session bus. Everything started here is ended on every way out.
#   with_x_session.sh COMMAND [ARGS...]
# XVFB_SCREEN sets the screen (default 1280x1024x24).
set -euo pipefail

workdir=$(mktemp -d)
pids=()
cleanup() {
    local pid
    for pid in "${pids[@]}"; do
        kill -- "-$pid" 2>/dev/null || kill "$pid" 2>/dev/null || true
    done
    wait 2>/dev/null || true
    rm -rf "$workdir"
}
trap cleanup EXIT

# Xvfb picks a free display and writes its number; read it whole before the pipe closes.
mkfifo "$workdir/displayfd"
setsid Xvfb -displayfd 3 -screen 0 "${XVFB_SCREEN:-1280x1024x24}" -nolisten tcp -noreset \
    3>"$workdir/displayfd" >"$workdir/xvfb.log" 2>&1 &
pids+=($!)
read -r -t 20 display <"$workdir/displayfd" || { echo "Xvfb did not start" >&2; cat "$workdir/xvfb.log" >&2; exit 1; }
export DISPLAY=":$display"
export QT_QPA_PLATFORM=xcb
export DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent
export XDG_RUNTIME_DIR="$workdir/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

setsid openbox --sm-disable >"$workdir/openbox.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.05
done

"$@"
