#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
#
# GNOME as its users run it (session.sh gnome-shell): what every desktop is checked for
# (desktop_e2e.sh), then what GNOME draws, looked at in screenshots rather than compared
# pixel by pixel: the close box alone at the right end of both title bars (the Motif hints
# forbid minimise and maximise, and gsd-xsettings hands the frames GNOME's button layout),
# and the access keys' marks under the captions' letters.
#   session.sh gnome-shell|gnome-shell-x11 gnome_shell_e2e.sh
set -euo pipefail
here=$(dirname "$0")
"$here/desktop_e2e.sh"
source "$here/e2e_lib.sh"
need convert identify import
# The screenshots and the parts of them looked at are kept for a person to look at too.
make_work_dir

# The window that holds window $1 and its frame: the one just below the root.
top_level() {
    local id=$1 parent
    while parent=$(parent_of "$id") && ! xwininfo -id "$parent" | grep -q '(the root window)'; do
        id=$parent
    done
    echo "$id"
}

# The shapes darker than the title bar in the right quarter of window $1's title bar (the
# middle half of the frame's band above the client area: not its rounded corners), counted
# as ImageMagick's connected components of at least 6 pixels: each button's symbol is one.
title_bar_buttons() {
    local top frame client width position shot=$shots/$QUORVEL_WM-$2
    top=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= *[0-9]*, *[0-9]*, *\([0-9]*\),.*/\1/p')
    frame=$(top_level "$1") client=$(client_position "$1") width=$(size_of "$1")
    position=$(client_position "$frame") width=${width%x*}
    import -window "$frame" "$shot-frame.png"
    convert "$shot-frame.png" -crop "$((width / 4))x$((top / 2))+$(( ${client%,*} - ${position%,*} + width * 3 / 4 ))+$(( ${client#*,} - ${position#*,} - top * 3 / 4 ))" \
        +repage -colorspace gray -threshold 50% "$shot-buttons.png"
    convert "$shot-buttons.png" -define connected-components:verbose=true -connected-components 8 null: |
        awk '$NF ~ /gray\(0\)|black/ && $(NF-1) >= 6' | wc -l
}
title_bar_drawn() { [ "$(title_bar_buttons "$@")" -gt 0 ]; }

# Once the frame shows a button (the frames draw it after the window maps), it is the only one.
expect_close_box_alone() {
    local buttons
    wait_until title_bar_drawn "$@" || fail "$2: no button drawn at the right end of the title bar"
    buttons=$(title_bar_buttons "$@")
    [ "$buttons" -eq 1 ] || fail "$2: $buttons buttons at the right end of the title bar, expected the close box alone (see $QUORVEL_WM-$2-buttons.png)"
    echo "  $2: one button at the right end of the title bar"
}

# The ink inside the button at twips $1 $2 (its corner below the menu bar) $3 x $4 in a shot
# of the main window's client area: "FIRST LAST" columns of the caption, then of its lowest
# ink row. A caption without descenders ends on its baseline, unless a mark lies under one
# letter.
caption_ink() {
    local shot=$shots/$QUORVEL_WM-main.png menu
    import -window "$main_window" "$shot"
    menu=$(( $(identify -format %h "$shot") - 6750 / 15 )) # the form's client area, 6750 twips high
    convert "$shot" -crop "$(($3 / 15 - 8))x$(($4 / 15 - 8))+$(($1 / 15 + 4))+$((menu + $2 / 15 + 4))" +repage \
        -colorspace gray -threshold 40% txt:- |
        awk -F'[,:]' '/#000000|gray\(0\)|black/ { x = $1; y = $2 + 0
                if (first == "" || x < first) first = x; if (x > last) last = x
                if (y > low) { low = y; lfirst = x; llast = x } else if (y == low) { if (x < lfirst) lfirst = x; if (x > llast) llast = x } }
            END { if (first != "") print first, last, lfirst, llast }'
}
caption_drawn() { [ -n "$(caption_ink "$@")" ]; }

# Once caption $1 is drawn (in the button at twips $3...), its lowest ink is a mark under one
# letter: at most half the caption's width, under its first letter ($2 = first) or a later one.
expect_mark() {
    local first last mark_first mark_last
    wait_until caption_drawn "${@:3}" || fail "caption $1: no ink in its button"
    read -r first last mark_first mark_last <<<"$(caption_ink "${@:3}")"
    (( (mark_last - mark_first + 1) * 2 <= last - first + 1 )) ||
        fail "caption $1: no access-key mark, its lowest ink spans $mark_first-$mark_last of $first-$last"
    case $2 in
        first) (( mark_first - first <= 2 )) ;;
        later) (( mark_first - first > 2 )) ;;
    esac || fail "caption $1: the mark at $mark_first-$mark_last is not under its $2 letter ($first-$last)"
    echo "  $1: marked under columns $mark_first-$mark_last of $first-$last"
}

echo "# $QUORVEL_WM: the title bars and the access keys as drawn"
start_app
expect_close_box_alone "$main_window" main
expect_mark "&Reset" first 3720 6240 1455 375
expect_mark "E&xit" later 5400 6240 1455 375
open_about
expect_close_box_alone "$about" about
close_by_key Escape "About Quorvel"
quit_by_key
echo "e2e GNOME Shell's frames and access keys: all checks passed"
