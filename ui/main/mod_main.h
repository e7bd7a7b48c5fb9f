// SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The commands behind the main window's four buttons, and the program's one set of working
// strings, which lives as long as the window and is never cleared, not even by Reset.

#include "compose/anchor_composer.h"

#include <QtGlobal>

namespace quorvel {

class frmMain;

// What the window's controls hold right now, texts exactly as they stand.
FormValues ReadFormValues(const frmMain& form);

class modMain {
public:
    explicit modMain(frmMain& form)
        : form_(form) {}

    void GenerateCode();
    void ExportToClipboard();
    void ResetForm();
    void ExitProgram();

    const CodeParts& codeParts() const { return codeParts_; }

    // The boxes now hold `units` UTF-16 code units between them (see mod_main.cpp).
    void ReadyMemoryForTexts(qsizetype units);

private:
    frmMain& form_;
    CodeParts codeParts_;
    qsizetype memoryReady_ = 0; // bytes of the heap already faulted in for the commands
};

} // namespace quorvel
