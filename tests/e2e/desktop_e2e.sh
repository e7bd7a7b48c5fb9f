#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Both windows under a desktop's window manager or Wayland compositor (QUORVEL_WM, from
# session.sh), the program on X11 (on Wayland through Xwayland, by its own choice): each
# window's corner at its place, fixed size, About modal, transient and out of the taskbar at
# each showing, the export as text alone read by an X11 and, on Wayland, a Wayland program,
# Alt+X, the desktop still running at the end. Screenshots of both windows are kept.
#   session.sh SESSION desktop_e2e.sh   (debian/tests/control names the session)
set -euo pipefail
source "$(dirname "$0")/e2e_lib.sh"
trap stop_app EXIT
wm=$QUORVEL_WM

main_corner=283,188  # 4245, 2820 twips
about_corner=135,49  # 2025, 735 twips

# What some desktops decide for themselves (docs/testing.md): labwc puts the client area where
# asked, gives no frame extents and rewrites _NET_WM_STATE (drops SKIP_TASKBAR, MODAL once under
# load); sway centres floating windows and drops both. WM_TRANSIENT_FOR stays everywhere.
placed=frame kept_states="_NET_WM_STATE_MODAL _NET_WM_STATE_SKIP_TASKBAR"
case $wm in
    labwc) placed=client kept_states="" ;;
    sway) placed=centred kept_states="" ;;
esac
# The close box: wmctrl asks for it by _NET_CLOSE_WINDOW; sway's X11 side ignores that and is
# asked by swaymsg; labwc ignores it too and has no command for it, so there Esc closes About.
close_window() {
    case $wm in
        sway) swaymsg "[id=$(printf %d "$1")] kill" >/dev/null ;;
        labwc) keys Escape ;;
        *) wmctrl -i -c "$1" ;;
    esac
}
# Window $1's corner is at $2 where the desktop places windows where asked.
expect_corner() {
    case $placed in
        frame) expect_outer_position "$@" ;;
        client) wait_until output_is "$2" client_position "$1" ||
            fail "$3: client area at $(client_position "$1"), expected $2" ;;
        centred) echo "  $3 placed by $wm, at $(client_position "$1")" ;;
    esac
}

# The screen on X11; on Wayland the window with whatever frame the X side holds (Xwayland is
# rootless: its root window shows nothing of the desktop).
shot() {
    local window=(-window root)
    [ -z "${WAYLAND_DISPLAY:-}" ] || window=(-frame -window "$2")
    [ -z "$SHOT_DIR" ] || import "${window[@]}" "$SHOT_DIR/desktop-$wm-$1.png"
}

# The seat's capabilities (wl_seat: 1 pointer, 2 keyboard), as wl-paste sees them.
seat_capabilities() {
    WAYLAND_DEBUG=1 timeout 10 wl-paste --list-types 2>&1 >/dev/null |
        sed -n 's/.*wl_seat[#@][0-9]*\.capabilities(\([0-9]*\)).*/\1/p' | head -n 1
}
wayland_clipboard() { timeout "${CLIPBOARD_READ_SECONDS:-10}" wl-paste --no-newline 2>&1; }

# On Wayland a Wayland program reads the export too: by the compositor's data-control protocol
# (wlroots') or through the seat's keyboard (session.sh gives headless mutter's seat one).
expect_wayland_clipboard() {
    [ -n "${WAYLAND_DISPLAY:-}" ] || return 0
    need wl-paste
    wait_until output_is "$1" wayland_clipboard ||
        fail "$wm: wl-paste read <$(wayland_clipboard)>, expected <$1> (seat capabilities: $(seat_capabilities))"
    echo "  $wm: the export read by wl-paste (Wayland) as by xclip (X11)"
}

# Opens the About window by keys and checks what every showing must have.
open_about_checked() {
    open_about
    expect_corner "$about" "$about_corner" "$wm: About window"
    expect_fixed_size "$about" >/dev/null
    for state in $kept_states; do
        wait_until has_state "$about" "$state" || fail "$wm: About has no $state"
    done
    xprop -id "$about" WM_TRANSIENT_FOR | grep -qi "$(printf '0x%x' "$main_window")" ||
        fail "$wm: About is not transient for the main window"
}

# start_app finds the main window by its desktop entry's class, as the shell finds the entry.
echo "# $wm: the main window"
start_app
echo "  $wm: the program runs on the X display $DISPLAY${WAYLAND_DISPLAY:+ (Xwayland of $WAYLAND_DISPLAY)}"
expect_corner "$main_window" "$main_corner" "$wm: main window"
drawn=$(gtk_frame_corner "$main_window")
echo "  $wm: main window's client area at $(client_position "$main_window"), frame extents $(xprop -id "$main_window" _NET_FRAME_EXTENTS | sed 's/.*= //')${drawn:+, its GTK frame drawn from $drawn}"
expect_fixed_size "$main_window" >/dev/null
expect_no_min_max "$main_window"

echo "# $wm: Generate and Export leave the tag, as text only, on the clipboard"
keys Tab && type_text 'www.example.org'
keys alt+v Tab && type_text "On $wm"
keys alt+g alt+e
exported="<A HREF=\"www.example.org\" OnMouseOver=\"window.status='On $wm'; return true\"></A>"
expect_clipboard "$exported" "$wm: export"
expect_text_only_clipboard
expect_wayland_clipboard "$exported"
shot main "$main_window"

echo "# $wm: the About window at each showing"
open_about_checked
shot about "$about"
close_by_key Return "About Quorvel"
open_about_checked                   # shown again where it stood
close_window "$about"
wait_window_gone "$window_pid" "About Quorvel" || fail "$wm: the close box did not close About"
open_about_checked                   # made anew at its starting place
close_by_key Escape "About Quorvel"

echo "# $wm: Alt+X ends the program with status 0"
quit_by_key
[ -z "${QUORVEL_COMPOSITOR_PID:-}" ] || kill -0 "$QUORVEL_COMPOSITOR_PID" 2>/dev/null ||
    fail "$wm: the desktop's compositor died"
echo "e2e desktop under $wm: all checks passed"
