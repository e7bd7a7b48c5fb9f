// SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The baseline for bench/startup.sh: the smallest Qt Widgets program whose one window shows
// one line of text, and so starts the font machinery as every real window does.
#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Minimal"));
    window.resize(465, 468);
    QLabel label(QStringLiteral("One line of text"), &window);
    label.move(8, 8);
    window.show();
    return app.exec();
}
