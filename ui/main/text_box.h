// SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The single-line text box of the main window, with no length limit of its own. It edits as
// a QLineEdit does (keys, mouse, undo, the clipboards, input methods, its context menu) and
// looks the same, but lays out only the stretch of text around the cursor: a box holding
// megabytes answers a key as fast as one holding a word. QLineEdit lays out and draws its
// whole text on every change and every paint. The style draws the focus ring (look.cpp).

#include <QBasicTimer>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStyleOptionFrame>
#include <QTextLayout>
#include <QWidget>
#include <vector>

class QMenu;

namespace quorvel {

class TextBox : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged USER true)

public:
    explicit TextBox(QWidget* parent = nullptr);

    const QString& text() const {
        return text_;
    }
    // The cursor and the selection, in UTF-16 code units as QLineEdit counts them; the
    // selection runs from its anchor to the cursor.
    int cursorPosition() const {
        return cursor_;
    }
    void setCursorPosition(int position);
    bool hasSelectedText() const {
        return anchor_ != cursor_;
    }
    int selectionStart() const; // -1 without a selection
    int selectionEnd() const;   // -1 without a selection
    int selectionLength() const;
    QString selectedText() const;
    void setSelection(int start, int length); // the cursor ends at start + length
    void deselect();
    void home(bool mark);
    void end(bool mark);
    bool isUndoAvailable() const;
    bool isRedoAvailable() const;
    // Replaces the selection, or inserts at the cursor, as one step that can be undone.
    void insert(const QString& text);

    // Where the cursor is drawn, and each character, in the box's coordinates (empty for a
    // character that is not laid out, away from the cursor); the text position under a point.
    QRect cursorRect() const;
    QRect characterRect(int position) const;
    int positionAt(QPoint point) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

public slots:
    // Sets the whole text, clears the undo history and puts the cursor at the end.
    void setText(const QString& text);
    void clear();
    void selectAll();
    void undo();
    void redo();
    void cut();
    void copy() const;
    void paste();

signals:
    void textChanged(const QString& text);
    void textEdited(const QString& text); // by the user, not by setText
    void cursorPositionChanged(int oldPosition, int newPosition);
    void selectionChanged();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    // Keys that follow on from each other, with the cursor left where the last one put it,
    // are undone in one step: typing (also over a selection), Backspace, Delete.
    enum class Step { Alone, Typing, Backspacing, Deleting };
    // One step of the undo history: `removed` at `position` became `inserted`.
    struct Edit {
        int position = 0;
        QString removed;
        QString inserted;
        int cursorBefore = 0;
        int anchorBefore = 0;
        Step step = Step::Alone;
    };

    void Replace(int from, int to, const QString& with, Step step = Step::Alone,
                 bool edited = true);
    bool JoinLastStep(int from, int to, const QString& with, Step step);
    void Apply(const Edit& edit, bool forward, bool edited);
    Qt::LayoutDirection TextDirection() const;
    void MoveCursor(int position, bool mark);
    void SetCursorAndAnchor(int cursor, int anchor);
    bool HandleStandardKey(QKeyEvent* event);
    bool IsEditingKey(QKeyEvent* event) const;
    void DeleteSelection();
    void BackspaceOnce();
    void DeleteOnce();
    QMenu* CreateContextMenu();
    void CopyToSelectionClipboard() const;

    // The stretch of text laid out, and the box's scroll within it.
    int GraphemeBoundary(int position, bool forward) const;
    int NextCursorPosition(int position) const;
    int PreviousCursorPosition(int position) const;
    int NextWordStart(int position) const;
    int PreviousWordStart(int position) const;
    void LayOut() const;
    void LayOutStretch(int start) const;
    QRect LineRect() const;
    QStyleOptionFrame PanelOption() const;
    QRect ContentsRect() const;
    QPoint TextOrigin() const;
    int CursorInStretch() const;
    void ScrollToCursor() const;
    void RestartBlinking();

    QString text_;
    int cursor_ = 0;
    int anchor_ = 0;
    std::vector<Edit> undo_;
    std::size_t undone_ = 0; // edits at the back of undo_ that were undone, for redo
    QString preedit_;
    int preeditCursor_ = 0;
    QList<QTextLayout::FormatRange> preeditFormats_;
    QBasicTimer blink_;
    bool cursorLit_ = true;
    QBasicTimer tripleClick_;
    QPoint tripleClickPoint_;

    // Laid out when drawn or asked where things are, not on every change.
    mutable QTextLayout stretch_;
    mutable int stretchStart_ = 0;
    mutable bool stretchValid_ = false;
    mutable qreal hscroll_ = 0; // in the stretch's own coordinates, as QLineEdit keeps it
    mutable int rightToLeft_ = -1; // the text's direction, -1 until asked
};

} // namespace quorvel
