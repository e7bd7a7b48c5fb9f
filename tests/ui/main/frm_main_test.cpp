// SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window on Qt's offscreen platform: its start state, focus and access keys, the
// interlocks, the commands and the apostrophe rule.

#include "compose/fixed_lists.h"
#include "tests/ui/support/main_window_fixture.h"
#include "tests/ui/support/ui_test_support.h"
#include "ui/look/look.h"
#include "ui/main/frm_main.h"
#include "ui/main/qt_text.h"
#include "ui/main/result_panel.h"
#include "ui/main/text_box.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <memory>

using namespace quorvel;
using quorvel::test::ModalCloser;
using quorvel::test::NoTopLevelWindowsLeft;

namespace {

// Gives the text a control shows by trying one cast after another. Check boxes, options and push
// buttons all go through QAbstractButton. Captions keep their "&" marks, a list gives its chosen
// entry, which is empty when nothing is chosen, and a widget of no listed kind gives an empty
// string.
QString Caption(const QWidget* widget) {
    if (auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        return button->text();
    }
    if (auto* frame = qobject_cast<const QGroupBox*>(widget)) {
        return frame->title();
    }
    if (auto* label = qobject_cast<const QLabel*>(widget)) {
        return label->text();
    }
    if (auto* box = qobject_cast<const TextBox*>(widget)) {
        return box->text();
    }
    if (auto* list = qobject_cast<const QComboBox*>(widget)) {
        return list->currentText();
    }
    if (auto* panel = qobject_cast<const ResultPanel*>(widget)) {
        return panel->text();
    }
    return {};
}

// Collects the entries from index 0 upwards, so one comparison with a QStringList catches a
// missing, an extra and a misplaced entry.
QStringList Items(const QComboBox* list) {
    QStringList items;
    for (int i = 0; i < list->count(); ++i) {
        items << list->itemText(i);
    }
    return items;
}

// Alt plus a letter, as a user presses an access key.
void PressAccessKey(QWidget* window, char letter) {
    // The letter must be lower case, because it is counted from 'a': 'g' - 'a' is 6, and Qt::Key_A
    // + 6 is Qt::Key_G. The key goes to the window and not to the focused box, so the shortcut
    // handling picks the control.
    QTest::keyClick(window, static_cast<Qt::Key>(Qt::Key_A + (letter - 'a')), Qt::AltModifier);
}

} // namespace

// Qt Test runs the private slots as tests, in the order they are declared. A slot ending in _data
// fills the table for the slot of the same name, which then runs once for each row. The helpers
// therefore stay above "private slots", or they would be run as tests too. The tests work on form_
// and count on finding it in its start state.
class FrmMainTest : public quorvel::test::MainWindowFixture {
    Q_OBJECT

    template <typename T = QWidget> T* Control(const QString& name) const {
        // Searches the whole tree below the window by name and by type, so a control of another
        // class counts as missing. A wrong name ends the program with a message through qFatal,
        // which spares the callers a null check.
        T* widget = form_->findChild<T*>(name);
        if (!widget) {
            qFatal("no control named %s", qPrintable(name));
        }
        return widget;
    }

    void Click(const QString& name) {
        auto* widget = Control(name);
        // Clicks 6 pixels from the left edge at half height, where a check box or an option draws
        // its mark. The middle of a wide control can lie beyond its caption, where such a click
        // may not count. For chkJava1, 13 pixels high, the point is (6, 6).
        QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(6, widget->height() / 2));
    }

    // Calls click() directly, so neither the focus nor the mouse position matters. The command has
    // run when this returns, and the tests read lblResult straight after it without waiting.
    void Generate() { form_->cmdGenerateCode->click(); }

    // Fills a box through the clipboard, as a user pastes.
    void Paste(TextBox* box, const QString& text) {
        // The text stays on the clipboard afterwards, so a test that exports later finds it there
        // until the export replaces it. The box must be enabled first, because a disabled one
        // takes neither the focus nor the key.
        QGuiApplication::clipboard()->setText(text);
        box->setFocus();
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    }

    // Carries out steps written as "control" (a click), "box=text" (a text set) or
    // "list=N" (an entry chosen).
    void Apply(const QStringList& steps) {
        for (const QString& step : steps) {
            // Only the first "=" splits a step, so "txtAddCode=ID=1" sets txtAddCode to "ID=1".
            // "txtExtraOver=" has an empty value and empties the box, while "chkJava1" has no "="
            // and is a click.
            const qsizetype equals = step.indexOf(QLatin1Char('='));
            if (equals < 0) {
                Click(step);
                continue;
            }
            const QString name = step.left(equals);
            const QString value = step.mid(equals + 1);
            // The type of the control decides how the value is used: a name that belongs to a list
            // takes it as an index, any other name must be a TextBox, or Control ends the run. A
            // value that is no number becomes index 0.
            if (auto* list = form_->findChild<QComboBox*>(name)) {
                list->setCurrentIndex(value.toInt());
            } else {
                Control<TextBox>(name)->setText(value);
            }
        }
    }

    // How many pixels of the panel are drawn in its text colour, roughly.
    int InkIn(const QRect& area) {
        // grab() has the panel paint itself into an image, so this works without waiting for the
        // screen. An event filter installed on the panel sees that painting too, which matters to
        // a test that counts paints.
        const QImage image = form_->lblResult->grab().toImage();
        int ink = 0;
        // QRect::bottom() and right() are the last row and column inside the rectangle, hence
        // "<=". The coordinates are used as image pixels without scaling, which fits a device
        // pixel ratio of 1.
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                // Adds 1 for each pixel darker than 96 on a scale from 0 to 255. The window's grey
                // of 192 lies well above that and is not counted, while the thin edges of smoothed
                // letters may be missed.
                ink += image.pixelColor(x, y).lightness() < 96;
            }
        }
        return ink;
    }

