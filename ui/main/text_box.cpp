// SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/main/text_box.h"

#include "ui/accessibility/accessible_factory.h"
#include "ui/main/text_box_accessible.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleHints>
#include <QStyleOptionFrame>
#include <QTextBoundaryFinder>
#include <algorithm>

namespace quorvel {

namespace {

// Characters laid out on each side of the cursor: far more than the widest box shows.
constexpr int kStretchReach = 1024;
// Characters looked at on each side of a position to find the grapheme boundaries near it.
constexpr int kGraphemeReach = 64;
// The room QLineEdit leaves between its frame and its text.
constexpr int kHorizontalMargin = 2;
constexpr int kVerticalMargin = 1;

// Punctuation that a word move stops at, as QLineEdit's does.
bool IsWordSeparator(QChar c) {
    static constexpr char16_t separators[] = u".,?!@#$:;-<>[](){}=/+%&^*'\"`~|\\";
    // The array ends with the literal's terminating zero. Both uses of the end step back over it,
    // so that U+0000 in a text does not count as punctuation.
    return std::find(std::begin(separators), std::end(separators) - 1, c.unicode()) !=
           std::end(separators) - 1;
}

// What the box shows of its text: control characters, which the font would draw as boxes,
// as blanks.
QString Shown(QStringView text) {
    // Characters are replaced one for one, so the shown text keeps the length of the original. The
    // layout code depends on it: a position in the stretch plus stretchStart_ is a position in
    // text_.
    QString shown = text.toString();
    for (QChar& c : shown) {
        // A tab passes through as it is. A line separator has to go, because the text layout would
        // end its line there, and the box lays out one line only.
        if ((c.unicode() < 0x20 && c.unicode() != 0x09) || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator || c == QChar::ObjectReplacementCharacter) {
            c = QLatin1Char(' ');
        }
    }
    return shown;
}

// Text that a key types: printable, a format character, or a pair of surrogates; not with
// Ctrl alone (Alt+Ctrl is AltGr on some keyboards).
bool IsTypedText(const QKeyEvent& event) {
    const QString text = event.text();
    if (text.isEmpty()) {
        return false;
    }
    const QChar c = text.at(0);
    // Tested before the modifiers, so a format character such as the zero-width non-joiner is
    // typed even when its key is pressed with Ctrl and Shift.
    if (c.category() == QChar::Other_Format) {
        return true;
    }
    if (event.modifiers() == Qt::ControlModifier ||
        event.modifiers() == (Qt::ShiftModifier | Qt::ControlModifier)) {
        return false;
    }
    // Control characters such as the carriage return of the Return key pass none of these tests,
    // so keyPressEvent leaves them to the parent widget.
    return c.isPrint() || c.category() == QChar::Other_PrivateUse ||
           (c.isHighSurrogate() && text.size() > 1 && text.at(1).isLowSurrogate());
}

} // namespace

TextBox::TextBox(QWidget* parent)
    : QWidget(parent) {
    InstallAccessibleFactory<TextBox, TextBoxAccessible>();
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    // Quick repeats of a key may arrive merged in one event. That is why keyPressEvent inserts the
    // event's whole text and not a single character.
    setAttribute(Qt::WA_KeyCompression);
    setSizePolicy(QSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed, QSizePolicy::LineEdit));
    setBackgroundRole(QPalette::Base);
    setMouseTracking(true);
    setCursor(Qt::IBeamCursor);
    // The same layout is measured and drawn many times between two calls of LayOutStretch, so its
    // shaped glyphs are kept.
    stretch_.setCacheEnabled(true);
}

// --- The text, the cursor and the selection ---------------------------------------------

int TextBox::selectionStart() const {
    // The anchor stays where a selection began and the cursor moves, so either can be the smaller
    // one. Without a selection both ends are -1, which is no position in the text: check
    // hasSelectedText before using them.
    return hasSelectedText() ? std::min(anchor_, cursor_) : -1;
}

int TextBox::selectionEnd() const {
    return hasSelectedText() ? std::max(anchor_, cursor_) : -1;
}

int TextBox::selectionLength() const {
    return std::abs(cursor_ - anchor_);
}

QString TextBox::selectedText() const {
    return hasSelectedText() ? text_.mid(selectionStart(), selectionLength()) : QString();
}

// The program's way to fill the box: it empties the undo history, drops a composition in progress
// and puts the cursor at the end. Listeners get textChanged but not textEdited, and an unchanged
// text gives no textChanged at all.
void TextBox::setText(const QString& text) {
    // undone_ counts steps from the end of undo_, so the two must be reset together.
    undo_.clear();
    undone_ = 0;
    preedit_.clear();
    if (text == text_) {
        SetCursorAndAnchor(int(text_.size()), int(text_.size()));
        return;
    }
    const QString old = std::exchange(text_, text);
    stretchValid_ = false;
    // -1 means not known yet; TextDirection works it out when it is next asked.
    rightToLeft_ = -1;
    hscroll_ = 0;
    stretchStart_ = 0;
    // Cursor and anchor must lie inside the new text before textChanged goes out, since a listener
    // may ask for the selection or the cursor at once.
    SetCursorAndAnchor(int(text_.size()), int(text_.size()));
    if (old.isEmpty()) {
        QAccessibleTextInsertEvent event(this, 0, text_);
        event.setCursorPosition(cursor_);
        QAccessible::updateAccessibility(&event);
    } else if (text_.isEmpty()) {
        QAccessibleTextRemoveEvent event(this, 0, old);
        event.setCursorPosition(cursor_);
        QAccessible::updateAccessibility(&event);
    } else {
        QAccessibleTextUpdateEvent event(this, 0, old, text_);
        event.setCursorPosition(cursor_);
        QAccessible::updateAccessibility(&event);
    }
    update();
    emit textChanged(text_);
}

void TextBox::clear() {
    // Unlike setText(QString()), this can be undone. It never joins another step, and it emits
    // textChanged without textEdited. Clearing an empty box does nothing, as Replace returns
    // early.
    Replace(0, int(text_.size()), QString(), Step::Alone, false);
}

void TextBox::insert(const QString& text) {
    if (hasSelectedText()) {
        Replace(selectionStart(), selectionEnd(), text);
    } else {
        Replace(cursor_, cursor_, text);
    }
}

void TextBox::setCursorPosition(int position) {
    // A position outside the text is ignored here, while setSelection pulls its ends into the
    // text.
    if (position >= 0 && position <= text_.size()) {
        MoveCursor(position, false);
    }
}

