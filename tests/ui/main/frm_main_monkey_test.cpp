// SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// A monkey on the main window: thousands of random clicks, keystrokes, pastes and commands,
// seeded and reproducible, with the window's invariants checked after every one.
//   QUORVEL_MONKEY_SEED=N      another run (the seed is printed at the start; the same seed
//                              gives the same run, and every test run uses kDefaultSeed)
//   QUORVEL_MONKEY_ACTIONS=N   how many actions (10000 by default)

#include "tests/ui/support/ui_test_support.h"
#include "ui/look/look.h"
#include "ui/main/frm_main.h"
#include "ui/main/qt_text.h"
#include "ui/main/result_panel.h"
#include "ui/main/text_box.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QTest>
#include <memory>

using namespace quorvel;
using quorvel::test::ModalCloser;
using quorvel::test::NoTopLevelWindowsLeft;

namespace {

// Drives a real main window with random input and compares it after each step with a small model
// of what it should show. The test seeds one generator, then repeats two calls: Act performs a
// random action, updates the expected panel and working strings where the action affects them, and
// returns a description; BrokenInvariant uses that description and the model to look for the first
// broken rule. Everything random must come from the one generator, in a fixed order, or a seed no
// longer repeats its run. Warning boxes are closed as they appear and their texts checked at the
// end.
quint64 EnvNumber(const char* name, quint64 fallback) {
    bool ok = false;
    // An unset variable, or one that is not a plain decimal number, leaves ok false and gives the
    // fallback. A 0 that was set is kept, so zero actions can be asked for.
    const quint64 value = qEnvironmentVariable(name).toULongLong(&ok);
    return ok ? value : fallback;
}

// Characters a user might type: apostrophes, quotes, markup, blanks and non-ASCII, one
// outside the Basic Multilingual Plane.
const QStringList kCharacters = {"a",
                                 "Z",
                                 "0",
                                 " ",
                                 "'",
                                 "\"",
                                 "&",
                                 "<",
                                 ">",
                                 "=",
                                 ";",
                                 "(",
                                 ")",
                                 "/",
                                 QStringLiteral("\u00e9"),
                                 QStringLiteral("\u05e9"),
                                 QStringLiteral("\u4e2d"),
                                 QStringLiteral("e\u0301"),
                                 QStringLiteral("\U0001F600")};

} // namespace

class FrmMainMonkeyTest : public QObject {
    Q_OBJECT

private:
    // Kept as a member, not a local, so that cleanup can destroy the window before it looks for
    // leftover ones.
    std::unique_ptr<frmMain> form_;
    QRandomGenerator random_;
    CodeParts expectedParts_; // what the working strings must hold: composed alongside
    // Changed by Reset, which clears it, and by a Generate that composes; after any other action
    // the panel must still show the same text.
    QString expectedPanel_;

    // The list must not be empty, as there would be no valid index. Each call draws exactly one
    // number, so adding a call or reordering a list changes what a given seed does.
    template <typename T> T Pick(const QList<T>& items) {
        return items.at(
            static_cast<qsizetype>(random_.bounded(static_cast<quint32>(items.size()))));
    }

    QString RandomText() {
        QString text;
        // The upper bound is exclusive: 1 to 8 entries, never an empty text. Some entries are two
        // UTF-16 units long, so the string can reach 16 units.
        const int length = static_cast<int>(random_.bounded(1, 9));
        for (int i = 0; i < length; ++i) {
            text += Pick(kCharacters);
        }
        return text;
    }

    // Disabled boxes are left out because they would take no input and waste the action. The
    // result is never empty while the window keeps its rules, since txtExtraOver and txtExtraOut
    // must stay enabled.
    QList<TextBox*> EnabledBoxes() const {
        QList<TextBox*> boxes;
        for (TextBox* box :
             {form_->txtURL, form_->txtJava, form_->txtExtraOver, form_->txtJavaOut,
              form_->txtExtraOut, form_->txtTarget, form_->txtAddCode, form_->txtBetween}) {
            if (box->isEnabled()) {
                boxes << box;
            }
        }
        return boxes;
    }

    // Clicks 6 pixels from the left edge at half height, for instance at (6, 10) on a button 20
    // high. That is where the indicator is in a left-to-right layout; the middle of a wide button
    // may lie beyond its label and miss.
    static void ClickIndicator(QAbstractButton* button) {
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    }

