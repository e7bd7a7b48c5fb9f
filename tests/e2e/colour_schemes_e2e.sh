#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Both windows and the warning box under the default look, GNOME's Adwaita dark, KDE's
# Breeze Dark and two high-contrast KDE schemes, measured in screenshots (kept for a person
# to look at): every text against what is behind it (at least 4.5:1), disabled text no harder
# to read than in the default look (2.17:1), disabled boxes told apart from enabled ones, the
# focus marks (at least 3:1), and the controls' edges against the form (3:1 where the form
# takes the scheme's colours, no weaker than the default look's own where it stays grey).
#   session.sh SESSION colour_schemes_e2e.sh   (debian/tests/control names the session)
set -euo pipefail
source "$(dirname "$0")/e2e_lib.sh"
# Under the sanitizers: whole stacks, so that tests/lsan.supp recognises what GTK's platform
# theme still holds through Pango when the program ends.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}fast_unwind_on_malloc=0"
probe() { /usr/bin/python3 "$E2E_DIR/contrast_probe.py" "$@"; }
need convert import xdotool
compgen -G '/usr/lib/*/qt6/plugins/platformthemes/libqgtk3.so' >/dev/null ||
    fail "Qt's GTK 3 platform theme (qt6-gtk-platformtheme) is not installed"
make_work_dir

# A KDE colour scheme as kdeglobals: window, view, button and selection colours.
kde_scheme() { # NAME WINDOW_BG WINDOW_FG VIEW_BG VIEW_FG BUTTON_BG BUTTON_FG SELECTION_BG SELECTION_FG
    mkdir -p "$work/$1"
    printf '%s\n' "[General]" "ColorScheme=$1" \
        "[Colors:Window]" "BackgroundNormal=$2" "ForegroundNormal=$3" \
        "[Colors:View]" "BackgroundNormal=$4" "BackgroundAlternate=$4" "ForegroundNormal=$5" \
        "[Colors:Button]" "BackgroundNormal=$6" "ForegroundNormal=$7" \
        "[Colors:Selection]" "BackgroundNormal=$8" "ForegroundNormal=$9" \
        "[Colors:Tooltip]" "BackgroundNormal=$4" "ForegroundNormal=$5" >"$work/$1/kdeglobals"
}
kde_scheme BreezeDark 32,35,38 252,252,252 20,22,24 252,252,252 41,44,48 252,252,252 61,174,233 252,252,252
kde_scheme HighContrastBlackOnWhite 255,255,255 0,0,0 255,255,255 0,0,0 255,255,255 0,0,0 0,0,160 255,255,255
kde_scheme HighContrastWhiteOnBlack 0,0,0 255,255,255 0,0,0 255,255,255 0,0,0 255,255,255 255,255,0 0,0,0

# Starts the program under scheme $1 and sets colours to the form's colour and a button's
# face it must show: a scheme that did not take (a platform theme not loaded, kdeglobals not
# read) would pass every contrast as the default.
start_scheme() {
    local kde=""
    unset QT_QPA_PLATFORMTHEME GTK_THEME XDG_CURRENT_DESKTOP KDE_SESSION_VERSION
    export XDG_CONFIG_HOME=$session_config
    case $1 in
        default) colours="#c0c0c0 #efefef" ;;
        adwaita-dark) colours="#323232 #323232"
            export QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark ;;
        breeze-dark) colours="#202326 #292c30" kde=BreezeDark ;;
        hc-black-on-white) colours="#c0c0c0 #ffffff" kde=HighContrastBlackOnWhite ;;
        hc-white-on-black) colours="#000000 #000000" kde=HighContrastWhiteOnBlack ;;
    esac
    [ -z "$kde" ] || export XDG_CURRENT_DESKTOP=KDE KDE_SESSION_VERSION=5 XDG_CONFIG_HOME=$work/$kde
    start_app
}

failures=()
report=()
declare -A lowest # the scheme's lowest value of each kind of measurement, for the summary
# check NAME VALUE MINIMUM [KIND]: records the value and whether it reaches the minimum.
check() {
    local verdict=ok
    awk -v v="$2" -v m="$3" 'BEGIN { exit !(v + 0 >= m + 0) }' || { verdict=LOW; failures+=("$scheme: $1 $2 < $3"); }
    report+=("$(printf '%-18s %-34s %6s  (>= %s) %s' "$scheme" "$1" "$2" "$3" "$verdict")")
    [ -z "${4:-}" ] || lowest[$4]=$(awk -v v="$2" -v low="${lowest[$4]:-}" \
        'BEGIN { print (low == "" || v + 0 < low + 0) ? v : low }')
}
# text NAME SHOT X Y W H [MINIMUM]: contrast of the text in that rectangle; a minimum is given
# for disabled text.
text() {
    check "$1" "$(probe text "${@:2:5}" | cut -d' ' -f1)" "${7:-4.5}" "${7:+disabled }text"
}

