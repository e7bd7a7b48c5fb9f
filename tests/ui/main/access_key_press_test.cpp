// SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// What the screen shows after an access key: the control is clicked at once and drawn
// pressed at once, then drawn released a moment later, and a mouse press that comes in
// that moment keeps its own pressed look and makes its own click. A control that stays
// pressed fails here.

#include "tests/ui/support/main_window_fixture.h"
#include "tests/ui/support/picture_compare.h"
#include "tests/ui/support/ui_test_support.h"
#include "ui/look/look.h"
#include "ui/main/frm_main.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>
#include <memory>
#include <vector>

using namespace quorvel;
using quorvel::test::NoTopLevelWindowsLeft;
using quorvel::test::PictureDifference;

namespace {

// Whether the button was down at each of its paints: what it has drawn, in order.
struct PaintedStates : QObject {
    std::vector<bool> down;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            down.push_back(static_cast<QAbstractButton*>(watched)->isDown());
        }
        return false;
    }
};

// Long enough that the pressed look of an access key is over (it lasts about 100 ms), had
// nothing held it; waited for while events run, never asserted.
constexpr qint64 kPressedLookIsOverMs = 600;

void WaitUntilThePressedLookIsOver() {
    QElapsedTimer elapsed;
    elapsed.start();
    while (elapsed.elapsed() < kPressedLookIsOverMs) {
        QTest::qWait(20);
    }
}

} // namespace

class AccessKeyPressTest : public quorvel::test::MainWindowFixture {
    Q_OBJECT

    // What the screen shows of `button`: its part of the window as last flushed.
    QImage OnScreen(QAbstractButton* button) {
        const QPoint at = button->mapTo(form_.get(), QPoint(0, 0));
        return form_->screen()
            ->grabWindow(form_->winId(), at.x(), at.y(), button->width(), button->height())
            .toImage();
    }

    // How `button` draws itself now, over the window's background.
    QImage Drawn(QAbstractButton* button) {
        const QPoint at = button->mapTo(form_.get(), QPoint(0, 0));
        return form_->grab(QRect(at, button->size())).toImage();
    }

    QAbstractButton* Button(const QString& name) {
        return form_->findChild<QAbstractButton*>(name);
    }

private slots:
    void controls_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("key");
        QTest::newRow("push button Reset, Alt+R") << QStringLiteral("cmdReset") << int(Qt::Key_R);
        QTest::newRow("push button Export, Alt+E") << QStringLiteral("cmdCopy") << int(Qt::Key_E);
        QTest::newRow("check box Additional Code, Alt+A")
            << QStringLiteral("chkAddCode") << int(Qt::Key_A);
        QTest::newRow("option button User-Defined Targets, Alt+U")
            << QStringLiteral("optTarget1") << int(Qt::Key_U);
    }

    void accessKeyDrawsThePressAtOnceAndTheReleaseAfterAMoment_data() { controls_data(); }

    void accessKeyDrawsThePressAtOnceAndTheReleaseAfterAMoment() {
        QFETCH(QString, name);
        QFETCH(int, key);
        QAbstractButton* button = Button(name);
        QVERIFY(button);
        const QImage released = OnScreen(button);
        PaintedStates painted;
        button->installEventFilter(&painted);
        QSignalSpy clicks(button, &QAbstractButton::clicked);

        QTest::keyClick(form_.get(), static_cast<Qt::Key>(key), Qt::AltModifier);
        QCOMPARE(clicks.count(), 1); // at once, not 100 ms later
        QVERIFY2(button->isDown(), "not pressed right after the key");
        // The first paint after the key draws it pressed; while it stays pressed, that is
        // what the screen shows.
        QTRY_VERIFY_WITH_TIMEOUT(!painted.down.empty(), 5000);
        QVERIFY2(painted.down.front(), "first drawn released, not pressed");
        if (button->isDown()) {
            const QString difference =
                PictureDifference(OnScreen(button), Drawn(button),
                                  name + QStringLiteral("-pressed"), QDir::currentPath());
            QVERIFY2(difference.isEmpty(), qPrintable(difference));
            QVERIFY(OnScreen(button) != released);
        }

        // Released a moment later, drawn so, and the screen shows the released button: for a
        // push button its look before the key.
        QTRY_VERIFY2_WITH_TIMEOUT(!button->isDown(), "still pressed: left down for good", 5000);
        QTRY_VERIFY_WITH_TIMEOUT(!painted.down.back(), 5000);
        QTRY_COMPARE_WITH_TIMEOUT(OnScreen(button), Drawn(button), 5000);
        if (!button->isCheckable()) {
            const QString difference =
                PictureDifference(OnScreen(button), released, name + QStringLiteral("-released"),
                                  QDir::currentPath());
            QVERIFY2(difference.isEmpty(), qPrintable(difference));
        }
        QCOMPARE(clicks.count(), 1);
    }

    void mousePressMeanwhileKeepsItsPressedLookAndItsClick_data() { controls_data(); }

    void mousePressMeanwhileKeepsItsPressedLookAndItsClick() {
        QFETCH(QString, name);
        QFETCH(int, key);
        QAbstractButton* button = Button(name);
        QVERIFY(button);
        QSignalSpy clicks(button, &QAbstractButton::clicked);
        QWindow* window = form_->windowHandle();
        const QPoint centre = button->mapTo(form_.get(), button->rect().center());

        QTest::keyClick(form_.get(), static_cast<Qt::Key>(key), Qt::AltModifier);
        QVERIFY(button->isDown());
        // Pressed through the window system, as a real press arrives, while the key's look
        // still shows; held past the end of that look.
        QTest::mousePress(window, Qt::LeftButton, {}, centre);
        WaitUntilThePressedLookIsOver();
        QVERIFY2(button->isDown(), "the held mouse press lost its pressed look");
        PaintedStates painted;
        button->installEventFilter(&painted);
        button->repaint();
        QVERIFY(!painted.down.empty() && painted.down.back());

        QTest::mouseRelease(window, Qt::LeftButton, {}, centre);
        QCOMPARE(clicks.count(), 2); // the key's click and the mouse's own
        QTRY_VERIFY_WITH_TIMEOUT(!button->isDown(), 5000);
        WaitUntilThePressedLookIsOver();
        QVERIFY(!button->isDown());
        QCOMPARE(clicks.count(), 2);
    }
};

QTEST_MAIN(AccessKeyPressTest)
#include "access_key_press_test.moc"
