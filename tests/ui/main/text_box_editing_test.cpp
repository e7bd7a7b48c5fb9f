// SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The text box edits as a QLineEdit does. The same keys, clicks and clipboard actions are
// applied to a QLineEdit and to a TextBox side by side, in one shown and active window, with
// the same font and size, each holding the focus in its turn; afterwards both must hold the
// same text, cursor and selection, have put the same on the clipboard, and have gone through
// the same undo history and emitted the same signals. The QLineEdit shows what is expected.

#include "tests/ui/support/ui_test_support.h"
#include "ui/look/look.h"
#include "ui/main/text_box.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <functional>
#include <limits>
#include <memory>
#include <variant>
#include <vector>

using namespace quorvel;
using quorvel::test::NoTopLevelWindowsLeft;

namespace {

// The box a step acts on: the QLineEdit that shows what is expected, or the TextBox.
using Box = std::variant<QLineEdit*, TextBox*>;
using Step = std::function<void(const Box&)>;
using Steps = std::vector<Step>;

QWidget* WidgetOf(const Box& box) {
    return std::visit([](auto* b) -> QWidget* { return b; }, box);
}

// Call `f` with the box as its own type, for what both types name alike.
template <typename F> auto With(const Box& box, F f) {
    return std::visit(f, box);
}

// Presses and lets go of `key` with `modifiers` held, `times` times over.
Step Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, int times = 1) {
    return [=](const Box& box) {
        for (int i = 0; i < times; ++i) {
            QTest::keyClick(WidgetOf(box), key, modifiers);
        }
    };
}

const Qt::KeyboardModifiers kCtrl = Qt::ControlModifier;
const Qt::KeyboardModifiers kShift = Qt::ShiftModifier;
const Qt::KeyboardModifiers kCtrlShift = Qt::ControlModifier | Qt::ShiftModifier;

// Types `text` a key at a time: each character, or surrogate pair, as the key that gives it
// (a letter beyond ASCII as its upper case, as the window system names such keys).
Step Type(const QString& text) {
    return [=](const Box& box) {
        QWidget* widget = WidgetOf(box);
        for (qsizetype i = 0; i < text.size();) {
            const bool pair = text.at(i).isHighSurrogate() && i + 1 < text.size() &&
                              text.at(i + 1).isLowSurrogate();
            const char32_t c =
                pair ? QChar::surrogateToUcs4(text.at(i), text.at(i + 1)) : text.at(i).unicode();
            if (c < 0x80) {
                QTest::keyClick(widget, char(c));
            } else {
                QTest::sendKeyEvent(QTest::Click, widget, Qt::Key(QChar::toUpper(c)),
                                    text.mid(i, pair ? 2 : 1), Qt::NoModifier);
            }
            i += pair ? 2 : 1;
        }
    };
}

// What the program does to the box, between the user's steps.
Step At(int position) {
    return [=](const Box& box) { With(box, [&](auto* b) { b->setCursorPosition(position); }); };
}
Step Select(int start, int length) {
    return [=](const Box& box) { With(box, [&](auto* b) { b->setSelection(start, length); }); };
}
Step SetText(const QString& text) {
    return [=](const Box& box) { With(box, [&](auto* b) { b->setText(text); }); };
}
Step Insert(const QString& text) {
    return [=](const Box& box) { With(box, [&](auto* b) { b->insert(text); }); };
}
Step Clear() {
    return [](const Box& box) { With(box, [](auto* b) { b->clear(); }); };
}

// What a user sees of a box after the steps, and what the box put on the clipboard.
struct State {
    QString text;
    int cursor = 0;
    QString selected;
    int selectionStart = -1;
    int selectionLength = 0;
    QString clipboard;
    bool undoAvailable = false;
    bool redoAvailable = false;
};

State StateOf(const Box& box) {
    return With(box, [](auto* b) {
        return State{b->text(),
                     b->cursorPosition(),
                     b->selectedText(),
                     b->selectionStart(),
                     b->selectionLength(),
                     QGuiApplication::clipboard()->text(),
                     b->isUndoAvailable(),
                     b->isRedoAvailable()};
    });
}

// One line that names all of it, so that a failure shows every difference at once (QtTest
// writes characters beyond ASCII as \uXXXX).
QString Describe(const State& s) {
    return QStringLiteral("\"%1\", cursor %2, selected \"%3\" from %4, clipboard \"%5\"")
        .arg(s.text, QString::number(s.cursor), s.selected, QString::number(s.selectionStart),
             s.clipboard);
}

QString DescribeWithHistory(const State& s) {
    return Describe(s) + (s.undoAvailable ? QStringLiteral(", can undo") : QString()) +
           (s.redoAvailable ? QStringLiteral(", can redo") : QString());
}

// The keys pressed that came on to the widget it watches, left to it by the focused box.
struct KeyWatcher : QObject {
    QList<int> keys;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            keys << static_cast<QKeyEvent*>(event)->key();
        }
        return false;
    }
};

QStringList ArgumentsOf(const QSignalSpy& spy) {
    QStringList texts;
    for (const QList<QVariant>& arguments : spy) {
        texts << arguments.at(0).toString();
    }
    return texts;
}