# edge NAME SHOT X Y W H [DEPTH]: how plainly the edge of the control in that rectangle
# stands out from the form. The grey form keeps its fixed bevels: there the floor is the
# default look's own weakest edge, an option button's smoothed rim (1.71:1).
edge() {
    local minimum=3
    [ "${colours%% *}" != "#c0c0c0" ] || minimum=1.7
    check "edge of $1" "$(probe edge "${@:2:5}" "${7:-3}" | cut -d' ' -f1)" "$minimum" edge
}

shoot() { import -window "$1" "$2"; } # the client area, as the program drew it
# ink_shown WINDOW SHOT X Y W H: shoots the window; true once that rectangle is no longer blank.
ink_shown() { shoot "$1" "$2" && [ "$(probe text "$2" "${@:3}" | cut -d' ' -f1)" != 1.00 ]; }

# Where the controls are, in pixels of the client area (twips / 15); the form starts $menu
# pixels down, below the menu bar. Frames: URL 8,8; JavaScript 8,64; Frame Target 288,8;
# Additional 288,176; the link text 8,280; Resulting Code 8,328; buttons at 416.
measure_main() { # SHOT
    local s=$1 y=$menu seen
    seen="$(probe flat "$s" 2 $((y + 2)) 4 4) $(probe flat "$s" 260 $((y + 436)) 20 3)"
    [ "$seen" = "$colours" ] || fail "$scheme did not take: form and button face $seen, not $colours"
    # Frame captions, on the frame's top edge where the frame's line leaves a gap.
    text "caption URL" "$s" 18 $((y + 8)) 16 12
    text "caption JavaScript" "$s" 18 $((y + 64)) 45 12
    text "caption Frame Target" "$s" 298 $((y + 8)) 55 12
    text "caption Additional" "$s" 298 $((y + 176)) 45 12
    text "caption <A HREF..>" "$s" 18 $((y + 280)) 100 12
    text "caption Resulting Code" "$s" 18 $((y + 328)) 65 12
    # Check boxes and option buttons: the caption right of the indicator.
    text "check OnMouseOver" "$s" 36 $((y + 80)) 170 13
    text "check OnMouseOut" "$s" 36 $((y + 184)) 110 13
    text "option User-Defined" "$s" 316 $((y + 24)) 110 15
    text "option Pre-Defined" "$s" 316 $((y + 88)) 110 15
    text "option None" "$s" 316 $((y + 144)) 25 15
    text "check Additional Code" "$s" 316 $((y + 200)) 110 13
    text "check Enable" "$s" 36 $((y + 296)) 30 15
    text "label Extra OnMouseOver" "$s" 16 $((y + 120)) 209 25
    text "label Extra OnMouseOut" "$s" 16 $((y + 224)) 153 15
    text "list entry [No Protocol]" "$s" 19 $((y + 27)) 70 15
    text "text box URL" "$s" 123 $((y + 27)) 120 13
    text "result panel" "$s" 16 $((y + 344)) 300 20
    # Button texts, inside the bevel; the focused button is cmdCopy.
    text "button Generate" "$s" 14 $((y + 422)) 93 13
    text "button Reset" "$s" 254 $((y + 422)) 85 13
    text "button Exit" "$s" 366 $((y + 422)) 85 13
    # Disabled: Label1, the Additional label, and the target name box holding text.
    text "disabled label Target Name" "$s" 296 $((y + 40)) 100 15 2.1
    text "disabled label Insert code" "$s" 296 $((y + 224)) 145 15 2.1
    text "disabled box text" "$s" 299 $((y + 59)) 100 13 2.1
    # An empty enabled box (Extra OnMouseOver) against an empty disabled one (OnMouseOver).
    local enabled disabled
    enabled=$(probe flat "$s" 20 $((y + 156)) 200 11)
    disabled=$(probe flat "$s" 20 $((y + 100)) 200 11)
    check "boxes $enabled / disabled $disabled" "$(probe pair "$enabled" "$disabled")" 1.1
    # Where each control ends: an empty box, the list, the indicators, a button, a frame.
    edge "empty text box" "$s" 16 $((y + 152)) 249 19
    edge "list" "$s" 16 $((y + 24)) 97 21
    edge "check box indicator" "$s" 16 $((y + 184)) 13 13
    edge "option button indicator" "$s" 296 $((y + 146)) 12 12
    edge "button Reset" "$s" 248 $((y + 416)) 97 25
    edge "frame JavaScript" "$s" 8 $((y + 69)) 265 204 2
}

