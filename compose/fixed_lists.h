// SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The lists and starting values that the window, Reset and the composer share.

#include "compose/form_values.h"

#include <array>
#include <string_view>

namespace quorvel {

// The protocol prefixes in the order the list shows them; the list is not sorted.
inline constexpr std::array<std::u16string_view, 9> kProtocolList = {
    u"http://", u"ftp://",    u"mailto:", u"gopher://",     u"news:",
    u"nntp://", u"telnet://", u"wais://", u"[No Protocol]",
};
// The last entry stands for no prefix at all.
inline constexpr ListIndex kNoProtocolIndex = 8;

struct PredefinedTarget {
    std::u16string_view entryText;
    std::u16string_view targetAttr;
};

// Already in the sorted order the list keeps.
inline constexpr std::array<PredefinedTarget, 3> kPredefinedTargets = {{
    {u"New Window (\"_blank\")", u"TARGET=\"_blank\""},
    {u"Parent Window (\"_parent\")", u"TARGET=\"_parent\""},
    {u"Top Window (\"_top\")", u"TARGET=\"_top\""},
}};

// What every input holds at start and after Reset, as the form would report it: the one
// place the starting state is written. The predefined target list starts with no entry
// chosen (kStartingTargetIndex), hence an empty text.
inline FormValues StartingFormValues() {
    FormValues start;
    start.cboProtocolListIndex = kNoProtocolIndex;
    start.cboProtocolText = std::u16string(kProtocolList[kNoProtocolIndex]);
    start.optTarget3 = true;
    start.chkJavaEnable = kUnchecked;
    start.chkJava1 = kUnchecked;
    start.chkAddCode = kUnchecked;
    start.chkBetween = kChecked;
    return start;
}
inline constexpr ListIndex kStartingTargetIndex = kNoEntry;

} // namespace quorvel
