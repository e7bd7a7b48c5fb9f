// SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Both sides hold UTF-16 code units, so the conversions copy them one for one.

#include <QString>
#include <string>
#include <string_view>

namespace quorvel {

inline QString ToQString(std::u16string_view text) {
    return QStringView(text.data(), static_cast<qsizetype>(text.size())).toString();
}

inline std::u16string ToU16(const QString& text) {
    return text.toStdU16String();
}

} // namespace quorvel
