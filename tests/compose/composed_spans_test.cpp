// SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the composer notes the user's texts in the tag it writes, for every kind of typed
// text: each span holds exactly its text, at the place the text was written, in order, and an
// empty text has none. Each row's tag is shown with every span between ⟦ and ⟧.

#include "compose/anchor_composer.h"

#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace quorvel {
namespace {

// The markers must not occur in a row's texts or in the tag's own pieces, or a marked tag could be
// read in two ways. Both characters fit in one UTF-16 unit, which push_back needs.
constexpr char16_t kSpanStart = u'⟦';
constexpr char16_t kSpanEnd = u'⟧';

// The tag with each span marked; spans that overlap, stand out of order or reach past the
// end of the tag fail the test.
std::u16string Marked(const std::u16string& tag, const TextSpans& spans) {
    // Rebuilds the tag piece by piece: the text before a span, the opening marker, the span's
    // text, the closing marker. For <A HREF="example.org">T</A> the spans are start 9 with length
    // 11 and start 22 with length 1, giving <A HREF="⟦example.org⟧">⟦T⟧</A>.
    std::u16string marked;
    // The position just behind the last span handled, so everything before it is already in the
    // result.
    std::size_t copied = 0;
    for (const TextSpan span : spans) {
        // A start equal to the copied position is accepted, so spans may touch. A span of length
        // zero also passes, but it leaves an empty pair of markers that no expected text contains,
        // and so fails the comparison.
        if (span.start < copied || span.length > tag.size() - span.start) {
            // ADD_FAILURE records the failure without leaving the function, which is why an
            // explicit return follows; the empty text then differs from the expected tag too.
            ADD_FAILURE() << "span at " << span.start << " of length " << span.length
                          << " is out of order or outside a tag of length " << tag.size();
            return {};
        }
        marked.append(tag, copied, span.start - copied);
        marked.push_back(kSpanStart);
        marked.append(tag, span.start, span.length);
        marked.push_back(kSpanEnd);
        copied = span.start + span.length;
    }
    // Adds what follows the last span, such as </A>. Without spans this is the whole tag,
    // unmarked.
    return marked.append(tag, copied);
}

FormValues ExampleForm() {
    // Gives the rows a form that composes by itself. With no further change the tag has one span,
    // the address, because the text between is empty.
    FormValues form = StartingFormValues();
    form.txtURL = u"example.org";
    return form;
}

struct SpanRow {
    // Shown as the case name by the generator, so it has to be unique and free of blanks.
    const char* name;
    std::function<void(FormValues&)> fill; // applied to ExampleForm()
    std::u16string marked;                 // the composed tag, each span between ⟦ and ⟧
};

// ctest names each case by its row.
void PrintTo(const SpanRow& row, std::ostream* os) {
    *os << row.name;
}

class ComposedSpansTest : public testing::TestWithParam<SpanRow> {};

TEST_P(ComposedSpansTest, HoldExactlyTheTypedTextsWhereTheyWereWritten) {
    FormValues form = ExampleForm();
    // The row's change is applied after the address is set, so a row may replace the address with
    // its own.
    GetParam().fill(form);
    CodeParts parts;
    TextSpans typed;
    ASSERT_EQ(ComposeAnchor(form, parts, typed), ComposeOutcome::Composed);
    // One comparison covers both the tag and the positions: a wrong character and a span shifted
    // by one unit each give a different marked text.
    EXPECT_EQ(Marked(parts.ResultCode, typed), GetParam().marked);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(, ComposedSpansTest, testing::Values(
    SpanRow{"AddressAndTextBetweenRightToLeft",
            [](FormValues& f) { f.txtURL = u"\u0645\u062B\u0627\u0644"; f.txtBetween = u"\u0646\u0635"; },
            u"<A HREF=\"⟦\u0645\u062B\u0627\u0644⟧\">⟦\u0646\u0635⟧</A>"},
    SpanRow{"AddressTrimmedAfterTheProtocol",
            [](FormValues& f) { f.cboProtocolListIndex = 0; f.cboProtocolText = u"http://";
                                f.txtURL = u"  \u05E9\u05DC\u05D5\u05DD.il "; },
            u"<A HREF=\"http://⟦\u05E9\u05DC\u05D5\u05DD.il⟧\"></A>"},
    SpanRow{"EmptyTextBetweenLeavesNoSpan", [](FormValues&) {},
            uR"(<A HREF="⟦example.org⟧"></A>)"},
    SpanRow{"NoTextBetweenWanted",
            [](FormValues& f) { f.chkBetween = kUnchecked; f.txtBetween = u"ignored"; },
            uR"(<A HREF="⟦example.org⟧">)"},
    SpanRow{"UserDefinedTargetName",
            [](FormValues& f) { f.optTarget3 = false; f.optTarget1 = true; f.txtTarget = u"\u0625\u0637\u0627\u0631"; },
            u"<A HREF=\"⟦example.org⟧\" TARGET=\"⟦\u0625\u0637\u0627\u0631⟧\"></A>"},
    SpanRow{"EmptyUserDefinedTargetLeavesNoSpan",
            [](FormValues& f) { f.optTarget3 = false; f.optTarget1 = true; },
            uR"(<A HREF="⟦example.org⟧" TARGET=""></A>)"},
    SpanRow{"PredefinedTargetIsNoTypedText",
            [](FormValues& f) { f.optTarget3 = false; f.optTarget2 = true; f.cmbTarget = u"Top Window (\"_top\")"; },
            uR"(<A HREF="⟦example.org⟧" TARGET="_top"></A>)"},
    SpanRow{"StatusTextsAndExtraStatements",
            [](FormValues& f) { f.chkJavaEnable = kChecked; f.txtJava = u" over "; f.txtExtraOver = u" a() ";
                                // Within one handler the extra statements come before the status
                                // text, so their spans do too, whatever the order of the fields.
                                // The span for " a() " holds the trimmed a(), while " over " keeps
                                // its blanks.
                                f.chkJava1 = kChecked; f.txtJavaOut = u"out"; },
            uR"(<A HREF="⟦example.org⟧" OnMouseOver="⟦a()⟧; window.status='⟦ over ⟧'; return true")"
            uR"( OnMouseOut="window.status='⟦out⟧'; return true"></A>)"},
    SpanRow{"ExtraStatementsAloneOnMouseOut",
            [](FormValues& f) { f.txtExtraOut = u"b()"; },
            uR"(<A HREF="⟦example.org⟧" OnMouseOut="⟦b()⟧"></A>)"},
    SpanRow{"EmptyStatusTextLeavesNoSpan",
            [](FormValues& f) { f.chkJavaEnable = kChecked; },
            uR"(<A HREF="⟦example.org⟧" OnMouseOver="window.status=''; return true"></A>)"},
    SpanRow{"AdditionalCodeAlone",
            [](FormValues& f) { f.chkAddCode = kChecked; f.txtAddCode = u"CLASS=\"x\""; },
            uR"(<A HREF="⟦example.org⟧" ⟦CLASS="x"⟧></A>)"},
    SpanRow{"BlanksOnlyAreTypedTextsUnlessTrimmedAway",
            [](FormValues& f) { f.txtURL = u"   "; f.optTarget3 = false; f.optTarget1 = true; f.txtTarget = u"  ";
                                // The address and the extra statements are trimmed to nothing and
                                // so have no span, though HREF="" and OnMouseOut="" are still
                                // written. The target name, status text, additional code and text
                                // between are not trimmed, so their blanks are covered.
                                f.chkJavaEnable = kChecked; f.txtJava = u"  "; f.txtExtraOut = u"   ";
                                f.chkAddCode = kChecked; f.txtAddCode = u" "; f.txtBetween = u"  "; },
            uR"(<A HREF="" TARGET="⟦  ⟧" OnMouseOver="window.status='⟦  ⟧'; return true" OnMouseOut="" ⟦ ⟧>⟦  ⟧</A>)"},
    SpanRow{"EverythingAtOnce",
            [](FormValues& f) { f.optTarget3 = false; f.optTarget1 = true; f.txtTarget = u"t";
                                // Gives six spans, and their order is that of the tag: address,
                                // target, status text, extra statements, additional code, text
                                // between.
                                f.chkJavaEnable = kChecked; f.txtJava = u"s"; f.txtExtraOut = u"x";
                                f.chkAddCode = kChecked; f.txtAddCode = u"CLASS=\"c\""; f.txtBetween = u"T"; },
            uR"(<A HREF="⟦example.org⟧" TARGET="⟦t⟧" OnMouseOver="window.status='⟦s⟧'; return true")"
            uR"( OnMouseOut="⟦x⟧" ⟦CLASS="c"⟧>⟦T⟧</A>)"},
    SpanRow{"QuotesBracketsAndAmpersands",
            [](FormValues& f) { f.txtURL = u"a\"><b"; f.optTarget3 = false; f.optTarget1 = true;
                                // Texts that contain the delimiters around them: a position worked
                                // out by looking for the next quote or bracket would end too
                                // early.
                                f.txtTarget = u"\"'&"; f.txtBetween = u"</A>&amp;<"; },
            uR"(<A HREF="⟦a"><b⟧" TARGET="⟦"'&⟧">⟦</A>&amp;<⟧</A>)"},
    SpanRow{"TextsThatRepeatTheTagsOwnPieces",
            [](FormValues& f) { f.txtURL = u"A"; f.chkJavaEnable = kChecked; f.txtJava = u"'; return true";
                                // Searching the tag for the typed text would fail here: the first
                                // A stands at index 1, in <A, while the address begins at 9. The
                                // status text likewise equals the literal piece that follows it.
                                // The spans have to come from where the texts were written.
                                f.txtBetween = u"A"; },
            uR"(<A HREF="⟦A⟧" OnMouseOver="window.status='⟦'; return true⟧'; return true">⟦A⟧</A>)"},
    SpanRow{"DirectionMarksTypedByTheUser",
            [](FormValues& f) { f.txtBetween = u"\u2067\u05D0\u202E"; },
            u"<A HREF=\"⟦example.org⟧\">⟦\u2067\u05D0\u202E⟧</A>"}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// The spans always describe the tag in ResultCode: a new tag replaces them, a missing address
// leaves both as they were.
TEST(ComposedSpansLaterCallsTest, SpansFollowTheTagInResultCode) {
    FormValues form = ExampleForm();
    form.txtBetween = u"T";
    // The same parts and spans are passed to all three calls, since the test is about what a later
    // call finds from an earlier one.
    CodeParts parts;
    TextSpans typed;
    ASSERT_EQ(ComposeAnchor(form, parts, typed), ComposeOutcome::Composed);
    form.txtURL.clear();
    // Changed along with the address, so spans or a tag renewed during the refused call would show
    // "other" or lose the T.
    form.txtBetween = u"other";
    ASSERT_EQ(ComposeAnchor(form, parts, typed), ComposeOutcome::MissingURL);
    EXPECT_EQ(Marked(parts.ResultCode, typed), uR"(<A HREF="⟦example.org⟧">⟦T⟧</A>)");
    // The new form has no text between, so two spans must shrink to one. If the old ones were
    // kept, the span at 22 would now mark the "<" of </A>.
    ASSERT_EQ(ComposeAnchor(ExampleForm(), parts, typed), ComposeOutcome::Composed);
    EXPECT_EQ(Marked(parts.ResultCode, typed), uR"(<A HREF="⟦example.org⟧"></A>)");
}

} // namespace
} // namespace quorvel
