// SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>

class QApplication;

namespace quorvel {

// The application, at the scale that the desktop's chosen text size asks for (font_scale.h).
// Qt takes its scale factor only when it starts, and tells the desktop's font only once it
// runs: when that font is larger than the desktop's default, the first application makes
// way for one started at the larger scale.
std::unique_ptr<QApplication> StartApplication(int& argc, char** argv);

// One style and one font everywhere (a user's desktop, Xvfb, the offscreen tests), chosen so
// that every caption fits the fixed layout. The style is the Windows style, the icon of the
// menu bar's overflow button made only if it is drawn (look.cpp).
void ApplyLook(QApplication& app);

} // namespace quorvel
