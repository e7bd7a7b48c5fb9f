// SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The About window on Qt's offscreen platform: how "About" opens it, what it shows, and how
// OK, Enter, Esc and the close box end a showing.

#include "tests/ui/support/main_window_fixture.h"
#include "tests/ui/support/ui_test_support.h"
#include "ui/about/frm_about.h"
#include "ui/look/look.h"
#include "ui/main/frm_main.h"
#include "ui/main/result_panel.h"
#include "ui/main/text_box.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <memory>

using namespace quorvel;
using quorvel::test::ModalCloser;
using quorvel::test::NoTopLevelWindowsLeft;

class FrmAboutTest : public quorvel::test::MainWindowFixture {
    Q_OBJECT

    // Chooses "About", runs `whileShown` on the About window once it is up, then ends the
    // showing as `how` says; returns once the window is hidden or closed again. A check that
    // fails inside `whileShown` returns from it early, and the showing still ends: the test
    // fails instead of hanging.
    void ShowAbout(const std::function<void(frmAbout*)>& whileShown, const QString& how = "OK") {
        int showings = 0;
        bool wasAbout = false;
        ModalCloser closer([&](QWidget* modal) {
            ++showings;
            auto* about = qobject_cast<frmAbout*>(modal);
            wasAbout = about != nullptr;
            if (about) {
                whileShown(about);
            }
            if (modal->isVisible()) {
                EndShowing(modal, how);
            }
        });
        form_->mnuHelpAbout->trigger();
        QVERIFY(wasAbout);
        QCOMPARE(showings, 1);
    }

    // Finishes a showing as the row says.
    static void EndShowing(QWidget* window, const QString& how) {
        auto* about = qobject_cast<frmAbout*>(window);
        if (!about) {
            window->close();
        } else if (how == "OK") {
            QTest::mouseClick(about->cmdOk, Qt::LeftButton);
        } else if (how == "Enter") {
            QTest::keyClick(about, Qt::Key_Return);
        } else if (how == "Esc") {
            QTest::keyClick(about, Qt::Key_Escape);
        } else {
            about->close(); // what the close box does
        }
    }

private slots:
    void picturesMatchTheirDescriptions() {
        const QImage icon(QStringLiteral(QUORVEL_RESOURCES_DIR "/icon-32.png")); // as drawn
        QCOMPARE(icon.size(), QSize(32, 32));
        QCOMPARE(icon.format(), QImage::Format_Indexed8);
        QVERIFY(icon.colorCount() <= 16);
        QCOMPARE(icon.pixelColor(0, 0), QColor(0, 128, 128)); // the teal field
        const QImage banner(QStringLiteral(":/quorvel/banner.png"));
        QCOMPARE(banner.size(), QSize(400, 335));
        QCOMPARE(banner.format(), QImage::Format_Indexed8);
        QVERIFY(banner.colorCount() <= 256);
    }

    void notMadeBeforeTheFirstAbout() { QVERIFY(!form_->findChild<frmAbout*>()); }

