// SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The single-line text box of the main window: no length limit of its own, cheap to use
// also when it holds megabytes of text, and plainly marked while it has the focus.

#include <QLineEdit>

namespace quorvel {

// The focus mark's width in pixels: the box's 2-pixel frame and the first row inside it,
// which the text never reaches.
inline constexpr int kFocusMarkWidth = 3;

class TextBox : public QLineEdit {
    Q_OBJECT

public:
    explicit TextBox(QWidget* parent = nullptr);

protected:
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void UpdateFocusMark();
};

} // namespace quorvel
