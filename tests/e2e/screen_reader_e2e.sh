#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
#
# A blind user's session with a real screen reader: Orca with its default settings, speaking
# through speech-dispatcher into a log. Each row of the table below sends keys at a human pace
# and waits until Orca's own debug log ("SPEECH OUTPUT") holds every expected phrase; the
# speech-dispatcher log is the cross-check that the speech left Orca.
#   session.sh SESSION screen_reader_e2e.sh   (debian/tests/control names the session)
set -euo pipefail
source "$(dirname "$0")/e2e_lib.sh"
make_work_dir
need orca speech-dispatcher

echo "# speech-dispatcher, writing what it would say into a file"
mkdir -p "$work/speechd/modules" "$work/speechd-log" "$work/orca-prefs"
printf '%s\n' 'AddModule "logger" "sd_generic" "logger.conf"' 'DefaultModule logger' \
    'AudioOutputMethod "alsa"' 'AudioALSADevice "null"' >"$work/speechd/speechd.conf"
printf '%s\n' "GenericExecuteSynth \"echo '\$DATA' >> $work/spoken.txt\"" 'AddVoice "en" "MALE1" "logger"' \
    'DefaultVoice "logger"' >"$work/speechd/modules/logger.conf"
start_group "$work/speechd.out" speech-dispatcher -s -t 0 -C "$work/speechd" -L "$work/speechd-log"
wait_until test -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" ||
    fail "speech-dispatcher did not start: $(cat "$work/speechd.out")"

echo "# Orca"
start_group "$work/orca.out" /usr/bin/python3 "$E2E_DIR/orca_launch.py" "$work/orca.log" "$work/orca-prefs"
spoken() { grep -a 'SPEECH OUTPUT:' "$work/orca.log" 2>/dev/null | sed "s/.*SPEECH OUTPUT: '//; s/'[ ]*{.*//"; }
orca_speaks() { spoken | grep -qF 'Screen reader on.'; }
wait_until orca_speaks || fail "Orca did not start: $(tail -n 5 "$work/orca.out")"

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
# Under the sanitizers: whole stacks, so that tests/lsan.supp recognises the key event Qt's
# accessibility bridge still holds for Orca when the program ends.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}fast_unwind_on_malloc=0"
# What Orca has spoken since the row's keys (mark: the lines it had spoken before).
heard() { spoken | tail -n +"$((mark + 1))"; }
# A phrase is heard within what Orca said; "=REGEX" (extended) must be a whole utterance.
has_heard() {
    if [[ $1 == =* ]]; then heard | grep -qxE -- "${1#=}"; else heard | grep -qF -- "$1"; fi
}
# Orca speaks a role by the name the installed libatspi gives it ("push button" in 2.46,
# "button" in 2.56): "{push button}" in the table stands for that name.
push_button=$(/usr/bin/python3 -c '
import gi
gi.require_version("Atspi", "2.0")
from gi.repository import Atspi
print(getattr(Atspi, "role_get_localized_name", Atspi.role_get_name)(Atspi.Role.PUSH_BUTTON))
') || fail "libatspi's name of the push button role could not be read"
# A chord as a person presses it: modifier down, key, modifier up, each in its own moment.
chord() {
    xdotool keydown "$1"; sleep 0.1
    xdotool key "$2"; sleep 0.1
    xdotool keyup "$1"
}
press() {
    case $1 in
        start) start_app ;;
        type:*) type_text "${1#type:}" ;;
        alt+*) chord alt "${1#alt+}" ;;
        *) xdotool key "$1" ;;
    esac
}

