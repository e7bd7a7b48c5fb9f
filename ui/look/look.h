// SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The look of both windows in one place: the application's start at the desktop's text size,
// and one style and one font everywhere (a user's desktop, Xvfb, the offscreen tests), chosen
// so that every caption fits the fixed layout. The style (look.cpp) is the Windows style with
// the form's own colours and the focused text box's ring.

#include <memory>

class QApplication;

namespace quorvel {

// A widget with this property set to true is a form surface: the style gives it, and so every
// control on it, the form's colours under the desktop's scheme (colour_scheme.h), when it is
// polished. A surface asks again, by polishing itself, when the desktop's scheme changes.
inline constexpr char kFormSurfaceProperty[] = "formSurface";

// The focus ring's width in pixels: a text box's 2-pixel frame and the first row inside it,
// which the text never reaches.
inline constexpr int kFocusMarkWidth = 3;

// The application, at the scale that the desktop's chosen text size asks for (font_scale.h)
// and at the desktop's window scale where Qt does not take it by itself (desktop_scale.h).
// Qt takes its scale factor only when it starts, and tells the desktop's font and screens only
// once it runs: when either asks for more, the first application makes way for one started
// at the larger scale.
std::unique_ptr<QApplication> StartApplication(int& argc, char** argv);

// Sets the style, the font and a steady text cursor on `app`.
void ApplyLook(QApplication& app);

} // namespace quorvel
