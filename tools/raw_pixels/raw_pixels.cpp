// SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Run by the build: writes the C++ source that holds the window icon's pictures as raw
// opaque pixels (window_icon_source.h), so that the program makes its icon at start without
// decoding a PNG: reading one would have Qt load every image-format plugin in search of a
// reader.
//   quorvel_raw_pixels OUT.cpp SIZE PICTURE.png [SIZE PICTURE.png ...]
// Exit status 0 when written, 1 when a picture or the output fails, 2 for wrong arguments.

#include "tools/raw_pixels/window_icon_source.h"

#include <QFile>
#include <QImageReader>
#include <QSet>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <vector>

namespace {

using quorvel::SizedPicture;

constexpr int kWritten = 0;
constexpr int kFailed = 1;
constexpr int kUsage = 2;

void Complain(const QString& text) {
    std::fprintf(stderr, "quorvel_raw_pixels: %s\n", qPrintable(text));
}

int Usage(const QString& problem) {
    Complain(problem);
    std::fprintf(stderr, "usage: quorvel_raw_pixels OUT.cpp SIZE PICTURE.png [SIZE PICTURE.png ...]\n");
    return kUsage;
}

// Writes the whole source or nothing: a failed write leaves no half file that a build could
// take for done (a device such as /dev/full is left as it is).
std::optional<QString> Write(const QString& path, const QByteArray& source) {
    QFile out(path);
    if (out.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
        out.write(source) == source.size() && out.flush()) {
        out.close();
        if (out.error() == QFileDevice::NoError) {
            return std::nullopt;
        }
    }
    const QString problem = out.errorString();
    out.close();
    std::error_code ignored;
    if (std::filesystem::is_regular_file(path.toStdString(), ignored)) {
        QFile::remove(path);
    }
    return problem;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 4 || argc % 2 != 0) {
        return Usage(QStringLiteral("wants the output and then pairs of a size and a picture"));
    }
    std::vector<SizedPicture> pictures;
    QSet<int> sizes;
    for (int i = 2; i + 1 < argc; i += 2) {
        bool isNumber = false;
        const int size = QByteArray(argv[i]).toInt(&isNumber);
        if (!isNumber || size <= 0) {
            return Usage(QStringLiteral("the size '%1' is not a positive whole number")
                             .arg(QString::fromLocal8Bit(argv[i])));
        }
        if (sizes.contains(size)) {
            return Usage(QStringLiteral("the size %1 is given twice").arg(size));
        }
        sizes.insert(size);
        const QString path = QString::fromLocal8Bit(argv[i + 1]);
        QImageReader reader(path);
        SizedPicture sized{size, reader.read()};
        if (sized.picture.isNull()) {
            Complain(QStringLiteral("cannot read the picture %1: %2").arg(path, reader.errorString()));
            return kFailed;
        }
        if (const auto problem = quorvel::PictureProblem(sized)) {
            Complain(QStringLiteral("the picture %1 %2").arg(path, *problem));
            return kFailed;
        }
        pictures.push_back(std::move(sized));
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    if (const auto problem = Write(out, quorvel::WindowIconSource(pictures))) {
        Complain(QStringLiteral("cannot write %1: %2").arg(out, *problem));
        return kFailed;
    }
    return kWritten;
}
