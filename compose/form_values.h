// SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A snapshot of the main window's inputs, taken each time the user asks for the code.
// The values they hold at start and after Reset are StartingFormValues() in fixed_lists.h.

#include <cstdint>
#include <string>

namespace quorvel {

// A check box value: 0 unchecked, 1 checked. The grayed state never occurs.
using CheckValue = std::int16_t;
inline constexpr CheckValue kUnchecked = 0;
inline constexpr CheckValue kChecked = 1;

// A drop-down list index: the 0-based position of the chosen entry, or kNoEntry.
using ListIndex = std::int16_t;
inline constexpr ListIndex kNoEntry = -1;

// One field per control and property the composer reads. Texts are taken exactly as
// they stand in their boxes, blanks included, also from disabled boxes.
struct FormValues {
    ListIndex cboProtocolListIndex = kNoEntry;
    std::u16string cboProtocolText;
    std::u16string txtURL;
    bool optTarget3 = false;  // "&None"
    bool optTarget2 = false;  // "&Pre-Defined Targets"
    bool optTarget1 = false;  // "&User-Defined Targets"
    std::u16string cmbTarget; // empty while no entry is chosen
    std::u16string txtTarget;
    CheckValue chkJavaEnable = kUnchecked;
    std::u16string txtJava;
    std::u16string txtExtraOver;
    CheckValue chkJava1 = kUnchecked;
    std::u16string txtJavaOut;
    std::u16string txtExtraOut;
    CheckValue chkAddCode = kUnchecked;
    std::u16string txtAddCode;
    CheckValue chkBetween = kUnchecked;
    std::u16string txtBetween;

    bool operator==(const FormValues&) const = default;
};

} // namespace quorvel
