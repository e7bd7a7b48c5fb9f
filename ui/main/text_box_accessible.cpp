// SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/main/text_box_accessible.h"

#include "ui/main/text_box.h"

namespace quorvel {

TextBoxAccessible::TextBoxAccessible(TextBox* box)
    : QAccessibleWidget(box, QAccessible::EditableText) {}

} // namespace quorvel
