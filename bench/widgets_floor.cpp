// SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The widgets floor of bench/window_bench: plain Qt widgets doing what the window's commands
// do, without the program's code. Line edits with the same focus order as the form (the
// check boxes, option button and list as stops between them), a word-wrapped label as the
// result panel, a Help menu with an About dialog, and the commands on Alt+G, E, R and X.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QRadioButton>
#include <QShortcut>
#include <QVBoxLayout>
#include <limits>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setCursorFlashTime(0); // as the program: a cursor that does not blink
    QWidget window;
    window.setWindowTitle(QStringLiteral("Widgets"));
    window.setFixedSize(465, 470);
    auto* column = new QVBoxLayout(&window);
    column->setMenuBar(new QMenuBar(&window));
    const auto add = [column](QWidget* widget) {
        column->addWidget(widget);
        return widget;
    };
    const auto box = [&add] {
        auto* line = static_cast<QLineEdit*>(add(new QLineEdit));
        line->setMaxLength(std::numeric_limits<int>::max()); // no limit of 32767, as in the form
        return line;
    };
    const auto buddy = [&add](const char* caption, QLineEdit* line) {
        static_cast<QLabel*>(add(new QLabel(QString::fromUtf8(caption))))->setBuddy(line);
    };
    static_cast<QComboBox*>(add(new QComboBox))->addItem(QStringLiteral("[No Protocol]"));
    QLineEdit* address = box();
    add(new QCheckBox(QStringLiteral("Status text")));
    QLineEdit* over = box();
    add(new QCheckBox(QStringLiteral("Mouse-out text")));
    QLineEdit* out = box();
    auto* none = static_cast<QRadioButton*>(add(new QRadioButton(QStringLiteral("None"))));
    none->setChecked(true);
    add(new QCheckBox(QStringLiteral("Additional code")));
    static_cast<QCheckBox*>(add(new QCheckBox(QStringLiteral("Link text"))))->setChecked(true);
    QLineEdit* between = box();
    buddy("Extra On&MouseOver statements", over);
    buddy("Extra OnMouseOu&t statements", out);
    auto* panel = static_cast<QLabel*>(add(new QLabel));
    panel->setTextFormat(Qt::PlainText);
    panel->setWordWrap(true);
    panel->setFixedSize(433, 49);

    QDialog about(&window);
    about.setWindowTitle(QStringLiteral("About"));
    about.setModal(true);
    (new QVBoxLayout(&about))->addWidget(new QLabel(QStringLiteral("A floor program"), &about));
    auto* help = static_cast<QMenuBar*>(column->menuBar())->addMenu(QStringLiteral("&Help"));
    help->addAction(QStringLiteral("&About"), &about, &QDialog::show);

    const auto on = [&window](const char* keys, auto command) {
        QObject::connect(new QShortcut(QKeySequence(QString::fromUtf8(keys)), &window),
                         &QShortcut::activated, &window, command);
    };
    on("Alt+G", [=] {
        panel->setText(QStringLiteral("<A HREF=\"%1\" OnMouseOver=\"%2\" OnMouseOut=\"%3\">%4</A>")
                           .arg(address->text(), over->text(), out->text(), between->text()));
    });
    on("Alt+E", [=] { QGuiApplication::clipboard()->setText(panel->text()); });
    on("Alt+R", [=] {
        for (QLineEdit* line : {address, over, out, between})
            line->clear();
        panel->clear();
        address->setFocus();
    });
    on("Alt+X", [] { QCoreApplication::quit(); });
    window.show();
    return app.exec();
}
