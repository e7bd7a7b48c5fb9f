// SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A drop-down list that a screen reader hears as a user sees it: by its name ("Protocol"),
// as a combo box, with the entry chosen, and each entry reached by the arrow keys while
// the list is closed. (Qt on Linux gives a closed list its entry as its name and sends
// nothing Orca presents when the entry moves.)

#include <QComboBox>

namespace quorvel {

class ScreenReaderNotice;

class DropDownList : public QComboBox {
    Q_OBJECT

public:
    explicit DropDownList(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    ScreenReaderNotice* const notice_;
};

} // namespace quorvel