void TextBox::setSelection(int start, int length) {
    start = std::clamp(start, 0, int(text_.size()));
    // A negative length selects backwards: start 10 and length -4 leave the anchor at 10 and put
    // the cursor at 6.
    const int end = std::clamp(start + length, 0, int(text_.size()));
    SetCursorAndAnchor(end, start);
}

void TextBox::deselect() {
    SetCursorAndAnchor(cursor_, cursor_);
}

void TextBox::selectAll() {
    // The cursor goes to the end and the anchor to the start, so a following Shift with an arrow
    // changes the selection at the text's end.
    SetCursorAndAnchor(int(text_.size()), 0);
}

void TextBox::home(bool mark) {
    MoveCursor(0, mark);
}

void TextBox::end(bool mark) {
    MoveCursor(int(text_.size()), mark);
}

// With `mark` the anchor stays and the selection stretches to the new position; without it the
// anchor comes along and the selection is gone. The position is not checked here and must lie
// between 0 and the text's length.
void TextBox::MoveCursor(int position, bool mark) {
    if (position != cursor_ && !undo_.empty()) {
        undo_.back().step = Step::Alone; // typing elsewhere starts a new step
    }
    SetCursorAndAnchor(position, mark ? anchor_ : position);
}

// The moves, the edits and the undo steps set cursor and anchor here, so the repaint, the
// blinking, the input method, the screen reader and the signals follow from one place. Both values
// are stored before the first signal is emitted.
void TextBox::SetCursorAndAnchor(int cursor, int anchor) {
    const int oldCursor = std::exchange(cursor_, cursor);
    // Must come before anchor_ is exchanged: it compares the old cursor with the old anchor.
    const bool hadSelection = oldCursor != anchor_;
    const int oldAnchor = std::exchange(anchor_, anchor);
    // A cursor that moves from 3 to 5 with nothing selected takes its anchor along, and that is no
    // change of selection. Dropping a selection from 2 to 5 is one, even if the cursor stays at 5.
    const bool selectionMoved = (hadSelection || hasSelectedText()) &&
                                (oldCursor != cursor_ || oldAnchor != anchor_);
    if (oldCursor == cursor_ && !selectionMoved) {
        return;
    }
    RestartBlinking();
    update();
    updateMicroFocus();
    if (selectionMoved) {
        QAccessibleTextSelectionEvent event(this, std::min(cursor_, anchor_),
                                            std::max(cursor_, anchor_));
        event.setCursorPosition(cursor_);
        QAccessible::updateAccessibility(&event);
        emit selectionChanged();
    }
    if (oldCursor != cursor_) {
        QAccessibleTextCursorEvent event(this, cursor_);
        QAccessible::updateAccessibility(&event);
        emit cursorPositionChanged(oldCursor, cursor_);
    }
}

// Every change of the text but setText's: one step of the undo history, or part of the last
// step. `edited` says that the user made it, as every change is but setText's and clear's.
void TextBox::Replace(int from, int to, const QString& with, Step step, bool edited) {
    // Replacing nothing with nothing would leave an undo step without effect and send signals for
    // no change.
    if (from == to && with.isEmpty()) {
        return;
    }
    // Taken before the text changes: it holds the characters about to go, and the cursor and
    // anchor that undo will restore.
    const Edit edit{from, text_.mid(from, to - from), with, cursor_, anchor_, step};
    // JoinLastStep reads the characters to be removed from text_, so it has to run before Apply.
    // When the change joins the last step, Apply still gets this change alone, not the whole
    // joined step.
    if (!JoinLastStep(from, to, with, step)) {
        // A new change ends the possibility to redo. With five steps of which two are undone,
        // three stay and the new one becomes the fourth.
        undo_.resize(undo_.size() - undone_);
        undone_ = 0;
        undo_.push_back(edit);
    }
    Apply(edit, true, edited);
}

bool TextBox::JoinLastStep(int from, int to, const QString& with, Step step) {
    // After an undo the last entry describes text that is no longer in the box, so nothing may be
    // added to it.
    if (undo_.empty() || undone_ != 0 || undo_.back().step != step) {
        return false;
    }
    Edit& last = undo_.back();
    switch (step) {
    case Step::Typing:
        // The new text must start where the last insertion ended: "ab" typed at 4 ends at 6, so a
        // letter at 6 joins and one elsewhere does not. Typing over a selection has from below to
        // and starts a new step.
        if (from == to && last.position + last.inserted.size() == from) {
            last.inserted += with;
            return true;
        }
        return false;
    case Step::Backspacing:
        // Each Backspace ends where the one before it began. In "abcd" the first takes d at 3 and
        // the next takes c from 2 to 3, so the step becomes "cd" at 2. cursorBefore stays that of
        // the first, and undo returns the cursor to 4.
        if (with.isEmpty() && last.inserted.isEmpty() && to == last.position) {
            last.removed.prepend(QStringView(text_).mid(from, to - from));
            last.position = from;
            return true;
        }
        return false;
    case Step::Deleting:
        // Delete keeps its position, because the text after it moves up; what is removed is
        // therefore added at the end.
        if (with.isEmpty() && last.inserted.isEmpty() && from == last.position) {
            last.removed += QStringView(text_).mid(from, to - from);
            return true;
        }
        return false;
    case Step::Alone:
        break;
    }
    return false;
}

// Makes `edit` (forward) or takes it back, and tells who listens.
void TextBox::Apply(const Edit& edit, bool forward, bool edited) {
    const QString& out = forward ? edit.removed : edit.inserted;
    const QString& in = forward ? edit.inserted : edit.removed;
    // The stretch starts at an offset into text_, and an edit before it would shift the characters
    // under that offset. An edit at or after the start leaves it valid, so LayOut can keep the
    // text in place on the screen.
    if (edit.position < stretchStart_) {
        stretchStart_ = 0; // laid out afresh around the cursor
        hscroll_ = 0;
    }
    // What stands at edit.position must be exactly `out`. That holds because steps are taken back
    // from the last to the first and made again in the opposite order.
    text_.replace(edit.position, out.size(), in);
    stretchValid_ = false;
    rightToLeft_ = -1;
    if (!out.isEmpty() && !in.isEmpty()) {
        QAccessibleTextUpdateEvent event(this, edit.position, out, in);
        QAccessible::updateAccessibility(&event);
    } else if (!out.isEmpty()) {
        QAccessibleTextRemoveEvent event(this, edit.position, out);
        QAccessible::updateAccessibility(&event);
    } else {
        QAccessibleTextInsertEvent event(this, edit.position, in);
        QAccessible::updateAccessibility(&event);
    }
    if (forward) {
        // A change made forward leaves the cursor after the inserted text with nothing selected.
        // Taking it back restores both ends, so a selection that was typed over is selected again.
        const int after = edit.position + int(in.size());
        SetCursorAndAnchor(after, after);
    } else {
        SetCursorAndAnchor(edit.cursorBefore, edit.anchorBefore);
    }
    update();
    emit textChanged(text_);
    // textEdited follows textChanged and is kept for the user's changes, undo and redo among them.
    if (edited) {
        emit textEdited(text_);
    }
}

