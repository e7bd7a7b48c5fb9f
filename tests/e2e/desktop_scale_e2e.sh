#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Both windows on a desktop scaled by its own setting, the program on X11 or its Xwayland:
# each window the scaled size in X pixels and fixed, its outer corner at its place in window
# pixels, the form on the screen the scaled size in device pixels, its text about as sharp as
# the same build draws it natively (as a Wayland client; where nothing rescales, at that scale
# factor set by hand), the About banner the picture made for the scale drawn at. The
# screenshots are kept for a person.
#   session.sh SESSION%PERCENT desktop_scale_e2e.sh   (debian/tests/control names the session)
set -euo pipefail
source "$(dirname "$0")/e2e_lib.sh"
make_work_dir
need import compare xprop /usr/bin/python3
scale=${QUORVEL_DESKTOP_SCALE:?session.sh gives no desktop scale} x11=${QUORVEL_X11_SCALE:?}
name=$QUORVEL_WM-$(awk -v s="$scale" 'BEGIN { print s * 100 }')
# Text drawn through the compositor's scaling keeps at least this share of the native edge
# steepness; text drawn at 1x and enlarged keeps about 0.4 of it.
sharp_enough=0.75

times() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%d", a * b + 0.5 }'; }
form_size=$(times 465 "$scale"),$(times 450 "$scale") # device pixels
main_size=$(times 465 "$x11")x$(times 450 "$x11") # X pixels, below the menu bar
about_size=$(times 400 "$x11")x$(times 442 "$x11")
near() { # A B PIXELS: A and B (x,y) no more than PIXELS apart
    awk -F, -v a="$1" -v b="$2" -v d="$3" 'BEGIN { split(a, p); split(b, q)
        exit !((p[1] - q[1]) ^ 2 <= d * d && (p[2] - q[2]) ^ 2 <= d * d) }'
}
corner_near() { near "$(outer_position "$1")" "$2" 1; }
# kwin 6.3, with X11 programs scaling themselves at 1.5, puts the client area 39 X pixels
# below the corner asked for, while its _NET_FRAME_EXTENTS say 54 (written down in
# docs/testing.md): there the client area is checked to lie within the frame asked for.
if [ "$QUORVEL_WM" = plasma-wayland ]; then
    corner_near() {
        local outer client
        outer=$(outer_position "$1") client=$(client_position "$1")
        [ -n "$outer" ] && awk -F, -v o="$outer" -v c="$client" -v a="$2" 'BEGIN { split(o, p); split(c, k)
            split(a, q); exit !((p[1] - q[1]) ^ 2 <= 1 && k[2] > q[2] && p[2] <= q[2] + 1) }'
    }
fi
expect_corner() { # WINDOW X Y WHAT: its outer corner at window pixels X,Y
    local expected drawn
    expected=$(times "$2" "$x11"),$(times "$3" "$x11")
    wait_until corner_near "$1" "$expected" ||
        fail "$4: outer corner at $(outer_position "$1") X pixels, expected $expected ($2,$3 at $x11)"
    drawn=$(gtk_frame_corner "$1")
    [ -z "$drawn" ] || near "$drawn" "$expected" 1 || fail "$4: the frame is drawn from $drawn, expected $expected"
}

# The whole screen as shown, in device pixels, with window $2 at $3 on it: through the shell's
# screenshots where the compositor scales; else as the X server holds it (Plasma's Xwayland
# shows self-scaling X11 programs pixel for pixel and takes no screenshots without OpenGL; its
# root window is empty, so the window alone, put at its place).
shoot_screen() {
    case $QUORVEL_WM in
        gnome-shell) /usr/bin/python3 "$E2E_DIR/scale_probe.py" shot "$1" ;;
        plasma-wayland)
            import -window "$2" "$work/window.png" &&
                convert -size "$(xdpyinfo | awk '/dimensions:/ {print $2}')" xc:black "$work/window.png" \
                    -geometry "+${3%,*}+${3#*,}" -composite "$1" ;;
        *) import -window root "$1" ;;
    esac
}
# The form on the screen of window $2 at $3, as $1.png: "x y width height steepness".
form_on_screen() {
    shoot_screen "$work/$1.png" "$2" "$3" &&
        /usr/bin/python3 "$E2E_DIR/scale_probe.py" sharpness "$work/$1.png" "$scale" >"$work/$1.form" 2>/dev/null
}

