// SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The baselines for bench/startup.sh: the smallest Qt Widgets program with one window, and
// (with the argument "label") the same window showing one line of text, which is what
// starting the font machinery costs.
#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <cstring>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Minimal"));
    window.resize(465, 468);
    if (argc > 1 && std::strcmp(argv[1], "label") == 0) {
        (new QLabel(QStringLiteral("One line of text"), &window))->move(8, 8);
    }
    window.show();
    return app.exec();
}
