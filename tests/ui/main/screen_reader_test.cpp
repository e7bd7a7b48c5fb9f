// SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// What the main and About windows hand a screen reader, on Qt's offscreen platform with
// accessibility switched on and every accessibility event recorded. (The end-to-end test
// with Orca hears the same through the real accessibility bus.)

// The recorder of text changes below is a plugin built into the test.
#define QT_STATICPLUGIN

#include "tests/ui/support/main_window_fixture.h"
#include "tests/ui/support/ui_test_support.h"
#include "ui/about/frm_about.h"
#include "ui/accessibility/screen_reader.h"
#include "ui/look/look.h"
#include "ui/main/frm_main.h"
#include "ui/main/result_panel.h"
#include "ui/main/text_box.h"

#include <QAccessible>
#include <QAccessibleBridge>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QTest>
#include <QtPlugin>
#include <memory>

using namespace quorvel;
using quorvel::test::ModalCloser;
using quorvel::test::NoTopLevelWindowsLeft;

namespace {

// Every notice told to a screen reader below `root`, in order: what Orca speaks at once.
class Listener : public QObject {
public:
    // Only the notices that exist now are connected, so the listener has to be made after the
    // window is built. With the listener as context object, the connections end when it is
    // destroyed.
    explicit Listener(QWidget& root) {
        for (ScreenReaderNotice* notice : root.findChildren<ScreenReaderNotice*>()) {
            connect(notice, &ScreenReaderNotice::told, this, [this, notice](const QString& news) {
                heard << news;
                // Both lists grow together: the teller at an index is the parent of the notice
                // heard at the same index.
                tellers << notice->parent();
            });
        }
    }
    QStringList heard;
    QObjectList tellers;
};

// Every text inserted into or removed from a text box, as Qt hands it to the bridges that
// carry events to assistive technologies. Qt 6.4 offscreen never turns accessibility on
// (QAccessible::setActive only tells observers), and then what it is told goes to the
// bridges alone, as a QLineEdit's edits did.
QStringList& TextChanges() {
    // Made on first use, so it is ready whenever the bridge writes to it. One list serves the
    // whole run, and a test has to clear it just before the step it wants to observe.
    static QStringList changes;
    return changes;
}

class TextChangeRecorder : public QAccessibleBridge {
public:
    void setRootObject(QAccessibleInterface*) override {}
    void notifyAccessibilityUpdate(QAccessibleEvent* event) override {
        // Events of other widgets are dropped here, which keeps the record to the text boxes and
        // lets a test compare the whole list.
        const auto* box = qobject_cast<TextBox*>(event->object());
        if (!box) {
            return;
        }
        // The event's type tells which class it really is, so each static_cast is valid only
        // inside the branch for its type. Typing c after "ab" in the address box is recorded as:
        // txtURL: "c" inserted at 2.
        if (event->type() == QAccessible::TextInserted) {
            const auto* inserted = static_cast<const QAccessibleTextInsertEvent*>(event);
            TextChanges() << QStringLiteral("%1: \"%2\" inserted at %3")
                                 .arg(box->objectName(), inserted->textInserted())
                                 .arg(inserted->changePosition());
        } else if (event->type() == QAccessible::TextRemoved) {
            const auto* removed = static_cast<const QAccessibleTextRemoveEvent*>(event);
            TextChanges() << QStringLiteral("%1: \"%2\" removed at %3")
                                 .arg(box->objectName(), removed->textRemoved())
                                 .arg(removed->changePosition());
        } else if (event->type() == QAccessible::TextUpdated) {
            // A replacement comes as one event with both texts. Recorded in a form of its own, it
            // cannot pass for a plain insertion or removal in a test that expects one.
            const auto* updated = static_cast<const QAccessibleTextUpdateEvent*>(event);
            TextChanges() << QStringLiteral("%1: \"%2\" replaced by \"%3\" at %4")
                                 .arg(box->objectName(), updated->textRemoved(),
                                      updated->textInserted())
                                 .arg(updated->changePosition());
        }
    }
};

// Qt loads the bridges by the keys in screen_reader_test.json.
class TextChangeRecorderPlugin : public QAccessibleBridgePlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QAccessibleBridgeFactoryInterface_iid FILE "screen_reader_test.json")

public:
    // Qt keeps the bridges it loads until the program ends and never deletes them.
    QAccessibleBridge* create(const QString&) override {
        static TextChangeRecorder recorder;
        return &recorder;
    }
};

