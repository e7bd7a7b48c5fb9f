// SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Right-to-left text in the typed boxes: the result panel draws the tag in the order it is
// written, each typed text keeping its own direction, while the panel's text, its name for
// screen readers and the clipboard hold the composed tag exactly.

#include "tests/ui/support/main_window_fixture.h"
#include "tests/ui/support/ui_test_support.h"
#include "ui/look/look.h"
#include "ui/main/frm_main.h"
#include "ui/main/qt_text.h"
#include "ui/main/result_panel.h"
#include "ui/main/result_panel_isolates.h"
#include "ui/main/text_box.h"

#include <QAccessible>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGlyphRun>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextLayout>
#include <memory>

using namespace quorvel;
using quorvel::test::NoTopLevelWindowsLeft;

namespace {

// DirR is the class of Hebrew letters and DirAL that of Arabic ones. Digits, spaces, punctuation
// and the isolate marks belong to neither and give false, so this must be asked of a letter, not
// of whatever character happens to open a piece.
bool IsRightToLeft(QChar c) {
    return c.direction() == QChar::DirR || c.direction() == QChar::DirAL;
}

// a is drawn before b in reading order: further left on the same line, or on an earlier one.
bool DrawnBefore(const QRectF& a, const QRectF& b) {
    constexpr qreal kSlack = 0.5; // glyph boxes of neighbours may touch
    // Equal tops mean the same line, where a may reach at most half a pixel past b's left edge: a
    // ending at 20.3 still comes before b starting at 20.0, but a ending at 20.6 does not. On
    // different lines only the tops count, so a piece that wraps may start further left than the
    // one before it.
    return qFuzzyCompare(a.top(), b.top()) ? a.right() <= b.left() + kSlack : a.top() < b.top();
}

QString Describe(const QRectF& r) {
    return QStringLiteral("[%1..%2 at y %3]").arg(r.left()).arg(r.right()).arg(r.top());
}

} // namespace

// The first and last tests fill in the form, press its button and look at what comes out. The
// middle one calls the isolate functions directly on plain strings, so a failure there points at
// the position arithmetic and not at the form or the drawing.
class RightToLeftTest : public quorvel::test::MainWindowFixture {
    Q_OBJECT

private slots:
    // The pieces of a row, joined, must be the exact tag the form composes. The typed pieces must
    // be spelled just as in the url, target, status and between columns, because the test tells
    // typed text from the tag's own characters by comparing them.
    void tagIsDrawnInItsWrittenOrder_data() {
        QTest::addColumn<int>("protocol");
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("between");
        QTest::addColumn<QStringList>("pieces"); // the tag, in the order it is written

        const QString arabicUrl = QStringLiteral("\u0645\u062B\u0627\u0644.\u0645\u0635\u0631");
        const QString arabicText =
            QStringLiteral("\u0635\u0641\u062D\u0629 \u0639\u0631\u0628\u064A\u0629");
        QTest::newRow("Arabic address and link text")
            << 8 << arabicUrl << QString() << QString() << arabicText
            << QStringList{"<A HREF=\"", arabicUrl, "\">", arabicText, "</A>"};

        // The slash has no strong direction. Between two Hebrew words it takes theirs, so the
        // whole address runs from right to left.
        const QString hebrewUrl = QStringLiteral("\u05D3\u05D5\u05D2\u05DE\u05D4/\u05D3\u05E3");
        const QString hebrewTarget = QStringLiteral("\u05D7\u05DC\u05D5\u05DF");
        const QString hebrewText = QStringLiteral("\u05E7\u05D9\u05E9\u05D5\u05E8");
        QTest::newRow("Hebrew address, target name and link text after a protocol")
            << 0 << hebrewUrl << hebrewTarget << QString() << hebrewText
            << QStringList{"<A HREF=\"http://", hebrewUrl, "\" TARGET=\"", hebrewTarget, "\">",
                           hebrewText,          "</A>"};

        // The final digit lies outside the letter range searched below: the letters fill positions
        // 0 to 4, the space is 5 and the digit 6, so the right-to-left check compares positions 0
        // and 4.
        const QString arabicStatus = QStringLiteral("\u0645\u0631\u062D\u0628\u0627 1");
        QTest::newRow("Arabic status text with a number between Latin pieces")
            << 8 << QStringLiteral("a.eg") << QString() << arabicStatus
            << QStringLiteral("\u0646\u0635")
            << QStringList{"<A HREF=\"",
                           "a.eg",
                           "\" OnMouseOver=\"window.status='",
                           arabicStatus,
                           "'; return true\">",
                           QStringLiteral("\u0646\u0635"),
                           "</A>"};

        // U+2067 opens a right-to-left isolate that the typed text never closes. Left open, it
        // would take in the quote, the bracket and the link text after it and draw them in the
        // wrong order.
        const QString openIsolate = QStringLiteral("\u2067\u05D0\u05D1");
        QTest::newRow("address that opens an isolate of its own")
            << 8 << openIsolate << QString() << QString() << arabicText
            << QStringList{"<A HREF=\"", openIsolate, "\">", arabicText, "</A>"};
    }

