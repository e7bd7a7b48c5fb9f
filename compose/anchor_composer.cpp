// SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "compose/anchor_composer.h"

#include "compose/tag_pieces.h"

#include <initializer_list>
#include <span>

namespace quorvel {
namespace {

using namespace tag;

// A working string being written, and where the typed texts stand in it.
struct Field {
    explicit Field(std::u16string& text)
        : text(text) {}

    void Clear() {
        text.clear();
        typed.Clear();
    }

    std::u16string& text;
    TextSpans typed;
};

// One piece of a working string: a literal piece of the tag, a text the user typed, or a
// field written before, which brings along where its own typed texts stand.
struct Piece {
    Piece(std::u16string_view fixed)
        : text(fixed) {}
    Piece(const std::u16string& fixed)
        : text(fixed) {}
    Piece(const Field& field)
        : text(field.text)
        , inner(&field.typed) {}

    std::u16string_view text;
    const TextSpans* inner = nullptr; // the typed texts within `text`
    bool typed = false;               // `text` is itself a typed text
};

Piece Typed(std::u16string_view text) {
    Piece piece(text);
    piece.typed = true;
    return piece;
}

std::size_t SizeOf(std::span<const Piece> pieces) {
    std::size_t size = 0;
    for (const Piece& piece : pieces) {
        size += piece.text.size();
    }
    return size;
}

// Writes a field piece by piece and notes where each typed text lands: the one place where
// the tag's text and the typed texts' positions are made. The field's buffer is reused, so a
// repeated Generate with long texts costs copies, not fresh allocations.
class FieldWriter {
public:
    FieldWriter(Field& field, std::size_t size)
        : field_(field) {
        field_.Clear();
        field_.text.reserve(size);
    }

    void Append(const Piece& piece) {
        if (piece.text.empty()) {
            return; // nothing to write, and an empty typed text gets no span
        }
        const std::size_t at = field_.text.size();
        field_.text.append(piece.text);
        if (piece.typed) {
            field_.typed.Add({at, piece.text.size()});
        }
        if (piece.inner != nullptr) {
            for (const TextSpan span : *piece.inner) {
                field_.typed.Add({at + span.start, span.length});
            }
        }
    }

private:
    Field& field_;
};

// Replaces the field with the pieces joined.
void AssignJoined(Field& out, std::initializer_list<Piece> pieces) {
    const std::span<const Piece> all(pieces.begin(), pieces.size());
    FieldWriter writer(out, SizeOf(all));
    for (const Piece& piece : all) {
        writer.Append(piece);
    }
}

// Appends those of `pieces` that are not empty, `lead` before the first of them and a
// separator before each other one. Tells whether it appended any.
bool AppendSetOnes(FieldWriter& writer, std::span<const Piece> pieces, std::u16string_view lead) {
    bool any = false;
    for (const Piece& piece : pieces) {
        if (piece.text.empty()) {
            continue;
        }
        writer.Append(any ? kSeparator : lead);
        writer.Append(piece);
        any = true;
    }
    return any;
}

void AssignTargetAttr(const FormValues& form, Field& target) {
    // The three choices are tested in this order; exactly one of them is true.
    if (form.optTarget3) {
        target.Clear();
    }
    if (form.optTarget2) {
        // With no entry chosen nothing matches, and an attribute left by an earlier call
        // must not slip into the new tag: no target attribute then.
        target.Clear();
        for (const auto& predefined : kPredefinedTargets) {
            if (form.cmbTarget == predefined.entryText) {
                AssignJoined(target, {predefined.targetAttr});
                break;
            }
        }
    }
    if (form.optTarget1) {
        AssignJoined(target, {kNamedTargetLead, Typed(form.txtTarget), kQuote});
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
void AssignEventAttr(Field& out, const EventPieces& pieces, CheckValue statusWanted,
                     std::u16string_view status, std::u16string_view extra) {
    const bool hasExtra = !extra.empty();
    if (statusWanted == kChecked) {
        if (hasExtra) {
            AssignJoined(out, {pieces.lead, Typed(TrimSpaces(extra)), kStatusJoin, Typed(status),
                               kStatusTail});
        } else {
            AssignJoined(out, {pieces.statusLead, Typed(status), kStatusTail});
        }
    } else if (hasExtra) {
        AssignJoined(out, {pieces.lead, Typed(TrimSpaces(extra)), kQuote});
    } else {
        out.Clear();
    }
}

// The two attributes joined with one blank and trimmed as a whole, so an unset side leaves
// no stray blank. Neither attribute begins or ends with a blank, so that is the set ones
// with a separator between them.
void AssignEventAttrs(const Field& over, const Field& out, Field& events) {
    const Piece attrs[] = {over, out};
    FieldWriter writer(events, SizeOf(attrs) + kSeparator.size());
    AppendSetOnes(writer, attrs, {});
}

void AssignResultCode(const Field& href, std::span<const Piece> attrs, const Field& closing,
                      Field& result) {
    FieldWriter writer(result, kOpening.size() + href.text.size() + kAttributeLead.size() +
                                   SizeOf(attrs) + attrs.size() * kSeparator.size() +
                                   kTagEnd.size() + closing.text.size());
    writer.Append(kOpening);
    writer.Append(href);
    writer.Append(AppendSetOnes(writer, attrs, kAttributeLead) ? kTagEnd : kBareClose);
    writer.Append(closing);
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

ComposeOutcome ComposeAnchor(const FormValues& form, CodeParts& parts, TextSpans& typed) {
    Field target(parts.TargetAttr);
    AssignTargetAttr(form, target);

    if (form.cboProtocolListIndex == kNoProtocolIndex) {
        parts.ProtocolText.clear();
    } else {
        parts.ProtocolText.assign(form.cboProtocolText);
    }
    Field href(parts.HRefValue);
    AssignJoined(href, {parts.ProtocolText, Typed(TrimSpaces(form.txtURL))});
    parts.URLText.assign(form.txtURL);

    Field over(parts.OverAttr);
    AssignEventAttr(over, kOverPieces, form.chkJavaEnable, form.txtJava, form.txtExtraOver);
    Field out(parts.OutAttr);
    AssignEventAttr(out, kOutPieces, form.chkJava1, form.txtJavaOut, form.txtExtraOut);
    Field events(parts.EventAttrs);
    AssignEventAttrs(over, out, events);

    Field addCode(parts.AddCodeText);
    if (form.chkAddCode == kChecked) {
        AssignJoined(addCode, {Typed(form.txtAddCode)});
    } else {
        addCode.Clear();
    }

    if (parts.URLText.empty()) {
        return ComposeOutcome::MissingURL;
    }

    Field closing(parts.ClosingText);
    if (form.chkBetween == kChecked) {
        AssignJoined(closing, {Typed(form.txtBetween), kEndTag});
    } else {
        closing.Clear();
    }
    Field result(parts.ResultCode);
    const Piece attrs[] = {target, events, addCode};
    AssignResultCode(href, attrs, closing, result);
    typed = result.typed;
    return ComposeOutcome::Composed;
}

} // namespace quorvel
