#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The screen as a scaling compositor shows it, and how sharp the main window's text is there.
#   scale_probe.py shot FILE.png   GNOME Shell's screen in device pixels, through its screenshot
#       interface (which lets in a few names, taken here: the session is the test's)
#   scale_probe.py sharpness FILE.png SCALE   prints the form's rectangle in device pixels (found
#       by its grey) and the edge steepness of a label on it (a glyph edge drawn in one step is 1,
#       spread over two pixels 0.5)
import sys

from contrast_probe import Picture

FORM_GREY = (192, 192, 192)
FORM = (465, 450)
# "Extra OnMouseOver statements (semicolon not required ...)": two lines of plain text on the
# form, in window pixels from the form's corner.
LABEL = (16, 120, 225, 145)
# The names GNOME Shell takes screenshots for: 48 lets in the first, 50 only the portal's.
SCREENSHOT_TAKERS = ("org.gnome.Screenshot", "org.freedesktop.impl.portal.desktop.gnome")


def shot_gnome(path):
    from gi.repository import Gio, GLib
    bus = Gio.bus_get_sync(Gio.BusType.SESSION)
    for name in SCREENSHOT_TAKERS:
        bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                      "RequestName", GLib.Variant("(su)", (name, 4)), None, 0, -1, None)
    bus.call_sync("org.gnome.Shell.Screenshot", "/org/gnome/Shell/Screenshot",
                  "org.gnome.Shell.Screenshot", "Screenshot",
                  GLib.Variant("(bbs)", (False, False, path)), None, 0, 30000, None)


def form_rectangle(width, height, pixels, scale):
    # Rows holding the grey for a third of the form's width or more, and in them the first
    # and last stretch of it.
    grey, stretch = bytes(FORM_GREY), bytes(FORM_GREY) * 8
    xs, ys = [], []
    for y in range(height):
        row = pixels[y * width * 3:(y + 1) * width * 3]
        if row.count(grey) >= FORM[0] * scale / 3:
            ys.append(y)
            xs += [row.find(stretch) // 3, (row.rfind(stretch) + len(stretch)) // 3]
    if not ys:
        sys.exit("scale_probe: no form grey on the screen")
    return min(xs), ys[0], max(xs) - min(xs), ys[-1] + 1 - ys[0]


def steepness(width, pixels, box):
    x0, y0, x1, y1 = box
    grey = [[(299 * pixels[i] + 587 * pixels[i + 1] + 114 * pixels[i + 2]) / 255000
             for i in range((y * width + x0) * 3, (y * width + x1) * 3, 3)] for y in range(y0, y1)]
    values = sorted(v for row in grey for v in row)
    contrast = values[len(values) * 99 // 100] - values[len(values) // 100]
    # An edge is a run of steps one way, across at least half the text's contrast; its
    # steepness is its largest step over that contrast.
    edges = []
    for line in grey + [list(column) for column in zip(*grey)]:
        rise, top, sign = 0.0, 0.0, 0
        for a, b in zip(line, line[1:] + [line[-1]]):
            step = b - a
            way = (step > 0) - (step < 0)
            if way != sign or way == 0:
                if abs(rise) >= contrast / 2:
                    edges.append(top / contrast)
                rise, top, sign = 0.0, 0.0, way
            rise += step
            top = max(top, abs(step))
    if contrast < 0.3 or len(edges) < 50:
        sys.exit("scale_probe: no text in the label's place %s" % (box,))
    return sum(edges) / len(edges)


if len(sys.argv) == 3 and sys.argv[1] == "shot":
    shot_gnome(sys.argv[2])
elif len(sys.argv) == 4 and sys.argv[1] == "sharpness":
    scale = float(sys.argv[3])
    shot = Picture(sys.argv[2])
    x, y, w, h = form_rectangle(shot.width, shot.height, shot.pixels, scale)
    box = tuple(corner + round(v * scale) for corner, v in zip((x, y, x, y), LABEL))
    print("%d %d %d %d %.3f" % (x, y, w, h, steepness(shot.width, shot.pixels, box)))
else:
    sys.exit("usage: scale_probe.py shot FILE | sharpness FILE SCALE")
