#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Prints the accessible tree of the running Quorvel (the application named quorvel on the
# AT-SPI bus) as lines "role|name|enabled|description", one per object, depth first; the
# role named by its value, the same on every release. With --labelled-by: "role|name|labels",
# the names of what labels each object.
import sys
import time

import pyatspi


def find_app(name, seconds=15):
    deadline = time.time() + seconds
    while time.time() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name == name:
                return app
        time.sleep(0.2)
    return None


# pyatspi's role constants by value (ROLE_LAST_DEFINED is a bound, not a role).
ROLE_CONSTANTS = {int(value): name for name, value in vars(pyatspi).items()
                  if name.startswith("ROLE_") and name != "ROLE_LAST_DEFINED"
                  and isinstance(value, int)}


def role_name(role):
    """The role by its value, named after pyatspi's constant for it: ROLE_PUSH_BUTTON is
    "push button". libatspi's own names differ between releases ("push button" in 2.46,
    "button" in 2.56) for the same role."""
    constant = ROLE_CONSTANTS.get(int(role))
    if constant is None:
        raise ValueError("role %d has no pyatspi constant" % int(role))
    return constant[len("ROLE_"):].lower().replace("_", " ")


def labels(node):
    """The names of the objects that label node (its labelled-by relation), joined by ";"."""
    names = []
    for relation in node.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            names += [relation.getTarget(i).name for i in range(relation.getNTargets())]
    return ";".join(names)


def line(node):
    states = node.getState()
    return "%s|%s|%s|%s" % (role_name(node.getRole()), node.name,
                            states.contains(pyatspi.STATE_ENABLED), node.description)


def label_line(node):
    return "%s|%s|%s" % (role_name(node.getRole()), node.name, labels(node))


def walk(node, out, describe):
    for child in node:
        if child is None:
            continue
        out.append(describe(child))
        walk(child, out, describe)


# accessibility_tree.py [--labelled-by] [APP]: with --labelled-by, "role|name|labels" lines.
args = sys.argv[1:]
describe = line
if args and args[0] == "--labelled-by":
    describe = label_line
    args = args[1:]
app = find_app(args[0] if args else "quorvel")
if app is None:
    print("no application on the accessibility bus", file=sys.stderr)
    sys.exit(1)
lines = []
walk(app, lines, describe)
print("\n".join(lines))