// The form's text boxes, each with the name a screen reader speaks for it.
void TextBoxRows() {
    // Shared by the _data functions of the text box tests. The box column is the object name used
    // to find the widget, and each test runs once for every row; the name column is read only by
    // the test that checks the spoken names.
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("name");
    QTest::newRow("address") << "txtURL"
                             << "URL";
    QTest::newRow("mouse-over text") << "txtJava"
                                     << "OnMouseOver text in status bar";
    QTest::newRow("extra mouse-over statements")
        << "txtExtraOver"
        << "Extra OnMouseOver statements (semicolon not required at the end of statement)";
    QTest::newRow("mouse-out text") << "txtJavaOut"
                                    << "OnMouseOut status";
    QTest::newRow("extra mouse-out statements") << "txtExtraOut"
                                                << "Extra OnMouseOut statements";
    QTest::newRow("target name") << "txtTarget"
                                 << "Target Name:";
    QTest::newRow("additional code") << "txtAddCode"
                                     << "Insert any additional code:";
    QTest::newRow("text between the tags") << "txtBetween"
                                           << "<A HREF..>(This text)</A>";
}

} // namespace

// Qt finds a static plugin only once it has been imported. Without this line the bridge would not
// be loaded and TextChanges would stay empty.
Q_IMPORT_PLUGIN(TextChangeRecorderPlugin)

class ScreenReaderTest : public quorvel::test::MainWindowFixture {
    Q_OBJECT

    std::unique_ptr<Listener> listener_;

    // Gives null for a name the form does not have, so callers check the result before using it.
    // The box is enabled because a disabled widget takes neither the focus nor key presses.
    TextBox* EnabledBox(const QString& name) {
        auto* box = form_->findChild<TextBox*>(name);
        if (box) {
            box->setEnabled(true); // as its check box or option would
        }
        return box;
    }

private slots:
    // Runs before every test and every data row. The fixture's part goes first, because the
    // listener searches form_ for its notices.
    void init() {
        MainWindowFixture::init();
        listener_ = std::make_unique<Listener>(*form_);
    }

    // The reverse of init: the listener goes while the widgets it listens to, and points to in
    // tellers, still exist.
    void cleanup() {
        listener_.reset();
        MainWindowFixture::cleanup();
    }

    void aComposedTagIsToldWithThePanelsCaption() {
        form_->txtURL->setText(QStringLiteral("www.example.org"));
        form_->txtURL->setFocus();
        // The shortcut is used instead of a click so that the focus has no reason to leave the
        // address box, which the last check relies on.
        QTest::keyClick(form_.get(), Qt::Key_G, Qt::AltModifier);
        // Comparing the whole list shows that exactly one notice was told, with the caption and
        // the tag in a single sentence. It also makes sure that tellers has a first entry for the
        // next check.
        QCOMPARE(listener_->heard,
                 QStringList{QStringLiteral(R"(Resulting Code: <A HREF="www.example.org"></A>)")});
        QCOMPARE(listener_->tellers.front(), form_->lblResult);
        QCOMPARE(QApplication::focusWidget(), form_->txtURL); // the panel took no focus
    }

    void aMissingAddressTellsOnlyTheWarning() {
        // Put in place before the click, because a modal box that runs its own event loop would
        // hold the click until something closes it.
        ModalCloser closer;
        form_->cmdGenerateCode->click();
        QCOMPARE(closer.boxes().size(), std::size_t{1});
        QVERIFY(listener_->heard.isEmpty());
        form_->cmdReset->click(); // the panel emptied is nothing to tell
        QVERIFY(listener_->heard.isEmpty());
    }

    void aVeryLongTagIsToldInPart() {
        const QString address(100000, QLatin1Char('a'));
        form_->txtURL->setText(address);
        form_->cmdGenerateCode->click();
        // One notice, not several holding the rest of the tag: what is left out of it is not told
        // later.
        QCOMPARE(listener_->heard.size(), 1);
        QVERIFY(
            listener_->heard.front().startsWith(QStringLiteral("Resulting Code: <A HREF=\"aaa")));
        // The limit covers the caption too, so of the 100000 typed characters only a small part
        // may be spoken.
        QVERIFY(listener_->heard.front().size() < 5000);
        QAccessibleInterface* panel = QAccessible::queryAccessibleInterface(form_->lblResult);
        // The 15 characters around the address are the 9 of <A HREF=" and the 6 of "></A>, which
        // makes 100015. The panel's name carries neither the caption nor the shortening of the
        // notice.
        QCOMPARE(panel->text(QAccessible::Name).size(), address.size() + 15); // still whole
    }