echo "# $name: the main window, drawn at $x11 on X11 (Xft.dpi $(xprop -root RESOURCE_MANAGER | sed -n 's/.*Xft\.dpi:\\t\([0-9.]*\).*/\1/p'))"
start_app
# Its 465 x 450 window pixels below a menu bar 15 to 20 high, at the X11 scale; fixed in size.
size=$(size_of "$main_window")
menu=$(( ${size#*x} - ${main_size#*x} ))
[ "${size%x*}" -eq "${main_size%x*}" ] && [ "$menu" -ge "$(times 15 "$x11")" ] &&
    [ "$menu" -le "$(times 20 "$x11")" ] ||
    fail "$name: the main window is $size, expected ${main_size/x/ x } below a menu bar"
[ "$(expect_fixed_size "$main_window")" = "${size/x/ by }" ] || fail "$name: the main window's size hints"
expect_no_min_max "$main_window"
expect_corner "$main_window" 283 188 "$name: main window"
# On the screen: the form's 465 x 450 window pixels at the desktop's scale, at the client area's
# place below the menu bar (once the frame is drawn at the scale too: GNOME 50 draws it at 1x first).
form_placed() {
    local client
    client=$(client_position "$main_window")
    form=$(awk -F, -v c="$client" -v m="$menu" -v k="$x11" -v s="$scale" 'BEGIN { split(c, p)
        printf "%d,%d", p[1] / k * s + 0.5, (p[2] + m) / k * s + 0.5 }')
    form_on_screen x11 "$main_window" "$client" && read -r x y w h steep <"$work/x11.form" &&
        near "$w,$h" "$form_size" 2 && near "$x,$y" "$form" 2
}
wait_until form_placed ||
    fail "$name: the form is shown ${w:-?}x${h:-?} at ${x:-?},${y:-?} device pixels, expected ${form_size/,/x} at $form"
cp "$work/x11.png" "$shots/scale-$name-x11.png"
expect_corner "$main_window" 283 188 "$name: main window, its frame drawn"

echo "# $name: the About window"
open_about
wait_until output_is "$about_size" size_of "$about" || fail "$name: the About window is $(size_of "$about"), expected $about_size"
[ "$(expect_fixed_size "$about")" = "${about_size/x/ by }" ] || fail "$name: About's size hints"
expect_no_min_max "$about"
expect_corner "$about" 135 49 "$name: About window"
# The banner drawn pixel for pixel from the picture made for the scale drawn at.
picture=$E2E_DIR/../../resources/banner-$(awk -v k="$x11" 'BEGIN { print k * 100 }').png
[ "$x11" != 1 ] || picture=$E2E_DIR/../../resources/banner.png
[ -f "$picture" ] || fail "$name: no banner picture $picture for scale $x11"
banner_is() {
    import -window "$about" "$work/about.png" &&
        convert "$work/about.png" -crop "$(identify -format %wx%h "$picture")+0+0" +repage "$work/banner.png" &&
        { differing=$(compare -metric AE -fuzz 2% "$work/banner.png" "$picture" null: 2>&1) || true; } &&
        [ "${differing%% *}" = 0 ]
}
wait_until banner_is || fail "$name: the About banner is not $(basename "$picture"): ${differing:-?} pixels differ"
shoot_screen "$shots/scale-$name-about.png" "$about" "$(client_position "$about")"
close_about_and_quit "$name"

echo "# $name: the same build drawing at the scale itself"
if [ -n "${WAYLAND_DISPLAY:-}" ] && [ "$QUORVEL_WM" != plasma-wayland ]; then
    # libqwayland-generic.so up to Qt 6.8, libqwayland.so in 6.11
    ls /usr/lib/*/qt6/plugins/platforms/libqwayland*.so >/dev/null 2>&1 || fail "qt6-wayland is not installed"
    setsid env -u DISPLAY QT_QPA_PLATFORM=wayland "$QUORVEL" >"$work/native.log" 2>&1 &
    app_pid=$! window=root at=0,0
else
    # No desktop scale for Qt to take, the scale factor set by hand instead.
    setsid env QT_ENABLE_HIGHDPI_SCALING=0 QT_SCALE_FACTOR="$scale" "$QUORVEL" >"$work/native.log" 2>&1 &
    app_pid=$!
    window=$(wait_window "$app_pid" Quorvel) || fail "$name: the main window drawn at $scale by hand did not appear"
    at=$(client_position "$window")
fi
wait_until form_on_screen native "$window" "$at" || fail "$name: the natively drawn form did not show: $(cat "$work/native.log")"
read -r _ _ native_w native_h native_steep <"$work/native.form"
cp "$work/native.png" "$shots/scale-$name-native.png"
near "$native_w,$native_h" "$form_size" 2 ||
    fail "$name: the natively drawn form is ${native_w}x$native_h device pixels"
stop_app
awk -v a="$steep" -v b="$native_steep" -v t="$sharp_enough" 'BEGIN { exit !(a >= t * b) }' ||
    fail "$name: the text's edge steepness is $steep, natively $native_steep: below $sharp_enough of it"
echo "e2e $name: main ${size} and About $about_size X pixels," \
    "form ${w}x$h device pixels; edge steepness $steep, natively $native_steep: all checks passed"