bool TextBox::isUndoAvailable() const {
    // undo_ holds the steps in the order they were made, and its last undone_ entries are those
    // taken back. Undo works on the entry just before them, redo on the first of them.
    return undone_ < undo_.size();
}

bool TextBox::isRedoAvailable() const {
    return undone_ > 0;
}

void TextBox::undo() {
    if (!isUndoAvailable()) {
        return;
    }
    ++undone_;
    // undone_ is already raised: the first undo in a history of five steps gives 5 - 1, the last
    // entry.
    Edit& edit = undo_[undo_.size() - undone_];
    // If the step is redone later, new typing next to it must not grow it.
    edit.step = Step::Alone;
    Apply(edit, false, true);
}

void TextBox::redo() {
    if (!isRedoAvailable()) {
        return;
    }
    // With five steps and two undone this is index 3, the earlier of the two, which has to be made
    // again first.
    const std::size_t index = undo_.size() - undone_;
    Apply(undo_[index], true, true);
    --undone_;
    // The cursor goes where it was when the next step began, as it went then.
    if (index + 1 < undo_.size()) {
        SetCursorAndAnchor(undo_[index + 1].cursorBefore, undo_[index + 1].anchorBefore);
    }
}

// Typing that follows is undone together with the deletion.
void TextBox::DeleteSelection() {
    // The stored step has an empty insertion at the selection's start, so a letter typed there
    // passes JoinLastStep's test for typing. The callers see to it that something is selected.
    Replace(selectionStart(), selectionEnd(), QString(), Step::Typing);
}

void TextBox::cut() {
    if (hasSelectedText()) {
        copy();
        DeleteSelection();
    }
}

void TextBox::copy() const {
    if (hasSelectedText()) {
        QGuiApplication::clipboard()->setText(selectedText());
    }
}

void TextBox::CopyToSelectionClipboard() const {
    QClipboard* clipboard = QGuiApplication::clipboard();
    // Only some platforms, such as X11, have this second clipboard, which a middle click pastes
    // from; elsewhere nothing is copied.
    if (hasSelectedText() && clipboard->supportsSelection()) {
        clipboard->setText(selectedText(), QClipboard::Selection);
    }
}

void TextBox::paste() {
    const QString clip = QGuiApplication::clipboard()->text();
    // An empty clipboard is no reason to stop while something is selected: the paste then removes
    // the selection. Line breaks in the pasted text are kept in text_, and only Shown turns them
    // into blanks.
    if (clip.isEmpty() && !hasSelectedText()) {
        return;
    }
    if (hasSelectedText()) {
        Replace(selectionStart(), selectionEnd(), clip);
    } else {
        Replace(cursor_, cursor_, clip);
    }
}

// Backspace takes one character back, both halves of a surrogate pair together.
void TextBox::BackspaceOnce() {
    if (hasSelectedText()) {
        DeleteSelection();
        return;
    }
    if (cursor_ == 0) {
        return;
    }
    // Steps over one code point and not over a whole grapheme: after an "e" with a combining
    // accent, Backspace takes the accent alone, while DeleteOnce before the "e" takes both.
    int from = cursor_ - 1;
    if (from > 0 && text_.at(from).isLowSurrogate() && text_.at(from - 1).isHighSurrogate()) {
        --from;
    }
    Replace(from, cursor_, QString(), Step::Backspacing);
}

// Delete takes the whole character after the cursor, as it is drawn.
void TextBox::DeleteOnce() {
    if (hasSelectedText()) {
        DeleteSelection();
    } else if (cursor_ < text_.size()) {
        Replace(cursor_, NextCursorPosition(cursor_), QString(), Step::Deleting);
    }
}

// --- Moving over characters and words -----------------------------------------------------

// The grapheme boundary after (`forward`) or before `position`, found in the characters near
// it: the whole text would be a megabyte to look through.
int TextBox::GraphemeBoundary(int position, bool forward) const {
    if (forward ? position >= text_.size() : position <= 0) {
        return position;
    }
    // The finder sees only this window and counts from its start. For position 100 the window
    // begins at 36, so the position in it is 64, and `from` is added to the result again.
    const int from = std::max(0, position - kGraphemeReach);
    const int to = std::min(int(text_.size()), position + kGraphemeReach);
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text_.constData() + from, to - from);
    finder.setPosition(position - from);
    const qsizetype found = forward ? finder.toNextBoundary() : finder.toPreviousBoundary();
    // The finder answers -1 when it has no boundary to give; the window's edge then serves, so the
    // cursor moves on all the same.
    return found < 0 ? (forward ? to : from) : from + int(found);
}

int TextBox::NextCursorPosition(int position) const {
    return GraphemeBoundary(position, true);
}

int TextBox::PreviousCursorPosition(int position) const {
    return GraphemeBoundary(position, false);
}

// A word move skips a run of punctuation or a run of other non-blank characters, and then
// the blanks after it.
int TextBox::NextWordStart(int position) const {
    const int size = int(text_.size());
    const auto at = [&](int i) { return text_.at(i); };
    // In "foo.bar baz" the stops from 0 are 3, 4 and 8: the point is a run of its own, and the
    // blank goes with "bar". From a blank, neither kind of run matches and only the blanks are
    // skipped.
    if (position < size && IsWordSeparator(at(position))) {
        while (position < size && IsWordSeparator(at(position))) {
            ++position;
        }
    } else {
        while (position < size && !at(position).isSpace() && !IsWordSeparator(at(position))) {
            ++position;
        }
    }
    while (position < size && at(position).isSpace()) {
        ++position;
    }
    return position;
}

