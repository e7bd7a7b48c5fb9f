#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Runs one end-to-end test in a private desktop session, with a throwaway home and session bus
# (dbus-run-session), everything it starts ended on every way out:
#   session.sh SESSION[@WIDTHxHEIGHTxDEPTH|%PERCENT] SCRIPT [ARGUMENTS...]
# SESSION: openbox, gnome-shell-x11, kwin, xfwm4, xfce or xvfb (X11, in Xvfb); gnome-shell,
# plasma-wayland, labwc or sway (Wayland, headless); docs/testing.md describes them. SCRIPT finds
# DISPLAY (with XAUTHORITY and WAYLAND_DISPLAY on Wayland), QUORVEL_WM (the session) and
# QUORVEL_COMPOSITOR_PID set. A session this release cannot have skips (status 77).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/e2e_lib.sh"
source "$here/scale_session.sh"

[ $# -ge 2 ] || fail "usage: session.sh SESSION SCRIPT [ARGUMENTS...]"
session=$1
screen=1280x1024x24
if [[ $session == *%* ]]; then
    scale_from_percent "${session#*%}"
    session=${session%\%*}
    screen=$(scaled_size 1280x1024)x24
fi
if [[ $session == *@* ]]; then screen=${session#*@} session=${session%@*}; fi
script=$2
shift 2
[ -f "$script" ] || fail "no test script $script"

# Why a session cannot exist here, if it cannot.
why_not_here() {
    case $session in
        gnome-shell-x11)
            command -v gnome-shell >/dev/null && ! gnome-shell --help 2>&1 | grep -q -- --x11 &&
                echo "$(gnome-shell --version 2>/dev/null) has no X11 mode: GNOME is Wayland only here" ;;
        plasma-wayland)
            # The package's version: kwin_wayland itself may not start outside a session.
            local kwin
            kwin=$(dpkg-query -W -f '${Version}' kwin-wayland 2>/dev/null | sed 's/^[0-9]*://')
            [ -n "$kwin" ] && [ "${kwin%%.*}" -lt 6 ] &&
                echo "Plasma 5 (kwin $kwin) starts on X11 by default; its X11 session is desktop-kwin" ;;
        labwc | sway) # not installed, and not in the release's archive either
            ! command -v "$session" >/dev/null && ! apt-cache policy "$session" 2>/dev/null |
                grep -q 'Candidate: [0-9]' && echo "$session is not in this release's archive" ;;
    esac
    why_not_scaled_here
}

# X queries are time-limited: a hung X server would hold a wait past its deadline.
wm_ready() { timeout 5 xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

# A window manager announces itself (_NET_SUPPORTING_WM_CHECK) before it has finished starting,
# and a window mapped in between may never be managed (openbox drops one in a few on a busy
# machine). So the test starts once it has given a probe window a WM_STATE; one it leaves alone
# is closed and another mapped, each given twice as long as the one before.
wm_managed_probe() {
    local id
    for id in $(timeout 5 xdotool search --classname '^quorvel-session-probe$' 2>/dev/null); do
        timeout 5 xprop -id "$id" WM_STATE 2>/dev/null | grep -q 'window state: Normal' && return 0
    done
    return 1
}
wait_until_wm_manages() {
    local seconds=1 deadline=$((SECONDS + DEADLINE)) managed=""
    until [ -n "$managed" ]; do
        [ $SECONDS -lt $deadline ] || fail "$session managed no window in $DEADLINE s: $(tail -n 20 "$1")"
        start_group "$work/probe.log" xmessage -name quorvel-session-probe "$session is starting"
        ! DEADLINE=$seconds wait_until wm_managed_probe 2>/dev/null || managed=1
        end_last_group
        seconds=$((seconds * 2))
    done
}

# Inside the X session and its bus: the window manager.
start_window_manager() {
    local wm_command=()
    case $session in
        openbox) wm_command=(openbox --sm-disable) ;;
        gnome-shell-x11) gnome_shell_before_start; wm_command=(gnome-shell --x11 --replace --sm-disable) ;;
        kwin) wm_command=(kwin_x11 --replace) ;;
        xfwm4 | xfce) wm_command=(xfwm4 --replace) ;;
        xvfb) return 0 ;;
        *) fail "unknown session $session" ;;
    esac
    need "${wm_command[0]}"
    start_group "$work/wm.log" "${wm_command[@]}"
    wait_until wm_ready || fail "$session did not start: $(tail -n 20 "$work/wm.log")
