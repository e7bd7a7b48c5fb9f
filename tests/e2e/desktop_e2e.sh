#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Both windows under one of the window managers or Wayland compositors that desktops run
# (QUORVEL_WM, set by session.sh): the program on X11 (on a
# Wayland desktop through its Xwayland, by its own choice), each window's outer frame corner
# at its place, fixed size, the About window modal, transient and out of the taskbar at each
# showing, an export that holds the text alone, read back by an X11 program and, on Wayland,
# by a Wayland one where the seat allows, Alt+X, and the desktop still running at the end.
# Screenshots of both windows are kept for a person to look at.
#   session.sh SESSION desktop_e2e.sh   (debian/tests/control names the session)
set -euo pipefail
source "$(dirname "$0")/e2e_lib.sh"
trap stop_app EXIT
wm=$QUORVEL_WM

main_corner=283,188  # 4245, 2820 twips
about_corner=135,49  # 2025, 735 twips

# What some desktops decide for themselves, written down in docs/testing.md rather than
# fought: labwc puts the client area, not its frame, at the point asked for and gives no
# frame extents, and rewrites _NET_WM_STATE (SKIP_TASKBAR dropped, MODAL kept in most
# runs but dropped in one under load); sway centres floating windows and keeps neither
# (WM_TRANSIENT_FOR stays, and is checked everywhere).
placed=frame kept_states="_NET_WM_STATE_MODAL _NET_WM_STATE_SKIP_TASKBAR"
case $wm in
    labwc) placed=client kept_states="" ;;
    sway) placed=centred kept_states="" ;;
esac
# The window's close box: the window manager sends WM_DELETE_WINDOW when asked by
# _NET_CLOSE_WINDOW (wmctrl); sway's X11 side ignores that request and is asked by swaymsg;
# labwc ignores it too and has no command for it, so there the window is closed by Esc.
close_window() {
    case $wm in
        sway) swaymsg "[id=$(printf %d "$1")] kill" >/dev/null ;;
        labwc) keys Escape ;;
        *) wmctrl -i -c "$1" ;;
    esac
}
client_position_is() { [ "$(client_position "$1")" = "$2" ]; }
# Window $1's corner is at $2 where the desktop places windows where asked.
expect_corner() {
    case $placed in
        frame) expect_outer_position "$@" ;;
        client) wait_until client_position_is "$1" "$2" ||
            fail "$3: client area at $(client_position "$1"), expected $2" ;;
        centred) echo "  $3 placed by $wm, at $(client_position "$1")" ;;
    esac
}

# The screen on X11; on Wayland the window with whatever frame the X side holds (Xwayland is
# rootless: its root window shows nothing of the desktop).
shot() {
    [ -n "$SHOT_DIR" ] || return 0
    if [ -n "${WAYLAND_DISPLAY:-}" ]; then
        import -frame -window "$2" "$SHOT_DIR/desktop-$wm-$1.png"
    else
        import -window root "$SHOT_DIR/desktop-$wm-$1.png"
    fi
}

# The seat's capabilities (wl_seat: 1 pointer, 2 keyboard), as wl-paste sees them.
seat_capabilities() {
    WAYLAND_DEBUG=1 timeout 10 wl-paste --list-types 2>&1 >/dev/null |
        sed -n 's/.*wl_seat[#@][0-9]*\.capabilities(\([0-9]*\)).*/\1/p' | head -n 1
}
wayland_clipboard() { timeout "${CLIPBOARD_READ_SECONDS:-10}" wl-paste --no-newline 2>&1; }
wayland_clipboard_is() { [ "$(wayland_clipboard)" = "$1" ]; }

# On a Wayland desktop a Wayland program reads the export too: through the compositor's
# data-control protocol (wlroots' compositors) or through the seat's keyboard (session.sh
# gives headless mutter's seat one).
expect_wayland_clipboard() {
    [ -n "${WAYLAND_DISPLAY:-}" ] || return 0
    need wl-paste
    wait_until wayland_clipboard_is "$1" ||
        fail "$wm: wl-paste read <$(wayland_clipboard)>, expected <$1> (seat capabilities: $(seat_capabilities))"
    echo "  $wm: the export read by wl-paste (Wayland) as by xclip (X11)"
}

# Opens the About window by keys and checks what every showing must have; $1 is where its
# outer corner must be.
open_about_at() {
    keys alt+h a
    about=$(wait_window "$window_pid" "About Quorvel") || fail "$wm: no About window"
    expect_corner "$about" "$1" "$wm: About window"
    expect_fixed_size "$about" >/dev/null
    local state
    for state in $kept_states; do
        wait_until has_state "$about" "$state" || fail "$wm: About has no $state"
    done
    xprop -id "$about" WM_TRANSIENT_FOR | grep -qi "$(printf '0x%x' "$main_window")" ||
        fail "$wm: About is not transient for the main window"
}

echo "# $wm: the main window"
start_app
echo "  $wm: the program runs on the X display $DISPLAY${WAYLAND_DISPLAY:+ (Xwayland of $WAYLAND_DISPLAY)}"
expect_corner "$main_window" "$main_corner" "$wm: main window"
drawn=$(gtk_frame_corner "$main_window")
echo "  $wm: main window's client area at $(client_position "$main_window"), frame extents $(xprop -id "$main_window" _NET_FRAME_EXTENTS | sed 's/.*= //')${drawn:+, its GTK frame drawn from $drawn}"
expect_fixed_size "$main_window" >/dev/null
expect_no_min_max "$main_window"
# The shell finds the desktop entry (name, icon) by the window's class.
entry_class=$(sed -n 's/^StartupWMClass=//p' "$E2E_DIR/../../packaging/org.example.quorvel.desktop")
window_class=$(xprop -id "$main_window" WM_CLASS | sed -n 's/.*= "[^"]*", "\([^"]*\)"/\1/p')
[ -n "$entry_class" ] && [ "$window_class" = "$entry_class" ] ||
    fail "$wm: WM_CLASS class <$window_class>, the desktop entry says <$entry_class>"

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
open_about_at "$about_corner"
shot about "$about"
keys Return
wait_window_gone "$window_pid" "About Quorvel" || fail "$wm: Enter did not hide About"
open_about_at "$about_corner"        # shown again where it stood
close_window "$about"
wait_window_gone "$window_pid" "About Quorvel" || fail "$wm: the close box did not close About"
open_about_at "$about_corner"        # made anew at its starting place
keys Escape
wait_window_gone "$window_pid" "About Quorvel" || fail "$wm: Esc did not hide About"
wait_focus "$main_window" || fail "$wm: the main window did not get the focus back"

echo "# $wm: Alt+X ends the program with status 0"
keys alt+x
expect_exit_status 0
if [ -n "${QUORVEL_COMPOSITOR_PID:-}" ]; then
    kill -0 "$QUORVEL_COMPOSITOR_PID" 2>/dev/null || fail "$wm: the desktop's compositor died"
fi
echo "e2e desktop under $wm: all checks passed"
