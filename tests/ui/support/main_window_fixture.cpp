// SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/ui/support/main_window_fixture.h"

#include <QApplication>
#include <QTest>

namespace quorvel::test {

// Qt Test runs initTestCase before the first init, so the look is in place when the first window
// is built.
void MainWindowFixture::initTestCase() { ApplyLook(*qApp); }

void MainWindowFixture::init() {
    form_ = std::make_unique<frmMain>();
    form_->show();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
}

void MainWindowFixture::cleanup() {
    // The window must go before the check, which counts hidden top-level widgets too.
    form_.reset();
    QVERIFY(NoTopLevelWindowsLeft());
}

} // namespace quorvel::test
