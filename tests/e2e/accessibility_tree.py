#!/usr/bin/python3
# Prints the accessible tree of the running Quorvel (the application named quorvel on the
# AT-SPI bus) as lines "role|name|enabled|description", one per object, depth first.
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


def walk(node, out):
    for child in node:
        if child is None:
            continue
        states = child.getState()
        out.append("%s|%s|%s|%s" % (child.getRoleName(), child.name,
                                    states.contains(pyatspi.STATE_ENABLED),
                                    child.description))
        walk(child, out)


app = find_app(sys.argv[1] if len(sys.argv) > 1 else "quorvel")
if app is None:
    print("no application on the accessibility bus", file=sys.stderr)
    sys.exit(1)
lines = []
walk(app, lines)
print("\n".join(lines))