// Words and blanks, as a long link text holds them.
QString LongText() {
    constexpr qsizetype kLength = 512 * 1024;
    const QString words = QStringLiteral("lorem ipsum, dolor sit amet. ");
    QString text;
    text.reserve(kLength + words.size());
    while (text.size() < kLength) {
        text += words;
    }
    text.truncate(kLength);
    return text;
}

// Texts to edit, with their clusters: a UTF-16 surrogate pair, a flag of two regional
// indicators, e and a combining acute, a family joined by ZWJs, and right-to-left words (the
// Arabic one begins with a letter and its vowel mark).
const QString kEmoji = QStringLiteral("a\U0001F600b");
const QString kFlag = QStringLiteral("a\U0001F1EB\U0001F1F7b");
const QString kAcute = QStringLiteral("ae\u0301b");
const QString kFamily = QStringLiteral("a\U0001F468\u200D\U0001F469\u200D\U0001F467b");
const QString kHebrew = QStringLiteral("\u05E9\u05DC\u05D5\u05DD \u05E2\u05D5\u05DC\u05DD");
const QString kArabic = QStringLiteral("\u0645\u064E\u0631\u062D\u0628\u0627 \u0628\u0643");
const QString kWords = QStringLiteral("one, two  three...four five");

} // namespace

Q_DECLARE_METATYPE(Steps)

class TextBoxEditingTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QWidget> window_;
    QLineEdit* line_ = nullptr;
    TextBox* box_ = nullptr;
    // Where the QLineEdit draws the row's text, from its first to its last cursor position.
    qreal textLeft_ = 0;
    qreal textRight_ = 0;

    // A row of the tables below: the text the box starts with (set by the program, the cursor
    // at its end), what the clipboard holds, and the steps.
    static void Row(const char* name, const QString& text, const Steps& steps,
                    const QString& clipboard = QStringLiteral("clip")) {
        QTest::newRow(name) << text << clipboard << steps;
    }
    static void AddColumns() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<Steps>("steps");
    }

    // Sets the clipboard and the box's text, and gives the box the focus; false if the focus
    // never comes.
    static bool Prepare(const Box& box, const QString& text, const QString& clipboard) {
        QGuiApplication::clipboard()->setText(clipboard);
        With(box, [&](auto* b) { b->setText(text); });
        QWidget* widget = WidgetOf(box);
        widget->setFocus();
        return QTest::qWaitFor([widget] { return QApplication::focusWidget() == widget; });
    }
    static void Take(const Box& box, const Steps& steps) {
        for (const Step& step : steps) {
            step(box);
        }
    }

    // The state of each box after the row's steps, the QLineEdit's first: it is read before
    // the focus moves on, which takes its selection away.
    std::pair<State, State> BothAfterSteps() {
        QFETCH(QString, text);
        QFETCH(QString, clipboard);
        QFETCH(Steps, steps);
        std::pair<State, State> states;
        if (!Prepare(line_, text, clipboard)) {
            QTest::qFail("the QLineEdit did not get the focus", __FILE__, __LINE__);
            return states;
        }
        Take(line_, steps);
        states.first = StateOf(line_);
        if (!Prepare(box_, text, clipboard)) {
            QTest::qFail("the text box did not get the focus", __FILE__, __LINE__);
            return states;
        }
        Take(box_, steps);
        states.second = StateOf(box_);
        return states;
    }

    void CompareAfterSteps() {
        const auto [expected, got] = BothAfterSteps();
        if (QTest::currentTestFailed()) {
            return;
        }
        QCOMPARE(Describe(got), Describe(expected));
    }

    // A point on the row's text, `fraction` of the way from its left to its right end, half
    // way down the box.
    QPoint TextPoint(qreal fraction) const {
        return QPoint(qRound(textLeft_ + fraction * (textRight_ - textLeft_)), line_->height() / 2);
    }
    Step Click(qreal at, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const {
        return [=, this](const Box& box) {
            QTest::mouseClick(WidgetOf(box), Qt::LeftButton, modifiers, TextPoint(at));
        };
    }
    // As the window system sends a double-click: a press and release, then the second press
    // as a double-click.
    void DoubleClickAt(QWidget* widget, qreal at) const {
        QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, TextPoint(at));
        QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, TextPoint(at));
        QTest::mouseDClick(widget, Qt::LeftButton, Qt::NoModifier, TextPoint(at));
    }
    Step DoubleClick(qreal at) const {
        return [=, this](const Box& box) {
            DoubleClickAt(WidgetOf(box), at);
            QTest::mouseRelease(WidgetOf(box), Qt::LeftButton, Qt::NoModifier, TextPoint(at));
        };
    }
    // Pressed at `from`, moved by way of the middle to `to` and let go there.
    Step Drag(qreal from, qreal to) const {
        return [=, this](const Box& box) {
            QWidget* widget = WidgetOf(box);
            QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, TextPoint(from));
            QTest::mouseMove(widget, TextPoint((from + to) / 2));
            QTest::mouseMove(widget, TextPoint(to));
            QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, TextPoint(to));
        };
    }
    Step DoubleClickAndDrag(qreal from, qreal to) const {
        return [=, this](const Box& box) {
            QWidget* widget = WidgetOf(box);
            DoubleClickAt(widget, from);
            QTest::mouseMove(widget, TextPoint((from + to) / 2));
            QTest::mouseMove(widget, TextPoint(to));
            QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, TextPoint(to));
        };
    }

