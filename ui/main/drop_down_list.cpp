#include "ui/main/drop_down_list.h"

#include "ui/accessible_factory.h"
#include "ui/screen_reader.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>

namespace quorvel {
namespace {

// The list as a combo box whose name is its own accessible name and whose text is the
// entry chosen, which is what Orca speaks as its value.
class DropDownAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit DropDownAccessible(DropDownList* list)
        : QAccessibleWidget(list, QAccessible::ComboBox) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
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
    QString Entry() const { return static_cast<const QComboBox*>(widget())->currentText(); }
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