    void listsAreNamedAndShowTheirEntry_data() {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("name");
        QTest::newRow("protocol") << "cboProtocol"
                                  << "Protocol";
        QTest::newRow("pre-defined target") << "cmbTarget"
                                            << "Pre-Defined Targets";
    }

    void listsAreNamedAndShowTheirEntry() {
        QFETCH(QString, list);
        QFETCH(QString, name);
        auto* combo = form_->findChild<QComboBox*>(list);
        // Enabled by hand, so that a row does not depend on which target option is chosen.
        combo->setEnabled(true);
        // Entry 1 instead of the first one, so that an interface that simply gave the first entry
        // would be caught.
        combo->setCurrentIndex(1);
        QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(combo);
        QCOMPARE(spoken->role(), QAccessible::ComboBox);
        QCOMPARE(spoken->text(QAccessible::Name), name);
        QCOMPARE(spoken->text(QAccessible::Value), combo->itemText(1));
        QAccessibleTextInterface* text = spoken->textInterface();
        QVERIFY(text);
        // The same entry must also be readable as text, for readers that ask for the text
        // interface and not for the value.
        QCOMPARE(text->text(0, text->characterCount()), combo->itemText(1));
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        // Where Orca 48 looks first for a combo box's value.
        QAccessibleAttributesInterface* attributes = spoken->attributesInterface();
        QVERIFY(attributes);
        using Attributes = QHash<QString, QString>;
        // The custom attributes come as one hash inside a variant. If the variant held another
        // type, the hash would be empty and the comparison below would fail.
        const auto custom =
            attributes->attributeValue(QAccessible::Attribute::Custom).value<Attributes>();
        QCOMPARE(custom.value(QStringLiteral("valuetext")), combo->itemText(1));
#endif
    }

    // The protocol rows rest on the list starting at its last entry: Down has nowhere to go and
    // tells nothing, Up reaches the entry before it and Home the first. A new last entry in the
    // list would change what these rows expect.
    void arrowKeysInAClosedListTellTheEntryReached_data() {
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("key");
        QTest::addColumn<QStringList>("heard");
        QTest::newRow("protocol, up") << "cboProtocol" << int(Qt::Key_Up) << QStringList{"wais://"};
        QTest::newRow("protocol, home")
            << "cboProtocol" << int(Qt::Key_Home) << QStringList{"http://"};
        QTest::newRow("protocol, down at the last entry")
            << "cboProtocol" << int(Qt::Key_Down) << QStringList();
        QTest::newRow("target, down")
            << "cmbTarget" << int(Qt::Key_Down) << QStringList{R"(New Window ("_blank"))"};
    }

    void arrowKeysInAClosedListTellTheEntryReached() {
        QFETCH(QString, list);
        QFETCH(int, key);
        QFETCH(QStringList, heard);
        auto* combo = form_->findChild<QComboBox*>(list);
        combo->setEnabled(true);
        combo->setFocus();
        QTest::keyClick(combo, static_cast<Qt::Key>(key));
        // The whole list is compared, so a notice caused by enabling or focusing the list would
        // fail the test just as a wrong entry would.
        QCOMPARE(listener_->heard, heard);
    }

    // The frame's caption is heard once, as the frame; not again as each option's label.
    void optionsAreOptionsNotLabelledByTheirFrame() {
        // The order matters: pressing optTarget3 last is what leaves the target name box disabled
        // for the check after the loop.
        for (QRadioButton* option : {form_->optTarget1, form_->optTarget2, form_->optTarget3}) {
            QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(option);
            QCOMPARE(spoken->role(), QAccessible::RadioButton);
            // The ampersand in a button's text only marks its shortcut letter, so it is taken out
            // before comparing with the spoken name.
            QCOMPARE(spoken->text(QAccessible::Name), QString(option->text()).remove('&'));
            QVERIFY(spoken->relations(QAccessible::Label).isEmpty());
            QVERIFY(spoken->state().checkable); // an option to choose, not a plain button
            QCOMPARE(spoken->state().checked, option->isChecked());
            // Pressed through the interface, as a screen reader does it, and not with the mouse.
            // The button and its reported state must then agree.
            spoken->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            QVERIFY(option->isChecked());
            QVERIFY(spoken->state().checked);
        }
        QVERIFY(!form_->txtTarget->isEnabled()); // the last one pressed was "None": its rule ran
    }

