// SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Turns one snapshot of the form into the text of an HTML anchor element, working on the
// program's one set of working strings. Knows nothing about windows.

#include "compose/code_parts.h"
#include "compose/fixed_lists.h"
#include "compose/form_values.h"
#include "compose/text_spans.h"

#include <string_view>

namespace quorvel {

enum class ComposeOutcome {
    Composed,   // ResultCode holds the new anchor text
    MissingURL, // the address box was empty; ClosingText and ResultCode are as before
};

// The warning the caller shows for MissingURL.
inline constexpr std::u16string_view kMissingURLText = u"I would suggest you insert a URL.";
inline constexpr std::u16string_view kMissingURLTitle = u"Attention";

// Updates `parts` in place. The target, protocol, address, event and additional-code fields
// are assigned on every call; ClosingText and ResultCode only when the address is present.
// On Composed `typed` tells where the non-empty typed texts stand in ResultCode, in order:
// the address as written (trimmed), the target name, the extra statements and status texts,
// the additional code and the text between the tags. On MissingURL `typed`, like ResultCode,
// is left as it was.
ComposeOutcome ComposeAnchor(const FormValues& form, CodeParts& parts, TextSpans& typed);

// Leading and trailing U+0020 removed; tabs and other blanks stay.
std::u16string_view TrimSpaces(std::u16string_view text);

} // namespace quorvel
