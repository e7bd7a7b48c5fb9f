// SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where the texts the user typed stand in a working string, as the composer notes them while
// it writes the string. A window that shows the tag can then keep each of them apart when it
// lays the tag out, so that right-to-left text in one of them does not pull the tag's own
// quotes and brackets out of place.

#include <algorithm>
#include <array>
#include <cstddef>

namespace quorvel {

struct TextSpan {
    std::size_t start;
    std::size_t length;

    bool operator==(const TextSpan&) const = default;
};

// The spans of the non-empty typed texts, in the order they stand. Held in place, so that
// composing allocates nothing for them.
class TextSpans {
public:
    // A tag holds at most this many typed texts: the address, the target name, two extra
    // statements, two status texts, the additional code and the text between the tags.
    static constexpr std::size_t kCapacity = 8;

    void Clear() { size_ = 0; }
    // Throws std::out_of_range past kCapacity, which a new kind of typed text would need.
    void Add(TextSpan span) {
        spans_.at(size_) = span;
        ++size_;
    }

    const TextSpan* begin() const { return spans_.data(); }
    const TextSpan* end() const { return spans_.data() + size_; }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }

    bool operator==(const TextSpans& other) const {
        return std::equal(begin(), end(), other.begin(), other.end());
    }

private:
    // Value-initialised, so that copying the spans copies no indeterminate value; only the
    // first size_ count.
    std::array<TextSpan, kCapacity> spans_{};
    std::size_t size_ = 0;
};

} // namespace quorvel
