// SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What a screen reader meets in a text box: the editable text a QLineEdit gave it, with the
// same role, states, value and text, read and edited through the box's own interface.

#include <QAccessibleWidget>

namespace quorvel {

// Presents a text box to assistive tools through three Qt interfaces at once: the widget one for
// role, state, name and value, and two more for reading and for editing text. A client first asks
// interface_cast for the text or editing interface, then calls that with character offsets. The
// class adds no data members, so text, cursor and selection have no second copy here that could
// fall out of step with the box.
class TextBox;

class TextBoxAccessible : public QAccessibleWidget,
                          public QAccessibleTextInterface,
                          public QAccessibleEditableTextInterface {
public:
    explicit TextBoxAccessible(TextBox* box);

    // The result travels as a bare void*, so it has to point at the exact base subobject asked
    // for: with several bases these lie at different addresses, and the caller casts back without
    // adjustment.
    void* interface_cast(QAccessible::InterfaceType type) override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text kind) const override;
    void setText(QAccessible::Text kind, const QString& text) override;

    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    // This and offsetAtPoint work in screen coordinates, not in the widget's own.
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;
    // The three boundary lookups return the piece of text and also write its range through the two
    // pointers, the end being one past the last character.
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                             int* startOffset, int* endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                         int* endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                            int* startOffset, int* endOffset) const override;

    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString& text) override;
    void replaceText(int startOffset, int endOffset, const QString& text) override;

private:
    TextBox* Box() const;
    int Offset(int offset) const;
};

} // namespace quorvel
