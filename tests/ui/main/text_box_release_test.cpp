// SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// A box holding megabytes of text takes a long while to draw: the release of a key, after
// its press has been handled and drawn, must not draw it again while the cursor is steady.
// Counted in paint events of the real window's link-text box, never timed.

#include "tests/ui/support/main_window_fixture.h"
#include "tests/ui/support/ui_test_support.h"
#include "ui/main/frm_main.h"
#include "ui/main/text_box.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QStyleHints>
#include <QTest>

using namespace quorvel;

namespace {

// Long enough that a whole line's repaint would be plain to see in a profile, short enough
// for the sanitizer build.
const qsizetype kLongText = 1024 * 1024;

// Lets pending paints happen.
void LetPaintsHappen() {
    QTest::qWait(30);
}

} // namespace

class TextBoxReleaseTest : public quorvel::test::MainWindowFixture {
    Q_OBJECT

    TextBox* FocusedLongBox() {
        TextBox* box = form_->txtBetween;
        box->setText(QString(kLongText, QLatin1Char('w')));
        box->setFocus();
        box->end(false);
        LetPaintsHappen();
        return box;
    }

    // Paints of `box` from now until pending events are handled, after `step`.
    template <typename Step> int PaintsAfter(TextBox* box, Step step) {
        quorvel::test::PaintCounter counter;
        box->installEventFilter(&counter);
        step();
        LetPaintsHappen();
        box->removeEventFilter(&counter);
        return counter.paints;
    }

private slots:
    void aReleaseDoesNotRepaintTheBox_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("pressedWith");
        QTest::addColumn<Qt::KeyboardModifiers>("releasedWith");
        const Qt::KeyboardModifiers none;
        QTest::newRow("a letter typed at the end") << int(Qt::Key_X) << none << none;
        // Alt+E as xdotool and many people press it: Alt goes up before the letter.
        QTest::newRow("the letter of an access key, Alt let go first")
            << int(Qt::Key_E) << Qt::KeyboardModifiers(Qt::AltModifier) << none;
        QTest::newRow("the letter of an access key, Alt still held")
            << int(Qt::Key_E) << Qt::KeyboardModifiers(Qt::AltModifier)
            << Qt::KeyboardModifiers(Qt::AltModifier);
        QTest::newRow("the V of a paste")
            << int(Qt::Key_V) << Qt::KeyboardModifiers(Qt::ControlModifier)
            << Qt::KeyboardModifiers(Qt::ControlModifier);
        QTest::newRow("Ctrl") << int(Qt::Key_Control) << Qt::KeyboardModifiers(Qt::ControlModifier)
                              << none;
        QTest::newRow("Shift") << int(Qt::Key_Shift) << Qt::KeyboardModifiers(Qt::ShiftModifier)
                               << none;
        QTest::newRow("End") << int(Qt::Key_End) << none << none;
        QTest::newRow("Return") << int(Qt::Key_Return) << none << none;
        QTest::newRow("Escape") << int(Qt::Key_Escape) << none << none;
    }

    void aReleaseDoesNotRepaintTheBox() {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, pressedWith);
        QFETCH(Qt::KeyboardModifiers, releasedWith);
        QGuiApplication::clipboard()->setText(QStringLiteral("p"));
        TextBox* box = FocusedLongBox();
        const auto typed = static_cast<Qt::Key>(key);
        QTest::keyPress(box, typed, pressedWith);
        LetPaintsHappen();
        const int paints = PaintsAfter(box, [&] { QTest::keyRelease(box, typed, releasedWith); });
        QCOMPARE(paints, 0);
        QCOMPARE(QApplication::focusWidget(), box);
    }

    // The Tab's press moves the focus into the box, its release comes to the box.
    void theReleaseOfTheTabThatBroughtTheFocusDoesNotRepaintTheBox() {
        TextBox* box = FocusedLongBox();
        form_->chkBetween->setFocus();
        LetPaintsHappen();
        QTest::keyPress(form_->chkBetween, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), box);
        LetPaintsHappen();
        QCOMPARE(PaintsAfter(box, [&] { QTest::keyRelease(box, Qt::Key_Tab); }), 0);
    }

    // The press of a typed key is drawn, so the count above sees paints at all.
    void aTypedKeyRepaintsTheBox() {
        TextBox* box = FocusedLongBox();
        QVERIFY(PaintsAfter(box, [&] { QTest::keyPress(box, Qt::Key_X); }) > 0);
        QCOMPARE(box->text().size(), kLongText + 1);
    }

    // A blinking cursor is restarted by each release, as TextBox does, and so stays lit
    // while keys are typed.
    void aBlinkingCursorIsRestartedByTheRelease() {
        const int steady = QGuiApplication::styleHints()->cursorFlashTime();
        QApplication::setCursorFlashTime(1000);
        TextBox* box = FocusedLongBox();
        QTest::keyPress(box, Qt::Key_X);
        LetPaintsHappen();
        const int paints = PaintsAfter(box, [&] { QTest::keyRelease(box, Qt::Key_X); });
        QApplication::setCursorFlashTime(steady);
        QVERIFY(paints > 0);
    }
};

QTEST_MAIN(TextBoxReleaseTest)
#include "text_box_release_test.moc"
