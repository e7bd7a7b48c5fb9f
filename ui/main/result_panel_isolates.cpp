// SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/result_panel_isolates.h"

#include <algorithm>

namespace quorvel {
namespace {

// The four marks are consecutive code points, 0x2066 to 0x2069. OpenIsolates finds them with a
// single range test, which holds only while they stay so.
constexpr char16_t kLeftToRightIsolate = 0x2066;
constexpr char16_t kRightToLeftIsolate = 0x2067;
constexpr char16_t kFirstStrongIsolate = 0x2068;
constexpr char16_t kPopDirectionalIsolate = 0x2069;

// How many isolates `text` opens and does not close. Most texts hold none: the first look,
// for any of the four marks at all, is a plain scan that the compiler vectorises.
int OpenIsolates(QStringView text) {
    const auto isMark = [](QChar c) {
        // The cast back to 16 bits makes units below the range wrap to large values: for 'A'
        // (0x41) the difference becomes 0xDFDB, far above 3, so one comparison covers both ends.
        return char16_t(c.unicode() - kLeftToRightIsolate) <= kPopDirectionalIsolate - kLeftToRightIsolate;
    };
    const auto first = std::find_if(text.begin(), text.end(), isMark);
    int open = 0;
    for (const QChar c : QStringView(first, text.end())) {
        const char16_t unit = c.unicode();
        if (unit == kLeftToRightIsolate || unit == kRightToLeftIsolate ||
            unit == kFirstStrongIsolate) {
            ++open;
        } else if (unit == kPopDirectionalIsolate && open > 0) {
            --open;
        }
    }
    return open;
}

} // namespace

std::vector<IsolateMark> IsolateMarks(QStringView tag, std::span<const TextSpan> typed) {
    std::vector<IsolateMark> marks;
    qsizetype end = 0;
    for (const TextSpan span : typed) {
        const auto start = static_cast<qsizetype>(span.start);
        const auto length = static_cast<qsizetype>(span.length);
        // A span that steps back or runs past the tag's end also drops the marks gathered before
        // it. Comparing with the difference avoids adding two large numbers.
        if (start < end || length > tag.size() - start) {
            return {};
        }
        end = start + length;
        marks.push_back({start, QChar(kFirstStrongIsolate)});
        // Runs once more than there are isolates left open, to close the one put around the text
        // itself: one left open gives two closing marks at `end`.
        for (int open = OpenIsolates(tag.mid(start, length)); open >= 0; --open) {
            marks.push_back({end, QChar(kPopDirectionalIsolate)});
        }
    }
    return marks;
}

QString WithIsolates(QStringView tag, qsizetype length, const std::vector<IsolateMark>& marks) {
    QString laidOut;
    laidOut.reserve(length + static_cast<qsizetype>(marks.size()));
    qsizetype copied = 0;
    for (const IsolateMark& mark : marks) {
        // A mark right at the cut is still taken, so a typed text that ends there is closed.
        if (mark.at > length) {
            break;
        }
        laidOut.append(tag.mid(copied, mark.at - copied));
        laidOut.append(mark.mark);
        copied = mark.at;
    }
    laidOut.append(tag.mid(copied, length - copied));
    return laidOut;
}

qsizetype LaidOutPosition(const std::vector<IsolateMark>& marks, qsizetype position) {
    // Marks at `position` itself count, as they go before that character. With marks at 3 and 5,
    // position 3 becomes 4 and 5 becomes 7.
    const auto after = std::find_if(marks.begin(), marks.end(),
                                    [position](const IsolateMark& m) { return m.at > position; });
    return position + (after - marks.begin());
}

qsizetype TagPosition(const std::vector<IsolateMark>& marks, qsizetype laidOut) {
    // The k-th mark stands at marks[k].at + k in the laid-out copy.
    qsizetype before = 0;
    // With the same marks, 4 maps back to 3 and 7 back to 5.
    while (before < static_cast<qsizetype>(marks.size()) &&
           marks[static_cast<std::size_t>(before)].at + before < laidOut) {
        ++before;
    }
    return laidOut - before;
}

} // namespace quorvel
