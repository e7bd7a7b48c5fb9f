// SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer target for the composer: arbitrary bytes become a form snapshot (lone surrogates,
// NUL, blanks, tabs, quotes and very long texts included), a set of working strings with
// earlier content and the spans of an earlier tag; the properties below must hold for every
// one of them, among them that each span the composer notes holds exactly its typed text.

#include "compose/anchor_composer.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fuzzer/FuzzedDataProvider.h>
#include <string>
#include <string_view>
#include <vector>

namespace {

using quorvel::CodeParts;
using quorvel::ComposeOutcome;
using quorvel::FormValues;
using quorvel::TextSpans;

// Code units that matter to the composer, drawn more often than chance would.
constexpr char16_t kInteresting[] = {u' ', u'\t', u'\'', u'"',    u'<',    u'>',
                                     u'&', u'\0', u'a',  0xD800u, 0xDC00u, 0xFFFFu};

// The first byte picks the mode: 0xFF, one value in 256, gives the long run, and the others give
// up to 48 units drawn one by one. Once the input is used up, each draw returns the low end of its
// range, so the mode and the length are 0 and the text is empty.
std::u16string Text(FuzzedDataProvider& input) {
    const auto mode = input.ConsumeIntegral<std::uint8_t>();
    if (mode == 0xFF) {
        // Now and then a long run of one unit, longer than a line edit's default limit of
        // 32767, from a few bytes of input.
        const auto length = input.ConsumeIntegralInRange<std::size_t>(0, 40000);
        return std::u16string(length, input.ConsumeIntegral<char16_t>());
    }
    const auto length = input.ConsumeIntegralInRange<std::size_t>(0, 48);
    std::u16string text;
    // Without the second condition an exhausted input would be padded with picks of 0, which are
    // blanks.
    for (std::size_t i = 0; i < length && input.remaining_bytes() > 0; ++i) {
        const auto pick = input.ConsumeIntegral<std::uint8_t>();
        // Half of the picks go to the table, wrapped to its 12 entries: 13 % 12 = 1 gives a tab,
        // and 9 gives 0xD800, a surrogate that may end up without its partner. The other half take
        // a unit straight from the input.
        text.push_back(pick < 128 ? kInteresting[pick % std::size(kInteresting)]
                                  : input.ConsumeIntegral<char16_t>());
    }
    return text;
}

quorvel::CheckValue Check(FuzzedDataProvider& input) {
    return input.ConsumeBool() ? quorvel::kChecked : quorvel::kUnchecked;
}

// The order of the draws decides what a saved input means: moving or adding one turns stored
// inputs into other forms.
FormValues Form(FuzzedDataProvider& input) {
    FormValues form;
    // The drawn index is also used to read kProtocolList, so that list must have at least nine
    // entries.
    form.cboProtocolListIndex = input.ConsumeIntegralInRange<quorvel::ListIndex>(0, 8);
    form.cboProtocolText =
        std::u16string(quorvel::kProtocolList[static_cast<std::size_t>(form.cboProtocolListIndex)]);
    form.txtURL = Text(input);
    switch (input.ConsumeIntegralInRange(0, 2)) { // exactly one target choice
    case 0:
        form.optTarget3 = true;
        break;
    case 1:
        form.optTarget2 = true;
        break;
    default:
        form.optTarget1 = true;
        break;
    }
    // -1 leaves the text empty, 0 to 2 copy a predefined entry and 3 draws a free text. The test
    // for 3 comes before the indexing, which must not see it.
    const auto entry = input.ConsumeIntegralInRange<int>(-1, 3);
    form.cmbTarget = entry < 0    ? std::u16string()
                     : entry == 3 ? Text(input)
                                  : std::u16string(quorvel::kPredefinedTargets[entry].entryText);
    // Drawn whatever the target choice, as the texts below are whatever their check boxes, so the
    // composer also meets texts that the form has switched off. TypedTexts expects no span for
    // those.
    form.txtTarget = Text(input);
    form.chkJavaEnable = Check(input);
    form.txtJava = Text(input);
    form.txtExtraOver = Text(input);
    form.chkJava1 = Check(input);
    form.txtJavaOut = Text(input);
    form.txtExtraOut = Text(input);
    form.chkAddCode = Check(input);
    form.txtAddCode = Text(input);
    form.chkBetween = Check(input);
    form.txtBetween = Text(input);
    return form;
}

// Fills the parts with content unrelated to the form, so that a field wrongly left as it was shows
// up as stale text, and one wrongly cleared on MissingURL differs from the copy taken before the
// call.
CodeParts EarlierParts(FuzzedDataProvider& input) {
    CodeParts parts;
    for (std::u16string* field :
         {&parts.TargetAttr, &parts.ClosingText, &parts.EventAttrs, &parts.HRefValue,
          &parts.URLText, &parts.ProtocolText, &parts.AddCodeText, &parts.ResultCode,
          &parts.OverAttr, &parts.OutAttr}) {
        *field = Text(input);
    }
    return parts;
}

TextSpans EarlierSpans(FuzzedDataProvider& input) {
    TextSpans spans;
    const auto count = input.ConsumeIntegralInRange<std::size_t>(0, TextSpans::kCapacity);
    for (std::size_t i = 0; i < count; ++i) {
        // The values need not fit any text and may overlap. The braces fix the order of the two
        // draws, so the same bytes give the same span with any compiler.
        spans.Add({input.ConsumeIntegral<std::uint16_t>(), input.ConsumeIntegral<std::uint16_t>()});
    }
    return spans;
}

// The non-empty texts of `form` that the tag holds as typed, in the order it holds them.
std::vector<std::u16string_view> TypedTexts(const FormValues& form) {
    using quorvel::kChecked;
    using quorvel::TrimSpaces;
    // These are views, not copies, so the form must outlive the returned vector.
    std::vector<std::u16string_view> texts = {TrimSpaces(form.txtURL)};
    if (form.optTarget1) {
        texts.push_back(form.txtTarget);
    }
    // The extra code comes before the status text and needs no check box, while the status text
    // counts only when its box is checked. With the box checked, extra " f() " and status "hi"
    // give "f()" and then "hi".
    const auto event = [&texts](quorvel::CheckValue statusWanted, std::u16string_view status,
                                std::u16string_view extra) {
        if (!extra.empty()) {
            texts.push_back(TrimSpaces(extra));
        }
        if (statusWanted == kChecked) {
            texts.push_back(status);
        }
    };
    event(form.chkJavaEnable, form.txtJava, form.txtExtraOver);
    event(form.chkJava1, form.txtJavaOut, form.txtExtraOut);
    if (form.chkAddCode == kChecked) {
        texts.push_back(form.txtAddCode);
    }
    if (form.chkBetween == kChecked) {
        texts.push_back(form.txtBetween);
    }
    // Done last because trimming can empty a text: an address of three blanks is not empty as
    // typed, yet leaves nothing that a span could hold.
    std::erase_if(texts, [](std::u16string_view text) { return text.empty(); });
    return texts;
}

[[noreturn]] void Broken(const char* property) {
    std::fprintf(stderr, "property broken: %s\n", property);
    std::abort();
}

// Unlike assert, this also checks in builds that define NDEBUG.
void Expect(bool holds, const char* property) {
    if (!holds) {
        Broken(property);
    }
}

bool StartsWith(std::u16string_view text, std::u16string_view start) {
    return text.substr(0, start.size()) == start;
}

// The size is compared first: with a longer end the subtraction would wrap round and substr would
// throw.
bool EndsWith(std::u16string_view text, std::u16string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

} // namespace

// The form, the earlier parts and the earlier spans are drawn in turn from one provider, so a form
// that uses up the bytes leaves the other two empty.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const FormValues form = Form(input);
    CodeParts parts = EarlierParts(input);
    const CodeParts before = parts;
    TextSpans typed = EarlierSpans(input);
    const TextSpans typedBefore = typed;