int TextBox::PreviousWordStart(int position) const {
    const auto before = [&](int i) { return text_.at(i - 1); };
    // The blanks go first here, the reverse of NextWordStart, so that both stop at the same word
    // starts: from 8 in "foo.bar baz" the stops are 4, 3 and 0. Checking position > 0 first keeps
    // `before` from reading in front of the text.
    while (position > 0 && before(position).isSpace()) {
        --position;
    }
    if (position > 0 && IsWordSeparator(before(position))) {
        while (position > 0 && IsWordSeparator(before(position))) {
            --position;
        }
    } else {
        while (position > 0 && !before(position).isSpace() && !IsWordSeparator(before(position))) {
            --position;
        }
    }
    return position;
}

// --- Keys -----------------------------------------------------------------------------

bool TextBox::event(QEvent* event) {
    // Qt asks the focused widget with this event before it triggers a shortcut. Accepting it makes
    // the key come to keyPressEvent as an ordinary press.
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (IsEditingKey(key)) {
            key->accept();
            return true;
        }
    }
    return QWidget::event(event);
}

// The keys the box keeps from the window's shortcuts: its own commands, and plain keys.
bool TextBox::IsEditingKey(QKeyEvent* event) const {
    static constexpr QKeySequence::StandardKey kOwnKeys[] = {
        QKeySequence::Copy,           QKeySequence::Paste,
        QKeySequence::Cut,            QKeySequence::Undo,
        QKeySequence::Redo,           QKeySequence::SelectAll,
        QKeySequence::MoveToNextWord, QKeySequence::MoveToPreviousWord,
        QKeySequence::MoveToStartOfLine, QKeySequence::MoveToEndOfLine,
        QKeySequence::MoveToStartOfBlock, QKeySequence::MoveToEndOfBlock,
        QKeySequence::MoveToStartOfDocument, QKeySequence::MoveToEndOfDocument,
        QKeySequence::SelectStartOfLine, QKeySequence::SelectEndOfLine,
        QKeySequence::SelectStartOfBlock, QKeySequence::SelectEndOfBlock,
        QKeySequence::SelectStartOfDocument, QKeySequence::SelectEndOfDocument,
        QKeySequence::SelectPreviousChar, QKeySequence::SelectNextChar,
        QKeySequence::SelectPreviousWord, QKeySequence::SelectNextWord,
        QKeySequence::DeleteStartOfWord, QKeySequence::DeleteEndOfWord,
        QKeySequence::DeleteCompleteLine,
    };
    if (std::any_of(std::begin(kOwnKeys), std::end(kOwnKeys),
                    [event](QKeySequence::StandardKey key) { return event->matches(key); })) {
        return true;
    }
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    // Ctrl, Alt and Meta combinations that are not among the box's commands are left to the
    // window.
    if (modifiers != Qt::NoModifier && modifiers != Qt::ShiftModifier &&
        modifiers != Qt::KeypadModifier) {
        return false;
    }
    switch (event->key()) {
    case Qt::Key_Delete:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Backspace:
    case Qt::Key_Left:
    case Qt::Key_Right:
        return true;
    default:
        // Qt numbers the keys that stand for characters below Key_Escape; Escape, Tab, Return and
        // the function keys lie at or above it and stay available as shortcuts. The editing keys
        // above that limit are listed in the cases before.
        return event->key() < Qt::Key_Escape;
    }
}

void TextBox::keyPressEvent(QKeyEvent* event) {
    // Commands come first, then Backspace, then text. Backspace needs its own branch, because its
    // event carries a control character that IsTypedText refuses.
    if (!HandleStandardKey(event)) {
        const bool unshifted = !(event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier));
        if (event->key() == Qt::Key_Backspace && unshifted) {
            BackspaceOnce();
        } else if (IsTypedText(*event)) {
            const int from = hasSelectedText() ? selectionStart() : cursor_;
            const int to = hasSelectedText() ? selectionEnd() : cursor_;
            // The selection is replaced in one change, so a single undo brings it back.
            Replace(from, to, event->text(), Step::Typing);
        } else {
            // An ignored key goes on to the parent widget, which is how Return can reach a
            // dialog's default button.
            event->ignore();
            return;
        }
    }
    event->accept();
    // The box takes the direction of what it holds, as QLineEdit does.
    if (layoutDirection() != TextDirection()) {
        // This sends a LayoutDirectionChange event, on which changeEvent marks the stretch for a
        // new layout.
        setLayoutDirection(TextDirection());
    }
}

// The direction of the text's first letter that has one; of the keyboard while it is empty.
Qt::LayoutDirection TextBox::TextDirection() const {
    if (text_.isEmpty()) {
        return QGuiApplication::inputMethod()->inputDirection();
    }
    // The search for a directed letter can run through a long text, so its result is kept until
    // setText or Apply changes the text: -1 unknown, 0 left to right, 1 right to left.
    if (rightToLeft_ < 0) {
        rightToLeft_ = text_.isRightToLeft() ? 1 : 0;
    }
    return rightToLeft_ ? Qt::RightToLeft : Qt::LeftToRight;
}

void TextBox::keyReleaseEvent(QKeyEvent* event) {
    // A blinking cursor stays lit while keys are typed; a steady one needs nothing.
    if (blink_.isActive()) {
        RestartBlinking();
        update(cursorRect());
    }
    QWidget::keyReleaseEvent(event);
}

