// SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The clipboard floor of bench/window_bench: a Qt window that puts the tag read from the file
// it is given on the clipboard (QClipboard::setText) on Alt+E, forgets it on Alt+R (so that
// the next Alt+E puts an empty text) and ends on Alt+X: the hand-over alone.
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QShortcut>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QFile file(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString());
    if (!file.open(QIODevice::ReadOnly)) {
        qCritical("usage: clipboard_floor TAG_FILE");
        return 2;
    }
    QString tag = QString::fromUtf8(file.readAll());
    // The clipboard is made ready before the first Alt+E, as in a program that has pasted.
    QGuiApplication::clipboard()->ownsClipboard();
    QLabel window(QStringLiteral("The clipboard alone"));
    window.setWindowTitle(QStringLiteral("Clipboard"));
    window.resize(465, 470);
    const auto on = [&window](const char* keys, auto command) {
        QObject::connect(new QShortcut(QKeySequence(QString::fromUtf8(keys)), &window),
                         &QShortcut::activated, &window, command);
    };
    on("Alt+E", [&tag] { QGuiApplication::clipboard()->setText(tag); });
    on("Alt+R", [&tag] { tag.clear(); });
    on("Alt+X", [] { QCoreApplication::quit(); });
    window.show();
    return app.exec();
}