# walk NAME KEYS X Y W H [PIXELS]: sends KEYS and waits for the focus mark of the control
# they move the focus to, in that rectangle: at least PIXELS (or one) of its pixels changed
# from the last shot ($previous); the shot is $s-main-NAME-focus.png (blanks as dashes). Then
# measures the mark of the control left ($left: NAME X Y W H [PIXELS]) between the two shots:
# its contrast, and that it covers at least PIXELS pixels.
walk() {
    local name=$1 keys=$2 rect=("${@:3:4}") minimum=${7:-1} shot=$s-main-${1// /-}-focus.png ratio pixels
    # shellcheck disable=SC2086 # the keys are words
    keys $keys
    mark_drawn() {
        shoot "$main_window" "$shot" &&
            read -r _ _ _ pixels <<<"$(probe mark "$shot" "$previous" "${rect[@]}")" &&
            [ "$pixels" -ge "$minimum" ]
    }
    wait_until mark_drawn || fail "$scheme: no focus mark on the $name after $keys (${rect[*]})"
    read -r ratio _ _ pixels <<<"$(probe mark "$previous" "$shot" "${left[@]:1:4}")"
    check "${left[0]} focus mark" "$ratio" 3 mark
    [ -z "${left[5]:-}" ] || check "${left[0]} focus mark pixels" "$pixels" "${left[5]}"
    previous=$shot left=("$name" "${@:3}")
}

run_scheme() {
    scheme=$1
    lowest=()
    local size s=$shots/$scheme
    start_scheme "$scheme"
    size=$(size_of "$main_window")
    menu=$(( ${size#*x} - 450 ))
    # A URL, a target name left in its box when the box is disabled, and a composed tag.
    keys Tab && type_text "example.org"
    keys alt+u Tab && type_text "frame"
    keys alt+n alt+g
    local previous=$s-main-option-button-focus.png left=("option button" 296 $((menu + 144)) 153 17)
    wait_until ink_shown "$main_window" "$previous" 16 $((menu + 344)) 300 20 ||
        fail "$scheme: no tag in the result panel"
    # The focus walks: option button None, back to the box of the mouse-out statements, back
    # to its check box, on to Generate, on to Export; the rectangles the marks go in. A text
    # box's mark goes round it, at least twice its outline: more than a caret.
    walk "text box" shift+Tab 15 $((menu + 239)) 251 21 $((2 * 2 * (249 + 19)))
    walk "check box" shift+Tab 16 $((menu + 184)) 145 13
    walk button "Tab Tab Tab Tab Tab Tab" 8 $((menu + 416)) 105 25
    walk export Tab 128 $((menu + 416)) 105 25
    mv "$previous" "$s-main.png"
    measure_main "$s-main.png"

    keys alt+r alt+g
    local warning w h
    warning=$(wait_window "$window_pid" Attention) || fail "$scheme: no warning box"
    IFS=x read -r w h <<<"$(size_of "$warning")"
    wait_until ink_shown "$warning" "$s-warning.png" 0 0 "$w" 20 ||
        fail "$scheme: the warning box stayed blank"
    # Its text right of the icon, above the button; the OK text, centred.
    text "warning text" "$s-warning.png" $((w * 3 / 10)) 8 $((w * 6 / 10)) $((h - 50))
    text "warning OK button (focused)" "$s-warning.png" $((w / 2 - 12)) $((h - 30)) 24 13
    close_by_key Return Attention "$scheme"

    open_about
    wait_until ink_shown "$about" "$s-about.png" 40 337 320 15 ||
        fail "$scheme: the About window stayed blank"
    text "About title line" "$s-about.png" 40 337 320 15
    text "About web address" "$s-about.png" 80 353 240 15
    text "About contact line" "$s-about.png" 40 369 320 15
    text "About readme line" "$s-about.png" 60 385 280 15
    text "About OK (focused)" "$s-about.png" 162 414 76 13
    close_about_and_quit "$scheme"
    summary+=("$(printf '%-18s lowest text %5s  disabled text %5s  focus mark %5s  edge %5s  main window %s' \
        "$scheme" "${lowest[text]}" "${lowest[disabled text]}" "${lowest[mark]}" "${lowest[edge]}" "$size")")
}

summary=()
session_config=$XDG_CONFIG_HOME
for scheme in default adwaita-dark breeze-dark hc-black-on-white hc-white-on-black; do
    run_scheme "$scheme"
done
printf '%s\n' "${report[@]}" "" "${summary[@]}"
[ ${#failures[@]} -eq 0 ] || fail "${#failures[@]} measurements below their goals:$(printf '\n  LOW: %s' "${failures[@]}")"
echo "e2e colour schemes: all checks passed"