Xvfb's log: $(tail -n 10 "$work/xvfb.log" 2>/dev/null)
sockets of display $DISPLAY: $(grep -c "X11-unix/X${DISPLAY#:}\$" /proc/net/unix)"
    export QUORVEL_COMPOSITOR_PID=${groups[-1]}
    wait_until_wm_manages "$work/wm.log"
    [ "$session" != gnome-shell-x11 ] || gnome_shell_after_start "$work/wm.log"
    [ "$session" != xfce ] || start_xfce_settings
}

# GNOME Shell as a user's session runs it (on Wayland, headless, or in Xvfb as GNOME on Xorg).
# Before it starts: a system bus of the session's own (the shell asks its login manager there,
# and gives up without a bus), and the scale's settings.
gnome_shell_before_start() {
    printf '<busconfig><type>system</type><listen>unix:path=%s</listen><auth>EXTERNAL</auth><policy context="default"><allow send_destination="*" eavesdrop="true"/><allow eavesdrop="true"/><allow own="*"/></policy></busconfig>\n' \
        "$work/system-bus" >"$work/system-bus.conf"
    start_group "$work/system-bus.log" dbus-daemon --nofork --print-address=1 --config-file="$work/system-bus.conf"
    system_bus_listens() { grep -q '^unix:' "$work/system-bus.log"; }
    wait_until system_bus_listens || fail "no system bus for gnome-shell: $(cat "$work/system-bus.log")"
    export DBUS_SYSTEM_BUS_ADDRESS=unix:path=$work/system-bus
    ! fractional_scale || set_gnome_fractional_scaling
}

# The shell starts no first program: the environment it gives programs is in its log.
gnome_shell_environment() {
    local display auth
    display=$(sed -n 's/.*Using public X11 display \(:[0-9]*\).*/\1/p' "$work/compositor.log" | head -n 1)
    auth=$(compgen -G "$XDG_RUNTIME_DIR/.mutter-Xwaylandauth.*" | head -n 1)
    [ -n "$display" ] && [ -n "$auth" ] || return 1
    printf 'DISPLAY=%s\nWAYLAND_DISPLAY=%s\nXAUTHORITY=%s\n' "$display" "$1" "$auth" >"$work/session.env"
}

# Once it runs (its log $1): the Activities overview closed, as a launch from it closes it (while
# it is open no window is active, and Qt takes Alt+G as typing); the monitor at the session's
# scale; and gsd-xsettings, which hands X11 programs the desktop's settings and scale (without
# it mutter 48's frames draw a minimise button).
gnome_shell_after_start() {
    need /usr/libexec/gsd-xsettings gdbus
    overview() {
        gdbus call --session --dest org.gnome.Shell --object-path /org/gnome/Shell \
            --method "org.freedesktop.DBus.Properties.$1" org.gnome.Shell OverviewActive "${@:2}"
    }
    overview_is() { [ "$(overview Get 2>/dev/null)" = "(<$1>,)" ]; }
    wait_until overview_is true || fail "gnome-shell opened no Activities overview: $(tail -n 20 "$1")"
    overview Set '<false>' >/dev/null
    wait_until overview_is false || fail "the Activities overview did not close"
    scale_gnome_monitor
    start_group "$work/xsettings.log" /usr/libexec/gsd-xsettings
    # Its settings window (the owner of _XSETTINGS_S0) is a child of the root with them.
    xsettings_handed() {
        local id
        for id in $(timeout 5 xwininfo -root -children | sed -n 's/^ *\(0x[0-9a-f]*\) .*/\1/p'); do
            timeout 5 xprop -id "$id" _XSETTINGS_SETTINGS 2>/dev/null | grep -q '^_XSETTINGS_SETTINGS(' &&
                return 0
        done
        return 1
    }
    wait_until xsettings_handed || fail "gsd-xsettings handed out no settings: $(tail -n 20 "$work/xsettings.log")"
    [ -z "${QUORVEL_DESKTOP_SCALE:-}" ] || expect_xft_dpi $((96 * QUORVEL_X11_SCALE))
}

