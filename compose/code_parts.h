// SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The ten working strings that the composer fills. The program keeps exactly one of these
// for its whole run; each composition overwrites only the fields it assigns.

#include <string>

namespace quorvel {

struct CodeParts {
    std::u16string TargetAttr;
    std::u16string ClosingText;
    std::u16string EventAttrs;
    std::u16string HRefValue;
    std::u16string URLText;
    std::u16string ProtocolText;
    std::u16string AddCodeText;
    std::u16string ResultCode;
    std::u16string OverAttr;
    std::u16string OutAttr;

    bool operator==(const CodeParts&) const = default;
};

} // namespace quorvel
