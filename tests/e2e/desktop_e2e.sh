#!/usr/bin/env bash
# Both windows under one of the window managers that desktops run (QUORVEL_WM, set by
# with_x_session.sh): each window's outer frame corner at its place, fixed size, the About
# window modal, transient and out of the taskbar at each showing, an export that holds the
# text alone, and Alt+X. Screenshots of both windows are kept for a person to look at.
#   QUORVEL_WM=mutter with_x_session.sh desktop_e2e.sh PATH/TO/quorvel [SCREENSHOT_DIR]
set -euo pipefail
QUORVEL=$1
SHOT_DIR=${2:-}
source "$(dirname "$0")/e2e_lib.sh"
trap stop_app EXIT
wm=$QUORVEL_WM

main_corner=283,188  # 4245, 2820 twips
about_corner=135,49  # 2025, 735 twips

shot() { [ -z "$SHOT_DIR" ] || import -window root "$SHOT_DIR/desktop-$wm-$1.png"; }

# Opens the About window by keys and checks what every showing must have; $1 is where its
# outer corner must be.
open_about_at() {
    keys alt+h a
    about=$(wait_window "$window_pid" "About Quorvel") || fail "$wm: no About window"
    expect_outer_position "$about" "$1" "$wm: About window"
    expect_fixed_size "$about" >/dev/null
    wait_until has_state "$about" _NET_WM_STATE_MODAL || fail "$wm: About is not modal"
    wait_until has_state "$about" _NET_WM_STATE_SKIP_TASKBAR || fail "$wm: About is in the taskbar"
    xprop -id "$about" WM_TRANSIENT_FOR | grep -qi "$(printf '0x%x' "$main_window")" ||
        fail "$wm: About is not transient for the main window"
}

echo "# $wm: the main window"
start_app
expect_outer_position "$main_window" "$main_corner" "$wm: main window"
expect_fixed_size "$main_window" >/dev/null
expect_no_min_max "$main_window"
# The shell finds the desktop entry (name, icon) by the window's class.
entry_class=$(sed -n 's/^StartupWMClass=//p' "$(dirname "$0")/../../packaging/org.example.quorvel.desktop")
window_class=$(xprop -id "$main_window" WM_CLASS | sed -n 's/.*= "[^"]*", "\([^"]*\)"/\1/p')
[ -n "$entry_class" ] && [ "$window_class" = "$entry_class" ] ||
    fail "$wm: WM_CLASS class <$window_class>, the desktop entry says <$entry_class>"

echo "# $wm: Generate and Export leave the tag, as text only, on the clipboard"
keys Tab && type_text 'www.example.org'
keys alt+v Tab && type_text "On $wm"
keys alt+g alt+e
expect_clipboard "<A HREF=\"www.example.org\" OnMouseOver=\"window.status='On $wm'; return true\"></A>" "$wm: export"
expect_text_only_clipboard
shot main

echo "# $wm: the About window at each showing"
open_about_at "$about_corner"
shot about
keys Return
wait_window_gone "$window_pid" "About Quorvel" || fail "$wm: Enter did not hide About"
open_about_at "$about_corner"        # shown again where it stood
wmctrl -i -c "$about"
wait_window_gone "$window_pid" "About Quorvel" || fail "$wm: the close box did not close About"
open_about_at "$about_corner"        # made anew at its starting place
keys Escape
wait_window_gone "$window_pid" "About Quorvel" || fail "$wm: Esc did not hide About"
wait_focus "$main_window" || fail "$wm: the main window did not get the focus back"

echo "# $wm: Alt+X ends the program with status 0"
keys alt+x
expect_exit_status 0
echo "e2e desktop under $wm: all checks passed"
