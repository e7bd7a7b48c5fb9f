// SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/look/desktop_scale.h"

#include <cstdint>
#include <optional>

namespace quorvel {
namespace {

// Larger scales are no screen's; a value beyond it is taken as no setting.
constexpr int kLargestWindowScale = 8;

// Reads the xsettings layout: a byte order, then 32- and 16-bit numbers in it, and names
// padded to four bytes.
class SettingsReader {
public:
    explicit SettingsReader(QByteArrayView bytes) : bytes_(bytes) {}

    // Builds the value from the most significant byte down, whichever end that lies at: bytes 01
    // 02 give 0x0102 in big-endian order and 0x0201 in little-endian. `size` must not exceed 4,
    // the width of the result. When too few bytes remain, the position stays put.
    std::optional<std::uint32_t> Number(int size) {
        if (at_ + size > bytes_.size()) {
            return std::nullopt;
        }
        std::uint32_t value = 0;
        for (int i = 0; i < size; ++i) {
            const auto byte = static_cast<std::uint8_t>(bytes_[at_ + (bigEndian_ ? i : size - 1 - i)]);
            value = (value << 8) | byte;
        }
        at_ += size;
        return value;
    }
    // Moves on even when it fails, so a caller must stop at false; ending exactly at the last byte
    // still succeeds.
    bool Skip(qsizetype count) {
        at_ += count;
        return at_ <= bytes_.size();
    }
    // Rounds up to a multiple of four: 23 becomes 24, and 24 stays.
    bool SkipPadded(qsizetype count) { return Skip((count + 3) / 4 * 4); }
    // Does not advance: the caller skips the text afterwards, padding included.
    QByteArrayView Text(qsizetype count) {
        return at_ + count <= bytes_.size() ? bytes_.sliced(at_, count) : QByteArrayView();
    }
    void SetBigEndian(bool bigEndian) { bigEndian_ = bigEndian; }

private:
    QByteArrayView bytes_;
    qsizetype at_ = 0;
    bool bigEndian_ = false;
};

enum SettingType : std::uint8_t { kInteger = 0, kString = 1, kColour = 2 };

} // namespace

int WindowScalingFactor(QByteArrayView settings) {
    SettingsReader reader(settings);
    // A single byte reads the same in either order, so this works before the order is known.
    const auto order = reader.Number(1);
    if (!order || *order > 1 || !reader.Skip(3)) {
        return 1;
    }
    reader.SetBigEndian(*order == 1); // MSBFirst
    const auto serial = reader.Number(4);
    const auto count = reader.Number(4);
    if (!serial || !count) {
        return 1;
    }
    // `count` comes from the data itself; if it is too large, the first read past the end stops
    // the loop.
    for (std::uint32_t setting = 0; setting < *count; ++setting) {
        const auto type = reader.Number(1);
        if (!type || !reader.Skip(1)) {
            return 1;
        }
        const auto nameLength = reader.Number(2);
        if (!nameLength) {
            return 1;
        }
        const QByteArrayView name = reader.Text(*nameLength);
        if (!reader.SkipPadded(*nameLength) || !reader.Skip(4)) { // the last change's serial
            return 1;
        }
        if (*type == kInteger) {
            const auto value = reader.Number(4);
            if (!value) {
                return 1;
            }
            if (name == "Gdk/WindowScalingFactor") {
                // Signed, so that 0xFFFFFFFF becomes -1 and falls outside the range.
                const auto scale = static_cast<std::int32_t>(*value);
                return scale >= 1 && scale <= kLargestWindowScale ? scale : 1;
            }
        } else if (*type == kString) {
            const auto length = reader.Number(4);
            if (!length || !reader.SkipPadded(*length)) {
                return 1;
            }
        } else if (*type != kColour || !reader.Skip(8)) {
            // Without a known type the value's length is unknown, and the next setting cannot be
            // found.
            return 1;
        }
    }
    return 1;
}

// Window scale 2 gives 2 at ratio 1, and about 1.33 at ratio 1.5.
double MissingWindowScale(int windowScale, double qtRatio) {
    return qtRatio > 0 && windowScale > qtRatio ? windowScale / qtRatio : 1;
}

} // namespace quorvel