    void tagIsDrawnInItsWrittenOrder() {
        QFETCH(int, protocol);
        QFETCH(QString, url);
        QFETCH(QString, target);
        QFETCH(QString, status);
        QFETCH(QString, between);
        QFETCH(QStringList, pieces);
        form_->cboProtocol->setCurrentIndex(protocol);
        form_->txtURL->setText(url);
        // An empty column leaves the option unpressed, and the row's pieces then hold no TARGET
        // part. The status column works the same way with its check box.
        if (!target.isEmpty()) {
            QTest::mouseClick(form_->optTarget1, Qt::LeftButton);
            form_->txtTarget->setText(target);
        }
        if (!status.isEmpty()) {
            QTest::mouseClick(form_->chkJavaEnable, Qt::LeftButton);
            form_->txtJava->setText(status);
        }
        form_->txtBetween->setText(between);
        QTest::mouseClick(form_->cmdGenerateCode, Qt::LeftButton);

        ResultPanel* panel = form_->lblResult;
        // The text is compared before any geometry, because the offsets used below are counted in
        // this string and would point at other characters if the panel held something else.
        const QString tag = pieces.join(QString());
        QCOMPARE(panel->text(), tag);
        QCOMPARE(ToQString(form_->module().codeParts().ResultCode), tag);
        QCOMPARE(panel->visibleLines().join(QString()), tag); // the marks stay in the layout

        // Every glyph drawn from a font that has it: no empty boxes stand in for a script.
        QTextLayout probe(tag, panel->font());
        probe.beginLayout();
        probe.createLine();
        probe.endLayout();
        for (const QGlyphRun& run : probe.glyphRuns()) {
            // Glyph index 0 is the one a font keeps for characters it lacks.
            QVERIFY2(!run.glyphIndexes().contains(0),
                     "a character has no glyph in any installed font (fonts-dejavu-core)");
        }

        // Piece by piece, left to right; the tag's own characters one by one, and the
        // letters of a right-to-left text from right to left.
        QRectF previous;
        // Offset of the current piece in the tag. In the first row the pieces start at 0, 9, 17,
        // 19 and 29.
        qsizetype at = 0;
        for (const QString& piece : pieces) {
            // Empty columns match nothing here, since no row has an empty piece. A fixed piece
            // that happened to equal a typed text would lose its character-by-character check.
            const bool typed =
                piece == url || piece == target || piece == status || piece == between;
            const QRectF bounds = panel->visibleBounds(at, piece.size());
            QVERIFY2(!bounds.isEmpty(), qPrintable("not drawn: " + piece));
            // The first piece has no predecessor, so the null rectangle lets it through. From then
            // on each piece is held against the one before it, which puts the whole tag in order.
            QVERIFY2(previous.isNull() || DrawnBefore(previous, bounds),
                     qPrintable(QStringLiteral("\"%1\" %2 is not drawn after its predecessor %3")
                                    .arg(piece, Describe(bounds), Describe(previous))));
            if (!typed) {
                for (qsizetype i = 1; i < piece.size(); ++i) {
                    const QRectF a = panel->visibleBounds(at + i - 1, 1);
                    const QRectF b = panel->visibleBounds(at + i, 1);
                    QVERIFY2(DrawnBefore(a, b),
                             qPrintable(QStringLiteral("in \"%1\", '%2' %3 is not left of '%4' %5")
                                            .arg(piece, piece[i - 1], Describe(a), piece[i],
                                                 Describe(b))));
                }
            }
            // The range covers the Hebrew and Arabic blocks. A typed text without such letters,
            // like "a.eg", gives -1 and skips the check below.
            const qsizetype first =
                piece.indexOf(QRegularExpression(QStringLiteral("[\\x{0590}-\\x{06FF}]")));
            const qsizetype last =
                piece.lastIndexOf(QRegularExpression(QStringLiteral("[\\x{0590}-\\x{06FF}]")));
            if (typed && first >= 0 && last > first && IsRightToLeft(piece[first])) {
                // The arguments are swapped on purpose: the last letter must stand to the left of
                // the first. This holds only while both are on one line, so the typed text of a
                // new row has to be short enough not to wrap between them.
                QVERIFY2(DrawnBefore(panel->visibleBounds(at + last, 1),
                                     panel->visibleBounds(at + first, 1)),
                         qPrintable("not drawn right to left: " + piece));
            }
            previous = bounds;
            at += piece.size();
        }
    }