    const ComposeOutcome outcome = quorvel::ComposeAnchor(form, parts, typed);

    // This must hold in both directions, and on the text as typed: an address of blanks alone is
    // not missing.
    Expect((outcome == ComposeOutcome::MissingURL) == form.txtURL.empty(),
           "MissingURL exactly when the address is empty");
    Expect(parts.URLText == form.txtURL, "URLText is the address as typed");
    Expect(StartsWith(parts.HRefValue, parts.ProtocolText), "HRefValue starts with the prefix");
    // The check above guarantees that HRefValue is at least as long as ProtocolText; otherwise
    // substr could throw.
    const std::u16string_view address =
        std::u16string_view(parts.HRefValue).substr(parts.ProtocolText.size());
    Expect(address.empty() || (address.front() != u' ' && address.back() != u' '),
           "no blanks around the address in HRefValue");

    if (outcome == ComposeOutcome::MissingURL) {
        Expect(parts.ClosingText == before.ClosingText, "ClosingText kept on MissingURL");
        Expect(parts.ResultCode == before.ResultCode, "ResultCode kept on MissingURL");
        Expect(typed == typedBefore, "the spans kept with ResultCode on MissingURL");
        return 0;
    }

    const std::u16string_view result = parts.ResultCode;
    const std::u16string head = u"<A HREF=\"" + parts.HRefValue;
    Expect(StartsWith(result, head), "the tag starts with the opening and HRefValue");
    Expect(EndsWith(result, parts.ClosingText), "the tag ends with ClosingText");
    // The search starts behind the address, so an attribute's text that also occurs inside the
    // address does not count as found.
    std::size_t from = head.size();
    for (const std::u16string* attr : {&parts.TargetAttr, &parts.EventAttrs, &parts.AddCodeText}) {
        if (attr->empty()) {
            continue;
        }
        const auto at = result.find(*attr, from);
        Expect(at != std::u16string_view::npos, "the set attributes stand in order");
        from = at + attr->size();
    }
    // Ending with ClosingText does not rule out an overlap. In a tag of 50 units with a
    // ClosingText of 10, the last attribute must end at 40 or before.
    Expect(from + parts.ClosingText.size() <= result.size(),
           "the attributes stand before ClosingText");

    const std::vector<std::u16string_view> texts = TypedTexts(form);
    // This must come before the loop, which steps through texts once per span and relies on the
    // equal counts not to run past the end.
    Expect(typed.size() == texts.size(), "a span for each non-empty typed text");
    std::size_t spanEnd = 0;
    auto text = texts.begin();
    for (const quorvel::TextSpan span : typed) {
        Expect(span.start >= spanEnd, "the spans in order, none overlapping");
        // The start is tested first so that the subtraction cannot wrap, and no sum is formed that
        // could overflow.
        Expect(span.start <= result.size() && span.length <= result.size() - span.start,
               "each span inside the tag");
        Expect(result.substr(span.start, span.length) == *text++,
               "each span holds exactly its typed text");
        spanEnd = span.start + span.length;
    }
    return 0;
}
