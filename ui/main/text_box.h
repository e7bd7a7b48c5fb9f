// SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The single-line text box of the main window: no length limit of its own, cheap to use
// also when it holds megabytes of text, and plainly marked while it has the focus (the style
// draws the ring, look.cpp).

#include <QLineEdit>

namespace quorvel {

class TextBox : public QLineEdit {
    Q_OBJECT

public:
    explicit TextBox(QWidget* parent = nullptr);

protected:
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void ChooseShaping(const QString& text);
    void UpdateFocusRing();
};

} // namespace quorvel