    // A row's tag must not contain a capital F or P, because the test turns each of those letters
    // in the laidOut column into a mark.
    void typedTextsAreIsolatedInTheLaidOutCopyOnly_data() {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QList<int>>("spans"); // start, length, start, length, ...
        QTest::addColumn<QString>("laidOut");  // F for FSI, P for PDI
        QTest::newRow("each typed text") << QStringLiteral("<a>x</a>") << QList<int>{1, 1, 3, 1}
                                         << QStringLiteral("<FaP>FxP</a>");
        QTest::newRow("neighbouring typed texts")
            << QStringLiteral("ab") << QList<int>{0, 1, 1, 1} << QStringLiteral("FaPFbP");
        // The span covers two opening marks, the letter and one closing mark. One isolate is still
        // open at its end, so one closing mark is added for it and a second for the span's own
        // isolate.
        QTest::newRow("isolates left open by the user are closed")
            << QStringLiteral("<\u2067\u2066a\u2069>") << QList<int>{1, 4}
            << QStringLiteral("<F\u2067\u2066a\u2069PP>");
        QTest::newRow("spans past the end give no marks")
            << QStringLiteral("<a>") << QList<int>{1, 5} << QStringLiteral("<a>");
        // The second span starts at 1, before the first one at 2. The whole list is then dropped,
        // including the first span, which would be valid alone.
        QTest::newRow("spans out of order give no marks")
            << QStringLiteral("<ab>") << QList<int>{2, 1, 1, 1} << QStringLiteral("<ab>");
    }

    void typedTextsAreIsolatedInTheLaidOutCopyOnly() {
        QFETCH(QString, tag);
        QFETCH(QList<int>, spans);
        QFETCH(QString, laidOut);
        laidOut.replace(QLatin1Char('F'), QChar(0x2068)).replace(QLatin1Char('P'), QChar(0x2069));
        std::vector<TextSpan> typed;
        for (qsizetype i = 0; i + 1 < spans.size(); i += 2) {
            typed.push_back(
                {static_cast<std::size_t>(spans[i]), static_cast<std::size_t>(spans[i + 1])});
        }
        const std::vector<IsolateMark> marks = IsolateMarks(tag, typed);
        QCOMPARE(WithIsolates(tag, tag.size(), marks), laidOut);
        // Each of the tag's characters is found again where the laid-out copy holds it.
        for (qsizetype i = 0; i < tag.size(); ++i) {
            // The two mappings must undo each other. In "<a>x</a>" the x at 3 lies behind three
            // marks, so it is found at 6 in the laid-out copy, and 6 must lead back to 3.
            const qsizetype at = LaidOutPosition(marks, i);
            QCOMPARE(laidOut.at(at), tag.at(i));
            QCOMPARE(TagPosition(marks, at), i);
        }
        // The position after the last character maps as well: 12 in that laid-out copy is 8 in the
        // tag.
        QCOMPARE(TagPosition(marks, laidOut.size()), tag.size());
    }

    void panelNameAndClipboardHoldTheComposedTagExactly() {
        const QString url = QStringLiteral("\u0645\u062B\u0627\u0644.\u0645\u0635\u0631");
        // The typed text brings its own isolate marks and an ampersand. The marks must not be
        // taken for the panel's and removed, nor the ampersand be read as a shortcut mark.
        const QString between = QStringLiteral("\u2068\u0646\u0635\u2069 & \u05D0");
        form_->txtURL->setText(url);
        form_->txtBetween->setText(between);
        QTest::mouseClick(form_->cmdGenerateCode, Qt::LeftButton);
        const QString tag = QStringLiteral("<A HREF=\"") + url + QStringLiteral("\">") + between +
                            QStringLiteral("</A>");
        QCOMPARE(form_->lblResult->text(), tag);

        QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(form_->lblResult);
        QVERIFY(spoken);
        QCOMPARE(spoken->text(QAccessible::Name), tag);

        // Emptied first, so that text left from earlier cannot satisfy the comparison.
        QGuiApplication::clipboard()->clear();
        QTest::mouseClick(form_->cmdCopy, Qt::LeftButton);
        QTRY_COMPARE(QGuiApplication::clipboard()->text(), tag);
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        QVERIFY(data);
        // Compared as bytes, to show that the marks survive the encoding. Where the clipboard
        // offers nothing under the explicit UTF-8 type, its plain text is encoded here instead.
        QCOMPARE(data->data(QStringLiteral("text/plain;charset=utf-8")).isEmpty()
                     ? data->text().toUtf8()
                     : data->data(QStringLiteral("text/plain;charset=utf-8")),
                 tag.toUtf8());
    }
};

QTEST_MAIN(RightToLeftTest)
#include "right_to_left_test.moc"