    void textBoxesAreEditableTextsNamedByTheForm_data() {
        TextBoxRows();
    }

    // What a QLineEdit was: a single line of editable, selectable text with the focus.
    void textBoxesAreEditableTextsNamedByTheForm() {
        QFETCH(QString, box);
        QFETCH(QString, name);
        TextBox* textBox = EnabledBox(box);
        QVERIFY2(textBox, qPrintable(box));
        // A widget reports the focused state only while it has the focus, so this comes before the
        // state is read.
        textBox->setFocus();
        textBox->setText(QStringLiteral("hello world"));
        QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(textBox);
        QCOMPARE(spoken->role(), QAccessible::EditableText);
        const QAccessible::State state = spoken->state();
        QVERIFY(state.editable);
        QVERIFY(state.selectableText);
        QVERIFY(state.focusable);
        QVERIFY(state.focused);
        QVERIFY(!state.readOnly);
        QVERIFY(!state.multiLine);
        QVERIFY(!state.passwordEdit);
        QVERIFY(!state.disabled);
        QCOMPARE(spoken->text(QAccessible::Value), QStringLiteral("hello world"));
        QCOMPARE(spoken->text(QAccessible::Name), name);
        QCOMPARE(spoken->text(QAccessible::Description), QString());
        QVERIFY(spoken->textInterface());
        QVERIFY(spoken->editableTextInterface());
        // Setting the focus is the only action offered; a text box has nothing to press.
        QCOMPARE(spoken->actionInterface()->actionNames(),
                 QStringList{QAccessibleActionInterface::setFocusAction()});
        // The interface fetched earlier is asked again after the box is disabled and then emptied.
        // It has to report the box as it is now, not as it was when the interface was first
        // requested.
        textBox->setEnabled(false);
        QVERIFY(spoken->state().disabled);
        textBox->clear();
        QCOMPARE(spoken->text(QAccessible::Value), QString());
    }

    void textBoxesAreReadThroughTheirTextInterface_data() {
        TextBoxRows();
    }

    void textBoxesAreReadThroughTheirTextInterface() {
        QFETCH(QString, box);
        TextBox* textBox = EnabledBox(box);
        QVERIFY2(textBox, qPrintable(box));
        textBox->setText(QStringLiteral("hello world"));
        // Puts the cursor inside "hello", so the lookups at the cursor below have that word as
        // their answer.
        textBox->setCursorPosition(2);
        QAccessibleTextInterface* text =
            QAccessible::queryAccessibleInterface(textBox)->textInterface();
        QCOMPARE(text->characterCount(), 11);
        QCOMPARE(text->text(0, text->characterCount()), QStringLiteral("hello world"));
        // The end offset is exclusive: 6 to 11 is "world". The next check gives the offsets in the
        // wrong order and must get an empty text.
        QCOMPARE(text->text(6, 11), QStringLiteral("world"));
        QCOMPARE(text->text(5, 2), QString());
        QCOMPARE(text->cursorPosition(), 2);
        int start = 0;
        int end = 0;
        // -2 stands for the cursor.
        QCOMPARE(text->textAtOffset(-2, QAccessible::WordBoundary, &start, &end),
                 QStringLiteral("hello"));
        QCOMPARE(std::pair(start, end), std::pair(0, 5));
        QCOMPARE(text->textAfterOffset(-2, QAccessible::WordBoundary, &start, &end),
                 QStringLiteral(" "));
        QCOMPARE(std::pair(start, end), std::pair(5, 6));
        QCOMPARE(text->textBeforeOffset(8, QAccessible::WordBoundary, &start, &end),
                 QStringLiteral(" "));
        QCOMPARE(std::pair(start, end), std::pair(5, 6));
        QCOMPARE(text->textAtOffset(4, QAccessible::CharBoundary, &start, &end),
                 QStringLiteral("o"));
        QCOMPARE(std::pair(start, end), std::pair(4, 5));
        // The box is a single line, so the line at any offset inside it is the whole text.
        QCOMPARE(text->textAtOffset(3, QAccessible::LineBoundary, &start, &end),
                 QStringLiteral("hello world"));
        QCOMPARE(std::pair(start, end), std::pair(0, 11));
        // Where the cursor stands after the last word, that word.
        QCOMPARE(text->textAtOffset(11, QAccessible::WordBoundary, &start, &end),
                 QStringLiteral("world"));
        QCOMPARE(std::pair(start, end), std::pair(6, 11));
        // There are no text attributes to report, and the stretch they would apply to is then
        // empty, starting and ending at the offset asked for.
        QCOMPARE(text->attributes(3, &start, &end), QString());
        QCOMPARE(std::pair(start, end), std::pair(3, 3));
        text->setCursorPosition(7);
        QCOMPARE(textBox->cursorPosition(), 7);
        QCOMPARE(text->cursorPosition(), 7);
        // Scrolling to a stretch moves the cursor to its start, here 1, which brings that place
        // into view.
        text->scrollToSubstring(1, 4);
        QCOMPARE(textBox->cursorPosition(), 1);
    }

