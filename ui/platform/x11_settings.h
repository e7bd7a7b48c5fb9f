// SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

namespace quorvel {

// The desktop's xsettings as the settings manager of the first X screen publishes them (the
// _XSETTINGS_SETTINGS property's bytes); empty off X11 or where no settings manager runs.
QByteArray X11DesktopSettings();

} // namespace quorvel
