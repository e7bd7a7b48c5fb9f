// SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The fixture of the tests that drive the main window: the look applied once; before each
// test function a new main window, shown and active; after it, that window gone and no other
// left behind. A test class derives from it and uses form_; one that sets up more around the
// window declares its own init() and cleanup() and calls these from them.

#include "tests/ui/support/ui_test_support.h"
#include "ui/look/look.h"
#include "ui/main/frm_main.h"

#include <QObject>
#include <memory>

namespace quorvel::test {

class MainWindowFixture : public QObject {
    Q_OBJECT

protected:
    std::unique_ptr<frmMain> form_;

protected slots:
    void initTestCase();
    void init();
    void cleanup();
};

} // namespace quorvel::test