    void textBoxesSelectThroughTheirTextInterface_data() {
        TextBoxRows();
    }

    void textBoxesSelectThroughTheirTextInterface() {
        QFETCH(QString, box);
        TextBox* textBox = EnabledBox(box);
        QVERIFY2(textBox, qPrintable(box));
        textBox->setText(QStringLiteral("hello world"));
        QAccessibleTextInterface* text =
            QAccessible::queryAccessibleInterface(textBox)->textInterface();
        // The two variables are used again for each query, so a call that failed to write them
        // would leave the earlier offsets behind and fail the next comparison.
        int start = 0;
        int end = 0;
        // The cursor goes to the second offset given, so the order of the two tells which end of
        // the selection it stands at.
        text->setSelection(0, 6, 11);
        QCOMPARE(textBox->selectedText(), QStringLiteral("world"));
        QCOMPARE(textBox->cursorPosition(), 11);
        QCOMPARE(text->selectionCount(), 1);
        text->selection(0, &start, &end);
        QCOMPARE(std::pair(start, end), std::pair(6, 11));
        text->setSelection(0, 11, 6); // the cursor at the start
        QCOMPARE(textBox->selectedText(), QStringLiteral("world"));
        QCOMPARE(textBox->cursorPosition(), 6);
        // Although the selection was made backwards, its offsets come back in ascending order.
        // Only the cursor position, 6 here and 11 before, shows the direction.
        text->selection(0, &start, &end);
        QCOMPARE(std::pair(start, end), std::pair(6, 11));
        text->selection(1, &start, &end); // there is only one
        QCOMPARE(std::pair(start, end), std::pair(0, 0));
        text->removeSelection(0);
        QVERIFY(!textBox->hasSelectedText());
        QCOMPARE(text->selectionCount(), 0);
        // With nothing selected, index 0 gives -1 and -1, unlike the 0 and 0 of an index that does
        // not exist.
        text->selection(0, &start, &end);
        QCOMPARE(std::pair(start, end), std::pair(-1, -1));
        // Adding a selection works here because none is left. The count must be 1 again
        // afterwards.
        text->addSelection(0, 5);
        QCOMPARE(textBox->selectedText(), QStringLiteral("hello"));
        QCOMPARE(text->selectionCount(), 1);
    }

    void textBoxesAreEditedThroughTheirInterface_data() {
        TextBoxRows();
    }

    // QLineEdit set the whole text anew for each edit, losing the undo history; a box edits
    // only the stretch, as one step.
    void textBoxesAreEditedThroughTheirInterface() {
        QFETCH(QString, box);
        TextBox* textBox = EnabledBox(box);
        QVERIFY2(textBox, qPrintable(box));
        textBox->setText(QStringLiteral("hello world"));
        QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(textBox);
        QAccessibleEditableTextInterface* editable = spoken->editableTextInterface();
        // The cursor follows each edit: after the comma put in at 5 it stands at 6, after the
        // first 7 characters are deleted at 0, and after the replacement at 5, the end of the new
        // text.
        editable->insertText(5, QStringLiteral(","));
        QCOMPARE(textBox->text(), QStringLiteral("hello, world"));
        QCOMPARE(textBox->cursorPosition(), 6);
        editable->deleteText(0, 7);
        QCOMPARE(textBox->text(), QStringLiteral("world"));
        QCOMPARE(textBox->cursorPosition(), 0);
        editable->replaceText(0, 5, QStringLiteral("there"));
        QCOMPARE(textBox->text(), QStringLiteral("there"));
        QCOMPARE(textBox->cursorPosition(), 5);
        QCOMPARE(spoken->text(QAccessible::Value), QStringLiteral("there"));
        // One undo has to take back both halves of the replacement. If removal and insertion were
        // separate steps, the box would be empty here and not hold "world".
        textBox->undo();
        QCOMPARE(textBox->text(), QStringLiteral("world"));
        // Setting the value replaces the whole text, and the cursor ends up behind its 8
        // characters.
        spoken->setText(QAccessible::Value, QStringLiteral("new text"));
        QCOMPARE(textBox->text(), QStringLiteral("new text"));
        QCOMPARE(textBox->cursorPosition(), 8);
    }