    void showsItsTextsInPlace() {
        ShowAbout([](frmAbout* about) {
            QCOMPARE(about->windowTitle(), QStringLiteral("About Quorvel"));
            QCOMPARE(about->pos(), QPoint(135, 49));
            QCOMPARE(about->size(), QSize(400, 442));
            QCOMPARE(about->minimumSize(), about->maximumSize());
            QVERIFY(!(about->windowFlags() & Qt::WindowMinMaxButtonsHint));
            QVERIFY(about->windowFlags() & Qt::WindowCloseButtonHint);
            QCOMPARE(about->windowModality(), Qt::ApplicationModal);

            QVERIFY(about->lblAbout1->text().startsWith(QStringLiteral("Quorvel v0.9")));
            QVERIFY(about->lblAbout2->text().contains(QStringLiteral("example.org")));
            QVERIFY(about->lblAbout3->text().startsWith(
                QStringLiteral("Send questions, comments, etc. to ")));
            QVERIFY(about->lblAbout3->text().endsWith(QStringLiteral("@example.org.")));
            QCOMPARE(about->lblAbout4->text(),
                     QStringLiteral("View readme.txt for more information."));
            const QLabel* labels[] = {about->lblAbout1, about->lblAbout2, about->lblAbout3,
                                      about->lblAbout4};
            for (int i = 0; i < 4; ++i) {
                QCOMPARE(labels[i]->geometry(), QRect(0, 336 + 16 * i, 401, 17));
                QCOMPARE(labels[i]->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
                QCOMPARE(labels[i]->textFormat(), Qt::PlainText);
                QCOMPARE(labels[i]->focusPolicy(), Qt::NoFocus);
            }
            QCOMPARE(about->cmdOk->text(), QStringLiteral("&OK"));
            QCOMPARE(about->cmdOk->geometry(), QRect(144, 408, 113, 25));
            QVERIFY(about->cmdOk->isDefault());

            // The banner is drawn unscaled at the top-left corner, pixel for pixel.
            const QImage shown = about->grab().toImage();
            const QImage banner(QStringLiteral(":/quorvel/banner.png"));
            for (const QPoint at : {QPoint(0, 0), QPoint(200, 160), QPoint(399, 334)}) {
                QCOMPARE(shown.pixelColor(at), banner.pixelColor(at));
            }
        });
    }

    void mainWindowTakesNoInputMeanwhile() {
        form_->txtURL->setText(QStringLiteral("example.org"));
        // Clicked through the window system, as a real click arrives.
        const QPoint generate =
            form_->cmdGenerateCode->mapTo(form_.get(), form_->cmdGenerateCode->rect().center());
        ShowAbout(
            [&](frmAbout* about) {
                QCOMPARE(QApplication::activeModalWidget(), about);
                QTest::mouseClick(form_->windowHandle(), Qt::LeftButton, {}, generate);
                QTest::qWait(150);
                QVERIFY(about->isVisible());
            },
            "Esc");
        QVERIFY(form_->lblResult->text().isEmpty());
        QTest::mouseClick(form_->windowHandle(), Qt::LeftButton, {}, generate);
        QTRY_VERIFY(!form_->lblResult->text().isEmpty()); // the same click works once it is gone
    }

    void opensByItsAccessKeys() {
        int showings = 0;
        ModalCloser closer([&](QWidget* modal) {
            ++showings;
            EndShowing(qobject_cast<frmAbout*>(modal), "Enter");
        });
        QTest::keyClick(form_.get(), Qt::Key_H, Qt::AltModifier);
        QTRY_VERIFY(QApplication::activePopupWidget());
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_A);
        QTRY_COMPARE(showings, 1);
    }

    // OK's access key hides the window at once, not after a pressed look: what is typed right
    // after it goes to the main window, to the box that had the focus before "About".
    void keysTypedRightAfterItsAccessKeyLandInTheMainWindow() {
        form_->txtURL->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), form_->txtURL);
        bool hiddenAtOnce = false;
        ShowAbout([&](frmAbout* about) {
            // Access keys reach only the window with the focus.
            QVERIFY(QTest::qWaitForWindowActive(about));
            QTRY_COMPARE(QGuiApplication::focusWindow(), about->windowHandle());
            QTRY_VERIFY(about->cmdOk->hasFocus());
            QTest::keyClick(about, Qt::Key_O, Qt::AltModifier);
            hiddenAtOnce = !about->isVisible();
        });
        QVERIFY2(hiddenAtOnce, "the About window was still shown right after Alt+O");
        // As a window manager does, the focus goes back to the main window.
        form_->activateWindow();
        QTRY_COMPARE(QApplication::focusWidget(), form_->txtURL);
        QTest::keyClicks(form_->txtURL, "abc");
        QCOMPARE(form_->txtURL->text(), QStringLiteral("abc"));
    }

    void hidingKeepsTheSameWindowWhereItStood_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("OK") << "OK";
        QTest::newRow("Enter") << "Enter";
        QTest::newRow("Esc") << "Esc";
    }

    void hidingKeepsTheSameWindowWhereItStood() {
        QFETCH(QString, how);
        QPointer<frmAbout> first;
        ShowAbout(
            [&](frmAbout* about) {
                first = about;
                about->move(300, 200); // the user moved it
            },
            how);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(first);
        QVERIFY(first->isHidden());
        QCOMPARE(form_->findChild<frmAbout*>(), first.data());

        ShowAbout(
            [&](frmAbout* about) {
                QCOMPARE(about, first.data());
                QCOMPARE(about->pos(), QPoint(300, 200));
            },
            how);
    }

    void closeBoxDiscardsTheWindow() {
        QPointer<frmAbout> first;
        ShowAbout(
            [&](frmAbout* about) {
                first = about;
                about->move(300, 200);
            },
            "close box");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!first);
        QVERIFY(!form_->findChild<frmAbout*>());

        ShowAbout([&](frmAbout* about) { QCOMPARE(about->pos(), QPoint(135, 49)); });
        QVERIFY(form_->findChild<frmAbout*>());
    }
};

QTEST_MAIN(FrmAboutTest)
#include "frm_about_test.moc"