// The keys of the platform's editing commands; false for any other key.
bool TextBox::HandleStandardKey(QKeyEvent* event) {
    const bool rightToLeft = TextDirection() == Qt::RightToLeft;
    // Where the platform's keys follow Windows' (it has no key that deletes the whole line),
    // an arrow moves on from the cursor also over a selection; elsewhere it first goes to
    // the selection's edge on its side.
    static const bool arrowsLeaveSelectionAtItsEdge =
        !QKeySequence::keyBindings(QKeySequence::DeleteCompleteLine).isEmpty();
    const auto forward = [&](bool mark, bool onward) {
        // The keys name directions on the screen. In right-to-left text a higher position lies
        // further left, so the key for the next character steps to the previous position there.
        const bool next = onward != rightToLeft;
        MoveCursor(next ? NextCursorPosition(cursor_) : PreviousCursorPosition(cursor_), mark);
    };
    const auto word = [&](bool mark, bool onward) {
        const bool next = onward != rightToLeft;
        MoveCursor(next ? NextWordStart(cursor_) : PreviousWordStart(cursor_), mark);
    };
    if (event->matches(QKeySequence::Undo)) {
        undo();
    } else if (event->matches(QKeySequence::Redo)) {
        redo();
    } else if (event->matches(QKeySequence::SelectAll)) {
        selectAll();
    } else if (event->matches(QKeySequence::Cut)) {
        cut();
    } else if (event->matches(QKeySequence::Paste)) {
        paste();
    } else if (event->matches(QKeySequence::Copy)) {
        copy();
    } else if (event->matches(QKeySequence::MoveToEndOfLine) ||
               event->matches(QKeySequence::MoveToEndOfBlock)) {
        // The box has a single line, so the commands for line and block both go to the ends of the
        // whole text.
        end(false);
    } else if (event->matches(QKeySequence::SelectEndOfLine) ||
               event->matches(QKeySequence::SelectEndOfBlock)) {
        end(true);
    } else if (event->matches(QKeySequence::MoveToStartOfLine) ||
               event->matches(QKeySequence::MoveToStartOfBlock)) {
        home(false);
    } else if (event->matches(QKeySequence::SelectStartOfLine) ||
               event->matches(QKeySequence::SelectStartOfBlock)) {
        home(true);
    } else if (event->matches(QKeySequence::MoveToNextChar)) {
        if (hasSelectedText() && arrowsLeaveSelectionAtItsEdge) {
            // With 2 to 5 selected, the arrow goes to 5 and not one character on from the cursor.
            MoveCursor(selectionEnd(), false);
        } else {
            forward(false, true);
        }
    } else if (event->matches(QKeySequence::SelectNextChar)) {
        forward(true, true);
    } else if (event->matches(QKeySequence::MoveToPreviousChar)) {
        if (hasSelectedText() && arrowsLeaveSelectionAtItsEdge) {
            MoveCursor(selectionStart(), false);
        } else {
            forward(false, false);
        }
    } else if (event->matches(QKeySequence::SelectPreviousChar)) {
        forward(true, false);
    } else if (event->matches(QKeySequence::MoveToNextWord)) {
        word(false, true);
    } else if (event->matches(QKeySequence::MoveToPreviousWord)) {
        word(false, false);
    } else if (event->matches(QKeySequence::SelectNextWord)) {
        word(true, true);
    } else if (event->matches(QKeySequence::SelectPreviousWord)) {
        word(true, false);
    } else if (event->matches(QKeySequence::Delete)) {
        DeleteOnce();
    } else if (event->matches(QKeySequence::DeleteEndOfWord)) {
        if (!hasSelectedText()) {
            // The word is selected and then deleted like any selection. The stored cursor and
            // anchor are those of that selection, so undo brings the word back selected.
            MoveCursor(NextWordStart(cursor_), true);
        }
        DeleteOnce();
    } else if (event->matches(QKeySequence::DeleteStartOfWord)) {
        if (!hasSelectedText()) {
            MoveCursor(PreviousWordStart(cursor_), true);
        }
        DeleteOnce();
    } else if (event->matches(QKeySequence::DeleteCompleteLine)) {
        selectAll();
        // The text goes to the clipboard before it is deleted, so it can be pasted again.
        copy();
        DeleteOnce();
    } else {
        // Tells keyPressEvent to try Backspace and typed text next.
        return false;
    }
    return true;
}

// --- Input methods ----------------------------------------------------------------------

void TextBox::inputMethodEvent(QInputMethodEvent* event) {
    const QString& commit = event->commitString();
    // The committed text goes in before the new preedit text is taken over, as the preedit then
    // stands at the cursor behind it. An event that brings neither a commit nor a replacement
    // leaves text_ alone.
    if (!commit.isEmpty() || event->replacementLength() > 0) {
        int from = cursor_;
        int to = cursor_;
        if (hasSelectedText()) {
            from = selectionStart();
            to = selectionEnd();
        } else if (event->replacementLength() > 0 || event->replacementStart() != 0) {
            // The range counts from the cursor: at cursor 10, start -3 and length 3 replace the
            // characters from 7 to 10. Both ends are kept inside the text. A selection takes
            // precedence over this range.
            from = std::clamp(cursor_ + event->replacementStart(), 0, int(text_.size()));
            to = std::clamp(from + event->replacementLength(), from, int(text_.size()));
        }
        Replace(from, to, commit, Step::Typing);
    }
    // Preedit text never enters text_ or the undo history. It lives in the stretch's layout alone
    // until it is committed, and an event with an empty one clears it.
    preedit_ = event->preeditString();
    // The cursor stands after the preedit text unless an attribute below places it.
    preeditCursor_ = int(preedit_.size());
    preeditFormats_.clear();
    for (const QInputMethodEvent::Attribute& attribute : event->attributes()) {
        if (attribute.type == QInputMethodEvent::Cursor) {
            preeditCursor_ = attribute.start;
        } else if (attribute.type == QInputMethodEvent::TextFormat) {
            const QTextCharFormat format = attribute.value.value<QTextFormat>().toCharFormat();
            if (format.isValid()) {
                preeditFormats_.append({attribute.start, attribute.length, format});
            }
        } else if (attribute.type == QInputMethodEvent::Selection && preedit_.isEmpty()) {
            setSelection(attribute.start, attribute.length);
        }
    }
    // The preedit text is part of the layout, so a new layout is due even when text_ has not
    // changed.
    stretchValid_ = false;
    update();
    event->accept();
}

// An input method is told the text around the cursor, not megabytes of it.
QVariant TextBox::inputMethodQuery(Qt::InputMethodQuery query) const {
    // The surrounding text and the positions in it must count from the same `from`. With cursor
    // and anchor at 5000 in a long text, the piece starts at 3976 and the cursor is reported at
    // 1024.
    const int from = std::max(0, std::min(cursor_, anchor_) - kStretchReach);
    const int to = std::min(int(text_.size()), std::max(cursor_, anchor_) + kStretchReach);
    switch (query) {
    case Qt::ImEnabled:
        return true;
    case Qt::ImCursorRectangle:
        return cursorRect();
    case Qt::ImAnchorRectangle:
        return cursorRect();
    case Qt::ImFont:
        return font();
    case Qt::ImCursorPosition:
        return cursor_ - from;
    case Qt::ImAnchorPosition:
        return anchor_ - from;
    case Qt::ImSurroundingText:
        return text_.mid(from, to - from);
    case Qt::ImCurrentSelection:
        return selectedText();
    case Qt::ImTextBeforeCursor:
        return text_.mid(from, cursor_ - from);
    case Qt::ImTextAfterCursor:
        return text_.mid(cursor_, to - cursor_);
    case Qt::ImMaximumTextLength:
        // An invalid value says that there is no limit to the length.
        return QVariant();
    case Qt::ImHints:
        return int(inputMethodHints());
    case Qt::ImReadOnly:
        return false;
    default:
        return QWidget::inputMethodQuery(query);
    }
}