    void textBoxesPlaceTheCharacterAtTheCursor_data() {
        TextBoxRows();
    }

    // Where a screen reader's magnifier or braille display finds the cursor, on the screen.
    void textBoxesPlaceTheCharacterAtTheCursor() {
        QFETCH(QString, box);
        TextBox* textBox = EnabledBox(box);
        QVERIFY2(textBox, qPrintable(box));
        textBox->setText(QStringLiteral("hello world"));
        textBox->setCursorPosition(4);
        QAccessibleTextInterface* text =
            QAccessible::queryAccessibleInterface(textBox)->textInterface();
        const QRect character = text->characterRect(4);
        QVERIFY(!character.isEmpty());
        // The box's rectangle in screen coordinates, the system characterRect answers in. A
        // rectangle given relative to the box would usually fall outside it.
        const QRect onScreen(textBox->mapToGlobal(QPoint(0, 0)), textBox->size());
        QVERIFY2(onScreen.contains(character),
                 qPrintable(QStringLiteral("(%1, %2) outside the box at (%3, %4)")
                                .arg(character.x())
                                .arg(character.y())
                                .arg(onScreen.x())
                                .arg(onScreen.y())));
        // The way back from a point to an offset. The centre is used because a point on the edge
        // could belong to the neighbouring character.
        QCOMPARE(text->offsetAtPoint(character.center()), 4);
        QVERIFY(text->characterRect(11).isEmpty()); // after the last character
    }

    void typingAndBackspaceAreToldAsTextInsertedAndRemoved_data() {
        TextBoxRows();
    }

    void typingAndBackspaceAreToldAsTextInsertedAndRemoved() {
        QFETCH(QString, box);
        TextBox* textBox = EnabledBox(box);
        QVERIFY2(textBox, qPrintable(box));
        textBox->setFocus();
        textBox->setText(QStringLiteral("ab"));
        // Cleared after the starting text is set, so that only the key press is in the record.
        TextChanges().clear();
        QTest::keyClick(textBox, Qt::Key_C);
        QCOMPARE(textBox->text(), QStringLiteral("abc"));
        // A single entry is expected: the letter alone at its own place, not the whole text
        // removed and inserted again.
        QCOMPARE(TextChanges(), QStringList{box + QStringLiteral(": \"c\" inserted at 2")});
        TextChanges().clear();
        QTest::keyClick(textBox, Qt::Key_Backspace);
        QCOMPARE(textBox->text(), QStringLiteral("ab"));
        // The position is that of the removed character, 2, and not the 3 where the cursor stood
        // before the key.
        QCOMPARE(TextChanges(), QStringList{box + QStringLiteral(": \"c\" removed at 2")});
    }

    void theAboutWindowsWebAddressIsReadAsALine() {
        ModalCloser closer([](QWidget* modal) {
            // A modal window that is not the About window is passed over by this check.
            if (auto* about = qobject_cast<frmAbout*>(modal)) {
                QAccessibleInterface* line =
                    QAccessible::queryAccessibleInterface(about->lblAbout2);
                const QString name = line->text(QAccessible::Name);
                // Orca reads a dialog's lines of three words or more.
                QVERIFY(name.split(QLatin1Char(' '), Qt::SkipEmptyParts).size() >= 3);
                QVERIFY(name.endsWith(about->lblAbout2->text()));
                about->hide();
            }
        });
        form_->mnuHelpAbout->trigger();
    }
};

// Classes with Q_OBJECT declared in a .cpp file need their generated code included at its end, as
// the next line does. Here that covers both the test and the plugin class with its metadata.
QTEST_MAIN(ScreenReaderTest)
#include "screen_reader_test.moc"