# Inside the session bus: a headless Wayland compositor, and the environment it gives programs,
# which its first program writes down. kwin ends with that program, so there it stays; sway
# and labwc start it in a session of its own, which ending the compositor would not end.
start_compositor() {
    local socket=quorvel-$$ compositor=() compositor_env=()
    printf '#!/bin/sh\nenv >"%s.part" && mv "%s.part" "%s"\n%s\n' "$work/session.env" "$work/session.env" \
        "$work/session.env" "$([[ $session != *-wayland ]] || echo "exec sleep 2147483647")" >"$work/session"
    chmod +x "$work/session"
    case $session in
        gnome-shell)
            gnome_shell_before_start
            compositor=(gnome-shell --headless --wayland --virtual-monitor "${screen%x*}"
                --wayland-display "$socket") ;;
        plasma-wayland)
            # kwin 6.7 asks the user before it takes keys from Xwayland's XTEST (a window
            # "Remote control requested"); the answer "Always allow for legacy applications".
            mkdir -p "$XDG_CONFIG_HOME"
            write_plasma_settings 'XwaylandEisNoPrompt=true\n' "${screen%x*}"
            compositor=(kwin_wayland --virtual --xwayland --width "${screen%%x*}" --height "$(cut -dx -f2 <<<"$screen")"
                --socket "$socket" --exit-with-session "$work/session") ;;
        labwc) compositor=(labwc --startup "$work/session") ;;
        sway)
            printf 'xwayland enable\nexec %s\n' "$work/session" >"$work/sway.config"
            compositor=(sway --config "$work/sway.config") ;;
    esac
    need "${compositor[0]}" xdotool
    # wlroots' compositors without a screen, input devices or a GPU.
    [[ $session != @(labwc|sway) ]] ||
        compositor_env=(WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman)
    # sway refuses to run as root: then it runs as nobody (a user Xwayland can name, as on every
    # Debian system) of a user namespace of its own.
    if [ "$session" = sway ] && [ "$(id -u)" -eq 0 ]; then
        compositor=(unshare --user --map-user=65534 --map-group=65534 "${compositor[@]}")
    fi
    start_group "$work/compositor.log" env "${compositor_env[@]}" "${compositor[@]}"
    export QUORVEL_COMPOSITOR_PID=${groups[-1]}
    session_started() {
        [ "$session" != gnome-shell ] || gnome_shell_environment "$socket" || true
        [ -f "$work/session.env" ] || has_ended "$QUORVEL_COMPOSITOR_PID"
    }
    wait_until session_started && [ -f "$work/session.env" ] ||
        fail "$session did not start its session: $(tail -n 20 "$work/compositor.log")"
    local setting
    unset DISPLAY WAYLAND_DISPLAY XAUTHORITY SWAYSOCK
    while IFS= read -r setting; do declare -gx "$setting"; done \
        < <(grep -E '^(DISPLAY|WAYLAND_DISPLAY|XAUTHORITY|SWAYSOCK)=' "$work/session.env")
    [ -n "${DISPLAY:-}" ] || fail "$session gave its programs no X display"
    [ -n "${WAYLAND_DISPLAY:-}" ] || fail "$session gave its programs no Wayland display"
    # Xwayland may start on the first X11 client; the compositor is its window manager.
    wait_until wm_ready ||
        fail "no window manager on $session's Xwayland $DISPLAY: $(tail -n 20 "$work/compositor.log")"
    wait_until_wm_manages "$work/compositor.log"
    # Xwayland under sway 1.12 and labwc 0.20, whose headless seats have no keyboard, drops the
    # first key XTEST sends it: a Shift goes first, so no test key is lost.
    xdotool key shift

    # Headless mutter's seat has no keyboard of its own; GNOME's remote desktop gives it one.
    if [ "$session" = gnome-shell ]; then
        start_group "$work/keyboard.out" /usr/bin/python3 "$here/mutter_keyboard.py"
        keyboard_ready() { grep -qx ready "$work/keyboard.out" || has_ended "${groups[-1]}"; }
        wait_until keyboard_ready && grep -qx ready "$work/keyboard.out" ||
            fail "no remote-desktop keyboard for mutter: $(cat "$work/keyboard.out")"
        gnome_shell_after_start "$work/compositor.log"
    fi
    [ "$session" != plasma-wayland ] || finish_plasma
    echo "# $session: Wayland display $WAYLAND_DISPLAY, Xwayland $DISPLAY${QUORVEL_DESKTOP_SCALE:+, scale $QUORVEL_DESKTOP_SCALE}"
}

# The session's own part, run inside the display and the bus made for it.
if [ "${QUORVEL_INSIDE_SESSION:-}" = "$session" ]; then
    work=$QUORVEL_SESSION_DIR
    trap end_groups EXIT
    # A desktop that fails to start ends with status 75, and is started once more.
    fail_status=75
    case $session in
        gnome-shell | plasma-wayland | labwc | sway) start_compositor ;;
        *) export QT_QPA_PLATFORM=xcb; start_window_manager ;;
    esac
    fail_status=1
    export QUORVEL_WM=$session
    "$script" "$@"
    exit
