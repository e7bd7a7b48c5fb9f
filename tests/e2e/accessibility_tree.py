#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Prints the accessible tree of the running Quorvel (the application named quorvel on the
# AT-SPI bus), one object a line, depth first: "role|name|enabled|description", or with
# --labelled-by "role|name|labels", the names of what labels it joined by ";".
#   accessibility_tree.py [--labelled-by]
import sys
import time

import pyatspi


def find_app(name, seconds=15):
    deadline = time.time() + seconds
    while time.time() < deadline:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == name:
                return app
        time.sleep(0.2)


def role_name(node):
    """pyatspi's name of the role: libatspi's own names and constants vary between releases."""
    return pyatspi.ROLE_NAMES[node.getRole()]


def line(node):
    enabled = node.getState().contains(pyatspi.STATE_ENABLED)
    return "%s|%s|%s|%s" % (role_name(node), node.name, enabled, node.description)


def label_line(node):
    labels = [relation.getTarget(i).name for relation in node.getRelationSet()
              if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY
              for i in range(relation.getNTargets())]
    return "%s|%s|%s" % (role_name(node), node.name, ";".join(labels))


def walk(node):
    for child in node:
        if child is not None:
            yield child
            yield from walk(child)


app = find_app("quorvel")
if app is None:
    sys.exit("no application on the accessibility bus")
describe = label_line if sys.argv[1:] == ["--labelled-by"] else line
print("\n".join(map(describe, walk(app))))
