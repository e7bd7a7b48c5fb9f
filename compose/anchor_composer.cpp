// SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "compose/anchor_composer.h"

#include "compose/tag_pieces.h"

#include <initializer_list>

namespace quorvel {
namespace {

using namespace tag;

// Replaces `out` with the pieces joined, reusing its buffer: a repeated Generate with long
// texts then costs copies, not fresh allocations.
void AssignJoined(std::u16string& out, std::initializer_list<std::u16string_view> pieces) {
    std::size_t size = 0;
    for (const auto piece : pieces) {
        size += piece.size();
    }
    out.clear();
    out.reserve(size);
    for (const auto piece : pieces) {
        out.append(piece);
    }
}

void AssignTargetAttr(const FormValues& form, CodeParts& parts) {
    // The three choices are tested in this order; exactly one of them is true.
    if (form.optTarget3) {
        parts.TargetAttr.clear();
    }
    if (form.optTarget2) {
        // With no entry chosen nothing matches, and an attribute left by an earlier call
        // must not slip into the new tag: no target attribute then.
        parts.TargetAttr.clear();
        for (const auto& target : kPredefinedTargets) {
            if (form.cmbTarget == target.entryText) {
                parts.TargetAttr.assign(target.targetAttr);
                break;
            }
        }
    }
    if (form.optTarget1) {
        AssignJoined(parts.TargetAttr, {kNamedTargetLead, form.txtTarget, kQuote});
    }
}

struct EventPieces {
    std::u16string_view lead;
    std::u16string_view statusLead;
};
constexpr EventPieces kOverPieces{kOverLead, kOverStatusLead};
constexpr EventPieces kOutPieces{kOutLead, kOutStatusLead};

// One mouse-event attribute. The extra statements count as present when not empty (blanks
// alone count) and are written trimmed; the status text is written as it stands.
void AssignEventAttr(std::u16string& out, const EventPieces& pieces, CheckValue statusWanted,
                     std::u16string_view status, std::u16string_view extra) {
    const bool hasExtra = !extra.empty();
    if (statusWanted == kChecked) {
        if (hasExtra) {
            AssignJoined(out, {pieces.lead, TrimSpaces(extra), kStatusJoin, status, kStatusTail});
        } else {
            AssignJoined(out, {pieces.statusLead, status, kStatusTail});
        }
    } else if (hasExtra) {
        AssignJoined(out, {pieces.lead, TrimSpaces(extra), kQuote});
    } else {
        out.clear();
    }
}

void AssignEventAttrs(CodeParts& parts) {
    // Joined with one blank and trimmed as a whole, so an unset side leaves no stray blank.
    std::u16string& attrs = parts.EventAttrs;
    AssignJoined(attrs, {parts.OverAttr, kSeparator, parts.OutAttr});
    const std::u16string_view trimmed = TrimSpaces(attrs);
    const auto lead = static_cast<std::size_t>(trimmed.data() - attrs.data());
    attrs.resize(lead + trimmed.size());
    attrs.erase(0, lead);
}

void AssignResultCode(CodeParts& parts) {
    const std::u16string_view attrs[] = {parts.TargetAttr, parts.EventAttrs, parts.AddCodeText};
    std::size_t size = kOpening.size() + parts.HRefValue.size() + kAttributeLead.size() +
                       kTagEnd.size() + parts.ClosingText.size();
    for (const auto attr : attrs) {
        size += attr.size() + kSeparator.size();
    }

    std::u16string& result = parts.ResultCode;
    result.clear();
    result.reserve(size);
    result.append(kOpening).append(parts.HRefValue);

    bool anyAttr = false;
    for (const auto attr : attrs) {
        if (attr.empty()) {
            continue;
        }
        result.append(anyAttr ? kSeparator : kAttributeLead).append(attr);
        anyAttr = true;
    }
    result.append(anyAttr ? kTagEnd : kBareClose).append(parts.ClosingText);
}

} // namespace

std::u16string_view TrimSpaces(std::u16string_view text) {
    const auto first = text.find_first_not_of(u' ');
    if (first == std::u16string_view::npos) {
        return text.substr(0, 0); // still points into `text`
    }
    const auto last = text.find_last_not_of(u' ');
    return text.substr(first, last - first + 1);
}

ComposeOutcome ComposeAnchor(const FormValues& form, CodeParts& parts) {
    AssignTargetAttr(form, parts);

    if (form.cboProtocolListIndex == kNoProtocolIndex) {
        parts.ProtocolText.clear();
    } else {
        parts.ProtocolText.assign(form.cboProtocolText);
    }
    AssignJoined(parts.HRefValue, {parts.ProtocolText, TrimSpaces(form.txtURL)});
    parts.URLText.assign(form.txtURL);

    AssignEventAttr(parts.OverAttr, kOverPieces, form.chkJavaEnable, form.txtJava,
                    form.txtExtraOver);
    AssignEventAttr(parts.OutAttr, kOutPieces, form.chkJava1, form.txtJavaOut, form.txtExtraOut);
    AssignEventAttrs(parts);

    if (form.chkAddCode == kChecked) {
        parts.AddCodeText.assign(form.txtAddCode);
    } else {
        parts.AddCodeText.clear();
    }

    if (parts.URLText.empty()) {
        return ComposeOutcome::MissingURL;
    }

    if (form.chkBetween == kChecked) {
        AssignJoined(parts.ClosingText, {form.txtBetween, kEndTag});
    } else {
        parts.ClosingText.clear();
    }
    AssignResultCode(parts);
    return ComposeOutcome::Composed;
}

} // namespace quorvel
