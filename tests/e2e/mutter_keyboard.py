#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Gives a headless mutter's seat a keyboard, as a remote desktop does (no arguments): a session
# of mutter's RemoteDesktop interface on the session bus, whose virtual keyboard mutter makes on
# the first key (a Shift pressed and released). The keyboard lasts while this process runs; it
# prints "ready" once the key went in.
import signal
import sys

from gi.repository import Gio, GLib

SERVICE = "org.gnome.Mutter.RemoteDesktop"
SHIFT = 0xFFE1  # the keysym Shift_L

bus = Gio.bus_get_sync(Gio.BusType.SESSION)


def call(path, interface, method, parameters=None):
    return bus.call_sync(SERVICE, path, interface, method, parameters, None,
                         Gio.DBusCallFlags.NONE, -1, None)


try:
    session = call("/org/gnome/Mutter/RemoteDesktop", SERVICE, "CreateSession").unpack()[0]
    call(session, SERVICE + ".Session", "Start")
    for pressed in (True, False):
        call(session, SERVICE + ".Session", "NotifyKeyboardKeysym", GLib.Variant("(ub)", (SHIFT, pressed)))
except GLib.Error as error:
    sys.exit("mutter_keyboard: %s" % error.message)
print("ready", flush=True)
loop = GLib.MainLoop()
GLib.unix_signal_add(GLib.PRIORITY_DEFAULT, signal.SIGTERM, loop.quit)
loop.run()