    // Types one character at a time; QTest can type only ASCII by key.
    static void Type(TextBox* box, const QString& text) {
        box->setFocus();
        for (qsizetype i = 0; i < text.size();) {
            // U+1F600 is two units and must arrive in one key event, or the box would receive half
            // a character at a time. The "e" with U+0301 is no surrogate pair and goes in as two
            // events.
            const qsizetype units = text.at(i).isHighSurrogate() ? 2 : 1;
            const QString character = text.mid(i, units);
            if (character.at(0).unicode() < 0x80) {
                QTest::keyClicks(box, character);
            } else {
                QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, character, Qt::NoModifier);
            }
            i += units;
        }
    }

    // One random action; returns what it did, for the failure message.
    QString Act() {
        // Draws 0 to 11, and the repeated labels set the weights: typing gets 3 chances in 12,
        // check boxes 2, and each other action 1. The value 11 has no label of its own and reaches
        // Export through default.
        switch (random_.bounded(12)) {
        case 0:
        case 1: {
            QCheckBox* box = Pick(QList<QCheckBox*>{form_->chkJavaEnable, form_->chkJava1,
                                                    form_->chkAddCode, form_->chkBetween});
            ClickIndicator(box);
            return "click " + box->objectName();
        }
        case 2: {
            QRadioButton* option =
                Pick(QList<QRadioButton*>{form_->optTarget1, form_->optTarget2, form_->optTarget3});
            ClickIndicator(option);
            return "click " + option->objectName();
        }
        case 3:
        case 4:
        case 5: {
            TextBox* box = Pick(EnabledBoxes());
            const QString text = RandomText();
            Type(box, text);
            return "type <" + text + "> into " + box->objectName();
        }
        case 6: {
            TextBox* box = Pick(EnabledBoxes());
            const QString text = RandomText();
            // This replaces what an earlier Export left on the clipboard, which is why the
            // clipboard is compared only directly after an Export.
            QGuiApplication::clipboard()->setText(text);
            box->setFocus();
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
            return "paste <" + text + "> into " + box->objectName();
        }
        case 7: {
            TextBox* box = Pick(EnabledBoxes());
            box->setFocus();
            QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(box, Qt::Key_Delete);
            return "empty " + box->objectName();
        }
        case 8: {
            // The protocol list can be used at any time, the target list only while its option is
            // chosen.
            QList<QComboBox*> lists{form_->cboProtocol};
            if (form_->cmbTarget->isEnabled()) {
                lists << form_->cmbTarget;
            }
            QComboBox* list = Pick(lists);
            const Qt::Key key =
                Pick(QList<Qt::Key>{Qt::Key_Up, Qt::Key_Down, Qt::Key_Home, Qt::Key_End});
            list->setFocus();
            QTest::keyClick(list, key);
            return "key " + QString::number(key, 16) + " on " + list->objectName();
        }
        case 9:
            form_->cmdReset->click();
            // expectedParts_ is left alone on purpose: Reset empties the panel, but the working
            // strings must survive it.
            expectedPanel_.clear();
            return "Reset";
        case 10:
            // The expected panel comes from the composer itself, so this check catches the
            // window getting out of step with the composer (a control read wrongly, a panel
            // not updated, working strings lost between Generates), never a composing fault:
            // the composer's own tests, with literal tags, are there for that.
            if (TextSpans typed; ComposeAnchor(ReadFormValues(*form_), expectedParts_, typed) ==
                                 ComposeOutcome::Composed) {
                // Reached only when composing succeeds. With any other outcome the window must go
                // on showing the previous result.
                expectedPanel_ = ToQString(expectedParts_.ResultCode);
            }
            // The click follows the prediction, so both start from the same control values and the
            // same working strings.
            form_->cmdGenerateCode->click();
            return "Generate";
        default:
            // The returned word is compared in BrokenInvariant, so the two spellings must stay
            // equal.
            form_->cmdCopy->click();
            return "Export";
        }
    }

    // Every rule of the window that must hold between actions; empty when all do.
    QString BrokenInvariant(const QString& action) const {
        const frmMain& f = *form_;
        // Pairs each widget with the state its check box or option demands. The two rows with true
        // are boxes that no control may disable.
        const struct {
            const QWidget* governed;
            bool expected;
        } governed[] = {
            {f.txtJava, f.chkJavaEnable->isChecked()},
            {f.txtJavaOut, f.chkJava1->isChecked()},
            {f.lblAddCode, f.chkAddCode->isChecked()},
            {f.txtAddCode, f.chkAddCode->isChecked()},
            {f.txtBetween, f.chkBetween->isChecked()},
            {f.txtTarget, f.optTarget1->isChecked()},
            {f.Label1, f.optTarget1->isChecked()},
            {f.cmbTarget, f.optTarget2->isChecked()},
            {f.txtExtraOver, true},
            {f.txtExtraOut, true},
        };
        for (const auto& [widget, expected] : governed) {
            if (widget->isEnabled() != expected) {
                return widget->objectName() + (expected ? " is disabled" : " is enabled");
            }
        }
        // Counting catches both faults, no option chosen and more than one chosen.
        const int chosen = int(f.optTarget1->isChecked()) + int(f.optTarget2->isChecked()) +
                           int(f.optTarget3->isChecked());
        if (chosen != 1) {
            return QString::number(chosen) + " target options chosen";
        }
        // Only these two boxes are held to this rule. Act types and pastes apostrophes into them,
        // so the window has to keep them out by both routes.
        for (const TextBox* status : {f.txtJava, f.txtJavaOut}) {
            if (status->text().contains(QLatin1Char('\''))) {
                return status->objectName() + " holds an apostrophe";
            }
        }
        if (f.lblResult->text() != expectedPanel_) {
            return "the result panel holds <" + f.lblResult->text().left(200) + ">";
        }
        // Compared after every action, not just after Generate, so a change made by typing, Reset
        // or Export is noticed at the step that caused it.
        if (f.module().codeParts() != expectedParts_) {
            return "the working strings changed outside Generate";
        }
        if (action == "Export" && QGuiApplication::clipboard()->text() != f.lblResult->text()) {
            return "the clipboard differs from the panel";
        }
        return {};
    }

