// SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Telling a screen reader something that changed away from the focus. Qt 6.8 and later
// send it as an announcement (AT-SPI's object:announcement), which Orca 48 speaks as it
// comes. Qt 6.4 has no announcement, and Orca ignores the text changes of a label and
// cannot read the name or description changes Qt sends. What Orca does speak at once is a
// notification that shows up: so there the news is told as a notification, an accessible
// object of its own that has no widget and is never drawn.

#include <QAccessible>
#include <QObject>
#include <QString>

namespace quorvel {

class ScreenReaderNotice : public QObject {
    Q_OBJECT

public:
    // Speaks for `owner`'s window; a child of `owner`.
    explicit ScreenReaderNotice(QObject* owner);

    // Qt drops the news at once while no assistive technology listens.
    void Tell(const QString& news);

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    // The last news, which the notification gives as its name.
    const QString& news() const {
        return news_;
    }
#endif

signals:
    void told(const QString& news);

private:
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    QString news_;
    QAccessible::Id id_ = 0; // the notification's accessible object, made at the first news
#endif
};

} // namespace quorvel
