// SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/main/text_box_accessible.h"

#include "ui/main/text_box.h"

#include <algorithm>

namespace quorvel {

namespace {

// The caret, as IAccessible2 names it where an offset is expected.
constexpr int kCursorOffset = -2;

} // namespace

TextBoxAccessible::TextBoxAccessible(TextBox* box)
    : QAccessibleWidget(box, QAccessible::EditableText) {
    addControllingSignal(QStringLiteral("textChanged(QString)"));
}

TextBox* TextBoxAccessible::Box() const {
    return static_cast<TextBox*>(widget());
}

int TextBoxAccessible::Offset(int offset) const {
    return offset == kCursorOffset ? Box()->cursorPosition() : offset;
}

void* TextBoxAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface) {
        return static_cast<QAccessibleTextInterface*>(this);
    }
    if (type == QAccessible::EditableTextInterface) {
        return static_cast<QAccessibleEditableTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

// A box is never read-only, and its text is never hidden as a password's.
QAccessible::State TextBoxAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = true;
    state.selectableText = true;
    return state;
}

// The name is the form's accessibleName, or the buddy label's text.
QString TextBoxAccessible::text(QAccessible::Text kind) const {
    if (kind == QAccessible::Value) {
        return Box()->text();
    }
    return QAccessibleWidget::text(kind);
}

void TextBoxAccessible::setText(QAccessible::Text kind, const QString& text) {
    if (kind != QAccessible::Value) {
        QAccessibleWidget::setText(kind, text);
        return;
    }
    Box()->setText(text);
}

QString TextBoxAccessible::text(int startOffset, int endOffset) const {
    if (startOffset > endOffset) {
        return {};
    }
    return Box()->text().mid(startOffset, endOffset - startOffset);
}

int TextBoxAccessible::characterCount() const {
    return static_cast<int>(Box()->text().size());
}

int TextBoxAccessible::cursorPosition() const {
    return Box()->cursorPosition();
}

void TextBoxAccessible::setCursorPosition(int position) {
    Box()->setCursorPosition(position);
}

// Without a selection, both ends are -1.
void TextBoxAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = 0;
    if (selectionIndex != 0) {
        return;
    }
    *startOffset = Box()->selectionStart();
    *endOffset = Box()->selectionEnd();
}

int TextBoxAccessible::selectionCount() const {
    return Box()->hasSelectedText() ? 1 : 0;
}

void TextBoxAccessible::addSelection(int startOffset, int endOffset) {
    setSelection(0, startOffset, endOffset);
}

void TextBoxAccessible::removeSelection(int selectionIndex) {
    if (selectionIndex == 0) {
        Box()->deselect();
    }
}

void TextBoxAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
    if (selectionIndex == 0) {
        Box()->setSelection(startOffset, endOffset - startOffset);
    }
}

// Empty for a character away from the cursor that the box has not laid out.
QRect TextBoxAccessible::characterRect(int offset) const {
    if (offset < 0 || offset >= characterCount()) {
        return {};
    }
    QRect rect = Box()->characterRect(offset);
    if (rect.isEmpty()) {
        return {};
    }
    rect.moveTo(Box()->mapToGlobal(rect.topLeft()));
    return rect;
}

int TextBoxAccessible::offsetAtPoint(const QPoint& point) const {
    return Box()->positionAt(Box()->mapFromGlobal(point));
}

// Moving the cursor to the end and back scrolls the whole stretch into view where it fits.
void TextBoxAccessible::scrollToSubstring(int startIndex, int endIndex) {
    Box()->setCursorPosition(endIndex);
    Box()->setCursorPosition(startIndex);
}

// One font and colour throughout: no attributes, as a QLineEdit.
QString TextBoxAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = offset;
    return {};
}

QString TextBoxAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                            int* startOffset, int* endOffset) const {
    return QAccessibleTextInterface::textBeforeOffset(Offset(offset), boundaryType, startOffset,
                                                      endOffset);
}

// At the end of a text that ends in a word, Qt 6.4 looks for the word or sentence there for
// ever, a QLineEdit's too: the one before the end is the one it means.
QString TextBoxAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                        int* startOffset, int* endOffset) const {
    offset = Offset(offset);
    const int size = characterCount();
    if ((offset == -1 || offset == size) && size > 0 &&
        (boundaryType == QAccessible::WordBoundary ||
         boundaryType == QAccessible::SentenceBoundary)) {
        offset = size - 1;
    }
    return QAccessibleTextInterface::textAtOffset(offset, boundaryType, startOffset, endOffset);
}

QString TextBoxAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                           int* startOffset, int* endOffset) const {
    return QAccessibleTextInterface::textAfterOffset(Offset(offset), boundaryType, startOffset,
                                                     endOffset);
}

// QLineEdit set the whole text again, which emptied the undo history and sent the cursor to
// the end; the box replaces only the stretch, as one step that Ctrl+Z takes back, and the
// screen reader hears only what changed.
void TextBoxAccessible::deleteText(int startOffset, int endOffset) {
    replaceText(startOffset, endOffset, {});
}

void TextBoxAccessible::insertText(int offset, const QString& text) {
    replaceText(offset, offset, text);
}

void TextBoxAccessible::replaceText(int startOffset, int endOffset, const QString& text) {
    const int size = characterCount();
    const int from = std::clamp(startOffset, 0, size);
    const int to = std::clamp(endOffset, 0, size);
    const int start = std::min(from, to);
    const int end = std::max(from, to);
    if (start == end) {
        Box()->setCursorPosition(start);
    } else {
        Box()->setSelection(start, end - start);
    }
    Box()->insert(text);
}

} // namespace quorvel
