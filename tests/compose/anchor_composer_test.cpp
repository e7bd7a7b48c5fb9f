// SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The composer's rules, checked without any window. Expected texts are written out in full
// so that a wrong literal piece in the composer shows up as a wrong tag.

#include "compose/anchor_composer.h"

#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace quorvel {
namespace {

// A form as at start, with an address typed: the smallest form that composes.
FormValues AddressForm(std::u16string url = u"example.org") {
    // Builds on the starting choices of no protocol, no target and a checked between box, so the
    // default tag is <A HREF="example.org"></A>. Passing an empty address gives a form the
    // composer refuses, which the MissingURL tests rely on.
    FormValues form = StartingFormValues();
    form.txtURL = std::move(url);
    return form;
}

// The change runs on a fresh address form that is returned by value, so a row states just the
// fields that matter to it and no row can disturb another. Fields the change leaves alone keep
// their starting values, so a change in those defaults moves many expected texts at once.
FormValues With(std::function<void(FormValues&)> change) {
    FormValues form = AddressForm();
    change(form);
    return form;
}

// Sets the index and the text together, as a pick from the list would, so that the two cannot
// disagree. The index is cast to an unsigned type and used without a check, so it must lie between
// 0 and 8. Index 2, for example, stores 2 and "mailto:".
void ChooseProtocol(FormValues& form, ListIndex index) {
    form.cboProtocolListIndex = index;
    form.cboProtocolText = std::u16string(kProtocolList[static_cast<std::size_t>(index)]);
}

// Writes all three flags, because the starting form already has optTarget3 set and leaving it
// would select two choices at once. The arguments run against the field numbers: none is
// optTarget3, predefined is optTarget2 and userDefined is optTarget1.
void ChooseTarget(FormValues& form, bool none, bool predefined, bool userDefined) {
    form.optTarget3 = none;
    form.optTarget2 = predefined;
    form.optTarget1 = userDefined;
}

// Composes into `parts`; where the typed texts land is composed_spans_test's matter.
ComposeOutcome ComposeInto(const FormValues& form, CodeParts& parts) {
    // The spans are required by this form of the call but are dropped here, so a wrong span cannot
    // make a test in this file fail.
    TextSpans typed;
    return ComposeAnchor(form, parts, typed);
}

// For forms that must compose. The check is an EXPECT because the ASSERT macros work only in
// functions that return void; after a failure the caller still gets the parts and goes on
// comparing them. Tests that expect MissingURL call ComposeInto instead and look at the outcome
// themselves.
CodeParts Composed(const FormValues& form) {
    CodeParts parts;
    EXPECT_EQ(ComposeInto(form, parts), ComposeOutcome::Composed);
    return parts;
}

// Fills every working string with a marker, as if an earlier call had left them.
CodeParts EarlierParts() {
    // The values are given by position, so they must follow the order in which CodeParts declares
    // its fields. Each marker is different, so a field that a call leaves alone can be told apart
    // from one that was assigned, even when the assigned value is empty.
    return CodeParts{u"earlier TargetAttr", u"earlier ClosingText", u"earlier EventAttrs",
                     u"earlier HRefValue",  u"earlier URLText",     u"earlier ProtocolText",
                     u"earlier AddCode",    u"earlier ResultCode",  u"earlier OverAttr",
                     u"earlier OutAttr"};
}

TEST(CodePartsTest, StartsWithAllTenFieldsEmpty) {
    const CodeParts parts;
    // Ten positional values tie the test to the shape of CodeParts: with fewer fields it no longer
    // compiles. A field added at the end would not break the build, so the list has to be extended
    // by hand along with the struct.
    EXPECT_EQ(parts, (CodeParts{u"", u"", u"", u"", u"", u"", u"", u"", u"", u""}));
}

TEST(FixedListsTest, ProtocolListHoldsTheNinePrefixesInListOrder) {
    const std::u16string_view expected[] = {u"http://",   u"ftp://",  u"mailto:",
                                            u"gopher://", u"news:",   u"nntp://",
                                            u"telnet://", u"wais://", u"[No Protocol]"};
    // Must stop the test on a mismatch, because the loop below indexes the expected array with the
    // size of the real list and would read past its end if that list had grown.
    ASSERT_EQ(kProtocolList.size(), std::size(expected));
    for (std::size_t i = 0; i < kProtocolList.size(); ++i) {
        EXPECT_EQ(kProtocolList[i], expected[i]) << "entry " << i;
    }
    // Ties the named index to its entry. The text stands last in the list, at index 8, so adding
    // or moving a prefix without adjusting the constant fails here.
    EXPECT_EQ(kProtocolList[kNoProtocolIndex], u"[No Protocol]");
}

TEST(FixedListsTest, StartingValuesChooseNoProtocolNoTargetAndTheEndTag) {
    // Starts from a plain FormValues and sets four fields, so the comparison also demands that
    // StartingFormValues leaves the remaining fields at their defaults. A new field with a
    // different starting value has to be added here too.
    FormValues expected;
    expected.cboProtocolListIndex = 8;
    expected.cboProtocolText = u"[No Protocol]";
    expected.optTarget3 = true;
    expected.chkBetween = 1;
    EXPECT_EQ(StartingFormValues(), expected);
    EXPECT_EQ(kStartingTargetIndex, -1);
}

// ---------------------------------------------------------------------------------------------
// The eight ways the target, event and additional-code attributes combine in the tag.

struct CombinationRow {
    // Becomes the last part of the test's name through the generator passed to the suite, so it
    // must be unique within the suite and made of letters and digits; a blank or a dash would be
    // rejected by GoogleTest.
    const char* name;
    // The three flags are switched on independently by the test body, which supplies fixed texts
    // for them; the row itself carries no form.
    bool target;
    bool events;
    bool addCode;
    std::u16string expected;
};

// GoogleTest finds this function by the namespace of the row type, so it must stay beside the
// struct. Without it a failing row would be shown as raw bytes.
void PrintTo(const CombinationRow& row, std::ostream* os) {
    *os << row.name;
}

class CombinationTest : public testing::TestWithParam<CombinationRow> {};

TEST_P(CombinationTest, JoinsTheSetAttributesInOrderWithOneBlankBetween) {
    const CombinationRow& row = GetParam();
    // The between text is set for all combinations, so the expected tags share the ending >T</A>
    // and differ just in what stands between the address and that ending.
    FormValues form = With([](FormValues& f) { f.txtBetween = u"T"; });
    if (row.target) {
        ChooseTarget(form, false, false, true);
        form.txtTarget = u"main";
    }
    // Events are represented by the mouse-over status text alone, which yields
    // OnMouseOver="window.status='S'; return true". How the two handlers join is checked
    // separately in the EventAttrs rows.
    if (row.events) {
        form.chkJavaEnable = kChecked;
        form.txtJava = u"S";
    }
    // The additional code goes into the tag as it stands, without added quotes, so the expected
    // text reads CLASS=x and not CLASS="x".
    if (row.addCode) {
        form.chkAddCode = kChecked;
        form.txtAddCode = u"CLASS=x";
    }
    EXPECT_EQ(Composed(form).ResultCode, row.expected);
}

// Three flags give two times two times two rows. The rows that skip a middle attribute matter
// most: with target and additional code but no events, exactly one blank must stand between
// TARGET="main" and CLASS=x, so a separator may not be written for an attribute that is empty.
INSTANTIATE_TEST_SUITE_P(
    AllEight, CombinationTest,
    testing::Values(
        CombinationRow{"Nothing", false, false, false, uR"~(<A HREF="example.org">T</A>)~"},
        CombinationRow{"TargetOnly", true, false, false,
                       uR"~(<A HREF="example.org" TARGET="main">T</A>)~"},
        CombinationRow{
            "EventsOnly", false, true, false,
            uR"~(<A HREF="example.org" OnMouseOver="window.status='S'; return true">T</A>)~"},
        CombinationRow{"AddCodeOnly", false, false, true,
                       uR"~(<A HREF="example.org" CLASS=x>T</A>)~"},
        CombinationRow{
            "TargetAndEvents", true, true, false,
            uR"~(<A HREF="example.org" TARGET="main" OnMouseOver="window.status='S'; return true">T</A>)~"},
        CombinationRow{"TargetAndAddCode", true, false, true,
                       uR"~(<A HREF="example.org" TARGET="main" CLASS=x>T</A>)~"},
        CombinationRow{
            "EventsAndAddCode", false, true, true,
            uR"~(<A HREF="example.org" OnMouseOver="window.status='S'; return true" CLASS=x>T</A>)~"},
        CombinationRow{
            "All", true, true, true,
            uR"~(<A HREF="example.org" TARGET="main" OnMouseOver="window.status='S'; return true" CLASS=x>T</A>)~"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------------
// One working string after composing a form; each row changes the address form a little.

struct FieldRow {
    const char* name;
    // The complete form is stored, built when the suite is instantiated, so rows can use the
    // helpers above directly.
    FormValues form;
    // A pointer to a member picks which string of the result is compared. This lets one test body
    // serve the intermediate strings and the finished tag alike.
    std::u16string CodeParts::*field;
    std::u16string expected;
};

void PrintTo(const FieldRow& row, std::ostream* os) {
    *os << row.name;
}

class FieldTest : public testing::TestWithParam<FieldRow> {};

TEST_P(FieldTest, HoldsTheExpectedText) {
    const FieldRow& row = GetParam();
    // Composed also checks the outcome, so a row with an empty address would fail even if its
    // field matched. An address of blanks is allowed: it counts as present because it is not empty
    // as typed, and is trimmed to nothing afterwards, which gives HREF="" or the prefix alone.
    EXPECT_EQ(Composed(row.form).*row.field, row.expected);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Address, FieldTest, testing::Values(
    FieldRow{"NoProtocolGivesTheTrimmedAddressAlone",
             AddressForm(u"  example.org "), &CodeParts::HRefValue, u"example.org"},
    FieldRow{"NoProtocolLeavesProtocolTextEmpty",
             AddressForm(), &CodeParts::ProtocolText, u""},
    FieldRow{"ChosenPrefixStandsBeforeTheAddress",
             With([](FormValues& f) { ChooseProtocol(f, 2); f.txtURL = u" me@example.org"; }),
             &CodeParts::HRefValue, u"mailto:me@example.org"},
    FieldRow{"PrefixTypedAgainStandsTwice",
             With([](FormValues& f) { ChooseProtocol(f, 0); f.txtURL = u"http://example.org"; }),
             &CodeParts::HRefValue, u"http://http://example.org"},
    FieldRow{"BlankOnlyAddressGivesThePrefixAlone",
             With([](FormValues& f) { ChooseProtocol(f, 0); f.txtURL = u"   "; }),
             &CodeParts::HRefValue, u"http://"},
    FieldRow{"BlankOnlyAddressStillComposesATag",
             AddressForm(u"   "), &CodeParts::ResultCode, uR"~(<A HREF=""></A>)~"},
    FieldRow{"TrimmingRemovesOnlySpacesSoTabsStay",
             AddressForm(u" \texample.org\t "), &CodeParts::HRefValue, u"\texample.org\t"},
    FieldRow{"URLTextKeepsTheBlanksAsTyped",
             AddressForm(u" example.org  "), &CodeParts::URLText, u" example.org  "}),
    [](const auto& info) { return std::string(info.param.name); });

// The two kinds of target treat emptiness differently. A user-defined target with no name still
// writes TARGET="", while a predefined target with no entry writes nothing. From a predefined
// entry the name inside the quotes is used, so Top Window ("_top") becomes TARGET="_top". A
// user-defined name keeps its blanks.
INSTANTIATE_TEST_SUITE_P(Target, FieldTest, testing::Values(
    FieldRow{"NoneGivesNoAttribute",
             AddressForm(), &CodeParts::TargetAttr, u""},
    FieldRow{"UserDefinedKeepsTheNameUntrimmed",
             With([](FormValues& f) { ChooseTarget(f, false, false, true); f.txtTarget = u" main "; }),
             &CodeParts::TargetAttr, uR"~(TARGET=" main ")~"},
    FieldRow{"UserDefinedWithEmptyNameGivesAnEmptyAttribute",
             With([](FormValues& f) { ChooseTarget(f, false, false, true); }),
             &CodeParts::ResultCode, uR"~(<A HREF="example.org" TARGET="">)~" u"</A>"},
    FieldRow{"PredefinedBlank",
             With([](FormValues& f) { ChooseTarget(f, false, true, false); f.cmbTarget = uR"~(New Window ("_blank"))~"; }),
             &CodeParts::TargetAttr, uR"~(TARGET="_blank")~"},
    FieldRow{"PredefinedParent",
             With([](FormValues& f) { ChooseTarget(f, false, true, false); f.cmbTarget = uR"~(Parent Window ("_parent"))~"; }),
             &CodeParts::TargetAttr, uR"~(TARGET="_parent")~"},
    FieldRow{"PredefinedTop",
             With([](FormValues& f) { ChooseTarget(f, false, true, false); f.cmbTarget = uR"~(Top Window ("_top"))~"; }),
             &CodeParts::TargetAttr, uR"~(TARGET="_top")~"},
    FieldRow{"PredefinedWithNoEntryChosenGivesNoAttribute",
             With([](FormValues& f) { ChooseTarget(f, false, true, false); }),
             &CodeParts::TargetAttr, u""}),
    [](const auto& info) { return std::string(info.param.name); });

// The handler depends on the check box and on whether the extra statements are empty before
// trimming. Unchecked with three blanks therefore still gives OnMouseOver="", not nothing. When
// checked, " go(1) " is trimmed and joined with "; " ahead of the status part; it has to come
// first because statements after return true would not run. The status text itself is not trimmed.
INSTANTIATE_TEST_SUITE_P(MouseOver, FieldTest, testing::Values(
    FieldRow{"OffAndNoExtraGivesNothing",
             With([](FormValues& f) { f.txtJava = u"ignored"; }),
             &CodeParts::OverAttr, u""},
    FieldRow{"OffWithBlankExtraGivesAnEmptyHandler",
             With([](FormValues& f) { f.txtExtraOver = u"   "; }),
             &CodeParts::OverAttr, uR"~(OnMouseOver="")~"},
    FieldRow{"OffWithExtraGivesTheTrimmedStatements",
             With([](FormValues& f) { f.txtExtraOver = u" go(1) "; f.txtJava = u"ignored"; }),
             &CodeParts::OverAttr, uR"~(OnMouseOver="go(1)")~"},
    FieldRow{"OnWithEmptyBoxesGivesAnEmptyStatus",
             With([](FormValues& f) { f.chkJavaEnable = kChecked; }),
             &CodeParts::OverAttr, uR"~(OnMouseOver="window.status=''; return true")~"},
    FieldRow{"OnKeepsTheStatusUntrimmed",
             With([](FormValues& f) { f.chkJavaEnable = kChecked; f.txtJava = u" Go there "; }),
             &CodeParts::OverAttr, uR"~(OnMouseOver="window.status=' Go there '; return true")~"},
    FieldRow{"OnWithExtraPutsTheStatementsFirst",
             With([](FormValues& f) { f.chkJavaEnable = kChecked; f.txtJava = u"S"; f.txtExtraOver = u" go(1) "; }),
             &CodeParts::OverAttr, uR"~(OnMouseOver="go(1); window.status='S'; return true")~"}),
    [](const auto& info) { return std::string(info.param.name); });

// The same rules as for mouse over, but fed by other fields: chkJava1 is the check box, txtJavaOut
// the status text and txtExtraOut the extra statements. The two sets are filled separately so that
// a mix-up between the handlers shows as a wrong text.
INSTANTIATE_TEST_SUITE_P(MouseOut, FieldTest, testing::Values(
    FieldRow{"OffAndNoExtraGivesNothing",
             With([](FormValues& f) { f.txtJavaOut = u"ignored"; }),
             &CodeParts::OutAttr, u""},
    FieldRow{"OffWithBlankExtraGivesAnEmptyHandler",
             With([](FormValues& f) { f.txtExtraOut = u" "; }),
             &CodeParts::OutAttr, uR"~(OnMouseOut="")~"},
    FieldRow{"OffWithExtraGivesTheTrimmedStatements",
             With([](FormValues& f) { f.txtExtraOut = u"  back() "; }),
             &CodeParts::OutAttr, uR"~(OnMouseOut="back()")~"},
    FieldRow{"OnWithEmptyBoxesGivesAnEmptyStatus",
             With([](FormValues& f) { f.chkJava1 = kChecked; }),
             &CodeParts::OutAttr, uR"~(OnMouseOut="window.status=''; return true")~"},
    FieldRow{"OnWithExtraPutsTheStatementsFirst",
             With([](FormValues& f) { f.chkJava1 = kChecked; f.txtJavaOut = u" bye "; f.txtExtraOut = u"back()"; }),
             &CodeParts::OutAttr, uR"~(OnMouseOut="back(); window.status=' bye '; return true")~"}),
    [](const auto& info) { return std::string(info.param.name); });

// Over comes before out, and the blank belongs to the join, not to either handler. A stray blank
// here would show up as a double blank in the finished tag, since the composer puts its own
// separator in front of the event attributes.
INSTANTIATE_TEST_SUITE_P(EventAttrs, FieldTest, testing::Values(
    FieldRow{"NeitherGivesNothing",
             AddressForm(), &CodeParts::EventAttrs, u""},
    FieldRow{"OnlyOutIsOutWithoutALeadingBlank",
             With([](FormValues& f) { f.chkJava1 = kChecked; f.txtJavaOut = u"bye"; }),
             &CodeParts::EventAttrs, uR"~(OnMouseOut="window.status='bye'; return true")~"},
    FieldRow{"OnlyOverIsOverWithoutATrailingBlank",
             With([](FormValues& f) { f.txtExtraOver = u"go()"; }),
             &CodeParts::EventAttrs, uR"~(OnMouseOver="go()")~"},
    FieldRow{"BothStandWithOneBlankBetween",
             With([](FormValues& f) { f.txtExtraOver = u"go()"; f.txtExtraOut = u"back()"; }),
             &CodeParts::EventAttrs, uR"~(OnMouseOver="go()" OnMouseOut="back()")~"}),
    [](const auto& info) { return std::string(info.param.name); });

// Two check boxes decide whether typed text is used at all. With chkAddCode unchecked the code is
// dropped; with chkBetween unchecked both the text and </A> are dropped, so the tag ends at ">".
// The ">" is not part of ClosingText, which is why that field is empty in the unchecked case and
// plain </A> for an empty text.
INSTANTIATE_TEST_SUITE_P(AddCodeAndClosing, FieldTest, testing::Values(
    FieldRow{"AddCodeUncheckedIsIgnored",
             With([](FormValues& f) { f.txtAddCode = u"CLASS=x"; }),
             &CodeParts::AddCodeText, u""},
    FieldRow{"AddCodeKeepsItsBlanks",
             With([](FormValues& f) { f.chkAddCode = kChecked; f.txtAddCode = u" CLASS=x "; }),
             &CodeParts::AddCodeText, u" CLASS=x "},
    FieldRow{"AddCodeOfBlanksCountsAsSetBetweenSeparators",
             With([](FormValues& f) {
                 ChooseTarget(f, false, false, true); f.txtTarget = u"t";
                 // The expected tag has three blanks before ">": one separator after TARGET="t"
                 // and the two typed here. Trimming the code, or treating blanks as unset, would
                 // change that number.
                 f.chkAddCode = kChecked; f.txtAddCode = u"  "; }),
             &CodeParts::ResultCode, uR"~(<A HREF="example.org" TARGET="t"   ></A>)~"},
    FieldRow{"BetweenUncheckedEndsWithTheBareClose",
             With([](FormValues& f) { f.chkBetween = kUnchecked; f.txtBetween = u"ignored"; }),
             &CodeParts::ResultCode, uR"~(<A HREF="example.org">)~"},
    FieldRow{"BetweenUncheckedLeavesClosingTextEmpty",
             With([](FormValues& f) { f.chkBetween = kUnchecked; f.txtBetween = u"ignored"; }),
             &CodeParts::ClosingText, u""},
    FieldRow{"BetweenUncheckedAfterAttributesEndsWithTheTagEnd",
             With([](FormValues& f) { f.chkBetween = kUnchecked; f.chkAddCode = kChecked; f.txtAddCode = u"X"; }),
             &CodeParts::ResultCode, uR"~(<A HREF="example.org" X>)~"},
    FieldRow{"BetweenCheckedWithEmptyTextGivesTheEndTagAlone",
             AddressForm(), &CodeParts::ClosingText, u"</A>"},
    FieldRow{"BetweenKeepsItsTextAsTyped",
             With([](FormValues& f) { f.txtBetween = u" Click here "; }),
             &CodeParts::ClosingText, u" Click here </A>"}),
    [](const auto& info) { return std::string(info.param.name); });

// Nothing of the user's text is escaped or checked: quotes, angle brackets, ampersands,
// characters outside the Basic Multilingual Plane (surrogate pairs), even a lone surrogate.
INSTANTIATE_TEST_SUITE_P(TextPassesThrough, FieldTest, testing::Values(
    FieldRow{"QuotesAndAngleBracketsInEveryText",
             With([](FormValues& f) {
                 // The address already contains an entity, &amp;, which must come out with the
                 // same characters; neither decoding it nor escaping its ampersand again is
                 // allowed.
                 f.txtURL = u"a\"b<c>&amp;";
                 ChooseTarget(f, false, false, true); f.txtTarget = u"\"<t>\"";
                 // The apostrophe ends the status string early in the resulting script, and the
                 // row records that it is still written as typed.
                 f.chkJava1 = kChecked; f.txtJavaOut = u"it's \"<x>\"";
                 f.chkAddCode = kChecked; f.txtAddCode = u"ID=\"<&>\"";
                 // Contains an end tag of its own, so the result holds </A> twice: once from the
                 // user and once from the composer.
                 f.txtBetween = u"</A><B>"; }),
             &CodeParts::ResultCode,
             uR"~(<A HREF="a"b<c>&amp;" TARGET=""<t>"" OnMouseOut="window.status='it's "<x>"'; return true" ID="<&>"></A><B></A>)~"},
    FieldRow{"OutsideTheBasicPlane",
             With([](FormValues& f) {
                 // This character takes two UTF-16 units, so code that handled units one by one
                 // and lost or swapped a half would fail.
                 f.txtURL = u"example.org/\U0001F600";
                 // Mixes a surrogate pair, right-to-left letters and an e followed by a separate
                 // combining accent. The accent must stay a unit of its own; normalizing the pair
                 // into one character would fail the row.
                 f.chkJavaEnable = kChecked; f.txtJava = u"\U0001D11E \u05E9\u05DC\u05D5\u05DD e\u0301";
                 f.txtBetween = u"\U0001F517"; }),
             &CodeParts::ResultCode,
             u"<A HREF=\"example.org/\U0001F600\" OnMouseOver=\"window.status='\U0001D11E "
             u"\u05E9\u05DC\u05D5\u05DD e\u0301'; return true\">\U0001F517</A>"},
    FieldRow{"LoneSurrogateAndNul",
             With([](FormValues& f) { f.txtURL = std::u16string{u'a', char16_t{0xD800}, u'\0', u'b'}; }),
             &CodeParts::HRefValue, std::u16string{u'a', char16_t{0xD800}, u'\0', u'b'}}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// ---------------------------------------------------------------------------------------------

TEST(ComposeAnchorTest, ComposesTheFullExample) {
    // The leading blank shows the difference between two fields: HRefValue gets the trimmed
    // address after the prefix, while URLText keeps the blank.
    FormValues form = AddressForm(u" www.example.org/page.html");
    ChooseProtocol(form, 0);
    ChooseTarget(form, false, true, false);
    form.cmbTarget = uR"~(Top Window ("_top"))~";
    form.chkJavaEnable = kChecked;
    form.txtJava = u"Visit the example";
    form.chkJava1 = kUnchecked;
    // Mouse over uses the check box without extra statements and mouse out uses extra statements
    // without the check box, so one tag passes through both ways of making a handler.
    form.txtExtraOut = u"restore()";
    form.chkAddCode = kUnchecked;
    // Filled in although its box is unchecked, so that text leaking from a disabled field would be
    // seen in the tag.
    form.txtAddCode = u"CLASS=ignored";
    form.chkBetween = kChecked;
    form.txtBetween = u"Example page";

    const CodeParts parts = Composed(form);
    // The adjacent literals join into one text; the blank before each closing delimiter is the
    // separator between two attributes and must not be tidied away.
    EXPECT_EQ(parts.ResultCode,
              uR"~(<A HREF="http://www.example.org/page.html" TARGET="_top" )~"
              uR"~(OnMouseOver="window.status='Visit the example'; return true" )~"
              uR"~(OnMouseOut="restore()">Example page</A>)~");
    // Compares the intermediate strings as well. ResultCode is taken from the result itself
    // because it was checked just above, so here it merely fills its place in the comparison.
    EXPECT_EQ(
        parts,
        (CodeParts{
            .TargetAttr = uR"~(TARGET="_top")~",
            .ClosingText = u"Example page</A>",
            .EventAttrs =
                uR"~(OnMouseOver="window.status='Visit the example'; return true" OnMouseOut="restore()")~",
            .HRefValue = u"http://www.example.org/page.html",
            .URLText = u" www.example.org/page.html",
            .ProtocolText = u"http://",
            .AddCodeText = u"",
            .ResultCode = parts.ResultCode,
            .OverAttr = uR"~(OnMouseOver="window.status='Visit the example'; return true")~",
            .OutAttr = uR"~(OnMouseOut="restore()")~",
        }));
}

TEST(ComposeAnchorTest, MissingAddressAssignsTheEarlyFieldsAndKeepsTheResult) {
    // Nearly everything is filled in, so that each early field receives a text that differs from
    // its marker and an assignment that did not happen cannot go unnoticed.
    FormValues form = With([](FormValues& f) {
        ChooseProtocol(f, 1);
        ChooseTarget(f, false, false, true);
        f.txtTarget = u"main";
        f.chkJavaEnable = kChecked;
        f.txtJava = u"S";
        f.txtExtraOut = u"back()";
        f.chkAddCode = kChecked;
        f.txtAddCode = u"CLASS=x";
        f.txtBetween = u"T";
    });
    // The address is cleared after the form is built, because With starts from a form that has
    // one. It must be truly empty; blanks would compose.
    form.txtURL.clear();

    CodeParts parts = EarlierParts();
    EXPECT_EQ(ComposeInto(form, parts), ComposeOutcome::MissingURL);

    EXPECT_EQ(
        parts,
        (CodeParts{
            .TargetAttr = uR"~(TARGET="main")~",
            .ClosingText = u"earlier ClosingText",
            .EventAttrs = uR"~(OnMouseOver="window.status='S'; return true" OnMouseOut="back()")~",
            .HRefValue = u"ftp://",
            .URLText = u"",
            .ProtocolText = u"ftp://",
            .AddCodeText = u"CLASS=x",
            .ResultCode = u"earlier ResultCode",
            .OverAttr = uR"~(OnMouseOver="window.status='S'; return true")~",
            .OutAttr = uR"~(OnMouseOut="back()")~",
        }));
}

TEST(ComposeAnchorTest, MissingAddressAfterAComposedTagLeavesThatTagInPlace) {
    CodeParts parts;
    // Stops the test on failure, since the later checks make sense only when there is a composed
    // tag to keep.
    ASSERT_EQ(ComposeInto(With([](FormValues& f) { f.txtBetween = u"T"; }), parts),
              ComposeOutcome::Composed);
    EXPECT_EQ(ComposeInto(AddressForm(u""), parts), ComposeOutcome::MissingURL);
    // Repeated on purpose: a second refusal in a row must leave the tag alone just as the first
    // did.
    EXPECT_EQ(ComposeInto(AddressForm(u""), parts), ComposeOutcome::MissingURL);
    EXPECT_EQ(parts.ResultCode, uR"~(<A HREF="example.org">T</A>)~");
    EXPECT_EQ(parts.ClosingText, u"T</A>");
    // Unlike the tag, this field follows the refused form, so after the call it no longer matches
    // the address inside ResultCode.
    EXPECT_EQ(parts.URLText, u"");
}

TEST(ComposeAnchorTest, ComposingTheSameFormTwiceGivesTheSameParts) {
    const FormValues form = With([](FormValues& f) {
        f.chkJavaEnable = kChecked;
        f.txtExtraOver = u"go()";
        f.txtExtraOut = u"back()";
    });
    CodeParts parts;
    ComposeInto(form, parts);
    // A copy is needed because the next call writes into the same object. If a string were
    // appended to instead of replaced, the second result would be longer than this one.
    const CodeParts first = parts;
    ComposeInto(form, parts);
    EXPECT_EQ(parts, first);
}

// With "Pre-Defined Targets" and no entry chosen, an attribute from an earlier call must not
// reappear in the new tag.
TEST(ComposeAnchorTest, PredefinedTargetWithNoEntryDropsTheEarlierTarget) {
    CodeParts parts;
    ComposeInto(With([](FormValues& f) {
                    ChooseTarget(f, false, false, true);
                    f.txtTarget = u"main";
                }),
                parts);
    // Confirms that there is an earlier attribute to drop; without it the checks below could pass
    // for no reason.
    ASSERT_EQ(parts.TargetAttr, uR"~(TARGET="main")~");

    EXPECT_EQ(ComposeInto(With([](FormValues& f) { ChooseTarget(f, false, true, false); }), parts),
              ComposeOutcome::Composed);
    // Both the field and the tag are checked, since a tag built correctly could still leave the
    // old text behind in the field for a later call.
    EXPECT_EQ(parts.TargetAttr, u"");
    EXPECT_EQ(parts.ResultCode, uR"~(<A HREF="example.org"></A>)~");
}

TEST(ComposeAnchorTest, MissingURLWarningTextAndTitle) {
    // The wording is compared in full, so any edit to the message shown for a missing address has
    // to be made here as well.
    EXPECT_EQ(kMissingURLText, u"I would suggest you insert a URL.");
    EXPECT_EQ(kMissingURLTitle, u"Attention");
}

struct TrimRow {
    // Names the case in the test list, under the same limits as the other row names: unique and
    // without blanks.
    const char* name;
    std::u16string text;
    std::u16string expected;
};

void PrintTo(const TrimRow& row, std::ostream* os) {
    *os << row.name;
}

class TrimSpacesTest : public testing::TestWithParam<TrimRow> {};

TEST_P(TrimSpacesTest, RemovesOnlyLeadingAndTrailingSpaces) {
    // Calls the trimming function directly, so a fault in it can be told from a fault in how the
    // composer applies it.
    EXPECT_EQ(TrimSpaces(GetParam().text), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, TrimSpacesTest,
    testing::Values(TrimRow{"Empty", u"", u""}, TrimRow{"OnlySpaces", u"    ", u""},
                    TrimRow{"BothEnds", u"  a b  ", u"a b"},
                    TrimRow{"TabsAndNoBreakSpacesStay", u"\t a\u00A0 ", u"\t a\u00A0"},
                    TrimRow{"NothingToTrim", u"abc", u"abc"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace quorvel
