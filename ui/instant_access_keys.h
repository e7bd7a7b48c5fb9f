// SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Qt answers the access key of a push button, check box or option button with an animated
// click that lands 100 ms later; keys typed in the meantime are handled first, in the state
// before the click (Alt+V then Tab skips the status box that Alt+V is about to enable).
// InstantAccessKeys makes the click happen at once, so typed-ahead keys meet the state the
// access key produced; the button still shows itself pressed for a moment.

#include <QObject>

class QAbstractButton;
class QWidget;

namespace quorvel {

class InstantAccessKeys : public QObject {
    Q_OBJECT

public:
    // Watches every button below `form`; the filter is a child of `form`.
    static void InstallOn(QWidget& form);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;

    static void ShowPressedBriefly(QAbstractButton& button);
};

} // namespace quorvel
