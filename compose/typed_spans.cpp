// SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "compose/typed_spans.h"

#include "compose/anchor_composer.h"
#include "compose/tag_pieces.h"

#include <string_view>

namespace quorvel {
namespace {

using namespace tag;

// Walks along the tag piece by piece, checking each one against the tag's text, and notes
// where the typed pieces lie. Once a piece does not match, the walk has failed for good.
class TagWalk {
public:
    explicit TagWalk(std::u16string_view tag)
        : tag_(tag) {}

    void Fixed(std::u16string_view piece) { Step(piece, false); }
    void Typed(std::u16string_view piece) { Step(piece, true); }

    // Callable only on an rvalue, as in std::move(walk).Spans(), because it empties the walk. A
    // tag with text left over after the last piece yields nothing, just as a mismatch does, so the
    // caller gets either all the spans or none.
    std::vector<TextSpan> Spans() && {
        if (!matches_ || offset_ != tag_.size()) {
            return {};
        }
        return std::move(spans_);
    }

private:
    // The offset advances only after a match, so it never passes the end of the tag and substr
    // cannot throw. Near the end substr returns a shorter text, which then compares unequal.
    void Step(std::u16string_view piece, bool typed) {
        if (!matches_ || tag_.substr(offset_, piece.size()) != piece) {
            matches_ = false;
            return;
        }
        // An empty typed piece matches anywhere and leaves no span.
        if (typed && !piece.empty()) {
            spans_.push_back({offset_, piece.size()});
        }
        offset_ += piece.size();
    }

    // Only a view: the string walked must outlive the walk.
    std::u16string_view tag_;
    std::size_t offset_ = 0;
    bool matches_ = true;
    std::vector<TextSpan> spans_;
};

// One mouse-event attribute, by the same four cases that compose it.
void WalkEventAttr(TagWalk& walk, std::u16string_view lead, std::u16string_view statusLead,
                   CheckValue statusWanted, std::u16string_view status, std::u16string_view extra) {
    // With status "Hi" and extra "go()" the pieces spell OnMouseOver="go(); window.status='Hi';
    // return true". The extra text is tested before trimming, so one of blanks only still takes
    // the longer way, with an empty typed piece.
    if (statusWanted == kChecked) {
        if (extra.empty()) {
            walk.Fixed(statusLead);
        } else {
            walk.Fixed(lead);
            walk.Typed(TrimSpaces(extra));
            walk.Fixed(kStatusJoin);
        }
        walk.Typed(status);
        walk.Fixed(kStatusTail);
    } else if (!extra.empty()) {
        walk.Fixed(lead);
        walk.Typed(TrimSpaces(extra));
        walk.Fixed(kQuote);
    }
}

} // namespace

std::vector<TextSpan> TypedSpans(const FormValues& form, const CodeParts& parts) {
    TagWalk walk(parts.ResultCode);
    walk.Fixed(kOpening);
    walk.Fixed(parts.ProtocolText);
    walk.Typed(TrimSpaces(form.txtURL));

    bool anyAttr = false;
    // The first attribute's lead also closes the quote around the address; later ones need just a
    // blank.
    const auto nextAttr = [&] {
        walk.Fixed(anyAttr ? kSeparator : kAttributeLead);
        anyAttr = true;
    };
    if (!parts.TargetAttr.empty()) {
        nextAttr();
        if (form.optTarget1) {
            walk.Fixed(kNamedTargetLead);
            walk.Typed(form.txtTarget);
            walk.Fixed(kQuote);
        } else {
            // A predefined target holds nothing typed, so it is matched whole and gets no span.
            walk.Fixed(parts.TargetAttr);
        }
    }
    if (!parts.OverAttr.empty()) {
        nextAttr();
        WalkEventAttr(walk, kOverLead, kOverStatusLead, form.chkJavaEnable, form.txtJava,
                      form.txtExtraOver);
    }
    if (!parts.OutAttr.empty()) {
        nextAttr();
        WalkEventAttr(walk, kOutLead, kOutStatusLead, form.chkJava1, form.txtJavaOut,
                      form.txtExtraOut);
    }
    if (!parts.AddCodeText.empty()) {
        nextAttr();
        walk.Typed(parts.AddCodeText);
    }
    // Without attributes the address quote is still open, so this piece has to close it.
    walk.Fixed(anyAttr ? kTagEnd : kBareClose);
    if (form.chkBetween == kChecked) {
        walk.Typed(form.txtBetween);
        walk.Fixed(kEndTag);
    }
    return std::move(walk).Spans();
}

} // namespace quorvel
