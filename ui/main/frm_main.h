// SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The main window. modMain reads its controls into a FormValues snapshot, ComposeAnchor
// composes the tag from it, and modMain shows the result in lblResult; the window itself
// only places the controls and keeps the interlocks between them.
//
// The names of the windows, controls and handlers come from the form's design and stay as
// its readers know them: frm a form (window), mod the module behind it, mnu a menu entry, fme
// a frame, cbo and cmb drop-down lists, txt a text box, chk a check box, opt an option button,
// lbl a label, cmd a command button; a handler is Control_Event (cmdExit_Click, Form_Load,
// txtJava_Change); Label1 and Frame1 are the names the designer gave and nobody changed.

#include "ui/main/mod_main.h"

#include <QMainWindow>
#include <QPointer>
#include <array>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QRadioButton;

namespace quorvel {

class ResultPanel;
class TextBox;
class frmAbout;

inline const QString kApostropheText =
    QStringLiteral("The apostrophe character is illegal in this form.");
inline const QString kApostropheTitle = QStringLiteral("Error Message");

class frmMain : public QMainWindow {
    Q_OBJECT

public:
    explicit frmMain(QWidget* parent = nullptr);
    ~frmMain() override;

    QWidget* const surface; // the client area below the menu bar

    QMenu* const mnuHelp;
    QAction* const mnuHelpAbout;

    QGroupBox* const fmeURL;
    QComboBox* const cboProtocol;
    TextBox* const txtURL;

    QGroupBox* const frmJavaScript;
    QCheckBox* const chkJavaEnable;
    TextBox* const txtJava;
    QLabel* const lblExtraOver;
    TextBox* const txtExtraOver;
    QCheckBox* const chkJava1;
    TextBox* const txtJavaOut;
    QLabel* const lblExtraOut;
    TextBox* const txtExtraOut;

    QGroupBox* const fmeTarget;
    QRadioButton* const optTarget1;
    QLabel* const Label1;
    TextBox* const txtTarget;
    QRadioButton* const optTarget2;
    QComboBox* const cmbTarget;
    QRadioButton* const optTarget3;

    QGroupBox* const Frame1;
    QCheckBox* const chkAddCode;
    QLabel* const lblAddCode;
    TextBox* const txtAddCode;

    QGroupBox* const fmeInside;
    QCheckBox* const chkBetween;
    TextBox* const txtBetween;

    QGroupBox* const fmeResult;
    ResultPanel* const lblResult;

    QPushButton* const cmdGenerateCode;
    QPushButton* const cmdCopy;
    QPushButton* const cmdReset;
    QPushButton* const cmdExit;

    const modMain& module() const { return module_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void ShowStartingValues();
    void RunTargetRule();
    void Form_Load();
    void NameForScreenReaders();
    void ConnectHandlers();
    void SetTabOrder();

    void cmdGenerateCode_Click() { module_.GenerateCode(); }
    void cmdCopy_Click() { module_.ExportToClipboard(); }
    void cmdReset_Click() { module_.ResetForm(); }
    void cmdExit_Click() { module_.ExitProgram(); }
    void mnuHelpAbout_Click();

    void optTarget3_Click();
    void optTarget1_Click();
    void optTarget2_Click();
    void chkBetween_Click();
    void chkJavaEnable_Click();
    void chkJava1_Click();
    void chkAddCode_Click();
    void txtJava_Change() { RefuseApostrophe(txtJava); }
    void txtJavaOut_Change() { RefuseApostrophe(txtJavaOut); }

    void RefuseApostrophe(TextBox* statusBox);
    std::array<TextBox*, 8> Boxes() const;
    qsizetype TextUnits() const; // in all the boxes
    void KeepChosenTargetAsTabStop();

    // The About window, a child of this one, while it exists: none before the first showing
    // and after its close box discarded it.
    QPointer<frmAbout> about_;
    modMain module_;
};

} // namespace quorvel
