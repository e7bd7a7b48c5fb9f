// SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The desktop's chosen text size, followed as a higher DPI is: the whole form, laid out in
// twips, grows by the factor that the chosen size stands above the desktop's own default
// size, text, controls, pictures and window alike, so that every caption keeps fitting. A
// size at or below the default leaves the form as it is.

#include <QString>

class QFont;

namespace quorvel {

// Beyond this the window would not fit the screens people use.
inline constexpr double kLargestFontScale = 3.0;

// The default text size, in points, of the desktop named as XDG_CURRENT_DESKTOP names it
// (a colon-separated list, such as "ubuntu:GNOME").
double DefaultDesktopPointSize(const QString& currentDesktop);

// The size of `font` in points; a size set in pixels counts at 96 pixels to the inch, as the
// form's twips do. 0 when the font has no size.
double PointSize(const QFont& font);

// The factor by which the form grows for a desktop text size of `chosenPoints` where the
// default is `defaultPoints`: 1 at or below the default, at most kLargestFontScale.
double FontScale(double chosenPoints, double defaultPoints);

} // namespace quorvel
