// SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/raw_pixels/window_icon_source.h"

namespace quorvel {
namespace {

constexpr int kWordsPerLine = 8;

// Defines one array named after its size: a size of 16 gives kPixels16[16 * 16]. Two pictures of
// one size would define the same name twice, so sizes must differ, and main refuses a repeated one
// before it gets here.
QByteArray PixelArray(const SizedPicture& sized) {
    const QImage picture = sized.picture.convertToFormat(QImage::Format_RGB32);
    // alignas: QImage takes pixels in place only from 32-bit aligned rows, which 32-bit words
    // are on every ABI Debian builds for but m68k's; saying it costs nothing there.
    QByteArray text = QByteArrayLiteral("alignas(4) constexpr std::uint32_t kPixels") +
                      QByteArray::number(sized.size) + '[' + QByteArray::number(sized.size) +
                      " * " + QByteArray::number(sized.size) + "] = {";
    // Counts over the whole picture, so text lines ignore where rows end: at size 20 the third
    // line holds the last four pixels of row 0 and the first four of row 1.
    int written = 0;
    for (int y = 0; y < picture.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            text += (written++ % kWordsPerLine == 0) ? "\n    " : " ";
            text += "0x" + QByteArray::number(row[x], 16).rightJustified(8, '0') + "u,";
        }
    }
    return text + "\n};\n\n";
}

} // namespace

// The text continues a sentence that main starts with the picture's path. A null picture measures
// 0 x 0, so it is reported as the wrong size.
std::optional<QString> PictureProblem(const SizedPicture& sized) {
    const QImage& picture = sized.picture;
    if (picture.size() != QSize(sized.size, sized.size)) {
        return QStringLiteral("is %1 x %2 pixels, not %3 x %3")
            .arg(picture.width())
            .arg(picture.height())
            .arg(sized.size);
    }
    // Whatever the file's own format, the pixels become 32-bit words that can be read as QRgb; a
    // picture without alpha comes out at 255 throughout.
    const QImage withAlpha = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < withAlpha.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(withAlpha.constScanLine(y));
        for (int x = 0; x < withAlpha.width(); ++x) {
            if (qAlpha(row[x]) != 255) {
                return QStringLiteral("is not opaque at %1,%2").arg(x).arg(y);
            }
        }
    }
    return std::nullopt;
}

QByteArray WindowIconSource(std::span<const SizedPicture> pictures) {
    QByteArray source = QByteArrayLiteral(
        "// Written by the build (tools/raw_pixels) from resources/icon-*.png; not to be edited.\n"
        "#include \"resources/window_icon_pictures.h\"\n\n"
        "namespace quorvel {\nnamespace {\n\n");
    // Gathered apart from the arrays, because its rows name them and must follow all their
    // definitions.
    QByteArray table;
    for (const SizedPicture& sized : pictures) {
        source += PixelArray(sized);
        const QByteArray size = QByteArray::number(sized.size);
        table += "    {" + size + ", kPixels" + size + "},\n";
    }
    // At least one picture is needed, since an empty initializer cannot size kPictures; main's
    // argument count ensures it.
    return source + "constexpr WindowIconPicture kPictures[] = {\n" + table +
           "};\n\n} // namespace\n\n"
           "std::span<const WindowIconPicture> WindowIconPictures() {\n"
           "    return kPictures;\n}\n\n} // namespace quorvel\n";
}

} // namespace quorvel
