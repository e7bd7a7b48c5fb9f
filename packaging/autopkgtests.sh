# SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
#
# The one reader of the autopkgtests' list, debian/tests/control: sourced by run_autopkgtests.sh,
# upgrade_test.sh and tests/package/debian_package_test.sh, run by tests/e2e/CMakeLists.txt.

# The tests of control file $1 (- for standard input), in their order, a line each: the name
# autopkgtest gives the test, then the packages of its Depends, sorted, each once, without
# versions, architectures or alternatives (the first is kept), blank-separated.
#   autopkgtest_list [--commands] FILE
# With --commands: each test's name, a tab and its command (Test-Command, or debian/tests/NAME).
autopkgtest_list() {
    local commands=""
    [ "$1" != --commands ] || { commands=1; shift; }
    awk -v commands="$commands" '
        function flush() {
            if (name != "") print name "\t" (commands ? command : depends)
            name = ""; command = ""; depends = ""; field = ""
        }
        /^#/ { next }
        /^$/ { flush(); next }
        /^Tests:/ { sub(/^Tests: */, ""); name = $1; command = "debian/tests/" $1; field = ""; next }
        /^Test-Command:/ { sub(/^Test-Command: */, ""); command = $0; field = "command"; next }
        /^Features:.*test-name=/ { match($0, /test-name=[^ ,]+/); name = substr($0, RSTART + 10, RLENGTH - 10); next }
        /^Depends:/ { sub(/^Depends: */, ""); depends = $0; field = "depends"; next }
        /^[ \t]/ { if (field == "depends") depends = depends " " $0; if (field == "command") command = command " " $0; next }
        /^[A-Za-z-]+:/ { field = "" }
        END { flush() }' "$1" | while IFS=$'\t' read -r name depends; do
            [ -z "$commands" ] || { printf '%s\t%s\n' "$name" "$depends"; continue; }
            echo "$name $(tr ',' '\n' <<<"$depends" | sed 's/|.*//; s/(.*)//; s/\[.*\]//; s/<.*>//' |
                tr -d ' \t' | grep -v -e '^$' -e '^@' | sort -u | paste -sd' ')"
        done
}