private slots:
    // --- the window at start ---------------------------------------------------------------

    void windowIsFixedGreyAndTitled() {
        QCOMPARE(form_->windowTitle(), QStringLiteral("Quorvel"));
        // The surface is the area the controls stand on, without the menu bar. The rightmost
        // controls end at 360 + 97 = 457 and the lowest at 416 + 25 = 441, so they fit with a
        // margin.
        QCOMPARE(form_->surface->size(), QSize(465, 450));
        QCOMPARE(form_->surface->y(), form_->menuBar()->height()); // client area below the menu
        // Equal smallest and largest sizes are what keeps the user from resizing the window.
        QCOMPARE(form_->minimumSize(), form_->maximumSize());
        QCOMPARE(form_->pos(), QPoint(283, 188));
        const Qt::WindowFlags flags = form_->windowFlags();
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QCOMPARE(form_->surface->palette().color(QPalette::Window), QColor(192, 192, 192));
        QVERIFY(form_->surface->autoFillBackground());
        // QIcon may return a smaller pixmap than asked for but never a larger one, so an exact 32
        // by 32 shows that the icon holds a picture of at least that size.
        QCOMPARE(form_->windowIcon().pixmap(32, 32).size(), QSize(32, 32));
        QCOMPARE(form_->mnuHelp->title(), QStringLiteral("&Help"));
        QCOMPARE(form_->mnuHelpAbout->text(), QStringLiteral("&About"));
    }

    void eachControlStartsInPlace_data() {
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QRect>("geometry"); // pixels, 15 twips each
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("caption");

        // The row name is also the object name by which the test finds the control, so it must
        // match exactly. The rectangle is relative to the parent: txtURL at (112, 16) in fmeURL,
        // itself at (8, 8), lies at (120, 24) on the surface.
        const auto row = [](const char* name, const char* parent, QRect rect, bool enabled,
                            const QString& caption) {
            QTest::newRow(name) << QString::fromLatin1(parent) << rect << enabled << caption;
        };
        row("fmeURL", "surface", {8, 8, 265, 49}, true, "URL");
        row("cboProtocol", "fmeURL", {8, 16, 97, 21}, true, "[No Protocol]");
        row("txtURL", "fmeURL", {112, 16, 145, 19}, true, "");
        row("frmJavaScript", "surface", {8, 64, 265, 209}, true, "JavaScript");
        row("chkJavaEnable", "frmJavaScript", {8, 16, 209, 13}, true,
            " Enable OnMouseO&ver text in status bar");
        // The controls expected to be disabled are those whose check box or option is off at the
        // start. isEnabled() is also false inside a disabled parent, but the frames here are
        // enabled, so each value tells the control's own state.
        row("txtJava", "frmJavaScript", {8, 32, 249, 19}, false, "");
        row("lblExtraOver", "frmJavaScript", {8, 56, 209, 25}, true,
            "Extra On&MouseOver statements (semicolon not required at the end of statement)");
        row("txtExtraOver", "frmJavaScript", {8, 88, 249, 19}, true, "");
        row("chkJava1", "frmJavaScript", {8, 120, 145, 13}, true, "Enable &OnMouseO&ut text");
        row("txtJavaOut", "frmJavaScript", {8, 136, 249, 19}, false, "");
        row("lblExtraOut", "frmJavaScript", {8, 160, 153, 17}, true,
            "Extra OnMouseOu&t statements");
        row("txtExtraOut", "frmJavaScript", {8, 176, 249, 19}, true, "");
        row("fmeTarget", "surface", {288, 8, 169, 161}, true, "Frame Target");
        row("optTarget1", "fmeTarget", {8, 16, 153, 17}, true, "&User-Defined Targets");
        row("Label1", "fmeTarget", {8, 32, 153, 17}, false, "Target Name:");
        row("txtTarget", "fmeTarget", {8, 48, 153, 19}, false, "");
        row("optTarget2", "fmeTarget", {8, 80, 145, 17}, true, "&Pre-Defined Targets");
        row("cmbTarget", "fmeTarget", {8, 96, 153, 21}, false, "");
        row("optTarget3", "fmeTarget", {8, 136, 153, 17}, true, "&None");
        row("Frame1", "surface", {288, 176, 169, 97}, true, "Additional");
        row("chkAddCode", "Frame1", {8, 24, 145, 13}, true, "&Additional Code Needed");
        row("lblAddCode", "Frame1", {8, 48, 145, 17}, false, "&Insert any additional code:");
        row("txtAddCode", "Frame1", {8, 64, 153, 19}, false, "");
        row("fmeInside", "surface", {8, 280, 449, 41}, true, "<A HREF..>(This text)</A>");
        row("chkBetween", "fmeInside", {8, 16, 57, 17}, true, "Enab&le");
        row("txtBetween", "fmeInside", {64, 16, 377, 19}, true, "");
        row("fmeResult", "surface", {8, 328, 449, 73}, true, "Resulting Code");
        row("lblResult", "fmeResult", {8, 16, 433, 49}, true, "");
        row("cmdGenerateCode", "surface", {8, 416, 105, 25}, true, "&Generate HTML");
        row("cmdCopy", "surface", {128, 416, 105, 25}, true, "&Export to Clipboard");
        row("cmdReset", "surface", {248, 416, 97, 25}, true, "&Reset");
        row("cmdExit", "surface", {360, 416, 97, 25}, true, "E&xit");
    }

    void eachControlStartsInPlace() {
        QFETCH(QString, parent);
        QFETCH(QRect, geometry);
        QFETCH(bool, enabled);
        QFETCH(QString, caption);
        // The tag of the current row is the control's name. The lookup uses plain QWidget, since
        // the rows mix many classes, and Caption sorts them out later.
        const QWidget* control = Control(QString::fromLatin1(QTest::currentDataTag()));
        // The parent is checked before the geometry because the same numbers under another parent
        // would mean another place on the window.
        QCOMPARE(control->parentWidget()->objectName(), parent);
        QCOMPARE(control->geometry(), geometry);
        QCOMPARE(control->isEnabled(), enabled);
        QCOMPARE(Caption(control), caption);
    }

    void inputsStartWithTheirStartingValues() {
        QCOMPARE(ReadFormValues(*form_), StartingFormValues());
        // Index 8 is the last of nine entries, "[No Protocol]". Index -1 means that no entry is
        // chosen, which is different from choosing the first one.
        QCOMPARE(form_->cboProtocol->currentIndex(), 8);
        QCOMPARE(form_->cmbTarget->currentIndex(), -1);
        QVERIFY(form_->lblResult->text().isEmpty());
        // Before the first Generate the working strings equal those of a newly made CodeParts.
        QCOMPARE(form_->module().codeParts(), CodeParts{});
    }

    void listsHoldTheirEntriesInOrder() {
        QCOMPARE(Items(form_->cboProtocol),
                 QStringList({"http://", "ftp://", "mailto:", "gopher://", "news:", "nntp://",
                              "telnet://", "wais://", "[No Protocol]"}));
        QCOMPARE(Items(form_->cmbTarget),
                 QStringList({R"(New Window ("_blank"))", R"(Parent Window ("_parent"))",
                              R"(Top Window ("_top"))"}));
        QVERIFY(!form_->cboProtocol->isEditable());
        QVERIFY(!form_->cmbTarget->isEditable());
    }

    void noButtonAnswersEnterOrEsc() {
        // The flags are checked first because either one can make a push button answer Enter
        // without having the focus.
        for (QPushButton* button : form_->findChildren<QPushButton*>()) {
            QVERIFY2(!button->isDefault() && !button->autoDefault(),
                     qPrintable(button->objectName()));
        }
        // The address is empty here, so if Enter reached Generate, its warning would be recorded
        // in closer.boxes(). If Esc closed the window, isVisible() would be false. The keys are
        // thus tested by what they would cause.
        ModalCloser closer;
        form_->txtURL->setFocus();
        QTest::keyClick(form_->txtURL, Qt::Key_Return);
        QTest::keyClick(form_->txtURL, Qt::Key_Escape);
        QVERIFY(closer.boxes().empty());
        QVERIFY(form_->isVisible());
    }

    void aPasted10MiBTextArrivesWhole() {
        // A QChar takes two bytes, so 5 * 1024 * 1024 of them make 10 MiB.
        const QString text(5 * 1024 * 1024, QLatin1Char('p'));
        Paste(form_->txtBetween, text);
        QCOMPARE(form_->txtBetween->text(), text);
    }

    // A box holding megabytes takes about a second to paint; the keys of an access key meant
    // for another control must not repaint it.
    void accessKeysDoNotRepaintTheFocusedBox() {
        quorvel::test::PaintCounter counter;
        form_->txtURL->setText(QStringLiteral("example.org"));
        form_->txtURL->setFocus();
        // Setting the text and the focus leaves paints waiting. They are handled here, before the
        // counter is installed, so that they do not count against the access key.
        QCoreApplication::processEvents();
        form_->txtURL->installEventFilter(&counter);
        // Alt goes down and up as a key of its own around the letter, as on a real keyboard. The
        // modifier on the E alone would leave out what the box does when it sees Alt itself.
        QTest::keyPress(form_->txtURL, Qt::Key_Alt);
        QTest::keyClick(form_->txtURL, Qt::Key_E, Qt::AltModifier);
        QTest::keyRelease(form_->txtURL, Qt::Key_Alt, Qt::AltModifier);
        QTRY_COMPARE(QGuiApplication::clipboard()->text(), form_->lblResult->text());
        // A repaint may be queued and come later than the command, so the test gives it 50 ms more
        // before it demands a count of zero.
        QTest::qWait(50);
        QCOMPARE(counter.paints, 0);
        // Alt+E runs the command of a button without taking the focus from the box the user is
        // typing in.
        QCOMPARE(QApplication::focusWidget(), form_->txtURL);
    }

    // The text cursor stands still: a focused box left alone is not painted again, as it
    // would be twice a second for a blinking cursor, each time with all its megabytes.
    void aFocusedBoxLeftAloneIsNotRepainted() {
        quorvel::test::PaintCounter counter;
        form_->txtURL->setText(QStringLiteral("example.org"));
        form_->txtURL->setFocus();
        // Gaining the focus repaints the box once. The test waits for the focus and handles the
        // paints that follow from it before the counter starts, so only paints of an idle box are
        // counted.
        QTRY_VERIFY(form_->txtURL->hasFocus());
        QCoreApplication::processEvents();
        form_->txtURL->installEventFilter(&counter);
        QTest::qWait(1200); // longer than a blink of Qt's default cursor (500 ms on, 500 off)
        QCOMPARE(counter.paints, 0);
    }

    void textBoxesTakeTextsLongerThanQtsDefaultLimit() {
        // 512 * 1024 characters of two bytes make 1 MiB. That is far more than the 32767
        // characters a Qt line edit takes unless told otherwise.
        const QString long1MiB(512 * 1024, QLatin1Char('x'));
        for (TextBox* box : form_->findChildren<TextBox*>()) {
            // A TextBox that sits inside one of the two lists belongs to that list and is no input
            // of its own, so it is left out.
            if (box->parentWidget() == form_->cboProtocol ||
                box->parentWidget() == form_->cmbTarget) {
                continue;
            }
            // Some of these boxes start disabled and would ignore the focus and Ctrl+V. Only the
            // lengths are compared afterwards.
            box->setEnabled(true);
            Paste(box, long1MiB);
            QCOMPARE(box->text().size(), long1MiB.size());
        }
    }

    // --- focus and access keys -------------------------------------------------------------

    void tabWalksTheControlsInOrder_data() {
        QTest::addColumn<QStringList>("clicksFirst");
        QTest::addColumn<QStringList>("walk");
        // Tab stops at one option of a group only, the chosen one, which is optTarget3 at the
        // start. The walk ends with cboProtocol again, to show that Tab goes from the last control
        // back to the first.
        QTest::newRow("at start, disabled boxes skipped, only the chosen option")
            << QStringList()
            << QStringList{"cboProtocol", "txtURL",      "chkJavaEnable",   "txtExtraOver",
                           "chkJava1",    "txtExtraOut", "optTarget3",      "chkAddCode",
                           "chkBetween",  "txtBetween",  "cmdGenerateCode", "cmdCopy",
                           "cmdReset",    "cmdExit",     "cboProtocol"};
        QTest::newRow("everything enabled, user-defined target chosen")
            << QStringList{"chkJavaEnable", "chkJava1", "optTarget1", "chkAddCode"}
            << QStringList{"cboProtocol",  "txtURL",     "chkJavaEnable",  "txtJava",
                           "txtExtraOver", "chkJava1",   "txtJavaOut",     "txtExtraOut",
                           "optTarget1",   "txtTarget",  "chkAddCode",     "txtAddCode",
                           "chkBetween",   "txtBetween", "cmdGenerateCode"};
        // chkBetween is on at the start, so one click turns it off and disables txtBetween. The
        // walk covers just the stretch where this row differs: optTarget2 leads to cmbTarget, and
        // chkBetween leads straight to the buttons.
        QTest::newRow("pre-defined target chosen, link text off")
            << QStringList{"optTarget2", "chkBetween"}
            << QStringList{"txtExtraOut", "optTarget2", "cmbTarget",
                           "chkAddCode",  "chkBetween", "cmdGenerateCode"};
    }

    void tabWalksTheControlsInOrder() {
        QFETCH(QStringList, clicksFirst);
        QFETCH(QStringList, walk);
        for (const QString& name : clicksFirst) {
            Click(name);
        }
        // The clicks above may have moved the focus, so the walk sets its own starting point and
        // waits until it holds.
        Control(walk.first())->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), Control(walk.first()));
        for (qsizetype i = 1; i < walk.size(); ++i) {
            // Each Tab goes to the widget that has the focus at that moment, and the name is
            // compared after every step, so a failure shows the first wrong stop and not just a
            // wrong end.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget()->objectName(), walk.at(i));
        }
    }

    void focusStartsOnTheProtocolList() {
        QCOMPARE(QApplication::focusWidget(), form_->cboProtocol);
    }

    void arrowKeysMoveTheTargetChoiceWithinTheGroup() {
        form_->optTarget3->setFocus();
        // An arrow key moves the focus and the choice together among the options of a group,
        // unlike Tab, which leaves the group.
        QTest::keyClick(form_->optTarget3, Qt::Key_Up);
        QCOMPARE(QApplication::focusWidget(), form_->optTarget2);
        QVERIFY(form_->optTarget2->isChecked());
        QVERIFY(form_->cmbTarget->isEnabled()); // its rule ran
        QTest::keyClick(form_->optTarget2, Qt::Key_Up);
        QCOMPARE(QApplication::focusWidget(), form_->optTarget1);
        QVERIFY(form_->optTarget1->isChecked());
        QVERIFY(form_->txtTarget->isEnabled());
        // Tab reaches txtTarget only because choosing optTarget1 has just enabled it. With another
        // option chosen the box would be disabled and skipped.
        QTest::keyClick(form_->optTarget1, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form_->txtTarget);
    }

    void accessKeyActsOnItsControl_data() {
        // A row fills either "checked" or "focused" and leaves the other empty, and the test picks
        // its check by that. Check boxes and options change their state, while a label passes the
        // focus to the box it belongs to.
        QTest::addColumn<QStringList>("clicksFirst");
        QTest::addColumn<QString>("letter");
        QTest::addColumn<QString>("checked"); // the check box or option that becomes checked
        QTest::addColumn<QString>("focused"); // or the box that gets the focus
        QTest::newRow("V mouse-over status") << QStringList() << "v"
                                             << "chkJavaEnable"
                                             << "";
        QTest::newRow("O mouse-out status") << QStringList() << "o"
                                            << "chkJava1"
                                            << "";
        QTest::newRow("U user-defined") << QStringList() << "u"
                                        << "optTarget1"
                                        << "";
        QTest::newRow("P pre-defined") << QStringList() << "p"
                                       << "optTarget2"
                                       << "";
        // None is the choice at the start, so another option is chosen first. Otherwise the row
        // would succeed even if Alt+N did nothing.
        QTest::newRow("N none") << QStringList{"optTarget1"} << "n"
                                << "optTarget3"
                                << "";
        QTest::newRow("A additional code") << QStringList() << "a"
                                           << "chkAddCode"
                                           << "";
        QTest::newRow("M extra mouse-over label") << QStringList() << "m"
                                                  << ""
                                                  << "txtExtraOver";
        QTest::newRow("T extra mouse-out label") << QStringList() << "t"
                                                 << ""
                                                 << "txtExtraOut";
        // The label and its box start disabled, and a disabled box cannot take the focus, so the
        // additional code is switched on first.
        QTest::newRow("I additional code label") << QStringList{"chkAddCode"} << "i"
                                                 << ""
                                                 << "txtAddCode";
    }

    void accessKeyActsOnItsControl() {
        QFETCH(QStringList, clicksFirst);
        QFETCH(QString, letter);
        QFETCH(QString, checked);
        QFETCH(QString, focused);
        for (const QString& name : clicksFirst) {
            Click(name);
        }
        PressAccessKey(form_.get(), letter.at(0).toLatin1());
        if (!checked.isEmpty()) {
            // Qt clicks a button pressed through its access key a moment later, to show it going
            // down. The state is therefore awaited and not read at once.
            QTRY_VERIFY(Control<QAbstractButton>(checked)->isChecked());
        } else {
            QTRY_COMPARE(QApplication::focusWidget(), Control(focused));
        }
    }

    void accessKeysOfButtonsRunTheirCommands() {
        form_->txtURL->setText(QStringLiteral("example.org"));
        PressAccessKey(form_.get(), 'g');
        QTRY_COMPARE(form_->lblResult->text(), QStringLiteral(R"(<A HREF="example.org"></A>)"));
        // Without clearing, text left on the clipboard could be mistaken for a finished export.
        QGuiApplication::clipboard()->clear();
        PressAccessKey(form_.get(), 'e');
        QTRY_COMPARE(QGuiApplication::clipboard()->text(), form_->lblResult->text());
        // Alt+L turns the link text off so that the reset below has something to undo: chkBetween
        // checked again shows that the command did more than empty the panel.
        PressAccessKey(form_.get(), 'l');
        QTRY_VERIFY(!form_->chkBetween->isChecked());
        PressAccessKey(form_.get(), 'r');
        QTRY_VERIFY(form_->lblResult->text().isEmpty());
        QVERIFY(form_->chkBetween->isChecked());
    }

    // Every letter marked with "&" that acts belongs to one control only.
    void noTwoControlsShareAnAccessKey() {
        QMap<QString, QString> owners;
        // Records each key under its portable name, such as "Alt+O", with the control that owns
        // it. A caption without "&" gives an empty key and is passed over. A failed check leaves
        // only this lambda, so the scan goes on and reports further clashes too.
        const auto claim = [&](const QKeySequence& key, const QString& owner) {
            if (key.isEmpty()) {
                return;
            }
            const QString text = key.toString();
            QVERIFY2(!owners.contains(text),
                     qPrintable(text + " used by " + owners.value(text) + " and " + owner));
            owners.insert(text, owner);
        };
        for (const QAbstractButton* button : form_->findChildren<QAbstractButton*>()) {
            claim(button->shortcut(), button->objectName());
        }
        for (const QLabel* label : form_->findChildren<QLabel*>()) {
            // A label's key does nothing unless the label has a buddy to pass the focus to, so
            // labels without one claim no key.
            if (label->buddy()) {
                claim(QKeySequence::mnemonic(label->text()), label->objectName());
            }
        }
        claim(QKeySequence::mnemonic(form_->mnuHelp->title()), "mnuHelp");
        // The caption of chkJava1, "Enable &OnMouseO&ut text", marks two letters. Qt takes the
        // first, O, which leaves U free for optTarget1.
        QCOMPARE(owners.value("Alt+O"), QStringLiteral("chkJava1"));
        QCOMPARE(owners.value("Alt+U"), QStringLiteral("optTarget1"));
        QCOMPARE(owners.size(), 15); // eleven buttons, three labels, the Help menu
    }

    // --- interlocks ------------------------------------------------------------------------

    void interlocksFollowTheGoverningControl_data() {
        // The clicks are toggles or choices made in the order given, so a check box named twice is
        // switched on and off again. The other two columns name only the controls that matter to
        // the row.
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QStringList>("enabled");
        QTest::addColumn<QStringList>("disabled");
        QTest::newRow("user-defined target")
            << QStringList{"optTarget1"} << QStringList{"txtTarget", "Label1"}
            << QStringList{"cmbTarget"};
        QTest::newRow("pre-defined target") << QStringList{"optTarget2"} << QStringList{"cmbTarget"}
                                            << QStringList{"Label1", "txtTarget"};
        QTest::newRow("back to none") << QStringList{"optTarget1", "optTarget3"} << QStringList()
                                      << QStringList{"txtTarget", "Label1", "cmbTarget"};
        QTest::newRow("mouse-over status on")
            << QStringList{"chkJavaEnable"} << QStringList{"txtJava", "txtExtraOver"}
            << QStringList();
        // txtExtraOver appears as enabled both here and in the row above, because the extra
        // statements do not depend on the check box. Only the status text does.
        QTest::newRow("mouse-over status off again")
            << QStringList{"chkJavaEnable", "chkJavaEnable"} << QStringList{"txtExtraOver"}
            << QStringList{"txtJava"};
        QTest::newRow("mouse-out status on")
            << QStringList{"chkJava1"} << QStringList{"txtJavaOut", "txtExtraOut"} << QStringList();
        QTest::newRow("mouse-out status off again")
            << QStringList{"chkJava1", "chkJava1"} << QStringList{"txtExtraOut"}
            << QStringList{"txtJavaOut"};
        QTest::newRow("additional code on")
            << QStringList{"chkAddCode"} << QStringList{"lblAddCode", "txtAddCode"}
            << QStringList();
        QTest::newRow("additional code off again")
            << QStringList{"chkAddCode", "chkAddCode"} << QStringList()
            << QStringList{"lblAddCode", "txtAddCode"};
        QTest::newRow("link text off")
            << QStringList{"chkBetween"} << QStringList() << QStringList{"txtBetween"};
        QTest::newRow("link text on again") << QStringList{"chkBetween", "chkBetween"}
                                            << QStringList{"txtBetween"} << QStringList();
    }

    void interlocksFollowTheGoverningControl() {
        QFETCH(QStringList, clicks);
        QFETCH(QStringList, enabled);
        QFETCH(QStringList, disabled);
        // Switching a box on or off never changes what it holds.
        const QList<TextBox*> boxes =
            form_->surface->findChildren<TextBox*>(QString(), Qt::FindChildrenRecursively);
        for (TextBox* box : boxes) {
            // Boxes without an object name are skipped here and again in the comparison below, so
            // both loops cover the same set. The filled-in texts hold no apostrophe, so the status
            // boxes accept them.
            if (!box->objectName().isEmpty()) {
                box->setText(box->objectName() + QStringLiteral(" text"));
            }
        }
        // An entry other than -1 is chosen, so that a rule which cleared the list along with
        // disabling it would show. Setting the index works on a disabled list too.
        form_->cmbTarget->setCurrentIndex(1);

        for (const QString& name : clicks) {
            Click(name);
        }
        for (const QString& name : enabled) {
            QVERIFY2(Control(name)->isEnabled(), qPrintable(name));
        }
        for (const QString& name : disabled) {
            QVERIFY2(!Control(name)->isEnabled(), qPrintable(name));
        }
        for (TextBox* box : boxes) {
            if (!box->objectName().isEmpty()) {
                QCOMPARE(box->text(), box->objectName() + QStringLiteral(" text"));
            }
        }
        QCOMPARE(form_->cmbTarget->currentIndex(), 1);
    }

    // --- commands --------------------------------------------------------------------------

    void generateReadsEveryControlAsItStands() {
        // With these clicks txtJava, txtTarget, txtAddCode and txtBetween stay or become disabled.
        // They are filled all the same, to show that reading the window does not depend on what is
        // enabled.
        Click("chkJava1");
        Click("optTarget2");
        Click("chkBetween");
        form_->cboProtocol->setCurrentIndex(6);
        form_->cmbTarget->setCurrentIndex(2);
        form_->txtURL->setText(QStringLiteral(" host "));
        form_->txtJava->setText(QStringLiteral("disabled but read"));
        form_->txtTarget->setText(QStringLiteral("kept"));
        form_->txtJavaOut->setText(QStringLiteral("out"));
        form_->txtExtraOver->setText(QStringLiteral("x()"));
        form_->txtExtraOut->setText(QStringLiteral("y()"));
        form_->txtAddCode->setText(QStringLiteral("ID=1"));
        form_->txtBetween->setText(QStringLiteral("between"));

        // Starts from the start values and names just the differences, so a field changed by
        // accident makes the comparison fail too.
        FormValues expected = StartingFormValues();
        expected.cboProtocolListIndex = 6;
        expected.cboProtocolText = u"telnet://";
        expected.txtURL = u" host ";
        expected.optTarget3 = false;
        expected.optTarget2 = true;
        expected.cmbTarget = uR"(Top Window ("_top"))";
        expected.txtTarget = u"kept";
        expected.txtJava = u"disabled but read";
        expected.txtExtraOver = u"x()";
        expected.chkJava1 = kChecked;
        expected.txtJavaOut = u"out";
        expected.txtExtraOut = u"y()";
        expected.txtAddCode = u"ID=1";
        expected.chkBetween = kUnchecked;
        expected.txtBetween = u"between";
        QCOMPARE(ReadFormValues(*form_), expected);

        Generate();
        QCOMPARE(form_->lblResult->text(),
                 QStringLiteral(R"~(<A HREF="telnet://host" TARGET="_top" OnMouseOver="x()" )~"
                                R"~(OnMouseOut="y(); window.status='out'; return true">)~"));
    }

    void generateWithoutAddressWarnsAndKeepsTheResult() {
        form_->txtURL->setText(QStringLiteral("first"));
        Generate();
        const QString shown = form_->lblResult->text();
        form_->txtURL->clear();
        // Changes an input as well, so that a tag built in spite of the missing address would
        // differ from the one shown.
        form_->txtBetween->setText(QStringLiteral("changed"));
        {
            ModalCloser closer;
            Generate();
            // Runs the command twice, because the warning must come each time and not only once.
            // The closer has to exist before the first call, since a modal box would otherwise
            // wait for an answer.
            Generate();
            QCOMPARE(closer.boxes().size(), std::size_t{2});
            for (const auto& box : closer.boxes()) {
                QCOMPARE(box.text, QStringLiteral("I would suggest you insert a URL."));
                QCOMPARE(box.title, QStringLiteral("Attention"));
                QCOMPARE(box.icon, QMessageBox::Warning);
                QCOMPARE(box.buttonCount, 1);
                QVERIFY(box.okButton);
            }
        }
        QCOMPARE(form_->lblResult->text(), shown);
        // The working string must stay as well as the panel, so the module and the screen still
        // agree after the refused commands.
        QCOMPARE(ToQString(form_->module().codeParts().ResultCode), shown);
    }

    void resultShowsAmpersandsAndTagsAsCharacters() {
        // The address and the link text hold what a common label would treat specially: "&" as the
        // mark of an access key, and "<b>" and "&amp;" as rich text. The panel has to show them
        // letter for letter.
        form_->txtURL->setText(QStringLiteral("a&b"));
        form_->txtBetween->setText(QStringLiteral("<b>&amp;</b>"));
        Generate();
        const QString expected = QStringLiteral(R"(<A HREF="a&b"><b>&amp;</b></A>)");
        QCOMPARE(form_->lblResult->text(), expected);
        QCOMPARE(form_->lblResult->visibleLines().join(QString()), expected);
        // A screen reader gets the text from this interface, so it must carry the same characters
        // as the screen. Qt owns the interface, and the test does not delete it.
        QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(form_->lblResult);
        QVERIFY(spoken);
        QCOMPARE(spoken->text(QAccessible::Name), expected);
        QCOMPARE(spoken->role(), QAccessible::StaticText);
    }

    void exportCopiesExactlyThePanelText_data() {
        QTest::addColumn<bool>("generate");
        QTest::addColumn<bool>("resetAfter");
        QTest::addColumn<QString>("expected");
        QTest::newRow("before any Generate") << false << false << QString();
        // The address mixes a letter beyond ASCII, a character that takes two QChars and an "&",
        // so that a loss in any encoding step on the way to the clipboard would show.
        QTest::newRow("after Generate")
            << true << false << QStringLiteral("<A HREF=\"\u00e9\U0001F600&\"></A>");
        // The working strings survive a reset, so an empty export here shows that the command
        // copies what the panel holds and not the tag kept in the module.
        QTest::newRow("after Generate and Reset") << true << true << QString();
    }

    void exportCopiesExactlyThePanelText() {
        QFETCH(bool, generate);
        QFETCH(bool, resetAfter);
        QFETCH(QString, expected);
        // Puts known text on the clipboard first. In the rows that expect an empty export, this
        // tells an export of nothing apart from a command that did not touch the clipboard.
        QGuiApplication::clipboard()->setText(QStringLiteral("left by another program"));
        form_->txtURL->setText(QStringLiteral("\u00e9\U0001F600&"));
        if (generate) {
            Generate();
        }
        if (resetAfter) {
            form_->cmdReset->click();
        }
        form_->cmdCopy->click();
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        QVERIFY(data);
        QCOMPARE(data->text(), expected);
        // Plain text must be the only format offered. If HTML were offered too, another program
        // could paste a working link in place of its code.
        QCOMPARE(data->formats(), QStringList{QStringLiteral("text/plain")});
    }

    void exportCopiesTheWholeTextAlsoBeyondWhatShows() {
        // The panel is 433 by 49 pixels and can show only a small part of 300000 letters, so the
        // copy has to come from the stored text and not from the visible lines.
        const QString address(300000, QLatin1Char('w'));
        form_->txtURL->setText(address);
        Generate();
        form_->cmdCopy->click();
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QStringLiteral("<A HREF=\"") + address + QStringLiteral("\"></A>"));
    }

    void resetRestoresEveryInputButKeepsTheWorkingStrings() {
        // Maps the name of each named widget on the surface to whether it is enabled. The map
        // taken before the first click is compared with one taken after the reset, so no list of
        // controls has to be kept here.
        const auto enabledStates = [this] {
            QMap<QString, bool> states;
            for (const QWidget* w : form_->surface->findChildren<QWidget*>()) {
                if (!w->objectName().isEmpty()) {
                    states.insert(w->objectName(), w->isEnabled());
                }
            }
            return states;
        };
        const auto atStart = enabledStates();

        for (const char* name :
             {"chkJavaEnable", "chkJava1", "chkAddCode", "chkBetween", "optTarget1"}) {
            Click(QString::fromLatin1(name));
        }
        form_->cboProtocol->setCurrentIndex(0);
        for (TextBox* box : form_->surface->findChildren<TextBox*>()) {
            if (!box->objectName().isEmpty()) {
                box->setText(QStringLiteral("typed"));
            }
        }
        // Generates while the user-defined target is chosen, so the working strings are filled.
        // The pre-defined target and its entry are chosen only after that, so that the reset also
        // has to clear the list's index.
        Generate();
        Click("optTarget2");
        form_->cmbTarget->setCurrentIndex(0);
        // This is a copy taken just before the reset, so the comparison at the end shows that the
        // command leaves the working strings alone.
        const CodeParts before = form_->module().codeParts();
        QVERIFY(!form_->lblResult->text().isEmpty());

        form_->cmdReset->click();

        QCOMPARE(ReadFormValues(*form_), StartingFormValues());
        QCOMPARE(form_->cmbTarget->currentIndex(), -1);
        QVERIFY(form_->lblResult->text().isEmpty());
        QCOMPARE(enabledStates(), atStart);
        QCOMPARE(form_->module().codeParts(), before);
    }

    // --- working strings kept between two Generates ----------------------------------------

    void aLaterGenerateDropsWhatIsNoLongerWanted_data() {
        QTest::addColumn<QStringList>("first");
        QTest::addColumn<QString>("firstTag");
        QTest::addColumn<QStringList>("then");
        QTest::addColumn<QString>("secondTag");
        // A tag needs an address, so each row starts with this step and adds its own to it.
        const QStringList x{"txtURL=x"};
        // The second click only clears the check box, and "S" stays in txtJava. The attribute must
        // go because of the check box, not because the text is gone.
        QTest::newRow("mouse-over status switched off")
            << x + QStringList{"chkJavaEnable", "txtJava=S"}
            << "<A HREF=\"x\" OnMouseOver=\"window.status='S'; return true\"></A>"
            << QStringList{"chkJavaEnable"} << "<A HREF=\"x\"></A>";
        QTest::newRow("mouse-out status switched off")
            << x + QStringList{"chkJava1", "txtJavaOut=B"}
            << "<A HREF=\"x\" OnMouseOut=\"window.status='B'; return true\"></A>"
            << QStringList{"chkJava1"} << "<A HREF=\"x\"></A>";
        // No check box governs the extra statements, so emptying the boxes is the way to drop
        // them. With no status text either, the whole attribute disappears.
        QTest::newRow("extra statements emptied")
            << x + QStringList{"txtExtraOver=f()", "txtExtraOut=g()"}
            << "<A HREF=\"x\" OnMouseOver=\"f()\" OnMouseOut=\"g()\"></A>"
            << QStringList{"txtExtraOver=", "txtExtraOut="} << "<A HREF=\"x\"></A>";
        QTest::newRow("additional code switched off")
            << x + QStringList{"chkAddCode", "txtAddCode=ID=1"} << "<A HREF=\"x\" ID=1></A>"
            << QStringList{"chkAddCode"} << "<A HREF=\"x\"></A>";
        QTest::newRow("pre-defined target back to None, its entry still chosen")
            << x + QStringList{"optTarget2", "cmbTarget=1"}
            << "<A HREF=\"x\" TARGET=\"_parent\"></A>" << QStringList{"optTarget3"}
            << "<A HREF=\"x\"></A>";
        QTest::newRow("user-defined target back to None, its name still typed")
            << x + QStringList{"optTarget1", "txtTarget=f"} << "<A HREF=\"x\" TARGET=\"f\"></A>"
            << QStringList{"optTarget3"} << "<A HREF=\"x\"></A>";
        QTest::newRow("user-defined target, then a pre-defined one")
            << x + QStringList{"optTarget1", "txtTarget=f"} << "<A HREF=\"x\" TARGET=\"f\"></A>"
            << QStringList{"optTarget2", "cmbTarget=0"} << "<A HREF=\"x\" TARGET=\"_blank\"></A>";
        QTest::newRow("protocol back to none")
            << x + QStringList{"cboProtocol=0"} << "<A HREF=\"http://x\"></A>"
            << QStringList{"cboProtocol=8"} << "<A HREF=\"x\"></A>";
        // Switching the link text off removes the closing tag along with the text. A box that is
        // switched on but empty still gives "</A>", as the other rows show.
        QTest::newRow("link text switched off")
            << x + QStringList{"txtBetween=T"} << "<A HREF=\"x\">T</A>" << QStringList{"chkBetween"}
            << "<A HREF=\"x\">";
    }

    void aLaterGenerateDropsWhatIsNoLongerWanted() {
        QFETCH(QStringList, first);
        QFETCH(QString, firstTag);
        QFETCH(QStringList, then);
        QFETCH(QString, secondTag);
        Apply(first);
        Generate();
        QCOMPARE(form_->lblResult->text(), firstTag);
        // No reset comes between the two commands, so the second one starts with the working
        // strings the first left behind. A part not cleared there would turn up again in the
        // second tag.
        Apply(then);
        Generate();
        QCOMPARE(form_->lblResult->text(), secondTag);
    }

    // --- what the screen shows -------------------------------------------------------------

    void resultPanelPaintsTheTagAndRepaintsOnChange() {
        quorvel::test::PaintCounter counter;
        const QRect panel = form_->lblResult->rect();
        // An empty panel must have no dark pixels, or the background itself would count as ink and
        // the checks below would mean nothing. The filter is installed after this call, since
        // grabbing paints the panel.
        QCOMPARE(InkIn(panel), 0);
        form_->lblResult->installEventFilter(&counter);
        form_->txtURL->setText(QStringLiteral("www.example.org"));
        Generate();
        QTRY_VERIFY(counter.paints > 0); // the panel asked to be painted again
        const int lineHeight = QFontMetrics(form_->lblResult->font()).height();
        // The tag is short enough for one line, so the dark pixels must lie in the top strip, and
        // the check after this one demands that the rest of the panel stays empty.
        QVERIFY(InkIn(QRect(0, 0, panel.width(), lineHeight)) > 50); // the tag, on line 1
        QCOMPARE(InkIn(QRect(0, lineHeight, panel.width(), panel.height() - lineHeight)), 0);

        // The two grabs above have painted the panel as well, so the count starts again from zero
        // before the reset.
        counter.paints = 0;
        form_->cmdReset->click();
        QTRY_VERIFY(counter.paints > 0);
        QCOMPARE(InkIn(panel), 0);
    }

    void aWordLongerThanALineBreaksWithinThePanel() {
        // 400 letters without a space offer no natural place to break, so the panel has to split
        // the word itself to keep within its width.
        form_->lblResult->setText(QString(400, QLatin1Char('W')));
        const QFontMetrics metrics(form_->lblResult->font());
        const QStringList lines = form_->lblResult->visibleLines();
        QVERIFY(lines.size() >= 2);
        for (const QString& line : lines) {
            QVERIFY2(metrics.horizontalAdvance(line) <= form_->lblResult->width(),
                     qPrintable(line));
        }
        const int lineHeight = metrics.height();
        // Looks at the second strip of the picture, so the broken-off part has to be drawn and not
        // just listed among the visible lines.
        QVERIFY(InkIn(QRect(0, lineHeight, form_->lblResult->width(), lineHeight)) > 50);
    }

    // Combining marks take no room: a prefix of the usual length does not fill the panel,
    // and the panel must lay out more of the text to show what follows them.
    void resultPanelReachesTextBehindThousandsOfCombiningMarks() {
        quorvel::test::HangGuard guard("laying out combining marks", std::chrono::seconds(20));
        const QString text = QStringLiteral("a") + QString(5000, QChar(0x0301)) +
                             QStringLiteral(" and the words that follow");
        form_->lblResult->setText(text);
        // The panel takes the marks and the words after them as one text, so the end of the joined
        // lines shows how far the layout got.
        QVERIFY(form_->lblResult->visibleLines().join(QString()).endsWith(
            QStringLiteral("the words that follow")));
    }

    void eachBoxCarriesALongTextIntoTheTag_data() {
        QTest::addColumn<QString>("box");
        // These steps make the box enabled, so that it can take a paste, and supply the address.
        // The row for txtURL needs none, as the address is itself the long text.
        QTest::addColumn<QStringList>("first");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        const QStringList x{"txtURL=x"};
        QTest::newRow("txtURL") << "txtURL" << QStringList() << "<A HREF=\""
                                << "\"></A>";
        QTest::newRow("txtJava") << "txtJava" << x + QStringList{"chkJavaEnable"}
                                 << "<A HREF=\"x\" OnMouseOver=\"window.status='"
                                 << "'; return true\"></A>";
        QTest::newRow("txtExtraOver") << "txtExtraOver" << x << "<A HREF=\"x\" OnMouseOver=\""
                                      << "\"></A>";
        QTest::newRow("txtJavaOut") << "txtJavaOut" << x + QStringList{"chkJava1"}
                                    << "<A HREF=\"x\" OnMouseOut=\"window.status='"
                                    << "'; return true\"></A>";
        QTest::newRow("txtExtraOut") << "txtExtraOut" << x << "<A HREF=\"x\" OnMouseOut=\""
                                     << "\"></A>";
        QTest::newRow("txtTarget")
            << "txtTarget" << x + QStringList{"optTarget1"} << "<A HREF=\"x\" TARGET=\""
            << "\"></A>";
        // Additional code goes into the tag as typed, without a name or quotation marks around it,
        // so the text stands between a space and ">".
        QTest::newRow("txtAddCode")
            << "txtAddCode" << x + QStringList{"chkAddCode"} << "<A HREF=\"x\" "
            << "></A>";
        QTest::newRow("txtBetween") << "txtBetween" << x << "<A HREF=\"x\">"
                                    << "</A>";
    }

    void eachBoxCarriesALongTextIntoTheTag() {
        QFETCH(QString, box);
        QFETCH(QStringList, first);
        QFETCH(QString, before);
        QFETCH(QString, after);
        // The piece has 15 characters, so this makes 15 * 65536 + 3 = 983043. "END" shows whether
        // the tail arrived and keeps the text from ending in a space, which an address would lose.
        // There is no apostrophe, because the status boxes would refuse it.
        const QString big = QStringLiteral("long <&\"> text ").repeated(64 * 1024) + "END";
        Apply(first);
        Paste(Control<TextBox>(box), big);
        Generate();
        QCOMPARE(form_->lblResult->text(), before + big + after);
        form_->cmdCopy->click();
        // Pasting left the long text on the clipboard, so only a real export can put the full tag
        // there.
        QCOMPARE(QGuiApplication::clipboard()->text(), before + big + after);
    }

    // --- the apostrophe rule ---------------------------------------------------------------

    void statusTextRefusesAnApostrophe_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("check");
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("afterwards");
        // Runs the three ways of entry for both status boxes. The pairs hold plain character
        // pointers, so names of different lengths fit in one list.
        for (const auto& [box, check] :
             {std::pair{"txtJava", "chkJavaEnable"}, std::pair{"txtJavaOut", "chkJava1"}}) {
            // Offscreen, the box opens inside the third keystroke, so "c" lands afterwards.
            QTest::addRow("%s typed", box) << box << check << "typed"
                                           << "c";
            QTest::addRow("%s pasted", box) << box << check << "pasted"
                                            << "";
            QTest::addRow("%s set by code", box) << box << check << "set"
                                                 << "";
        }
    }

    void statusTextRefusesAnApostrophe() {
        QFETCH(QString, box);
        QFETCH(QString, check);
        QFETCH(QString, way);
        QFETCH(QString, afterwards);
        // The check box enables the status box, which would otherwise take no keys. The closer
        // follows before any text is entered, because the message opens in the middle of the
        // entry.
        Click(check);
        auto* statusBox = Control<TextBox>(box);
        ModalCloser closer;
        if (way == "typed") {
            statusBox->setFocus();
            QTest::keyClicks(statusBox, "ab'c");
        } else if (way == "pasted") {
            // The older text goes too: after the paste the box is expected to be empty, so the
            // rule clears the whole box and does not just take back what was added.
            statusBox->setText(QStringLiteral("kept? "));
            Paste(statusBox, QStringLiteral("it's"));
        } else {
            statusBox->setText(QStringLiteral("don't"));
        }
        QCOMPARE(statusBox->text(), afterwards);
        // Exactly one message may appear. Emptying the box changes its text once more, and that
        // change must not bring up a second one.
        QCOMPARE(closer.boxes().size(), std::size_t{1});
        QCOMPARE(closer.boxes().front().text,
                 QStringLiteral("The apostrophe character is illegal in this form."));
        QCOMPARE(closer.boxes().front().title, QStringLiteral("Error Message"));
        QCOMPARE(closer.boxes().front().icon, QMessageBox::Warning);
        QCOMPARE(closer.boxes().front().buttonCount, 1);
    }

    void otherBoxesTakeApostrophesWithoutReaction() {
        ModalCloser closer;
        // txtAddCode is the one box in the list below that starts disabled, so it is switched on
        // first.
        Click("chkAddCode");
        for (TextBox* box : {form_->txtURL, form_->txtExtraOver, form_->txtExtraOut,
                               form_->txtAddCode, form_->txtBetween}) {
            box->setFocus();
            QTest::keyClicks(box, "it's");
            QCOMPARE(box->text(), QStringLiteral("it's"));
        }
        Click("chkJavaEnable");
        // The double quotation mark is accepted even in a status box, so the rule is about the
        // apostrophe alone.
        QTest::keyClicks(form_->txtJava, "fine \"quotes\"");
        QCOMPARE(form_->txtJava->text(), QStringLiteral("fine \"quotes\""));
        QVERIFY(closer.boxes().empty());
    }

    // --- the result panel ------------------------------------------------------------------

    void resultPanelShowsWhatFitsAndBreaksLongWords_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("short") << QStringLiteral("<A HREF=\"x\">y</A>");
        QTest::newRow("words") << QStringLiteral("word ").repeated(400);
        QTest::newRow("one long word") << QString(5000, QLatin1Char('w'));
        QTest::newRow("10 MiB") << QString(5 * 1024 * 1024, QLatin1Char('m'));
        // Each of these characters takes two QChars, so the text is 6000 long and a line break at
        // an odd place would split one in half.
        QTest::newRow("surrogate pairs") << QStringLiteral("\U0001F600").repeated(3000);
    }

    void resultPanelShowsWhatFitsAndBreaksLongWords() {
        QFETCH(QString, text);
        form_->lblResult->setText(text);
        const QStringList lines = form_->lblResult->visibleLines();
        const QString shown = lines.join(QString());
        QVERIFY(!lines.isEmpty());
        // The lines are joined with nothing between them and must still form the beginning of the
        // text, so breaking a line may neither drop a space nor add anything.
        QVERIFY(text.startsWith(shown));
        const int lineHeight = QFontMetrics(form_->lblResult->font()).height();
        // With a line height of 15, for example, 49 / 15 gives 3, so at most 4 lines may be
        // listed, the last one partly cut off. If text is left over, there must be at least 3.
        QVERIFY(lines.size() <= form_->lblResult->height() / lineHeight + 1);
        if (shown.size() < text.size()) {
            QVERIFY(lines.size() >= form_->lblResult->height() / lineHeight); // the panel is full
        }
        // A high surrogate is the first half of a pair. Ending on one would mean that the last
        // character shown was cut in two.
        QVERIFY(!shown.back().isHighSurrogate());
        QCOMPARE(form_->lblResult->text(), text);
    }
};

// QTEST_MAIN supplies main() with the application object that widgets need. The class is defined
// in a .cpp file and uses Q_OBJECT, so its generated code has to be included below.
QTEST_MAIN(FrmMainTest)
#include "frm_main_test.moc"
