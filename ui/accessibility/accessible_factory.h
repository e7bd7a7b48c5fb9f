// SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Hands Qt the accessible interface of one of our widget classes: installed once, the first
// time a widget of the class is made.

#include <QAccessible>
#include <QLatin1String>
#include <QString>

namespace quorvel {

// `Accessible` is made from a `Widget*`; Qt's accessibility cache owns what it makes.
template <typename Widget, typename Accessible> void InstallAccessibleFactory() {
    static const bool installed = [] {
        QAccessible::installFactory(
            [](const QString& className, QObject* object) -> QAccessibleInterface* {
                if (className != QLatin1String(Widget::staticMetaObject.className())) {
                    return nullptr;
                }
                auto* widget = qobject_cast<Widget*>(object);
                return widget ? new Accessible(widget) : nullptr;
            });
        return true;
    }();
    (void)installed;
}

} // namespace quorvel
