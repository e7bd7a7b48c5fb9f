// SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

namespace quorvel {

// Asks an X11 window manager to leave `window` out of the taskbar. The window manager drops
// the request whenever the window is hidden, so it is made again before every showing.
// Does nothing on other platforms.
void SkipTaskbarOnX11(QWidget& window);

} // namespace quorvel
