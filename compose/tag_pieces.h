// SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The literal pieces of the tag, between which the composer writes the user's texts. Letter
// case, blanks and quotes are part of each.

#include <string_view>

namespace quorvel::tag {

inline constexpr std::u16string_view kOpening = u"<A HREF=\"";
inline constexpr std::u16string_view kBareClose = u"\">";
inline constexpr std::u16string_view kAttributeLead = u"\" ";
inline constexpr std::u16string_view kSeparator = u" ";
inline constexpr std::u16string_view kTagEnd = u">";
inline constexpr std::u16string_view kEndTag = u"</A>";
inline constexpr std::u16string_view kNamedTargetLead = u"TARGET=\"";
inline constexpr std::u16string_view kQuote = u"\"";
inline constexpr std::u16string_view kOverLead = u"OnMouseOver=\"";
inline constexpr std::u16string_view kOverStatusLead = u"OnMouseOver=\"window.status='";
inline constexpr std::u16string_view kStatusJoin = u"; window.status='";
inline constexpr std::u16string_view kStatusTail = u"'; return true\"";
inline constexpr std::u16string_view kOutLead = u"OnMouseOut=\"";
inline constexpr std::u16string_view kOutStatusLead = u"OnMouseOut=\"window.status='";

} // namespace quorvel::tag
