#!/usr/bin/python3
# Prints the accessible tree of the running Quorvel (the application named quorvel on the
# AT-SPI bus) as lines "role|name|enabled|description", one per object, depth first; the
# role named by its value, the same on every release.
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


def walk(node, out):
    for child in node:
        if child is None:
            continue
        states = child.getState()
        out.append("%s|%s|%s|%s" % (role_name(child.getRole()), child.name,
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
