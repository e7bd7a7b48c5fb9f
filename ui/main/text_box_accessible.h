// SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Placeholder until the text box's own accessible interface lands.

#include <QAccessibleWidget>

namespace quorvel {

class TextBox;

class TextBoxAccessible : public QAccessibleWidget {
public:
    explicit TextBoxAccessible(TextBox* box);
};

} // namespace quorvel
