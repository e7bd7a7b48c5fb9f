// SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/main/drop_down_list.h"

#include "ui/accessibility/accessible_factory.h"
#include "ui/accessibility/screen_reader.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>

namespace quorvel {
namespace {

QString EntryOf(const QWidget* list) {
    return static_cast<const QComboBox*>(list)->currentText();
}

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
// The entry chosen as the list's "valuetext" attribute: where Orca 48 looks first for a combo
// box's value (without it, it speaks a combo box that has no children by its name).
class EntryAttribute : public QAccessibleAttributesInterface {
public:
    explicit EntryAttribute(const QWidget* list)
        : list_(list) {}

    void* Cast(QAccessible::InterfaceType type) {
        return type == QAccessible::AttributesInterface
                   ? static_cast<QAccessibleAttributesInterface*>(this)
                   : nullptr;
    }

    QList<QAccessible::Attribute> attributeKeys() const override {
        return {QAccessible::Attribute::Custom};
    }
    QVariant attributeValue(QAccessible::Attribute key) const override {
        if (key != QAccessible::Attribute::Custom) {
            return {};
        }
        return QVariant::fromValue(
            QHash<QString, QString>{{QStringLiteral("valuetext"), EntryOf(list_)}});
    }

private:
    const QWidget* const list_;
};
#else
// Qt 6.4 has no attributes for assistive technologies; Orca 43 reads the entry as the text.
class EntryAttribute {
public:
    explicit EntryAttribute(const QWidget*) {}
    void* Cast(QAccessible::InterfaceType) { return nullptr; }
};
#endif

// The list as a combo box whose name is its own accessible name and whose text is the
// entry chosen, which is what Orca 43 speaks as its value (Orca 48 its attribute).
class DropDownAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit DropDownAccessible(DropDownList* list)
        : QAccessibleWidget(list, QAccessible::ComboBox)
        , attributes_(list) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        if (void* attributes = attributes_.Cast(type)) {
            return attributes;
        }
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name) {
            return widget()->accessibleName();
        }
        if (kind == QAccessible::Value) {
            return Entry();
        }
        return QAccessibleWidget::text(kind);
    }

    // The entry as read-only text.
    QString text(int startOffset, int endOffset) const override {
        return Entry().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(Entry().size()); }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    void selection(int, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

private:
    QString Entry() const { return EntryOf(widget()); }

    EntryAttribute attributes_;
};

} // namespace

DropDownList::DropDownList(QWidget* parent)
    : QComboBox(parent)
    , notice_(new ScreenReaderNotice(this)) {
    InstallAccessibleFactory<DropDownList, DropDownAccessible>();
    setEditable(false);
}

// A key that moves the entry of the closed list does so silently for a screen reader: the
// entry reached is told. (In the open list Orca follows the highlighted entry by itself.)
void DropDownList::keyPressEvent(QKeyEvent* event) {
    const int before = currentIndex();
    QComboBox::keyPressEvent(event);
    if (currentIndex() != before && !view()->isVisible()) {
        notice_->Tell(currentText());
    }
}

} // namespace quorvel
