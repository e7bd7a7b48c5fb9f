// SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The result panel lays out each text the user typed as a Unicode isolate of its own: an
// FSI before it and a PDI after it, in the laid-out copy of the tag only. These functions
// place the marks and map positions between the tag and its laid-out copy.

#include "compose/text_spans.h"

#include <QString>
#include <QStringView>
#include <span>
#include <vector>

namespace quorvel {

struct IsolateMark {
    qsizetype at; // the mark goes before the tag's character at this position
    QChar mark;
};

// The marks for `typed`, in order. A typed text that leaves isolates of its own open gets
// them closed before its end, so that they cannot take in the tag's pieces after it. Spans
// out of order or past the end of `tag` give no marks.
std::vector<IsolateMark> IsolateMarks(QStringView tag, std::span<const TextSpan> typed);

// The tag's first `length` characters with the marks that fall among them.
QString WithIsolates(QStringView tag, qsizetype length, const std::vector<IsolateMark>& marks);

// Where the tag's character at `position` stands in the laid-out copy.
qsizetype LaidOutPosition(const std::vector<IsolateMark>& marks, qsizetype position);

// The tag's position of the laid-out copy's `laidOut`, marks not counted.
qsizetype TagPosition(const std::vector<IsolateMark>& marks, qsizetype laidOut);

} // namespace quorvel
