// SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Shared helpers for the window tests: closing modal boxes that an action opens, and
// checking that a test leaves no window behind.

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <stop_token>
#include <thread>
#include <vector>

namespace quorvel::test {

// What a message box showed before it was closed.
struct SeenBox {
    QString text;
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttonCount = 0;
    bool okButton = false;
};

// While it lives, closes every modal window that comes up: message boxes are recorded and
// answered with Enter, other modal windows go to `onOther`. An action that opens a box
// therefore never hangs the test.
class ModalCloser : public QObject {
public:
    explicit ModalCloser(std::function<void(QWidget*)> onOther = {})
        : onOther_(std::move(onOther)) {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, this, [this] { Poll(); });
        timer_.start();
    }

    const std::vector<SeenBox>& boxes() const { return boxes_; }

private:
    void Poll() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible() || modal == lastOther_) {
            return;
        }
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            const auto buttons = box->buttons();
            boxes_.push_back({box->text(), box->windowTitle(), box->icon(),
                              static_cast<int>(buttons.size()),
                              box->button(QMessageBox::Ok) != nullptr});
            QTest::keyClick(box, Qt::Key_Return);
        } else if (onOther_) {
            lastOther_ = modal;
            onOther_(modal);
            lastOther_ = nullptr;
        }
    }

    QTimer timer_;
    std::function<void(QWidget*)> onOther_;
    QWidget* lastOther_ = nullptr;
    std::vector<SeenBox> boxes_;
};

// Counts the paint events of the widgets it is installed on.
struct PaintCounter : QObject {
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

// While it lives, a test that runs longer than `limit` ends the test program at once with a
// message, instead of hanging until ctest gives up: for code that can only fail by looping.
class HangGuard {
public:
    explicit HangGuard(const char* what, std::chrono::seconds limit)
        : watchdog_([what, limit](std::stop_token stop) {
            std::mutex mutex;
            std::condition_variable_any stopped;
            std::unique_lock lock(mutex);
            if (!stopped.wait_for(lock, stop, limit, [] { return false; })) {
                if (!stop.stop_requested()) {
                    std::fprintf(stderr, "FAIL: %s did not finish within %lld s\n", what,
                                 static_cast<long long>(limit.count()));
                    std::abort();
                }
            }
        }) {}

private:
    std::jthread watchdog_; // asked to stop, and joined, when the guard goes
};

// Waits until `window` is active and one of its widgets holds the focus: the window comes
// active first, and the focus moves in when the application handles that, later on a loaded
// machine. A picture of the focus mark is taken only after this.
inline bool WaitForFocusIn(QWidget& window) {
    return QTest::qWaitForWindowActive(&window) && QTest::qWaitFor([&window] {
               const QWidget* focused = QApplication::focusWidget();
               return focused && focused->window() == &window;
           });
}

// After the test's windows are gone, nothing may be left on screen or in memory.
inline bool NoTopLevelWindowsLeft() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return QApplication::topLevelWidgets().isEmpty();
}

} // namespace quorvel::test
