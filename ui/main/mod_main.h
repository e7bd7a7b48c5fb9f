// SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The commands behind the main window's four buttons, and the program's one set of working
// strings, which lives as long as the window and is never cleared, not even by Reset.

#include "compose/anchor_composer.h"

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

private:
    frmMain& form_;
    CodeParts codeParts_;
};

} // namespace quorvel
