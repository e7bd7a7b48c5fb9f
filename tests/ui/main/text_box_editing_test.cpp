// SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Placeholder: the text box beside a QLineEdit follows.

#include <QTest>

class TextBoxEditingTest : public QObject {
    Q_OBJECT
};

QTEST_MAIN(TextBoxEditingTest)
#include "text_box_editing_test.moc"
