// SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// An option button of the target group. A screen reader hears the group's caption once, as
// the frame it enters: Qt would also name the frame as each option's label, and Orca then
// says the caption twice.

#include <QRadioButton>

namespace quorvel {

class OptionButton : public QRadioButton {
    Q_OBJECT

public:
    OptionButton(const QString& caption, QWidget* parent);
};

} // namespace quorvel
