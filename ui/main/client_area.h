// SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The main window's client area below the menu bar: the form's background behind the
// controls, in the form's colours that the style gives for the desktop's scheme, again
// whenever the desktop changes its scheme.

#include <QWidget>

namespace quorvel {

class ClientArea : public QWidget {
    Q_OBJECT

public:
    explicit ClientArea(QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FollowScheme();
};

} // namespace quorvel
