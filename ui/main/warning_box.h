// SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QWidget;

namespace quorvel {

// A modal warning with an exclamation icon and one OK button; returns once the user has
// closed it.
void ShowWarning(QWidget* parent, const QString& text, const QString& title);

} // namespace quorvel
