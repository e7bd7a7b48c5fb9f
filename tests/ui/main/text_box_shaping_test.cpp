// SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// QLineEdit measures its whole text for every paint, so a box holding megabytes of text that
// needs no shaping must not be shaped; text that does (marks, joining scripts) still is, and
// the box keeps the window's font either way.

#include "tests/ui/support/main_window_fixture.h"
#include "ui/main/frm_main.h"

#include <QApplication>
#include <QFont>
#include <QLineEdit>
#include <QTest>

using namespace quorvel;

namespace {

bool IsShaped(const QLineEdit& box) {
    return !(box.font().styleStrategy() & QFont::PreferNoShaping);
}

void ExpectTheWindowsFont(const QLineEdit& box) {
    QCOMPARE(box.font().family(), QApplication::font().family());
    QCOMPARE(box.font().pixelSize(), QApplication::font().pixelSize());
}

} // namespace

class TextBoxShapingTest : public quorvel::test::MainWindowFixture {
    Q_OBJECT

private slots:
    void onlyTextThatNeedsItIsShaped_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("shaped");
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("a megabyte of ASCII") << QString(1024 * 1024, QLatin1Char('w')) << false;
        QTest::newRow("Latin letters with accents of their own")
            << QStringLiteral("caf\u00e9 \u0151 \u01c6") << false;
        QTest::newRow("a combining accent") << QStringLiteral("cafe\u0301") << true;
        QTest::newRow("Hebrew") << QStringLiteral("\u05e9\u05dc\u05d5\u05dd") << true;
        QTest::newRow("Arabic after ASCII") << QStringLiteral("link \u0645\u0631\u062d\u0628\u0627")
                                            << true;
    }

    void onlyTextThatNeedsItIsShaped() {
        QFETCH(QString, text);
        QFETCH(bool, shaped);
        form_->txtBetween->setText(text);
        QCOMPARE(IsShaped(*form_->txtBetween), shaped);
        ExpectTheWindowsFont(*form_->txtBetween);
    }

    // Typed in, as a person would: one Arabic letter at the end of a long ASCII text turns
    // shaping on, and Backspace turns it off again.
    void aTypedLetterTurnsShapingOnAndOff() {
        QLineEdit* box = form_->txtBetween;
        box->setText(QString(64 * 1024, QLatin1Char('w')));
        box->setFocus();
        box->end(false);
        QVERIFY(!IsShaped(*box));
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QStringLiteral("\u0628"),
                            Qt::NoModifier);
        QVERIFY(IsShaped(*box));
        QTest::keyClick(box, Qt::Key_Backspace);
        QVERIFY(!IsShaped(*box));
        QCOMPARE(box->text().size(), 64 * 1024);
        ExpectTheWindowsFont(*box);
    }
};

QTEST_MAIN(TextBoxShapingTest)
#include "text_box_shaping_test.moc"
