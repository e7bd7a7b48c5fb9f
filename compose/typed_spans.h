// SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where the texts the user typed stand in a composed tag. A window that shows the tag can
// then keep each of them apart when it lays the tag out, so that right-to-left text in one
// of them does not pull the tag's own quotes and brackets out of place.

#include "compose/code_parts.h"
#include "compose/form_values.h"

#include <cstddef>
#include <vector>

namespace quorvel {

struct TextSpan {
    std::size_t start = 0;
    std::size_t length = 0;

    bool operator==(const TextSpan&) const = default;
};

// The non-empty typed texts in `parts.ResultCode`, in order, after a ComposeAnchor of `form`
// that ended in Composed: the address as written (trimmed), the target name, the extra
// statements and status texts, the additional code and the text between the tags. Empty
// when the tag does not consist of exactly those texts and the tag's own pieces.
std::vector<TextSpan> TypedSpans(const FormValues& form, const CodeParts& parts);

} // namespace quorvel
