// SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The About window: which program this is and where to learn more. It is made on the first
// "About", hidden by OK, Enter or Esc and shown again where it stood; its close box
// discards it, and the next "About" makes a new one at its starting place. Its names, lblAbout1
// to 4, cmdOk and cmdOk_Click, follow the form's design as the main window's do (frm_main.h).

#include <QDialog>
#include <QPixmap>

class QLabel;
class QPushButton;

namespace quorvel {

class frmAbout : public QDialog {
    Q_OBJECT

public:
    explicit frmAbout(QWidget* mainWindow);

    // Shows the window application-modal; returns once it is hidden or closed.
    void showModal();

    QLabel* const lblAbout1;
    QLabel* const lblAbout2;
    QLabel* const lblAbout3;
    QLabel* const lblAbout4;
    QPushButton* const cmdOk;

public slots:
    void reject() override; // Esc hides the window, as OK does

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void cmdOk_Click() { hide(); }

    QPixmap banner_; // made for the scale it was last drawn at
};

} // namespace quorvel
