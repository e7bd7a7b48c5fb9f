// SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The scale that an X11 desktop hands over in its xsettings as GTK's window scale
// (Gdk/WindowScalingFactor). Xfce's own window scaling sets only that, not the Xft.dpi from
// which Qt takes its scale, so the form would stay at 1x beside GTK's windows at 2x; GNOME
// sets both. Where Qt draws below the window scale, the form grows by what is missing.

#include <QByteArrayView>

namespace quorvel {

// The window scale in `settings`, the bytes of an _XSETTINGS_SETTINGS property; 1 when they
// hold none, or are not well formed.
int WindowScalingFactor(QByteArrayView settings);

// The factor the form grows by where the desktop asks for `windowScale` and Qt draws at
// `qtRatio` device pixels to a window pixel: 1 where Qt already draws at that scale or more.
double MissingWindowScale(int windowScale, double qtRatio);

} // namespace quorvel