// --- Laying out what the box shows --------------------------------------------------------

// The frame as QLineEdit describes it to the style.
QStyleOptionFrame TextBox::PanelOption() const {
    // The painting, the content area and both size hints take the frame from here, so they agree
    // on its width.
    QStyleOptionFrame panel;
    panel.initFrom(this);
    panel.rect = contentsRect();
    panel.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &panel, this);
    panel.midLineWidth = 0;
    panel.state |= QStyle::State_Sunken;
    panel.features = QStyleOptionFrame::None;
    return panel;
}

QRect TextBox::ContentsRect() const {
    const QStyleOptionFrame panel = PanelOption();
    // The area inside the frame as the style gives it, smaller than or equal to QWidget's
    // contentsRect(), whose name differs from this method's in one capital letter.
    return style()->subElementRect(QStyle::SE_LineEditContents, &panel, this);
}

// The line the text is drawn in, centred in the box as QLineEdit centres it.
QRect TextBox::LineRect() const {
    LayOut();
    const QRect contents = ContentsRect();
    const QFontMetrics metrics = fontMetrics();
    const QString shown = stretch_.text();
    // Characters drawn in a substitute font can be taller than the box's own font, so the real
    // text is measured along with the preedit text.
    const int height =
        std::max(metrics.height(), metrics.boundingRect(shown + preedit_).height());
    // The added 1 puts an odd spare pixel above the line: with 5 to spare, 3 go above and 2 below.
    const int top = contents.y() + (contents.height() - height + 1) / 2;
    return {contents.x() + kHorizontalMargin, top, contents.width() - 2 * kHorizontalMargin,
            height};
}

// Where the stretch's origin is drawn: the baseline stays where the box's font puts it.
QPoint TextBox::TextOrigin() const {
    const QRect line = LineRect();
    const int ascent = qRound(stretch_.lineAt(0).ascent());
    // If a substitute font raises the line's ascent to 18 while the box's font has 12, the origin
    // moves up by 6, and the baseline does not jump while such a character is typed.
    return line.topLeft() - QPoint(qRound(hscroll_), ascent - fontMetrics().ascent());
}

void TextBox::LayOutStretch(int start) const {
    const int size = int(text_.size());
    // Reaches kStretchReach past the cursor even when `start` lies well before it, so a start that
    // is kept still gives a stretch around the cursor.
    const int end = std::min(size, std::max(start, cursor_) + kStretchReach);
    // A stretch never starts or ends inside a surrogate pair.
    if (start > 0 && start < size && text_.at(start).isLowSurrogate()) {
        --start;
    }
    stretchStart_ = start;
    stretch_.setText(Shown(QStringView(text_).mid(start, end - start)));
    stretch_.setFont(font());
    QTextOption option = stretch_.textOption();
    // The stretch may be cut from the middle of the text, where the first letter can run the other
    // way. The direction of the whole text is used, so it does not flip while scrolling.
    option.setTextDirection(TextDirection());
    // Makes naturalTextWidth count blanks at the end; ScrollToCursor needs that to keep the cursor
    // visible behind them.
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    stretch_.setTextOption(option);
    if (!preedit_.isEmpty() && cursor_ >= start && cursor_ <= end) {
        stretch_.setPreeditArea(cursor_ - start, preedit_);
        stretch_.setFormats(preeditFormats_);
    } else {
        // The layout object is used again and again, so an earlier preedit text and its formats
        // have to be removed.
        stretch_.setPreeditArea(-1, QString());
        stretch_.clearFormats();
    }
    stretch_.beginLayout();
    // No width is set, so this one line takes the stretch without wrapping.
    stretch_.createLine();
    stretch_.endLayout();
}

// Lays out the stretch around the cursor, when it has changed, and scrolls to the cursor.
// The stretch stays put while the cursor keeps well inside it, so that the text does not
// move under the user's eyes.
void TextBox::LayOut() const {
    const int size = int(text_.size());
    const int stretchEnd = stretchStart_ + int(stretch_.text().size());
    // A cut end must stay at least half of kStretchReach away from the cursor; the text's own ends
    // need no distance. In a stretch from 4000 to 6048 cut at both ends, the cursor can move
    // between 4512 and 5536 without a new layout.
    const bool keepsInside =
        stretchValid_ && (stretchStart_ == 0 || cursor_ >= stretchStart_ + kStretchReach / 2) &&
        (stretchEnd == size || cursor_ <= stretchEnd - kStretchReach / 2);
    if (keepsInside) {
        return;
    }
    const int oldStart = stretchStart_;
    const bool cursorWasInside = stretchValid_ && cursor_ >= oldStart && cursor_ <= stretchEnd;
    // Measured in the old layout, which the calls below replace.
    const qreal oldCursorX = cursorWasInside ? stretch_.lineAt(0).cursorToX(cursor_ - oldStart) : 0;
    const int newStart = std::max(0, cursor_ - kStretchReach);
    // After a change of the text the old start is kept if the cursor is not before it, so the
    // characters on the screen stay where they are. Otherwise the stretch is built anew around the
    // cursor.
    if (!stretchValid_ && newStart <= oldStart) {
        LayOutStretch(oldStart <= cursor_ ? oldStart : newStart); // the text changed
        // Has to be set before ScrollToCursor, which asks LineRect for the width. LineRect calls
        // LayOut again, and with an invalid stretch the two would call each other without end.
        stretchValid_ = true;
        if (oldStart <= cursor_) {
            ScrollToCursor();
            return;
        }
        hscroll_ = 0;
    } else {
        LayOutStretch(newStart);
        stretchValid_ = true;
        // If the cursor had x 9000 in the old stretch and has 7000 in the new one, hscroll_ falls
        // by 2000 and their difference, the place on the screen, is unchanged.
        if (cursorWasInside) {
            // The cursor stays where it was on the screen.
            hscroll_ += stretch_.lineAt(0).cursorToX(cursor_ - stretchStart_) - oldCursorX;
        } else if (cursor_ >= oldStart) {
            hscroll_ = -1e9; // beyond the right edge: the scroll puts it there
        } else {
            hscroll_ = 1e9; // beyond the left edge
        }
    }
    ScrollToCursor();
}

// Where the cursor is drawn in the stretch: inside an input method's preedit text if any.
int TextBox::CursorInStretch() const {
    return cursor_ - stretchStart_ + (preedit_.isEmpty() ? 0 : preeditCursor_);
}

