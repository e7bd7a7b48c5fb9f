#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
#
# What a screen reader meets: the real program on the accessibility bus (AT-SPI), read by
# pyatspi from another process. Every control's role, name and enabled state at start must
# match accessibility_expected.txt, and the result panel must speak the whole tag.
#   session.sh SESSION accessibility_e2e.sh   (debian/tests/control names the session)
set -euo pipefail
# The session's private bus starts the accessibility bus on demand.
source "$(dirname "$0")/e2e_lib.sh"
trap stop_app EXIT
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
# Qt 6.11's bridge warns of what newer AT-SPI clients ask it ("GetApplicationBusAddress") and
# of objects asked for after they went; those are the bridge's, not the program's.
export QT_LOGGING_RULES=qt.accessibility.atspi.warning=false

tree() { /usr/bin/python3 "$E2E_DIR/accessibility_tree.py" "$@"; }

start_app
echo "# roles, names and enabled states at start"
got=$(tree | grep -v '^list item') || fail "could not read the accessible tree"
diff <(printf '%s\n' "$got") "$E2E_DIR/accessibility_expected.txt" ||
    fail "the accessible tree differs from accessibility_expected.txt"

echo "# each option is named by its caption alone, not labelled by its frame as well"
options=$(tree --labelled-by | grep '^radio button|') ||
    fail "no option buttons on the accessibility bus"
expected_options=$(printf 'radio button|%s|\n' 'User-Defined Targets' 'Pre-Defined Targets' None)
[ "$options" = "$expected_options" ] || fail "options and their labels: $(tr '\n' ' ' <<<"$options")"

echo "# the result panel speaks the whole tag"
keys Tab && type_text 'www.example.org/a-rather-long-address/that/does/not/fit/in/one/line/of/the/panel/index.html'
keys alt+v && keys Tab && type_text 'Status text that makes the tag longer than the panel can show'
keys alt+g
expected='label|<A HREF="www.example.org/a-rather-long-address/that/does/not/fit/in/one/line/of/the/panel/index.html" OnMouseOver="window.status='"'"'Status text that makes the tag longer than the panel can show'"'"'; return true"></A>|True|Resulting Code'
panel_speaks() { tree | grep -qxF -- "$expected"; }
wait_until panel_speaks || fail "the result panel does not speak the whole tag"

quit_by_key
echo "e2e accessibility: all checks passed"
