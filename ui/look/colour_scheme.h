// SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The main form's colours under the desktop's colour scheme. The form is light grey and its
// controls keep the scheme's colours, as long as the scheme's window text reads on that grey:
// every ordinary light scheme, and black on white. A scheme whose text would not read there
// (a dark one, white on black) gives the form its own window colour instead, as it gives
// every other window, so that the captions stay readable and no bright area glares out of a
// dark desktop. Either way disabled captions and boxes stay readable and distinct. Where the
// form follows the scheme, the bevels and outlines of frames, boxes, indicators and buttons
// are lifted off the window colour too: the style shades them from the button colour, which
// in a dark scheme is as dark as the window, so an empty box would have no edge at all.

#include <QColor>
#include <QPalette>

namespace quorvel {

inline constexpr QRgb kFormGrey = 0xc0c0c0;
// Greyed captions on the grey, as the form has always shown them (2.17:1).
inline constexpr QRgb kGreyedCaption = 0x808080;

// Disabled text off the grey: dimmer than the enabled text, easier to read than on the grey.
inline constexpr double kDisabledTextContrast = 3.0;
// A disabled text box's background against an enabled one's, where the scheme gives none.
inline constexpr double kDisabledBoxContrast = 1.5;
// On the grey form, the least difference between them below which a scheme is taken to give
// none: the light schemes' own white and light grey boxes stay as they are.
inline constexpr double kDisabledBoxTellsApart = 1.1;
// The outlines' shading on a followed scheme: the shadow side a little above the mark
// contrast (3:1), which the smoothed rim of an option button would otherwise fall short of,
// the lit side further, so that raised and sunken still read as such.
inline constexpr double kShadowSideContrast = 3.5;
inline constexpr double kLitSideContrast = 4.5;

// True when the scheme's window text reads on the grey form.
bool GreyFormReadsWith(const QPalette& scheme);

// The palette of the form's client area (and so of every control on it) under `scheme`.
QPalette FormPalette(const QPalette& scheme);

// The colour that marks a focused text box with palette `box`: the highlight colour,
// darkened or lightened toward the text colour until it stands out both from the box and
// from the form around it.
QColor FocusMarkColour(const QPalette& box);

} // namespace quorvel
