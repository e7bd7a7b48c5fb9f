#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The tag read by the program it is for: each form of the table below is filled in by keys and
# exported; the clipboard text, read by xclip, goes in a page that headless Chromium opens, where
# browser_probe.js reads the anchor and hovers it. The reading must be the table's.
#   session.sh SESSION browser_e2e.sh   (debian/tests/control names the session)
set -euo pipefail
source "$(dirname "$0")/e2e_lib.sh"
need chromium xclip base64
browser=(chromium --headless --disable-gpu --no-first-run --disable-background-networking
    --disable-component-update --disable-sync)
# Chromium refuses to start as root with its sandbox; users are not root.
[ "$(id -u)" -ne 0 ] || browser+=(--no-sandbox)
make_work_dir

# Types text $1 into the box that has the focus; pastes it through the clipboard, as copied by
# another program, when it is long or not ASCII (typing that depends on the keyboard map).
enter() {
    [ -n "$1" ] || return 0
    if [ ${#1} -le 100 ] && ! LC_ALL=C grep -q '[^ -~]' <<<"$1"; then type_text "$1" && return; fi
    [ ! -e "$work/paste" ] || fail "a case pastes one text at most"
    printf '%s' "$1" >"$work/paste"
    offer_clipboard "$work/paste"
    keys ctrl+v
}

# Fills in the form from the Reset state, as a case's "form:" says, and exports it.
fill() {
    # Reset leaves the focus where it was; from the box below the mouse-over status box (off
    # after Reset), two steps back reach the address box.
    keys alt+r alt+m shift+Tab shift+Tab && enter "$1"
    [ "$3" = - ] || { keys alt+v Tab && enter "$3"; }
    [ "$4" = - ] || { keys alt+m && enter "$4"; }
    [ "$5" = - ] || { keys alt+o Tab && enter "$5"; }
    [ "$6" = - ] || { keys alt+t && enter "$6"; }
    case $2 in
        -) ;;
        _blank) keys alt+p Tab Home ;;
        _parent) keys alt+p Tab Home Down ;;
        _top) keys alt+p Tab End ;;
        *) keys alt+u Tab && enter "$2" ;;
    esac
    [ "$7" = - ] || { keys alt+a Tab && enter "$7"; }
    # "Enable" twice, off and on again, to reach the link-text box.
    if [ "$8" = - ]; then keys alt+l; else keys alt+l alt+l Tab && enter "$8"; fi
    keys alt+g alt+e
}

# The clipboard holds the export of the form with address $1, left in file $2.
exported() { read_clipboard -t UTF8_STRING >"$2" && grep -qF -- "<A HREF=\"$1" "$2"; }

# Chromium reads page $1 (tag file $2, the expected reading "$3..."); prints its reading, false if it differs.
read_in_browser() {
    local page=$1 tag=$2 keys=(href target text over out ran others errors) i
    {
        printf '<!DOCTYPE html>\n<html><head><meta charset="utf-8"><script>\nconst expected = {'
        for i in "${!keys[@]}"; do
            printf '%s: "%s", ' "${keys[i]}" "$(printf '%s' "${@:i+3:1}" | base64 -w0)"
        done
        printf '};\n'
        cat "$E2E_DIR/browser_probe.js"
        printf '</script></head><body>'
        cat "$tag"
        printf '<p>After the tag.</p></body></html>' # a line break would join an open link
    } >"$page.html"
    timeout $((DEADLINE * 4)) "${browser[@]}" --user-data-dir="$page.profile" --dump-dom \
        "file://$page.html" </dev/null >"$page.dom" 2>"$page.log" ||
        fail "Chromium did not read the page: $(tail -n 20 "$page.log")"
    sed -n '/<pre id="reading">/,/<\/pre>/{s/.*<pre id="reading">//; s/<\/pre>.*//; p}' "$page.dom" |
        sed 's/&lt;/</g; s/&gt;/>/g; s/&amp;/\&/g'
    grep -q '<html data-verdict="pass">' "$page.dom" && return
    grep -q '<html data-verdict=' "$page.dom" || echo "  no reading; Chromium said: $(tail -n 5 "$page.log")"
    return 1
}

big=$(head -c $((1024 * 1024 - 3)) < <(yes 'link text' | tr '\n' ' '))END

