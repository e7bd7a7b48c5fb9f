// SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// What the main and About windows hand a screen reader, on Qt's offscreen platform with
// accessibility switched on and every accessibility event recorded. (The end-to-end test
// with Orca hears the same through the real accessibility bus.)

#include "tests/ui/support/main_window_fixture.h"
#include "tests/ui/support/ui_test_support.h"
#include "ui/about/frm_about.h"
#include "ui/accessibility/screen_reader.h"
#include "ui/look/look.h"
#include "ui/main/frm_main.h"
#include "ui/main/result_panel.h"
#include "ui/main/text_box.h"

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QTest>
#include <memory>

using namespace quorvel;
using quorvel::test::ModalCloser;
using quorvel::test::NoTopLevelWindowsLeft;

namespace {

// Every notice told to a screen reader below `root`, in order: what Orca speaks at once.
class Listener : public QObject {
public:
    explicit Listener(QWidget& root) {
        for (ScreenReaderNotice* notice : root.findChildren<ScreenReaderNotice*>()) {
            connect(notice, &ScreenReaderNotice::told, this, [this, notice](const QString& news) {
                heard << news;
                tellers << notice->parent();
            });
        }
    }
    QStringList heard;
    QObjectList tellers;
};

} // namespace

class ScreenReaderTest : public quorvel::test::MainWindowFixture {
    Q_OBJECT

    std::unique_ptr<Listener> listener_;

private slots:
    void init() {
        MainWindowFixture::init();
        listener_ = std::make_unique<Listener>(*form_);
    }

    void cleanup() {
        listener_.reset();
        MainWindowFixture::cleanup();
    }

    void aComposedTagIsToldWithThePanelsCaption() {
        form_->txtURL->setText(QStringLiteral("www.example.org"));
        form_->txtURL->setFocus();
        QTest::keyClick(form_.get(), Qt::Key_G, Qt::AltModifier);
        QCOMPARE(listener_->heard,
                 QStringList{QStringLiteral(R"(Resulting Code: <A HREF="www.example.org"></A>)")});
        QCOMPARE(listener_->tellers.front(), form_->lblResult);
        QCOMPARE(QApplication::focusWidget(), form_->txtURL); // the panel took no focus
    }

    void aMissingAddressTellsOnlyTheWarning() {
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
        QCOMPARE(listener_->heard.size(), 1);
        QVERIFY(
            listener_->heard.front().startsWith(QStringLiteral("Resulting Code: <A HREF=\"aaa")));
        QVERIFY(listener_->heard.front().size() < 5000);
        QAccessibleInterface* panel = QAccessible::queryAccessibleInterface(form_->lblResult);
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
        combo->setEnabled(true);
        combo->setCurrentIndex(1);
        QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(combo);
        QCOMPARE(spoken->role(), QAccessible::ComboBox);
        QCOMPARE(spoken->text(QAccessible::Name), name);
        QCOMPARE(spoken->text(QAccessible::Value), combo->itemText(1));
        QAccessibleTextInterface* text = spoken->textInterface();
        QVERIFY(text);
        QCOMPARE(text->text(0, text->characterCount()), combo->itemText(1));
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        // Where Orca 48 looks first for a combo box's value.
        QAccessibleAttributesInterface* attributes = spoken->attributesInterface();
        QVERIFY(attributes);
        using Attributes = QHash<QString, QString>;
        const auto custom =
            attributes->attributeValue(QAccessible::Attribute::Custom).value<Attributes>();
        QCOMPARE(custom.value(QStringLiteral("valuetext")), combo->itemText(1));
#endif
    }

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
        QCOMPARE(listener_->heard, heard);
    }

    // The frame's caption is heard once, as the frame; not again as each option's label.
    void optionsAreOptionsNotLabelledByTheirFrame() {
        for (QRadioButton* option : {form_->optTarget1, form_->optTarget2, form_->optTarget3}) {
            QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(option);
            QCOMPARE(spoken->role(), QAccessible::RadioButton);
            QCOMPARE(spoken->text(QAccessible::Name), QString(option->text()).remove('&'));
            QVERIFY(spoken->relations(QAccessible::Label).isEmpty());
            QVERIFY(spoken->state().checkable); // an option to choose, not a plain button
            QCOMPARE(spoken->state().checked, option->isChecked());
            spoken->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            QVERIFY(option->isChecked());
            QVERIFY(spoken->state().checked);
        }
        QVERIFY(!form_->txtTarget->isEnabled()); // the last one pressed was "None": its rule ran
    }

    void theAboutWindowsWebAddressIsReadAsALine() {
        ModalCloser closer([](QWidget* modal) {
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

QTEST_MAIN(ScreenReaderTest)
#include "screen_reader_test.moc"
