// SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/accessibility/screen_reader.h"

#include <QAccessibleInterface>

namespace quorvel {
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
namespace {

// The notification as assistive technologies see it: its name is the news.
class NoticeAccessible : public QAccessibleInterface {
public:
    explicit NoticeAccessible(ScreenReaderNotice* notice)
        : notice_(notice) {}

    bool isValid() const override { return true; }
    QObject* object() const override { return notice_; }
    QWindow* window() const override { return Owner() ? Owner()->window() : nullptr; }
    QAccessibleInterface* parent() const override { return Owner(); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Name ? notice_->news() : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return Owner() ? Owner()->rect() : QRect(); }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }

private:
    QAccessibleInterface* Owner() const {
        return QAccessible::queryAccessibleInterface(notice_->parent());
    }

    ScreenReaderNotice* const notice_;
};

} // namespace
#endif

ScreenReaderNotice::ScreenReaderNotice(QObject* owner)
    : QObject(owner) {}

void ScreenReaderNotice::Tell(const QString& news) {
    if (news.isEmpty()) {
        return;
    }
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // An announcement is what screen readers present as news, whatever has the focus.
    QAccessibleAnnouncementEvent announcement(parent(), news);
    QAccessible::updateAccessibility(&announcement);
#else
    news_ = news;
    if (id_ == 0) {
        // Qt's accessibility cache owns the object from here and drops it with this one.
        id_ = QAccessible::registerAccessibleInterface(new NoticeAccessible(this));
    }
    QAccessibleInterface* notification = QAccessible::accessibleInterface(id_);
    QAccessibleEvent shown(notification, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
    QAccessibleEvent hidden(notification, QAccessible::ObjectHide); // ready for the next one
    QAccessible::updateAccessibility(&hidden);
#endif
    emit told(news);
}

} // namespace quorvel
