// SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/main/option_button.h"

#include "ui/accessibility/accessible_factory.h"

#include <QAccessibleWidget>
#include <QGroupBox>
#include <QKeySequence>

namespace quorvel {
namespace {

// Qt's own option button as assistive technologies see it, less the frame as its label.
class OptionButtonAccessible : public QAccessibleWidget {
public:
    // The role is given here because the base class serves any widget and cannot tell that this
    // one is a radio button.
    explicit OptionButtonAccessible(OptionButton* option)
        : QAccessibleWidget(option, QAccessible::RadioButton) {}

    QString text(QAccessible::Text kind) const override {
        // A name set on the button wins; otherwise the caption serves without its marks, "&None"
        // as "None".
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            return QString(Option()->text()).remove(QLatin1Char('&'));
        }
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override {
        // The base class reports only what is common to all widgets, so the checked state is added
        // here.
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = Option()->isChecked();
        return state;
    }

    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override {
        auto relations = QAccessibleWidget::relations(match);
        // Drops only label relations that come from a group box; a label of another kind and all
        // other relations stay.
        relations.removeIf([](const auto& relation) {
            return relation.second == QAccessible::Label &&
                   qobject_cast<QGroupBox*>(relation.first->object());
        });
        return relations;
    }

    QStringList actionNames() const override {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override {
        if (action == pressAction()) {
            // A click takes the same path as the mouse, so toggled is sent and the window's rule
            // runs.
            Option()->click();
            return;
        }
        QAccessibleWidget::doAction(action);
    }

    QStringList keyBindingsForAction(const QString& action) const override {
        if (action == pressAction()) {
            // "&None" gives Alt+N; a caption without a mark gives an empty string.
            return {QKeySequence::mnemonic(Option()->text()).toString(QKeySequence::NativeText)};
        }
        return QAccessibleWidget::keyBindingsForAction(action);
    }

private:
    // The cast holds because the constructor accepts nothing but an OptionButton.
    QRadioButton* Option() const { return static_cast<QRadioButton*>(widget()); }
};

} // namespace

OptionButton::OptionButton(const QString& caption, QWidget* parent)
    : QRadioButton(caption, parent) {
    InstallAccessibleFactory<OptionButton, OptionButtonAccessible>();
}

} // namespace quorvel