// QLineEdit's scrolling: the cursor kept in the line, and no room left after the text's end
// while the text is wider than the line.
void TextBox::ScrollToCursor() const {
    const QTextLine line = stretch_.lineAt(0);
    const int width = LineRect().width();
    const int cursorX = qRound(line.cursorToX(CursorInStretch()));
    const bool toTheEnd = stretchStart_ + stretch_.text().size() == text_.size();
    // The extra pixel leaves room for a cursor at the end. If the text goes on after the stretch,
    // a huge width stands in, so the cases for a text that fits or has ended do not apply; half
    // the maximum keeps sums with it from overflowing.
    const int used = toTheEnd ? qRound(line.naturalTextWidth()) + 1 : std::numeric_limits<int>::max() / 2;
    if (used <= width && stretchStart_ == 0) {
        const Qt::Alignment alignment = QStyle::visualAlignment(TextDirection(), Qt::AlignLeft);
        // The text fits, so it is aligned instead of scrolled. Right-to-left text of width 50 in a
        // line of 200 gets -149, and TextOrigin, which subtracts this, moves it to the right edge.
        hscroll_ = (alignment & Qt::AlignRight) ? used - width + 1 : 0;
    } else if (cursorX - hscroll_ >= width) {
        // With the cursor at 350 in a line of 200 this gives 151, and the cursor is drawn at 199,
        // the last pixel.
        hscroll_ = cursorX - width + 1;
    } else if (cursorX - hscroll_ < 0 && hscroll_ < used) {
        hscroll_ = cursorX;
    } else if (used - hscroll_ < width) {
        // Reached when text at the end has gone: with 300 used, a width of 200 and a scroll of
        // 180, it goes back to 101 and the line is full again.
        hscroll_ = used - width + 1;
    } else if (stretchStart_ == 0) {
        // The stretch begins with the text here, so there is nothing to show to the left of 0.
        hscroll_ = std::max<qreal>(0, hscroll_);
    }
}

QRect TextBox::cursorRect() const {
    LayOut();
    const QTextLine line = stretch_.lineAt(0);
    const int x = qRound(line.cursorToX(CursorInStretch()));
    const int width = style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, this);
    // Some pixels wider than the cursor on both sides. The blinking repaints this area, and input
    // methods are told it as the cursor's place.
    return QRect(x - 5, 0, width + 9, qRound(line.height()) + 1).translated(TextOrigin());
}

QRect TextBox::characterRect(int position) const {
    LayOut();
    const int inStretch = position - stretchStart_;
    // Characters outside the stretch are not laid out and have no place to report, so the
    // rectangle is empty.
    if (inStretch < 0 || inStretch >= stretch_.text().size()) {
        return {};
    }
    const QTextLine line = stretch_.lineAt(0);
    const qreal x = line.cursorToX(inStretch);
    const qreal next = line.cursorToX(inStretch + 1);
    const QPoint origin = TextOrigin();
    // In a right-to-left run the next position lies to the left, hence the smaller x and the
    // absolute width.
    return QRectF(std::min(x, next), 0, std::abs(next - x), line.height())
        .translated(origin)
        .toAlignedRect();
}

int TextBox::positionAt(QPoint point) const {
    LayOut();
    const QPoint origin = TextOrigin();
    // Only x counts, so a drag above or below the box still selects along the line.
    const int inStretch = stretch_.lineAt(0).xToCursor(point.x() - origin.x());
    return std::clamp(stretchStart_ + inStretch, 0, int(text_.size()));
}

QSize TextBox::sizeHint() const {
    // The style may still have to set the font, and the metrics below depend on it.
    ensurePolished();
    const QFontMetrics metrics = fontMetrics();
    const int height = std::max(metrics.height(), 14) + 2 * kVerticalMargin;
    // Room for 17 letters x, whatever the box holds, so typing does not change the size it asks
    // for.
    const int width = metrics.horizontalAdvance(QLatin1Char('x')) * 17 + 2 * kHorizontalMargin;
    const QStyleOptionFrame panel = PanelOption();
    return style()->sizeFromContents(QStyle::CT_LineEdit, &panel, QSize(width, height), this);
}

QSize TextBox::minimumSizeHint() const {
    ensurePolished();
    const QFontMetrics metrics = fontMetrics();
    const int height = metrics.height() + std::max(2 * kVerticalMargin, metrics.leading());
    // Enough for the font's widest character.
    const int width = metrics.maxWidth();
    const QStyleOptionFrame panel = PanelOption();
    return style()->sizeFromContents(QStyle::CT_LineEdit, &panel, QSize(width, height), this);
}

// --- Drawing --------------------------------------------------------------------------

void TextBox::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    const QStyleOptionFrame panel = PanelOption();
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);

    LayOut();
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this);
    // Set after the frame is drawn, so that scrolled text cannot run over it.
    painter.setClipRect(contents);
    const QPalette palette = this->palette();
    painter.setPen(palette.text().color());
    const QPoint origin = TextOrigin();
    QList<QTextLayout::FormatRange> selections;
    const int start = selectionStart() - stretchStart_;
    const int end = selectionEnd() - stretchStart_;
    if (hasSelectedText() && end > 0 && start < stretch_.text().size()) {
        QTextLayout::FormatRange selection;
        // The layout takes positions within the stretch only. With 100 to 9000 selected and a
        // stretch from 4000 to 6048, start is -3900 and end 5000; they become 0 and 2048, the
        // whole stretch.
        selection.start = std::max(0, start);
        selection.length = std::min(int(stretch_.text().size()), end) - selection.start;
        selection.format.setBackground(palette.brush(QPalette::Highlight));
        selection.format.setForeground(palette.brush(QPalette::HighlightedText));
        selections.append(selection);
    }
    stretch_.draw(&painter, origin, selections, contents);
    const bool showCursor =
        hasFocus() && cursorLit_ &&
        (!hasSelectedText() || style()->styleHint(QStyle::SH_BlinkCursorWhenTextSelected, &panel, this));
    if (showCursor) {
        stretch_.drawCursor(&painter, origin, CursorInStretch(),
                            style()->pixelMetric(QStyle::PM_TextCursorWidth, &panel, this));
    }
}

void TextBox::RestartBlinking() {
    // The flash time covers one lit and one dark phase, so the timer gets half of it. With a time
    // of 0 the cursor stays lit and no timer runs.
    const int flashTime = QGuiApplication::styleHints()->cursorFlashTime();
    cursorLit_ = true;
    if (hasFocus() && flashTime > 0) {
        // Starting a running timer begins its interval anew, so the cursor is lit for a full phase
        // after each move.
        blink_.start(flashTime / 2, this);
    } else {
        blink_.stop();
    }
}

