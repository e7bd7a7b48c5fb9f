// SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The window icon's raw pixels: the source the build tool writes, the pictures the program
// gets from it, and the tool's refusals.

#include "resources/window_icon_pictures.h"
#include "tools/raw_pixels/window_icon_source.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <vector>

// Checks the source generator at two levels, by calling WindowIconSource and PictureProblem
// directly and by running the tool as a process of its own, and then compares the pictures
// compiled into the program with their PNG files. toolWritesTheSource joins the two levels: the
// file the tool writes from a saved PNG must equal, byte for byte, what WindowIconSource returns
// for the same picture in memory. The process tests share a temporary folder that initTestCase
// fills first, and RunTool hands them the exit status and standard error.
extern char** environ;

using namespace quorvel;

namespace {

// A picture of the given width whose pixels, row after row, are these colours.
QImage PictureOf(int width, const QList<QRgb>& colours) {
    // The height follows from the count: four colours at width 2 make two rows. The count must be
    // a multiple of the width, or the colours left over would fall below the last row. ARGB32
    // keeps the alpha that the opacity tests depend on.
    QImage picture(width, static_cast<int>(colours.size()) / width, QImage::Format_ARGB32);
    for (int i = 0; i < colours.size(); ++i) {
        // Index 3 at width 2 lands at x = 3 % 2 = 1, y = 3 / 2 = 1.
        picture.setPixel(i % width, i / width, colours[i]);
    }
    return picture;
}

// The colours are 0xAARRGGBB with full alpha. All four differ, so swapped pixels or channels would
// show in the source.
const QImage kOpaque = PictureOf(2, {0xff123456, 0xffff0000, 0xff00ff00, 0xff010203});

} // namespace

class RawPixelsTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;
    QString In(const QString& name) const { return dir_.filePath(name); }

    // As first made, it stands for a tool that did not start or was killed; RunTool changes it
    // only after a normal exit.
    struct ToolRun {
        bool ended = false; // started and ended by itself, with an exit status
        int status = -1;
        QString said; // its standard error
    };

    // The tool run with ARGUMENTS. posix_spawn rather than QProcess: a cross build runs this
    // test under qemu-user, which refuses the clone flags that QProcess starts programs with.
    ToolRun RunTool(const QStringList& arguments) const {
        // By convention the first word is the program itself, and it is also the path that
        // posix_spawn starts; no shell comes between, so the arguments need no quoting.
        std::vector<QByteArray> words{QByteArrayLiteral(QUORVEL_RAW_PIXELS)};
        for (const QString& argument : arguments) {
            // Encoded as QFile encodes file names, so the tool gets the same path bytes that this
            // test uses.
            words.push_back(QFile::encodeName(argument));
        }
        std::vector<char*> argv;
        for (QByteArray& word : words) {
            argv.push_back(word.data());
        }
        // The null pointer marks the end of the arguments for posix_spawn.
        argv.push_back(nullptr);
        const QString saidPath = In(QStringLiteral("tool-stderr.txt"));
        const QByteArray saidFile = QFile::encodeName(saidPath);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // Standard error goes to a file that is emptied at each start, so a message from an
        // earlier run cannot satisfy a later check.
        posix_spawn_file_actions_addopen(&actions, 2, saidFile.constData(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0600);
        pid_t pid = 0;
        const int started = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        ToolRun run;
        int wait = 0;
        // If the start failed there is no child to wait for, and the short-circuit keeps waitpid
        // from being called with a meaningless id.
        if (started != 0 || waitpid(pid, &wait, 0) != pid || !WIFEXITED(wait)) {
            return run;
        }
        run.ended = true;
        run.status = WEXITSTATUS(wait);
        QFile said(saidPath);
        if (said.open(QIODevice::ReadOnly)) {
            run.said = QString::fromLocal8Bit(said.readAll());
        }
        return run;
    }

private slots:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        QVERIFY(kOpaque.save(In(QStringLiteral("opaque.png"))));
        // The second colour has alpha 0xfe, one step below opaque. It is index 1 at width 2, hence
        // the position 1,0 that the refusal row expects.
        QVERIFY(PictureOf(2, {0xff000000, 0xfe000000, 0xff000000, 0xff000000})
                    .save(In(QStringLiteral("translucent.png"))));
        // The name ends in .png but the content is plain text, so the tool has to fail on what it
        // reads.
        QFile notes(In(QStringLiteral("notes.png")));
        QVERIFY(notes.open(QIODevice::WriteOnly));
        notes.write("not a picture\n");
    }

    // Written as numbers, the pixels take the byte order of whatever machine compiles them.
    void sourceHoldsEachPixelAsItsNumber() {
        const SizedPicture sized{2, kOpaque};
        // The pictures are passed as a pointer and a count, here a single one, which is why it
        // needs a named variable that lives through the call.
        const QByteArray source = WindowIconSource({&sized, 1});
        QVERIFY2(source.contains("alignas(4) constexpr std::uint32_t kPixels2[2 * 2] = {\n"
                                 "    0xff123456u, 0xffff0000u, 0xff00ff00u, 0xff010203u,\n};"),
                 source.constData());
        QVERIFY2(source.contains("constexpr WindowIconPicture kPictures[] = {\n"
                                 "    {2, kPixels2},\n};"),
                 source.constData());
    }

    void pictureProblems_data() {
        QTest::addColumn<QImage>("picture");
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("problem");
        // The null string stands for no problem; pictureProblems turns an empty optional into the
        // same value.
        QTest::newRow("opaque at its size") << kOpaque << 2 << QString();
        QTest::newRow("drawn for another size")
            << kOpaque << 3 << QStringLiteral("is 2 x 2 pixels, not 3 x 3");
        // Two colours at width 2 give a single row, so the width fits and only the height is
        // wrong.
        QTest::newRow("not square") << PictureOf(2, {0xff000000, 0xff000000}) << 2
                                    << QStringLiteral("is 2 x 1 pixels, not 2 x 2");
        // The flaw is in the last pixel, so a check that stopped early would miss it.
        QTest::newRow("one pixel a little translucent")
            << PictureOf(2, {0xff000000, 0xff000000, 0xff000000, 0xfe000000}) << 2
            << QStringLiteral("is not opaque at 1,1");
    }

    void pictureProblems() {
        QFETCH(QImage, picture);
        QFETCH(int, size);
        QFETCH(QString, problem);
        QCOMPARE(PictureProblem({size, picture}).value_or(QString()), problem);
    }

    // The sizes are compared as one joined text, so a missing, repeated or misplaced one fails
    // alike.
    void programHasAPictureForEachListedSize() {
        QStringList sizes;
        for (const WindowIconPicture& picture : WindowIconPictures()) {
            sizes << QString::number(picture.size);
        }
        QCOMPARE(sizes.join(QLatin1Char(' ')), QStringLiteral(QUORVEL_WINDOW_ICON_SIZES));
    }

    void programPicturesAreTheDrawnOnes_data() {
        QTest::addColumn<int>("index");
        const auto pictures = WindowIconPictures();
        for (int i = 0; i < static_cast<int>(pictures.size()); ++i) {
            // The row carries the index, and the test fetches the picture again by it; the name
            // shows the size in a failure report.
            QTest::addRow("%d x %d", pictures[i].size, pictures[i].size) << i;
        }
    }

    // On this machine: the bytes are what QImage holds for the PNG, aligned as it wants them,
    // and a QImage over them, unconverted, reads back the PNG's colours.
    void programPicturesAreTheDrawnOnes() {
        QFETCH(int, index);
        const WindowIconPicture& picture = WindowIconPictures()[index];
        QCOMPARE(reinterpret_cast<quintptr>(picture.pixels) % 4, quintptr(0));
        const QImage drawn =
            QImage(QStringLiteral(QUORVEL_RESOURCES_DIR "/icon-%1.png").arg(picture.size))
                .convertToFormat(QImage::Format_RGB32);
        // Guards the loops below: if the PNG were missing or smaller, they would read rows it does
        // not have.
        QCOMPARE(drawn.size(), QSize(picture.size, picture.size));
        const auto* bytes = reinterpret_cast<const uchar*>(picture.pixels);
        const int rowBytes = picture.size * 4;
        for (int y = 0; y < picture.size; ++y) {
            // Compared as bytes, in this machine's order, because the program's numbers have to
            // match QImage's memory and not just its colours.
            QVERIFY2(std::memcmp(bytes + y * rowBytes, drawn.constScanLine(y), rowBytes) == 0,
                     qPrintable(QStringLiteral("row %1 differs").arg(y)));
        }
        // The image borrows the program's pixels. Had QImage copied them, the pointer check that
        // follows would fail.
        const QImage inPlace(bytes, picture.size, picture.size, rowBytes, QImage::Format_RGB32);
        QCOMPARE(inPlace.constBits(), bytes);
        for (int y = 0; y < picture.size; ++y) {
            for (int x = 0; x < picture.size; ++x) {
                QCOMPARE(inPlace.pixel(x, y), drawn.pixel(x, y));
            }
        }
    }

    void toolWritesTheSource() {
        const QString out = In(QStringLiteral("written.cpp"));
        const ToolRun tool = RunTool({out, QStringLiteral("2"), In(QStringLiteral("opaque.png"))});
        QVERIFY(tool.ended);
        QVERIFY2(tool.status == 0, qPrintable(tool.said));
        QFile written(out);
        QVERIFY(written.open(QIODevice::ReadOnly));
        const SizedPicture sized{2, kOpaque};
        // The expected text comes from the picture in memory, so this also shows that its colours
        // survive being saved as PNG and read by the tool.
        QCOMPARE(written.readAll(), WindowIconSource({&sized, 1}));
    }

    // Status 2 goes with arguments that are wrong in themselves, and status 1 with pictures or
    // outputs that fail once the arguments have been understood.
    void toolRefusesLoudly_data() {
        QTest::addColumn<QStringList>("arguments"); // @ stands for the test's folder
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        const QString out = QStringLiteral("@/out.cpp");
        const QString opaque = QStringLiteral("@/opaque.png");
        QTest::newRow("no arguments") << QStringList() << 2 << QStringLiteral("usage:");
        QTest::newRow("no picture") << QStringList{out} << 2 << QStringLiteral("usage:");
        QTest::newRow("a size without its picture")
            << QStringList{out, QStringLiteral("2"), opaque, QStringLiteral("4")} << 2
            << QStringLiteral("pairs of a size and a picture");
        QTest::newRow("a size that is no number")
            << QStringList{out, QStringLiteral("two"), opaque} << 2
            << QStringLiteral("the size 'two' is not a positive whole number");
        QTest::newRow("a size given twice")
            << QStringList{out, QStringLiteral("2"), opaque, QStringLiteral("2"), opaque} << 2
            << QStringLiteral("the size 2 is given twice");
        // The message ends at the colon because the reason after it is left unchecked.
        QTest::newRow("a picture that is not there")
            << QStringList{out, QStringLiteral("2"), QStringLiteral("@/missing.png")} << 1
            << QStringLiteral("cannot read the picture @/missing.png: ");
        QTest::newRow("a file that is no picture")
            << QStringList{out, QStringLiteral("2"), QStringLiteral("@/notes.png")} << 1
            << QStringLiteral("cannot read the picture @/notes.png: ");
        QTest::newRow("a picture not opaque")
            << QStringList{out, QStringLiteral("2"), QStringLiteral("@/translucent.png")} << 1
            << QStringLiteral("the picture @/translucent.png is not opaque at 1,0");
        QTest::newRow("a picture of another size")
            << QStringList{out, QStringLiteral("3"), opaque} << 1
            << QStringLiteral("the picture @/opaque.png is 2 x 2 pixels, not 3 x 3");
        // On Linux, /dev/full can be opened but refuses writes as a full disk does, so this
        // reaches the failure after opening; the next row fails at the opening itself.
        QTest::newRow("a full disk")
            << QStringList{QStringLiteral("/dev/full"), QStringLiteral("2"), opaque} << 1
            << QStringLiteral("cannot write /dev/full: ");
        QTest::newRow("a folder that is not there")
            << QStringList{QStringLiteral("@/missing/out.cpp"), QStringLiteral("2"), opaque} << 1
            << QStringLiteral("cannot write @/missing/out.cpp: ");
    }

    // Each refusal says what is wrong, fails, and leaves no output behind.
    void toolRefusesLoudly() {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, message);
        // Replaces the placeholder in each argument that has one; sizes pass through unchanged.
        arguments.replaceInStrings(QStringLiteral("@"), dir_.path());
        message.replace(QLatin1Char('@'), dir_.path());
        const ToolRun tool = RunTool(arguments);
        // Without a normal exit the status would still be -1 and the text empty, so this check
        // comes first and names the real cause.
        QVERIFY(tool.ended);
        QVERIFY2(tool.said.contains(message), qPrintable(tool.said));
        QCOMPARE(tool.status, status);
        // The rows that get as far as a valid output path name this same file, so it must be
        // absent after each of them.
        QVERIFY(!QFile::exists(In(QStringLiteral("out.cpp"))));
    }
};

// Only QImage is used from the GUI side, and it runs under a plain QCoreApplication.
QTEST_GUILESS_MAIN(RawPixelsTest)
#include "raw_pixels_test.moc"
