#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
"""Measures contrast in screenshots, as WCAG 2.1 defines it. contrast_probe.py COMMAND ARGS:

  text SHOT X Y W H: the text in the rectangle against its background, the rectangle's most
      common colour; the text is the pixel farthest from it. Prints "RATIO TEXT BACKGROUND".
  flat SHOT X Y W H: the rectangle's most common colour, as #rrggbb.
  pair #RRGGBB #RRGGBB: the contrast of two colours.
  edge SHOT X Y W H [DEPTH]: how plainly the edge of a control in that rectangle stands out
      from what lies outside it: at the middle of each side, the strongest of the DEPTH (3)
      pixels inward against the pixel just outside. Prints the weakest side's ratio, then
      top, bottom, left and right.
  mark FOCUSED UNFOCUSED X Y W H: a focus mark, the pixels of the rectangle that differ
      between the shots. Prints the lowest contrast between the mark's colour and each colour
      bordering it in the focused shot (of at least a tenth of its borders), the colours, and
      how many pixels changed.
Screenshots are read through ImageMagick's convert (any format it reads)."""

import collections
import re
import subprocess
import sys


class Picture:
    def __init__(self, path):
        data = subprocess.run(["convert", path, "-depth", "8", "ppm:-"], check=True,
                              capture_output=True).stdout
        header = re.match(rb"P6\s+(\d+)\s+(\d+)\s+\d+\s", data)  # one blank ends the header
        self.width, self.height = int(header[1]), int(header[2])
        self.pixels = data[header.end():]

    def at(self, x, y):
        i = (y * self.width + x) * 3
        return tuple(self.pixels[i:i + 3])

    def rect(self, x, y, w, h):
        if x < 0 or y < 0 or x + w > self.width or y + h > self.height or w <= 0 or h <= 0:
            sys.exit(f"rectangle {x},{y} {w}x{h} is outside the {self.width}x{self.height} picture")
        return [(px, py) for py in range(y, y + h) for px in range(x, x + w)]

    def colours(self, x, y, w, h):
        return [self.at(*p) for p in self.rect(x, y, w, h)]


def luminance(rgb):
    def linear(c):
        c /= 255
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = (linear(c) for c in rgb)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(a, b):
    la, lb = luminance(a), luminance(b)
    return (max(la, lb) + 0.05) / (min(la, lb) + 0.05)


def hexed(rgb):
    return "#%02x%02x%02x" % rgb


def most_common(colours):
    return collections.Counter(colours).most_common(1)[0][0]


def text(args):
    colours = Picture(args[0]).colours(*map(int, args[1:5]))
    background = most_common(colours)
    ink = max(colours, key=lambda c: contrast(c, background))
    print(f"{contrast(ink, background):.2f} {hexed(ink)} {hexed(background)}")


def flat(args):
    print(hexed(most_common(Picture(args[0]).colours(*map(int, args[1:5])))))


def pair(args):
    a, b = (tuple(int(c[i:i + 2], 16) for i in (1, 3, 5)) for c in args)
    print(f"{contrast(a, b):.2f}")


def edge(args):
    picture = Picture(args[0])
    x, y, w, h = map(int, args[1:5])
    depth = int(args[5]) if len(args) > 5 else 3
    picture.rect(x - 1, y - 1, w + 2, h + 2)  # the pixels outside must be in the picture
    cx, cy = x + (w - 1) // 2, y + (h - 1) // 2
    sides = (((cx, y - 1), (0, 1)), ((cx, y + h), (0, -1)), ((x - 1, cy), (1, 0)), ((x + w, cy), (-1, 0)))
    ratios = [max(contrast(picture.at(ox + i * dx, oy + i * dy), picture.at(ox, oy))
                  for i in range(1, depth + 1)) for (ox, oy), (dx, dy) in sides]
    print(" ".join(f"{r:.2f}" for r in [min(ratios)] + ratios))


def mark(args):
    focused, unfocused = Picture(args[0]), Picture(args[1])
    changed = {p for p in focused.rect(*map(int, args[2:6])) if focused.at(*p) != unfocused.at(*p)}
    ink = most_common([focused.at(*p) for p in changed]) if changed else None
    borders = collections.Counter(
        focused.at(nx, ny) for x, y in changed if focused.at(x, y) == ink
        for nx, ny in ((x - 1, y), (x + 1, y), (x, y - 1), (x, y + 1))
        if 0 <= nx < focused.width and 0 <= ny < focused.height and (nx, ny) not in changed)
    around = [c for c, n in borders.items() if n * 10 >= borders.total()]
    lowest = min((contrast(ink, c) for c in around), default=0)
    colours = ",".join(map(hexed, around)) or "none"
    print(f"{lowest:.2f} {hexed(ink) if ink else 'none'} {colours} {len(changed)}")


if __name__ == "__main__":
    commands = {"text": text, "flat": flat, "pair": pair, "edge": edge, "mark": mark}
    if len(sys.argv) < 2 or sys.argv[1] not in commands:
        sys.exit(__doc__)
    commands[sys.argv[1]](sys.argv[2:])