void TextBox::timerEvent(QTimerEvent* event) {
    if (event->timerId() == blink_.timerId()) {
        cursorLit_ = !cursorLit_;
        update(cursorRect());
    } else if (event->timerId() == tripleClick_.timerId()) {
        // A QBasicTimer repeats until it is stopped. While this one runs, mousePressEvent takes a
        // press as the third click.
        tripleClick_.stop();
    } else {
        QWidget::timerEvent(event);
    }
}

// --- Focus and the mouse ------------------------------------------------------------------

void TextBox::focusInEvent(QFocusEvent* event) {
    const Qt::FocusReason reason = event->reason();
    if ((reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
         reason == Qt::ShortcutFocusReason) &&
        !hasSelectedText()) {
        // Coming in by key selects the text, ready to be typed over, unless a selection is already
        // there. A mouse click does not, since the press places the cursor.
        selectAll();
    }
    RestartBlinking();
    updateMicroFocus();
    update();
    QWidget::focusInEvent(event);
}

void TextBox::focusOutEvent(QFocusEvent* event) {
    const Qt::FocusReason reason = event->reason();
    // The selection outlives a switch to another window and the opening of a popup. The context
    // menu needs that: its Cut and Copy work on the selection.
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
        deselect();
    }
    blink_.stop();
    update();
    QWidget::focusOutEvent(event);
}

void TextBox::changeEvent(QEvent* event) {
    switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::StyleChange:
    case QEvent::LayoutDirectionChange:
        // Widths and direction come from what has just changed, so the old layout no longer fits.
        // keyPressEvent's change of direction arrives here as well.
        stretchValid_ = false;
        update();
        break;
    default:
        break;
    }
    QWidget::changeEvent(event);
}

void TextBox::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    const QPoint point = event->position().toPoint();
    // A press soon after a double click and close to it is the third click. It selects everything
    // and returns before the cursor could be moved.
    if (tripleClick_.isActive() &&
        (point - tripleClickPoint_).manhattanLength() < QApplication::startDragDistance()) {
        selectAll();
        return;
    }
    MoveCursor(positionAt(point), event->modifiers() & Qt::ShiftModifier);
}

void TextBox::mouseMoveEvent(QMouseEvent* event) {
    // Mouse tracking is on, so moves arrive without a button held too, and those must not select.
    if (event->buttons() & Qt::LeftButton) {
        MoveCursor(positionAt(event->position().toPoint()), true);
    }
}

void TextBox::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        CopyToSelectionClipboard();
    } else if (event->button() == Qt::MiddleButton &&
               QGuiApplication::clipboard()->supportsSelection()) {
        // The pasted text goes to the pointer and does not replace the selection. Dropping the
        // selection leaves the clipboard alone, as CopyToSelectionClipboard writes only when
        // something is selected.
        deselect();
        MoveCursor(positionAt(event->position().toPoint()), false);
        insert(QGuiApplication::clipboard()->text(QClipboard::Selection));
    }
}

// A double click selects the word under the pointer, without the blanks after it.
void TextBox::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        return;
    }
    const int position = positionAt(event->position().toPoint());
    // One position further on, so that a click on a word's first letter finds that word: in "foo
    // bar" a click at 4 searches back from 5 and gives 4, while from 4 it would give 0.
    const int start = PreviousWordStart(std::min(position + 1, int(text_.size())));
    int end = NextWordStart(start);
    while (end > position && text_.at(end - 1).isSpace()) {
        --end;
    }
    // The first move sets the anchor at the word's start, the second stretches the selection to
    // its end.
    MoveCursor(start, false);
    MoveCursor(end, true);
    CopyToSelectionClipboard();
    tripleClick_.start(QApplication::doubleClickInterval(), this);
    tripleClickPoint_ = event->position().toPoint();
}

// The context menu of a text box: the editing commands with their keys, in the words and
// translations Qt gives a line edit.
QMenu* TextBox::CreateContextMenu() {
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("qt_edit_menu"));
    const auto add = [&](const char* text, QKeySequence::StandardKey key, bool enabled,
                         auto slot) {
        QString caption = QCoreApplication::translate("QLineEdit", text);
        const QKeySequence shortcut(key);
        // UnknownKey gives an empty sequence, so "Delete" is listed without a key.
        if (!shortcut.isEmpty()) {
            // A menu shows what follows the tab in its shortcut column. This is text only: the
            // action itself gets no shortcut, and the keys keep coming through keyPressEvent.
            caption += QLatin1Char('\t') + shortcut.toString(QKeySequence::NativeText);
        }
        QAction* action = menu->addAction(caption);
        action->setEnabled(enabled);
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    const bool selected = hasSelectedText();
    add("&Undo", QKeySequence::Undo, isUndoAvailable(), &TextBox::undo)
        ->setObjectName(QStringLiteral("edit-undo"));
    add("&Redo", QKeySequence::Redo, isRedoAvailable(), &TextBox::redo)
        ->setObjectName(QStringLiteral("edit-redo"));
    menu->addSeparator();
    add("Cu&t", QKeySequence::Cut, selected, &TextBox::cut)->setObjectName(QStringLiteral("edit-cut"));
    add("&Copy", QKeySequence::Copy, selected, &TextBox::copy)
        ->setObjectName(QStringLiteral("edit-copy"));
    // The state of the commands is read once, when the menu is made, so a fresh menu is needed for
    // each opening.
    const QMimeData* clip = QGuiApplication::clipboard()->mimeData();
    add("&Paste", QKeySequence::Paste, clip && clip->hasText() && !clip->text().isEmpty(),
        &TextBox::paste)
        ->setObjectName(QStringLiteral("edit-paste"));
    // Enabled only with a selection, which DeleteSelection relies on.
    add("Delete", QKeySequence::UnknownKey, selected, &TextBox::DeleteSelection)
        ->setObjectName(QStringLiteral("edit-delete"));
    menu->addSeparator();
    add("Select All", QKeySequence::SelectAll,
        !text_.isEmpty() && selectionLength() != text_.size(), &TextBox::selectAll)
        ->setObjectName(QStringLiteral("select-all"));
    return menu;
}

void TextBox::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = CreateContextMenu();
    // popup() returns while the menu is still open, so the menu has to delete itself when it
    // closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

} // namespace quorvel
