// SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/deferred_icon.h"

#include <QIconEngine>
#include <QPainter>
#include <optional>
#include <utility>

namespace quorvel {
namespace {

// Stands in for the real icon: drawing and measuring go through Made(), which builds it on first
// use, while isNull, key and clone leave it unbuilt.
class DeferredIconEngine final : public QIconEngine {
public:
    explicit DeferredIconEngine(std::function<QIcon()> make)
        : make_(std::move(make)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        Made().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Made().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Made().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        return Made().pixmap(size, scale, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return Made().availableSizes(mode, state);
    }
    // Not known before it is made: taken to be there, as the icons deferred are.
    bool isNull() override { return made_ && made_->isNull(); }
    QString key() const override { return QStringLiteral("quorvel-deferred"); }
    // A copy taken before the first use calls make_ again for itself; a later one carries the icon
    // already made.
    QIconEngine* clone() const override { return new DeferredIconEngine(*this); }

private:
    DeferredIconEngine(const DeferredIconEngine&) = default;

    // Runs make_ once per engine even if it returns a null icon, since the optional records that
    // it ran. An empty function would throw here, at the first draw, not in DeferredIcon.
    const QIcon& Made() {
        if (!made_) {
            made_ = make_();
        }
        return *made_;
    }

    std::function<QIcon()> make_;
    std::optional<QIcon> made_;
};

} // namespace

// make is called later, from painting or measuring, so whatever it captures by reference must
// outlive the icon and its copies.
QIcon DeferredIcon(std::function<QIcon()> make) {
    return QIcon(new DeferredIconEngine(std::move(make))); // the icon owns its engine
}

} // namespace quorvel