# The speech that must leave Orca, checked in speech-dispatcher's log (which loses apostrophes).
delivered=('Protocol combo box' 'Resulting Code' 'www.example.org' 'insert a URL' 'quorvel.example.org')
speechd_got() { grep -qF -- "$1" "$work/spoken.txt" 2>/dev/null; }
# True when Orca interrupted its own speech after it last said $1, before speech-dispatcher
# spoke it: Orca may take in the key that opened a window after it began to read that window.
orca_cut_short() {
    awk -v phrase="$1" '
        index($0, "SPEECH OUTPUT:") && index($0, phrase) { said = 1; cut = 0; next }
        said && index($0, "SPEECH OUTPUT:") { said = 0 }
        said && index($0, "Interrupting presentation") { cut = 1 }
        END { exit cut ? 0 : 1 }' "$work/orca.log"
}
delivered_or_cut_short() { speechd_got "$1" || orca_cut_short "$1"; }

echo "# the table: keys | what Orca must say (phrases separated by ;;)"
while IFS='|' read -r keys phrases; do
    mark=$(spoken | wc -l)
    for key in $keys; do press "$key"; done
    # Orca's first look at a new program walks its accessible tree over the bus, call by call:
    # on a loaded machine that takes longer than any later step, and gets three deadlines.
    row_deadline=$DEADLINE
    [ "$keys" != start ] || row_deadline=$((DEADLINE * 3))
    while read -r phrase; do
        [ -z "$phrase" ] && continue
        phrase=${phrase//'{push button}'/$push_button}
        DEADLINE=$row_deadline wait_until has_heard "$phrase" ||
            fail "after '$keys' Orca did not say '$phrase'; it said: $(heard | tr '\n' '|')"
    done <<<"${phrases//;;/$'\n'}"
    # What Orca said reaches speech-dispatcher before the next keys may cut it short (each
    # phrase of the list is in a row's expected speech, and so checked there).
    for phrase in "${delivered[@]}"; do
        heard | grep -qF -- "$phrase" || continue
        wait_until delivered_or_cut_short "$phrase" ||
            fail "speech-dispatcher never got '$phrase'; it got: $(tr '\n' '|' <"$work/spoken.txt")"
        speechd_got "$phrase" || echo "  (Orca cut its own '$phrase' short at a key it took in late)"
    done
    echo "  $keys -> $(heard | grep -vxE '.{1,2} ?|(tab|left (alt|shift)|return|dot) ?' | tr '\n' '|')"
done <<'TABLE'
start | =Quorvel( frame\.?)? ;; Protocol combo box ;; [No Protocol]
Home | http://
Down | ftp://
Tab | URL text
type:www.example.org |
alt+g | Resulting Code: <A HREF="ftp://www.example.org"></A>
alt+p | Pre-Defined Targets ;; radio button
Tab | Pre-Defined Targets combo box
Down | New Window ("_blank")
Down | Parent Window ("_parent")
alt+o | Enable OnMouseOut text check box checked
Tab | OnMouseOut status text
alt+g | Resulting Code: <A HREF="ftp://www.example.org" TARGET="_parent" OnMouseOut="window.status=''; return true"></A>
alt+r alt+g | alert Attention ;; I would suggest you insert a URL.
Return | =Quorvel( frame\.?)?
alt+h a | About Quorvel dialog ;; Quorvel v ;; Home page: https://quorvel.example.org/ ;; Send questions ;; View readme.txt ;; OK {push button}
Return | =Quorvel( frame\.?)?
TABLE

echo "# no word said twice over"
! spoken | grep -q 'text text' || fail "Orca said 'text text': $(spoken | grep 'text text')"
# The options are not labelled by their frame (accessibility_e2e.sh reads the relations): Orca
# 48 says the caption at most once, naming the group as the focus enters it; Orca 43 never does.
[ "$(spoken | grep -cx 'Frame Target.')" -le 1 ] ||
    fail "Orca said the frame's caption again for its options: $(spoken | grep -n 'Frame Target' | tr '\n' '|')"
! spoken | grep -qE 'Frame Target.* radio button' || fail "Orca heard the frame's caption as an option's label"

echo "# Alt+X ends the program"
press alt+x
expect_exit_status 0
echo "e2e screen reader: all checks passed"
