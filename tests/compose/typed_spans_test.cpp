// SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the user's texts stand in the composed tag, for every kind of typed text, and no
// answer at all for a tag that was not composed from the form at hand.

#include "compose/anchor_composer.h"
#include "compose/typed_spans.h"

#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace quorvel {
namespace {

struct SpanRow {
    const char* name;
    // Applied to a starting form that already has the address example.org, so an empty function
    // still leaves one text to cover.
    std::function<void(FormValues&)> fill;
    // Holds the texts as they appear in the tag, which means trimmed where the composer trims.
    // Prefixes and predefined target names are left out because they are not typed.
    std::vector<std::u16string> typed; // the texts the spans must cover, in order
};

// ctest names each case by its row.
void PrintTo(const SpanRow& row, std::ostream* os) {
    *os << row.name;
}

class TypedSpansTest : public testing::TestWithParam<SpanRow> {};

// Turns spans into the texts they cover, so rows can list plain strings and need no positions. A
// span starting past the end of the tag makes substr throw, which fails the test.
std::vector<std::u16string> TextsAt(const std::u16string& tag, const std::vector<TextSpan>& spans) {
    std::vector<std::u16string> texts;
    for (const TextSpan span : spans) {
        texts.push_back(tag.substr(span.start, span.length));
    }
    return texts;
}

TEST_P(TypedSpansTest, CoverExactlyTheTypedTextsInOrder) {
    FormValues form = StartingFormValues();
    form.txtURL = u"example.org";
    GetParam().fill(form);
    CodeParts parts;
    // Uses the form of the call without spans; the positions are worked out afterwards from the
    // form and the parts. The outcome is asserted first because the tag is needed for the next
    // step.
    ASSERT_EQ(ComposeAnchor(form, parts), ComposeOutcome::Composed);
    // The form must be the one just composed, unchanged. Comparing whole lists also catches a
    // missing, extra or misplaced span.
    EXPECT_EQ(TextsAt(parts.ResultCode, TypedSpans(form, parts)), GetParam().typed);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(, TypedSpansTest, testing::Values(
    SpanRow{"AddressAndTextBetween",
            [](FormValues& f) { f.txtURL = u"\u0645\u062B\u0627\u0644"; f.txtBetween = u"\u0646\u0635"; },
            {u"\u0645\u062B\u0627\u0644", u"\u0646\u0635"}},
    SpanRow{"AddressTrimmedAfterTheProtocol",
            [](FormValues& f) { f.cboProtocolListIndex = 0; f.cboProtocolText = u"http://";
                                f.txtURL = u"  \u05E9\u05DC\u05D5\u05DD.il "; },
            {u"\u05E9\u05DC\u05D5\u05DD.il"}},
    SpanRow{"EmptyTextBetweenLeavesNoSpan", [](FormValues&) {}, {u"example.org"}},
    SpanRow{"NoTextBetweenWanted",
            [](FormValues& f) { f.chkBetween = kUnchecked; f.txtBetween = u"ignored"; },
            {u"example.org"}},
    SpanRow{"UserDefinedTargetName",
            [](FormValues& f) { f.optTarget3 = false; f.optTarget1 = true; f.txtTarget = u"\u0625\u0637\u0627\u0631"; },
            {u"example.org", u"\u0625\u0637\u0627\u0631"}},
    SpanRow{"PredefinedTargetIsNoTypedText",
            [](FormValues& f) { f.optTarget3 = false; f.optTarget2 = true; f.cmbTarget = u"Top Window (\"_top\")"; },
            {u"example.org"}},
    SpanRow{"StatusTextsAndExtraStatements",
            [](FormValues& f) { f.chkJavaEnable = kChecked; f.txtJava = u" over "; f.txtExtraOver = u" a() ";
                                // The expected order follows the tag: a() stands before " over "
                                // because extra statements are written ahead of the status text.
                                f.chkJava1 = kChecked; f.txtJavaOut = u"out"; },
            {u"example.org", u"a()", u" over ", u"out"}},
    SpanRow{"ExtraStatementsAlone",
            [](FormValues& f) { f.txtExtraOut = u"b()"; },
            {u"example.org", u"b()"}},
    SpanRow{"EverythingAtOnce",
            [](FormValues& f) { f.optTarget3 = false; f.optTarget1 = true; f.txtTarget = u"t";
                                f.chkJavaEnable = kChecked; f.txtJava = u"s"; f.txtExtraOut = u"x";
                                // Fills one field of each kind, giving six texts in tag order,
                                // with the additional code after both handlers and the text
                                // between last.
                                f.chkAddCode = kChecked; f.txtAddCode = u"CLASS=\"c\""; f.txtBetween = u"T"; },
            {u"example.org", u"t", u"s", u"x", u"CLASS=\"c\"", u"T"}},
    SpanRow{"TypedTextThatLooksLikeTheTag",
            [](FormValues& f) { f.txtURL = u"\">"; f.txtBetween = u"</A>"; },
            {u"\">", u"</A>"}}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(TypedSpansForeignTagTest, NoSpansForATagComposedFromAnotherForm) {
    FormValues form = StartingFormValues();
    form.txtURL = u"example.org";
    CodeParts parts;
    ASSERT_EQ(ComposeAnchor(form, parts), ComposeOutcome::Composed);
    // Has the same length as the address in the tag, so comparing lengths would not notice the
    // difference; the characters themselves have to be compared.
    form.txtURL = u"example.net";
    EXPECT_TRUE(TypedSpans(form, parts).empty());
    // Restores the matching form, so that the next check depends on the changed tag alone.
    form.txtURL = u"example.org";
    // One extra character at the end leaves the typed texts where they were, yet the answer must
    // be empty: the tag has to match the form as a whole, not just at the spans.
    parts.ResultCode += u"!";
    EXPECT_TRUE(TypedSpans(form, parts).empty());
}

} // namespace
} // namespace quorvel