private slots:
    // Runs once, before the first window exists, so the window is built with the application's
    // look.
    void initTestCase() { ApplyLook(*qApp); }

    // Qt Test also calls this after a failed test, so the window goes away even when QFAIL has
    // left the loop early.
    void cleanup() {
        form_.reset();
        QVERIFY(NoTopLevelWindowsLeft());
    }

    void randomActionsKeepTheWindowConsistent() {
        // A fixed seed: a test run that fails fails again the same way.
        constexpr quint64 kDefaultSeed = 20261220;
        const quint64 seed = EnvNumber("QUORVEL_MONKEY_SEED", kDefaultSeed);
        const quint64 actions = EnvNumber("QUORVEL_MONKEY_ACTIONS", 10000);
        qInfo("monkey seed %llu (repeat with QUORVEL_MONKEY_SEED=%llu), %llu actions", seed, seed,
              actions);
        // Only the low 32 bits count: the seed 4294967297 gives the same run as 1.
        random_.seed(static_cast<quint32>(seed));

        form_ = std::make_unique<frmMain>();
        form_->show();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));

        const QStringList knownWarnings = {
            QStringLiteral("I would suggest you insert a URL."),
            QStringLiteral("The apostrophe character is illegal in this form.")};
        // Must exist before the first action, because a modal warning opened inside Act would hold
        // up the loop until something closed it.
        ModalCloser closer;
        // Counted from 1, so a failure at action 37 comes back as the last step of a run with the
        // same seed and QUORVEL_MONKEY_ACTIONS=37.
        for (quint64 n = 1; n <= actions; ++n) {
            const QString action = Act();
            const QString broken = BrokenInvariant(action);
            if (!broken.isEmpty()) {
                QFAIL(qPrintable(QStringLiteral("seed %1, action %2 (%3): %4")
                                     .arg(seed)
                                     .arg(n)
                                     .arg(action, broken)));
            }
        }
        // Random input may bring up these two warnings any number of times, or not at all; a box
        // with any other text fails the run.
        for (const auto& box : closer.boxes()) {
            QVERIFY2(knownWarnings.contains(box.text), qPrintable(box.text));
        }
        qInfo("%zu warning boxes closed", closer.boxes().size());
    }
};

QTEST_MAIN(FrmMainMonkeyTest)
#include "frm_main_monkey_test.moc"