private slots:
    void initTestCase() { ApplyLook(*qApp); }

    // A window with the two boxes one above the other, in the window's font, as wide and as
    // high as each other.
    void init() {
        window_ = std::make_unique<QWidget>();
        line_ = new QLineEdit(window_.get());
        line_->setMaxLength(std::numeric_limits<int>::max()); // the text box has no limit
        box_ = new TextBox(window_.get());
        const QFont font = window_->font();
        line_->setFont(font);
        box_->setFont(font);
        const int height = line_->sizeHint().height();
        line_->setGeometry(10, 10, 240, height);
        box_->setGeometry(10, 20 + height, 240, height);
        window_->resize(260, 30 + 2 * height);
        window_->show();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    }

    void cleanup() {
        window_.reset();
        QVERIFY(NoTopLevelWindowsLeft());
    }

    // The steps reach the QLineEdit and change it, so that the comparisons below compare
    // what was done, not two boxes left alone.
    void theStepsEditTheQLineEdit() {
        QVERIFY2(Prepare(line_, QStringLiteral("ab"), QStringLiteral("clip")),
                 "the QLineEdit did not get the focus");
        Take(line_, {Type(QStringLiteral("cd")), Key(Qt::Key_Left), Key(Qt::Key_Backspace),
                     Key(Qt::Key_V, kCtrl), Key(Qt::Key_Home, kShift)});
        QCOMPARE(Describe(StateOf(line_)),
                 QStringLiteral("\"abclipd\", cursor 0, selected \"abclip\" from 0, "
                                "clipboard \"clip\""));
    }

    void typingAndDeleting_data() {
        AddColumns();
        Row("typing into an empty box", QString(), {Type(QStringLiteral("hello"))});
        Row("typing in the middle", QStringLiteral("held"), {At(2), Type(QStringLiteral("l"))});
        Row("typing over a selection", QStringLiteral("hello world"),
            {Select(0, 5), Type(QStringLiteral("bye"))});
        Row("typing over a selection made backwards", QStringLiteral("hello world"),
            {Select(11, -5), Type(QStringLiteral("all"))});
        Row("typing an emoji, a flag and a family", QStringLiteral("x"),
            {Type(QStringLiteral("\U0001F600\U0001F1EB\U0001F1F7\U0001F468\u200D\U0001F469"))});
        Row("typing e and a combining acute", QStringLiteral("caf"),
            {Type(QStringLiteral("e\u0301"))});
        Row("typing Hebrew after Latin", QStringLiteral("ab "), {Type(kHebrew)});
        Row("typing Arabic at the start", QStringLiteral("ab"), {At(0), Type(kArabic)});

        Row("Backspace at the start does nothing", QStringLiteral("ab"),
            {At(0), Key(Qt::Key_Backspace)});
        Row("Delete at the end does nothing", QStringLiteral("ab"), {Key(Qt::Key_Delete)});
        Row("Backspace after a letter", QStringLiteral("abc"), {At(2), Key(Qt::Key_Backspace)});
        Row("Delete before a letter", QStringLiteral("abc"), {At(1), Key(Qt::Key_Delete)});
        Row("Backspace after an emoji", kEmoji, {At(3), Key(Qt::Key_Backspace)});
        Row("Delete before an emoji", kEmoji, {At(1), Key(Qt::Key_Delete)});
        Row("Backspace after a flag", kFlag, {At(5), Key(Qt::Key_Backspace)});
        Row("Backspace twice after a flag", kFlag, {At(5), Key(Qt::Key_Backspace, {}, 2)});
        Row("Delete before a flag", kFlag, {At(1), Key(Qt::Key_Delete)});
        Row("Backspace after e and a combining acute", kAcute, {At(3), Key(Qt::Key_Backspace)});
        Row("Delete before e and a combining acute", kAcute, {At(1), Key(Qt::Key_Delete)});
        Row("Backspace after a ZWJ family", kFamily, {At(9), Key(Qt::Key_Backspace)});
        Row("Delete before a ZWJ family", kFamily, {At(1), Key(Qt::Key_Delete)});
        Row("Backspace in Hebrew", kHebrew, {At(3), Key(Qt::Key_Backspace)});
        Row("Delete in Hebrew", kHebrew, {At(3), Key(Qt::Key_Delete)});
        Row("Backspace after an Arabic letter and its vowel mark", kArabic,
            {At(2), Key(Qt::Key_Backspace)});
        Row("Delete before an Arabic letter and its vowel mark", kArabic,
            {At(0), Key(Qt::Key_Delete)});
        Row("Backspace over a selection", QStringLiteral("hello world"),
            {Select(2, 6), Key(Qt::Key_Backspace)});
        Row("Delete over a selection", QStringLiteral("hello world"),
            {Select(8, -6), Key(Qt::Key_Delete)});

        Row("Ctrl+Backspace after a word", kWords, {Key(Qt::Key_Backspace, kCtrl)});
        Row("Ctrl+Backspace after blanks", kWords, {At(10), Key(Qt::Key_Backspace, kCtrl)});
        Row("Ctrl+Backspace after a comma", kWords, {At(4), Key(Qt::Key_Backspace, kCtrl)});
        Row("Ctrl+Backspace inside a word", kWords, {At(12), Key(Qt::Key_Backspace, kCtrl)});
        Row("Ctrl+Delete before a word", kWords, {At(0), Key(Qt::Key_Delete, kCtrl)});
        Row("Ctrl+Delete before a comma", kWords, {At(3), Key(Qt::Key_Delete, kCtrl)});
        Row("Ctrl+Delete before blanks", kWords, {At(8), Key(Qt::Key_Delete, kCtrl)});
        Row("Ctrl+Delete before dots", kWords, {At(15), Key(Qt::Key_Delete, kCtrl)});
    }
    void typingAndDeleting() { CompareAfterSteps(); }

    void movingAndSelecting_data() {
        AddColumns();
        Row("Left from the end", QStringLiteral("abc"), {Key(Qt::Key_Left)});
        Row("Left at the start stays", QStringLiteral("abc"), {At(0), Key(Qt::Key_Left)});
        Row("Right over an emoji", kEmoji, {At(1), Key(Qt::Key_Right)});
        Row("Left over an emoji", kEmoji, {At(3), Key(Qt::Key_Left)});
        Row("Right over a flag", kFlag, {At(1), Key(Qt::Key_Right)});
        Row("Left over e and a combining acute", kAcute, {At(3), Key(Qt::Key_Left)});
        Row("Right over a ZWJ family", kFamily, {At(1), Key(Qt::Key_Right)});
        Row("Left over a ZWJ family", kFamily, {At(9), Key(Qt::Key_Left)});
        Row("Right in Hebrew", kHebrew, {At(1), Key(Qt::Key_Right, {}, 2)});
        Row("Left in Arabic", kArabic, {At(4), Key(Qt::Key_Left, {}, 2)});
        Row("Shift+Right over an emoji", kEmoji, {At(0), Key(Qt::Key_Right, kShift, 2)});
        Row("Shift+Left over a flag", kFlag, {Key(Qt::Key_Left, kShift, 2)});
        Row("Shift+Left then Shift+Right back", QStringLiteral("abcd"),
            {At(2), Key(Qt::Key_Left, kShift), Key(Qt::Key_Right, kShift)});
        Row("Left with a selection", QStringLiteral("hello world"),
            {Select(2, 5), Key(Qt::Key_Left)});
        Row("Right with a selection made backwards", QStringLiteral("hello world"),
            {Select(7, -5), Key(Qt::Key_Right)});

        Row("Ctrl+Right from the start", kWords, {At(0), Key(Qt::Key_Right, kCtrl)});
        Row("Ctrl+Right over punctuation and blanks", kWords,
            {At(0), Key(Qt::Key_Right, kCtrl, 4)});
        Row("Ctrl+Right to the end", kWords, {At(0), Key(Qt::Key_Right, kCtrl, 9)});
        Row("Ctrl+Left from the end", kWords, {Key(Qt::Key_Left, kCtrl)});
        Row("Ctrl+Left over punctuation and blanks", kWords, {Key(Qt::Key_Left, kCtrl, 4)});
        Row("Ctrl+Left to the start", kWords, {Key(Qt::Key_Left, kCtrl, 9)});
        Row("Ctrl+Left from inside a word", kWords, {At(11), Key(Qt::Key_Left, kCtrl)});
        Row("Ctrl+Right in Hebrew", kHebrew, {At(0), Key(Qt::Key_Right, kCtrl)});
        Row("Ctrl+Right over an emoji", QStringLiteral("ab \U0001F600 cd"),
            {At(0), Key(Qt::Key_Right, kCtrl, 2)});
        Row("Ctrl+Shift+Right selects words", kWords, {At(0), Key(Qt::Key_Right, kCtrlShift, 2)});
        Row("Ctrl+Shift+Left selects words", kWords, {Key(Qt::Key_Left, kCtrlShift, 3)});

        Row("Home", QStringLiteral("hello"), {Key(Qt::Key_Home)});
        Row("End", QStringLiteral("hello"), {At(2), Key(Qt::Key_End)});
        Row("Shift+Home", QStringLiteral("hello"), {At(3), Key(Qt::Key_Home, kShift)});
        Row("Shift+End", QStringLiteral("hello"), {At(3), Key(Qt::Key_End, kShift)});
        Row("Shift+Home then Shift+End", QStringLiteral("hello"),
            {At(3), Key(Qt::Key_Home, kShift), Key(Qt::Key_End, kShift)});
        Row("Home with a selection", QStringLiteral("hello"), {Select(1, 3), Key(Qt::Key_Home)});
        Row("Home in Hebrew", kHebrew, {Key(Qt::Key_Home)});
        Row("Ctrl+A", QStringLiteral("hello world"), {At(3), Key(Qt::Key_A, kCtrl)});
        Row("Ctrl+A then Left", QStringLiteral("hello world"),
            {At(3), Key(Qt::Key_A, kCtrl), Key(Qt::Key_Left)});
        Row("Ctrl+A then Shift+Left", QStringLiteral("hello world"),
            {Key(Qt::Key_A, kCtrl), Key(Qt::Key_Left, kShift)});
    }
    void movingAndSelecting() { CompareAfterSteps(); }

    // Each row shows in the clipboard what the box put there (or left), and in the text what
    // it took from there.
    void clipboardKeys_data() {
        AddColumns();
        const QString text = QStringLiteral("hello wide world");
        Row("Ctrl+C copies the selection", text, {Select(6, 4), Key(Qt::Key_C, kCtrl)});
        Row("Ctrl+C without a selection leaves the clipboard", text,
            {At(3), Key(Qt::Key_C, kCtrl)});
        Row("Ctrl+C of an emoji and a flag", kFlag + kEmoji, {Select(1, 8), Key(Qt::Key_C, kCtrl)});
        Row("Ctrl+X cuts the selection", text, {Select(10, -5), Key(Qt::Key_X, kCtrl)});
        Row("Ctrl+X without a selection does nothing", text, {At(3), Key(Qt::Key_X, kCtrl)});
        Row("Ctrl+V pastes at the cursor", text, {At(6), Key(Qt::Key_V, kCtrl)});
        Row("Ctrl+V over a selection", text, {Select(6, 5), Key(Qt::Key_V, kCtrl)});
        Row("Ctrl+V of an empty clipboard over a selection", text,
            {Select(6, 5), Key(Qt::Key_V, kCtrl)}, QString());
        Row("Ctrl+V of an empty clipboard without a selection", text,
            {At(6), Key(Qt::Key_V, kCtrl)}, QString());
        Row("Ctrl+X then Ctrl+V elsewhere", text,
            {Select(0, 6), Key(Qt::Key_X, kCtrl), Key(Qt::Key_End), Key(Qt::Key_V, kCtrl)});
        Row("Shift+Delete cuts the selection", text, {Select(6, 5), Key(Qt::Key_Delete, kShift)});
        Row("Shift+Delete without a selection", text, {At(3), Key(Qt::Key_Delete, kShift)});
        Row("Ctrl+Insert copies the selection", text, {Select(0, 5), Key(Qt::Key_Insert, kCtrl)});
        Row("Shift+Insert pastes", text, {At(5), Key(Qt::Key_Insert, kShift)});
        Row("Ctrl+A then Ctrl+C copies all", text, {Key(Qt::Key_A, kCtrl), Key(Qt::Key_C, kCtrl)});

        Row("Ctrl+V of lines", text, {At(5), Key(Qt::Key_V, kCtrl)}, QStringLiteral("one\ntwo\n"));
        Row("Ctrl+V of CR LF line ends", text, {At(5), Key(Qt::Key_V, kCtrl)},
            QStringLiteral("one\r\ntwo"));
        Row("Ctrl+V of tabs", text, {At(5), Key(Qt::Key_V, kCtrl)}, QStringLiteral("\tone\ttwo"));
        Row("Ctrl+V of a NUL", text, {At(5), Key(Qt::Key_V, kCtrl)},
            QString::fromUtf16(u"one\0two", 7));
        Row("Ctrl+V of a line separator", text, {At(5), Key(Qt::Key_V, kCtrl)},
            QStringLiteral("one\u2028two"));
    }
    void clipboardKeys() { CompareAfterSteps(); }

    // After the steps, Ctrl+Z until nothing is left, Ctrl+Shift+Z until nothing is left, and
    // the same with Ctrl+Y: the text, cursor and selection after every key.
    void undoAndRedo_data() {
        AddColumns();
        const QString text = QStringLiteral("hello world");
        Row("typing a word", text, {Type(QStringLiteral(" again"))});
        Row("typing, moving, typing", text,
            {Type(QStringLiteral("ab")), Key(Qt::Key_Home), Type(QStringLiteral("cd"))});
        Row("typing words with blanks", QString(), {Type(QStringLiteral("one two three"))});
        Row("typing then Backspace", text,
            {Type(QStringLiteral("xyz")), Key(Qt::Key_Backspace, {}, 2)});
        Row("Backspace then typing", text,
            {Key(Qt::Key_Backspace, {}, 3), Type(QStringLiteral("p"))});
        Row("Delete then typing", text,
            {At(0), Key(Qt::Key_Delete, {}, 2), Type(QStringLiteral("j"))});
        Row("Backspace and Delete mixed", text,
            {At(5), Key(Qt::Key_Backspace), Key(Qt::Key_Delete), Key(Qt::Key_Backspace)});
        Row("typing over a selection", text, {Select(0, 5), Type(QStringLiteral("bye"))});
        Row("pasting then typing", text,
            {At(5), Key(Qt::Key_V, kCtrl), Type(QStringLiteral("!")), Key(Qt::Key_V, kCtrl)});
        Row("cutting and pasting elsewhere", text,
            {Select(0, 6), Key(Qt::Key_X, kCtrl), Key(Qt::Key_End), Key(Qt::Key_V, kCtrl)});
        Row("select all and type over it", text,
            {Key(Qt::Key_A, kCtrl), Type(QStringLiteral("new"))});
        Row("Ctrl+Backspace then typing", text,
            {Key(Qt::Key_Backspace, kCtrl), Type(QStringLiteral("there"))});
        Row("typing, an emoji, Backspace", text,
            {Type(QStringLiteral("a\U0001F600")), Key(Qt::Key_Backspace)});
        Row("undo then typing drops the redo", text,
            {Type(QStringLiteral("ab")), Key(Qt::Key_Z, kCtrl), Type(QStringLiteral("c"))});
        Row("setText forgets the history", text,
            {Type(QStringLiteral("ab")), SetText(QStringLiteral("fresh"))});
    }
    void undoAndRedo() {
        QFETCH(QString, text);
        QFETCH(QString, clipboard);
        QFETCH(Steps, steps);
        constexpr int kPresses = 6; // more than any row's steps can undo
        const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {
            {Qt::Key_Z, kCtrl}, {Qt::Key_Z, kCtrlShift}, {Qt::Key_Z, kCtrl}, {Qt::Key_Y, kCtrl}};
        struct History {
            QStringList texts;
            QStringList states;
        };
        // After a redo the box puts the cursor where it stood when the next step began;
        // QLineEdit puts it one character further when that step began by typing. So the
        // cursor is compared after the undos only.
        auto history = [&](const Box& box) {
            History seen;
            const auto record = [&](bool withCursor) {
                State state = StateOf(box);
                seen.texts << state.text;
                if (!withCursor) {
                    state.cursor = -1;
                }
                seen.states << DescribeWithHistory(state);
            };
            Take(box, steps);
            record(true);
            for (const auto& [key, modifiers] : keys) {
                const bool isUndo = key == Qt::Key_Z && modifiers == kCtrl;
                for (int i = 0; i < kPresses; ++i) {
                    QTest::keyClick(WidgetOf(box), key, modifiers);
                    record(isUndo);
                }
            }
            return seen;
        };
        QVERIFY2(Prepare(line_, text, clipboard), "the QLineEdit did not get the focus");
        const History expected = history(line_);
        QVERIFY2(Prepare(box_, text, clipboard), "the text box did not get the focus");
        const History got = history(box_);
        QCOMPARE(got.texts, expected.texts);
        QCOMPARE(got.states, expected.states);
    }

    // setText is the program's: the cursor goes to the end and there is nothing to undo.
    // Over a selection, Ctrl+Backspace and Ctrl+Delete take away the selection alone, as
    // QLineEdit does from Qt 6.5 on (Qt 6.4's first stretched the selection by a word).
    void aWordDeletionOverASelectionTakesOnlyTheSelection_data() {
        QTest::addColumn<int>("modifiedKey");
        QTest::newRow("Ctrl+Backspace") << int(Qt::Key_Backspace);
        QTest::newRow("Ctrl+Delete") << int(Qt::Key_Delete);
    }
    void aWordDeletionOverASelectionTakesOnlyTheSelection() {
        QFETCH(int, modifiedKey);
        QVERIFY2(Prepare(box_, kWords, QStringLiteral("clip")), "the text box did not get the focus");
        Take(box_, {Select(5, 6), Key(Qt::Key(modifiedKey), kCtrl)});
        QCOMPARE(Describe(StateOf(box_)),
                 QStringLiteral("\"one, hree...four five\", cursor 5, selected \"\" from -1, "
                                "clipboard \"clip\""));
    }

    void setTextPutsTheCursorAtTheEndAndForgetsTheHistory() {
        for (const Box box : {Box(line_), Box(box_)}) {
            QVERIFY2(Prepare(box, QStringLiteral("hello"), QStringLiteral("clip")),
                     "the box did not get the focus");
            Take(box, {Type(QStringLiteral("abc")), Key(Qt::Key_Home), Key(Qt::Key_Delete),
                       Key(Qt::Key_Right, kShift), SetText(QStringLiteral("fresh text"))});
            QCOMPARE(DescribeWithHistory(StateOf(box)),
                     QStringLiteral("\"fresh text\", cursor 10, selected \"\" from -1, "
                                    "clipboard \"clip\""));
            QTest::keyClick(WidgetOf(box), Qt::Key_Z, kCtrl);
            QCOMPARE(StateOf(box).text, QStringLiteral("fresh text"));
        }
    }

    void mouse_data() {
        AddColumns();
        const QString text = QStringLiteral("hello wide world");
        Row("a click at the middle", text, {Click(0.5)});
        Row("a click at a quarter", text, {Click(0.25)});
        Row("a click at three quarters", text, {Click(0.75)});
        Row("a click just inside the start", text, {Click(0.02)});
        Row("a click past the end", text, {Click(1.3)});
        Row("a click at the middle of an emoji row", QStringLiteral("ab\U0001F600\U0001F600cd"),
            {Click(0.5)});
        Row("a click at the middle of Hebrew", kHebrew, {Click(0.5)});
        Row("a click then Shift+click", text, {Click(0.2), Click(0.8, kShift)});
        Row("a click takes the selection away", text, {Select(0, 5), Click(0.6)});
        Row("a double-click selects a word", text, {DoubleClick(0.5)});
        Row("a double-click on the first word", text, {DoubleClick(0.1)});
        Row("a double-click on a blank", QStringLiteral("one   two"), {DoubleClick(0.5)});
        Row("a double-click on punctuation", QStringLiteral("one...two"), {DoubleClick(0.5)});
        Row("a drag selects", text, {Drag(0.2, 0.7)});
        Row("a drag backwards selects", text, {Drag(0.8, 0.1)});
        Row("a drag past the end", text, {Drag(0.4, 1.3)});
        Row("a double-click then a drag extends the selection", text,
            {DoubleClickAndDrag(0.1, 0.5)});
    }
    void mouse() {
        QFETCH(QString, text);
        line_->setText(text);
        line_->setCursorPosition(0);
        line_->repaint(); // a QLineEdit scrolls its text into place when it is drawn
        const qreal start = line_->inputMethodQuery(Qt::ImCursorRectangle).toRectF().center().x();
        line_->end(false);
        line_->repaint();
        const qreal end = line_->inputMethodQuery(Qt::ImCursorRectangle).toRectF().center().x();
        textLeft_ = std::min(start, end);
        textRight_ = std::max(start, end);
        QVERIFY2(textRight_ - textLeft_ > 30, "the row's text is too short to aim at");
        // Room to click past the text's end, on either side (right-to-left text is drawn
        // at the right).
        QVERIFY2(1.6 * (textRight_ - textLeft_) < line_->width() - 20, "the row's text is too long");
        CompareAfterSteps();
    }

    // textChanged and textEdited, each with its text, from the steps on.
    void textChangedAndTextEdited_data() {
        AddColumns();
        const QString text = QStringLiteral("hello");
        Row("typing two letters", text, {Type(QStringLiteral("ab"))});
        Row("Backspace at the start", text, {At(0), Key(Qt::Key_Backspace)});
        Row("moving and selecting", text, {Key(Qt::Key_Home), Key(Qt::Key_End, kShift)});
        Row("Ctrl+A then Delete", text, {Key(Qt::Key_A, kCtrl), Key(Qt::Key_Delete)});
        Row("pasting", text, {Key(Qt::Key_V, kCtrl)});
        Row("cutting without a selection", text, {Key(Qt::Key_X, kCtrl)});
        Row("undo and redo", text,
            {Type(QStringLiteral("ab")), Key(Qt::Key_Z, kCtrl), Key(Qt::Key_Z, kCtrlShift)});
        Row("setText", text, {SetText(QStringLiteral("other"))});
        Row("setText of the same text", text, {SetText(text)});
        Row("insert by the program", text, {Insert(QStringLiteral("in"))});
        Row("clear by the program", text, {Clear()});
    }
    void textChangedAndTextEdited() {
        QFETCH(QString, text);
        QFETCH(QString, clipboard);
        QFETCH(Steps, steps);
        QVERIFY2(Prepare(line_, text, clipboard), "the QLineEdit did not get the focus");
        QSignalSpy lineChanged(line_, &QLineEdit::textChanged);
        QSignalSpy lineEdited(line_, &QLineEdit::textEdited);
        Take(line_, steps);
        QVERIFY2(Prepare(box_, text, clipboard), "the text box did not get the focus");
        QSignalSpy boxChanged(box_, &TextBox::textChanged);
        QSignalSpy boxEdited(box_, &TextBox::textEdited);
        Take(box_, steps);
        QCOMPARE(ArgumentsOf(boxChanged), ArgumentsOf(lineChanged));
        QCOMPARE(ArgumentsOf(boxEdited), ArgumentsOf(lineEdited));
    }

    // The keys the box does not edit with go on: Tab and Shift+Tab move the focus, the others
    // come to the window, where a dialog's buttons would take Return and Escape.
    void keysTheBoxLeavesAlone_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<bool>("focusMoves"); // from a QLineEdit
        QTest::addColumn<bool>("toTheWindow");
        const Qt::KeyboardModifiers none;
        QTest::newRow("Tab") << int(Qt::Key_Tab) << none << true << false;
        QTest::newRow("Shift+Tab") << int(Qt::Key_Backtab) << kShift << true << false;
        QTest::newRow("Ctrl+Tab") << int(Qt::Key_Tab) << kCtrl << false << true;
        QTest::newRow("Return") << int(Qt::Key_Return) << none << false << true;
        QTest::newRow("Enter") << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier)
                               << false << true;
        QTest::newRow("Escape") << int(Qt::Key_Escape) << none << false << true;
        QTest::newRow("Up") << int(Qt::Key_Up) << none << false << true;
        QTest::newRow("Page Down") << int(Qt::Key_PageDown) << none << false << true;
        QTest::newRow("F2") << int(Qt::Key_F2) << none << false << true;
        QTest::newRow("Ctrl+S") << int(Qt::Key_S) << kCtrl << false << true;
        // Without a shortcut of its own, QLineEdit types the letter (as it does with AltGr).
        QTest::newRow("Alt+letter, with no access key")
            << int(Qt::Key_E) << Qt::KeyboardModifiers(Qt::AltModifier) << false << false;
        QTest::newRow("a letter, which the box takes") << int(Qt::Key_Q) << none << false << false;
    }
    void keysTheBoxLeavesAlone() {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(bool, focusMoves);
        QFETCH(bool, toTheWindow);
        KeyWatcher window;
        window_->installEventFilter(&window);
        struct Seen {
            QString state;
            bool focusMoved = false;
            bool windowHadTheKey = false;
        };
        const auto press = [&](const Box& box) {
            Seen seen;
            window.keys.clear();
            if (!Prepare(box, QStringLiteral("abc"), QStringLiteral("clip"))) {
                seen.state = QStringLiteral("no focus");
                return seen;
            }
            QTest::keyClick(WidgetOf(box), Qt::Key(key), modifiers);
            seen.state = Describe(StateOf(box));
            seen.focusMoved = QApplication::focusWidget() != WidgetOf(box);
            seen.windowHadTheKey = window.keys.contains(key);
            return seen;
        };
        const Seen expected = press(line_);
        QCOMPARE(expected.focusMoved, focusMoves);
        QCOMPARE(expected.windowHadTheKey, toTheWindow);
        const Seen got = press(box_);
        QCOMPARE(got.state, expected.state);
        QCOMPARE(got.focusMoved, expected.focusMoved);
        QCOMPARE(got.windowHadTheKey, expected.windowHadTheKey);
    }

    // In a window with shortcuts of its own, the box takes the keys it edits with before the
    // shortcuts see them, and leaves them the others.
    void shortcutOverride_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<bool>("taken"); // by a QLineEdit
        QTest::newRow("a plain letter") << int(Qt::Key_X) << Qt::KeyboardModifiers() << true;
        QTest::newRow("a capital letter") << int(Qt::Key_X) << kShift << true;
        QTest::newRow("Ctrl+A") << int(Qt::Key_A) << kCtrl << true;
        QTest::newRow("Ctrl+Z") << int(Qt::Key_Z) << kCtrl << true;
        QTest::newRow("Alt+letter")
            << int(Qt::Key_E) << Qt::KeyboardModifiers(Qt::AltModifier) << false;
        QTest::newRow("Tab") << int(Qt::Key_Tab) << Qt::KeyboardModifiers() << false;
        QTest::newRow("Escape") << int(Qt::Key_Escape) << Qt::KeyboardModifiers() << false;
        QTest::newRow("F2") << int(Qt::Key_F2) << Qt::KeyboardModifiers() << false;
    }
    void shortcutOverride() {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(bool, taken);
        QStringList fired;
        const QKeySequence shortcuts[] = {QKeySequence(Qt::Key_X),
                                          QKeySequence(Qt::SHIFT | Qt::Key_X),
                                          QKeySequence(Qt::CTRL | Qt::Key_A),
                                          QKeySequence(Qt::CTRL | Qt::Key_Z),
                                          QKeySequence(Qt::ALT | Qt::Key_E),
                                          QKeySequence(Qt::Key_Tab),
                                          QKeySequence(Qt::Key_Escape),
                                          QKeySequence(Qt::Key_F2)};
        for (const QKeySequence& shortcut : shortcuts) {
            auto* action = new QAction(shortcut.toString(), window_.get());
            action->setShortcut(shortcut);
            window_->addAction(action);
            connect(action, &QAction::triggered, this,
                    [&fired, action] { fired << action->text(); });
        }
        const auto press = [&](const Box& box) {
            fired.clear();
            if (!Prepare(box, QStringLiteral("abc"), QStringLiteral("clip"))) {
                return QStringLiteral("no focus");
            }
            QTest::keyClick(WidgetOf(box), Qt::Key(key), modifiers);
            return Describe(StateOf(box)) + QStringLiteral(", shortcuts fired: ") +
                   fired.join(QLatin1Char(' ')) +
                   (QApplication::focusWidget() == WidgetOf(box) ? QStringLiteral(", focused")
                                                                 : QStringLiteral(", unfocused"));
        };
        const QString expected = press(line_);
        QCOMPARE(fired.isEmpty(), taken);
        const QString got = press(box_);
        QCOMPARE(got, expected);
    }

    // A box holding a long text of words: moving to its ends, selecting and typing there.
    void longText_data() {
        AddColumns();
        const QString text = LongText();
        Row("End from the start", text, {At(0), Key(Qt::Key_End)});
        Row("typing at the end", text, {At(0), Key(Qt::Key_End), Type(QStringLiteral("xy"))});
        Row("Home from the end", text, {Key(Qt::Key_Home)});
        Row("Shift+End from the start", text, {Key(Qt::Key_Home), Key(Qt::Key_End, kShift)});
        Row("Ctrl+A then typing", text, {Key(Qt::Key_A, kCtrl), Type(QStringLiteral("new"))});
    }
    void longText() {
        QFETCH(QString, text);
        line_->setText(text);
        QCOMPARE(line_->text().size(), text.size()); // the QLineEdit is not cut short
        const auto [expected, got] = BothAfterSteps();
        if (QTest::currentTestFailed()) {
            return;
        }
        QCOMPARE(got.text.size(), expected.text.size());
        QVERIFY2(got.text == expected.text, "the texts differ");
        QCOMPARE(got.cursor, expected.cursor);
        QCOMPARE(got.selectionStart, expected.selectionStart);
        QCOMPARE(got.selectionLength, expected.selectionLength);
        QVERIFY2(got.selected == expected.selected, "the selected texts differ");
    }
};

QTEST_MAIN(TextBoxEditingTest)
#include "text_box_editing_test.moc"
