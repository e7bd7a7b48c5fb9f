#!/usr/bin/env bash
# Hostile input through the clipboard, as a user pastes it: 10 MiB into each text box in
# turn, and texts with emoji, right-to-left script, combining marks and a NUL. The tag read
# back by xclip must equal the expected one byte for byte, and the window must still answer.
#   with_x_session.sh hostile_input_e2e.sh PATH/TO/quorvel [SCREENSHOT_DIR]
set -euo pipefail
QUORVEL=$1
SHOT_DIR=${2:-}
source "$(dirname "$0")/e2e_lib.sh"
work=$(mktemp -d)
trap 'stop_app; rm -rf "$work"' EXIT

# Where each box stands, from the top-left corner of the client area below the menu bar.
declare -A centre=(
    [txtURL]="192 33" [txtJava]="140 105" [txtExtraOver]="140 161" [txtJavaOut]="140 209"
    [txtExtraOut]="140 249" [txtTarget]="372 65" [txtAddCode]="372 249" [txtBetween]="260 305"
)
# The access key that switches each governed box on.
declare -A switch_on=([txtJava]=alt+v [txtJavaOut]=alt+o [txtTarget]=alt+u [txtAddCode]=alt+a)

click_box() {
    local x y origin menu
    read -r x y <<<"${centre[$1]}"
    origin=$(xwininfo -id "$main_window" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF} END {print x, y}')
    menu=$(( $(xwininfo -id "$main_window" | awk '/Height:/ {print $NF}') - 450 ))
    read -r ox oy <<<"$origin"
    xdotool mousemove $((ox + x)) $((oy + menu + y)) click 1
    sleep 0.2
}

# Puts a file on the clipboard from another program, as a user copies it.
offer_clipboard() {
    xclip -i -selection clipboard -t UTF8_STRING <"$1"
    sleep 0.2
}

# Reads the clipboard into $2 once it holds as many bytes as $1; waits up to $3 seconds.
read_clipboard_like() {
    local expected_size deadline=$((SECONDS + $3))
    expected_size=$(stat -c %s "$1")
    while [ $SECONDS -lt $deadline ]; do
        xclip -o -selection clipboard -t UTF8_STRING >"$2" 2>/dev/null || true
        [ "$(stat -c %s "$2")" -eq "$expected_size" ] && return 0
        sleep 0.5
    done
    return 1
}

# Pastes `text` into `box`, composes and exports; the clipboard must then hold `expected`.
paste_compose_export() {
    local box=$1 text=$2 expected=$3 seconds=$4
    keys alt+r
    [ -n "${switch_on[$box]:-}" ] && keys "${switch_on[$box]}"
    if [ "$box" != txtURL ]; then
        click_box txtURL && type_text 'x'
    fi
    offer_clipboard "$text"
    click_box "$box" && keys ctrl+v
    keys alt+g && keys alt+e
    read_clipboard_like "$expected" "$work/got" "$seconds" ||
        fail "$box: the clipboard holds $(stat -c %s "$work/got") bytes, expected $(stat -c %s "$expected")"
    cmp -s "$work/got" "$expected" || fail "$box: the clipboard differs from the expected tag"
}

# The window still answers: Reset and Export leave an empty text on the clipboard within a
# second. A read that still meets the old 10 MiB text is cut short and tried again.
expect_answering() {
    keys alt+r && xdotool key alt+e
    local start=$(date +%s%N)
    while (( $(date +%s%N) - start < 1000000000 )); do
        if timeout 0.2 xclip -o -selection clipboard >"$work/answer" 2>/dev/null &&
            [ ! -s "$work/answer" ]; then
            return 0
        fi
        sleep 0.05
    done
    fail "the window did not answer within a second after $1"
}

# 10 MiB of words, with no blank at either end and no apostrophe.
head -c $((10 * 1024 * 1024 - 3)) < <(yes 'hostile-input <&"> word' | tr '\n' ' ') >"$work/big"
printf 'END' >>"$work/big"
tag() { # prefix, file, suffix -> expected tag file
    { printf '%s' "$1"; cat "$2"; printf '%s' "$3"; } >"$work/expected"
}

start_app
echo "# 10 MiB pasted into each text box in turn"
for box in txtURL txtJava txtExtraOver txtJavaOut txtExtraOut txtTarget txtAddCode txtBetween; do
    case $box in
        txtURL) tag '<A HREF="' "$work/big" '"></A>' ;;
        txtJava) tag '<A HREF="x" OnMouseOver="window.status='"'" "$work/big" "'; return true\"></A>" ;;
        txtExtraOver) tag '<A HREF="x" OnMouseOver="' "$work/big" '"></A>' ;;
        txtJavaOut) tag '<A HREF="x" OnMouseOut="window.status='"'" "$work/big" "'; return true\"></A>" ;;
        txtExtraOut) tag '<A HREF="x" OnMouseOut="' "$work/big" '"></A>' ;;
        txtTarget) tag '<A HREF="x" TARGET="' "$work/big" '"></A>' ;;
        txtAddCode) tag '<A HREF="x" ' "$work/big" '></A>' ;;
        txtBetween) tag '<A HREF="x">' "$work/big" '</A>' ;;
    esac
    echo "  $box"
    paste_compose_export "$box" "$work/big" "$work/expected" 300
    if [ "$box" = txtBetween ] && [ -n "$SHOT_DIR" ]; then
        import -window root "$SHOT_DIR/hostile-input.png"
    fi
    expect_answering "10 MiB in $box"
done

echo "# emoji, right-to-left text, combining marks and NUL pass through unchanged"
# grinning face, "shalom" in Hebrew, Arabic "salam", e + combining acute, a flag (two
# regional indicators), a NUL, and a zero-width joiner sequence; written as UTF-8 bytes.
printf '\xf0\x9f\x98\x80 \xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d \xd8\xb3\xd9\x84\xd8\xa7\xd9\x85 e\xcc\x81 \xf0\x9f\x87\xa9\xf0\x9f\x87\xaa \x00 \xf0\x9f\x91\xa9\xe2\x80\x8d\xf0\x9f\x92\xbb' >"$work/unicode"
tag '<A HREF="x">' "$work/unicode" '</A>'
paste_compose_export txtBetween "$work/unicode" "$work/expected" 10
expect_answering "the Unicode text"

keys alt+x
expect_exit_status 0
echo "e2e hostile input: all checks passed"