# A case is three lines. "case:" its name, saying how a browser reads it where that differs
# from the text typed. "form:" address|target|mouse-over status|its extra statements|mouse-out
# status|its extra statements|additional code|link text: - leaves a box off (the link text:
# no end tag), an empty status text checks its box and types nothing, a target other than
# _blank, _parent and _top is typed as a user-defined one. "read:" href|target|link text|
# window.status after the pointer enters|after it leaves|what the extra statements ran|the
# other attributes|script errors. No address begins another (an export is known by its
# address); a case pastes one text at most (a second paste could take the clipboard before
# the program has read the first). "{1 MiB of words}" stands for the text of that name.
start_app
n=0 failed=()
while IFS= read -r -u 3 name && IFS='|' read -r -u 3 -a form && IFS='|' read -r -u 3 -a reading; do
    name=${name#case: } form[0]=${form[0]#form: } reading[0]=${reading[0]#read: } n=$((n + 1))
    form=("${form[@]//'{1 MiB of words}'/"$big"}") reading=("${reading[@]//'{1 MiB of words}'/"$big"}")
    echo "# $n: $name"
    rm -f "$work/paste"
    fill "${form[@]}"
    wait_until exported "${form[0]}" "$work/$n.tag" ||
        fail "$name: no export of the form with address ${form[0]}: the clipboard holds $(head -c 200 "$work/$n.tag")"
    read_in_browser "$work/$n" "$work/$n.tag" "${reading[@]}" || failed+=("$n: $name")
done 3<<'CASES'
case: no target, both status texts
form: http://www.example.org/none|-|Over none|-|Out none|-|-|No target
read: http://www.example.org/none|-|No target|Over none|Out none|-|-|none
case: the New Window target, a mouse-over status text only
form: http://www.example.org/blank|_blank|New window|-|-|-|-|Blank
read: http://www.example.org/blank|_blank|Blank|New window|New window|-|-|none
case: the Parent Window target, an empty mouse-over status text and a mouse-out one
form: http://www.example.org/parent|_parent||-|Out parent|-|-|Parent
read: http://www.example.org/parent|_parent|Parent||Out parent|-|-|none
case: the Top Window target, both status texts with extra statements
form: http://www.example.org/top|_top|Over top|seen('over')|Out top|seen('out'); seen('out again')|-|Top
read: http://www.example.org/top|_top|Top|Over top|Out top|over,out,out again|-|none
case: a user-defined target, extra statements without status texts
form: http://www.example.org/user|sidebar|-|seen('over')|-|seen('out')|-|User
read: http://www.example.org/user|sidebar|User|unset|unset|over,out|-|none
case: additional code: its attributes, brackets in their quoted values read as typed
form: http://www.example.org/code|-|Over code|-|-|-|CLASS="note" TITLE="1 < 2 > 0" DATA-X=1|Code
read: http://www.example.org/code|-|Code|Over code|Over code|-|class=note title=1 < 2 > 0 data-x=1|none
case: no end tag: the link runs on over the rest of the page
form: http://www.example.org/open|-|Over open|-|-|-|-|-
read: http://www.example.org/open|-|After the tag.|Over open|Over open|-|-|none
case: brackets in the link text are markup, quotes and a lone & are text
form: http://www.example.org/markup|-|-|-|-|-|-|Say "hi" <b>now</b> & <i>then</i>
read: http://www.example.org/markup|-|Say "hi" now & then|unset|unset|-|-|none
case: a double quote in the address ends it, the rest becomes an attribute
form: http://www.example.org/say"hi|-|-|-|-|-|-|Quote
read: http://www.example.org/say|-|Quote|unset|unset|-|hi"=|none
case: a double quote in a status text ends its handler: hovering is a syntax error, the rest are attributes
form: http://www.example.org/status-quote|-|Say "hi"|-|Out quote|-|-|Status quote
read: http://www.example.org/status-quote|-|Status quote|unset|Out quote|-|hi"';= return= true"=|SyntaxError
case: a character reference in a status text is decoded, brackets are read as typed
form: http://www.example.org/reference|-|Tom & Jerry &lt;3 <b>|-|-|-|-|Reference
read: http://www.example.org/reference|-|Reference|Tom & Jerry <3 <b>|Tom & Jerry <3 <b>|-|-|none
case: non-ASCII and right-to-left link text
form: http://www.example.org/rtl-text|-|Over text|-|-|-|-|שלום עולם — مرحبا café 😀 é ∑
read: http://www.example.org/rtl-text|-|שלום עולם — مرحبا café 😀 é ∑|Over text|Over text|-|-|none
case: a non-ASCII and right-to-left status text
form: http://www.example.org/rtl-status|-|מעבר — مرحبا café 😀|-|Out|-|-|Status
read: http://www.example.org/rtl-status|-|Status|מעבר — مرحبا café 😀|Out|-|-|none
case: 1 MiB of link text
form: http://www.example.org/big|-|Over big|-|-|-|-|{1 MiB of words}
read: http://www.example.org/big|-|{1 MiB of words}|Over big|Over big|-|-|none
CASES
[ "$n" -gt 0 ] || fail "no cases read"
[ ${#failed[@]} -eq 0 ] || fail "the browser read otherwise: $(printf '\n  %s' "${failed[@]}")"

quit_by_key
echo "e2e browser: all $n cases read as expected"