fi

reason=$(why_not_here)
[ -z "$reason" ] || skip "$reason"

# X servers put their sockets in /tmp/.X11-unix, which a booted system makes writable by all
# with the sticky bit (systemd-tmpfiles); a fresh /tmp lacks it.
[ -d /tmp/.X11-unix ] || mkdir -m 1777 /tmp/.X11-unix
[ "$(stat -c %a /tmp/.X11-unix)" = 1777 ] || [ ! -O /tmp/.X11-unix ] || chmod 1777 /tmp/.X11-unix
[ "$(stat -c %a /tmp/.X11-unix)" = 1777 ] || fail "/tmp/.X11-unix is not mode 1777: no X server can start"

# The session bus's services (xfconfd, the accessibility bus) outlive the bus by a moment and
# may still write into the throwaway home: they are ended before it goes. They are those of the
# bus's process group with this session's folder in their environment (the group's number may
# be another's once it has ended), zombies aside (which stay where nothing reaps orphans).
bus_services() {
    local pid
    for pid in $(cat /proc/[0-9]*/stat 2>/dev/null | awk -v g="$1" '{pid = $1; sub(/.*\) /, "")} $3 == g && $1 != "Z" {print pid}'); do
        # (One that ends meanwhile has no environment left to read.)
        ! grep -qzx "QUORVEL_SESSION_DIR=$work" "/proc/$pid/environ" 2>/dev/null || echo "$pid"
    done
}
end_session() {
    local bus
    if bus=$(cat "$work/bus.pid" 2>/dev/null); then
        # shellcheck disable=SC2046 # (some may have ended meanwhile; none is no fault either)
        kill -KILL $(bus_services "$bus") 2>/dev/null || true
        wait_until output_is "" bus_services "$bus"
    fi
    rm -rf "$work"
}
trap end_session EXIT

# The session in a throwaway home and runtime folder of its own; its status.
run_session() {
    work=$(mktemp -d)
    export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_CACHE_HOME="$work/home/.cache"
    export XDG_DATA_HOME="$work/home/.local/share" XDG_RUNTIME_DIR="$work/runtime"
    mkdir -p "$HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"
    unset DISPLAY WAYLAND_DISPLAY XAUTHORITY QT_QPA_PLATFORM DBUS_SESSION_BUS_ADDRESS
    export QUORVEL_INSIDE_SESSION=$session QUORVEL_SESSION_DIR=$work
    # The session bus, in a process group of its own with its services, logs each service it
    # starts on its stderr: into a log shown when the test fails.
    printf '#!/bin/sh\necho $$ >"%s"\nexec setsid dbus-daemon "$@" 2>>"%s"\n' "$work/bus.pid" "$work/bus.log" >"$work/dbus-daemon"
    chmod +x "$work/dbus-daemon"
    local inside=(dbus-run-session --dbus-daemon="$work/dbus-daemon" -- "$0" "$session@$screen" "$script" "$@")
    # An X11 session's Xvfb on the first free display from a number of this process's own (other
    # sessions' X servers here and in containers, sharing abstract sockets, make xvfb-run try the
    # next). -noreset: an X server otherwise starts anew when its last client leaves, and refuses
    # connections meanwhile (the window manager's, just after the test's first look).
    [[ $session == @(gnome-shell|plasma-wayland|labwc|sway) ]] ||
        inside=(xvfb-run --server-num=$((100 + $$ % 800)) --auto-servernum --error-file="$work/xvfb.log"
            --server-args="-screen 0 $screen -nolisten tcp -noreset" "${inside[@]}")
    "${inside[@]}" && return
    local status=$?
    [ "$status" -eq 77 ] || [ ! -s "$work/bus.log" ] || echo "the session bus's log: $(tail -n 10 "$work/bus.log")" >&2
    [ "$status" -eq 77 ] || [ ! -s "$work/xvfb.log" ] || echo "Xvfb's log: $(tail -n 5 "$work/xvfb.log")" >&2
    return "$status"
}

# Under load a desktop can hang at its start (gnome-shell 43's child locked before it runs
# Xwayland): it is started once more, anew, and a second failure to start fails the test.
for attempt in 1 2; do
    status=0
    run_session "$@" || status=$?
    [ "$status" -eq 75 ] && [ "$attempt" -eq 1 ] || break
    echo "# $session did not start: starting it once more" >&2
    end_session
done
exit "$status"
