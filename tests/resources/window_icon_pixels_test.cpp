// SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The window icon's raw pixels: the source the build's script writes, the pictures the
// program gets from it, and the script's refusals.

#include "resources/window_icon_pictures.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <vector>

// Runs the CMake script that turns binary PPM pictures into C++ source and judges the result by
// exit status, standard error and written file; separately, it compares the pictures compiled into
// the program with the PNG files they must equal. The script tests share one temporary folder,
// which initTestCase fills with good and bad inputs before the other slots run. RunScript starts
// cmake through a shell that can limit the file size, which is how failing writes are provoked.
// The refusal rows share one output name, so a file left by one of them would also fail the rows
// after it.
extern char** environ;

using namespace quorvel;

namespace {

// A 2 x 2 binary PPM: a header, then each pixel's R, G and B bytes.
const QByteArray kOpaque = QByteArrayLiteral("P6\n2 2\n255\n"
                                             "\x12\x34\x56"
                                             "\xff\x00\x00"
                                             "\x00\xff\x00"
                                             "\x01\x02\x03");

} // namespace

class WindowIconPixelsTest : public QObject {
    Q_OBJECT

private:
    // Removed with its contents when the test object is destroyed.
    QTemporaryDir dir_;
    QString In(const QString& name) const { return dir_.filePath(name); }

    // The defaults describe a run that did not end properly, so RunScript can return a fresh
    // object on failure.
    struct ScriptRun {
        bool ended = false; // started and ended by itself, with an exit status
        int status = -1;
        QString said; // its standard error
    };

    // The script run by cmake with OUT and PICTURES, its files at most BLOCKS blocks long.
    // posix_spawn rather than QProcess: a cross build runs this test under qemu-user, which
    // refuses the clone flags that QProcess starts programs with.
    ScriptRun RunScript(const QString& out, const QString& pictures,
                        const QByteArray& blocks = "unlimited") const {
        // With -c, the shell takes the word after the command as $0, here the block limit, and the
        // rest as "$@", which keeps paths with blanks whole. An ignored signal stays ignored
        // across exec, so a write past the limit fails inside cmake instead of killing it. exec
        // also keeps the process id, so the status waited for is cmake's own. The -D words must
        // stand before -P for the script to see them.
        std::vector<QByteArray> words{"/bin/sh",
                                      "-c",
                                      "ulimit -f \"$0\" && trap '' XFSZ && exec \"$@\"",
                                      blocks,
                                      QUORVEL_CMAKE,
                                      "-DOUT=" + QFile::encodeName(out),
                                      "-DPICTURES=" + QFile::encodeName(pictures),
                                      "-P",
                                      QUORVEL_WINDOW_ICON_PIXELS};
        // The pointers lead into the buffers of words, which must stay unchanged until the process
        // has been started.
        std::vector<char*> argv;
        for (QByteArray& word : words) {
            argv.push_back(word.data());
        }
        argv.push_back(nullptr);
        const QString saidPath = In(QStringLiteral("script-stderr.txt"));
        const QByteArray saidFile = QFile::encodeName(saidPath);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // Descriptor 2 is standard error. The runs share this file, so O_TRUNC is needed to drop
        // what an earlier one said.
        posix_spawn_file_actions_addopen(&actions, 2, saidFile.constData(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0600);
        pid_t pid = 0;
        const int started = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        ScriptRun run;
        int wait = 0;
        // The order matters: pid means something only after a successful start, and the wait
        // status only after waitpid has filled it. A process killed by a signal is returned as not
        // ended.
        if (started != 0 || waitpid(pid, &wait, 0) != pid || !WIFEXITED(wait)) {
            return run;
        }
        run.ended = true;
        run.status = WEXITSTATUS(wait);
        QFile said(saidPath);
        if (said.open(QIODevice::ReadOnly)) {
            // CMake wraps and indents long messages. Folding each run of white space into one
            // blank lets a message be found wherever its lines were broken.
            run.said = QString::fromLocal8Bit(said.readAll()).simplified();
        }
        return run;
    }

    // A failed check here returns from Write alone; the caller goes on, but the test is already
    // marked as failed.
    void Write(const QString& name, const QByteArray& bytes) {
        QFile file(In(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), bytes.size());
    }

private slots:
    // Qt Test calls this once before the other slots and skips them if it fails.
    void initTestCase() {
        QVERIFY(dir_.isValid());
        Write(QStringLiteral("opaque.ppm"), kOpaque);
        // The header takes 11 bytes and the four pixels 12, so this copy has 22 bytes and lacks
        // only the last blue value.
        Write(QStringLiteral("short.ppm"), kOpaque.chopped(1));
        Write(QStringLiteral("notes.ppm"), "not a picture\n");
        QImage picture(2, 2, QImage::Format_RGB32);
        picture.fill(Qt::white);
        QVERIFY(picture.save(In(QStringLiteral("opaque.png"))));
        // A picture whose source is a little longer than a block, and one many blocks long.
        Write(QStringLiteral("nine.ppm"), "P6\n3 3\n255\n" + QByteArray(3 * 3 * 3, 'x'));
        // At 17 bytes a line, as in the layout checked below, the 16384 pixels alone make 278528
        // bytes of source.
        Write(QStringLiteral("large.ppm"), "P6\n128 128\n255\n" + QByteArray(128 * 128 * 3, 'x'));
    }

    // Written as numbers, the pixels take the byte order of whatever machine compiles them.
    void scriptWritesEachPixelAsItsNumber() {
        const QString out = In(QStringLiteral("written.cpp"));
        // PICTURES is a CMake list, split at semicolons, in which sizes and paths alternate.
        const ScriptRun script = RunScript(out, "2;" + In(QStringLiteral("opaque.ppm")));
        QVERIFY(script.ended);
        QVERIFY2(script.status == 0, qPrintable(script.said));
        QFile written(out);
        QVERIFY(written.open(QIODevice::ReadOnly));
        const QByteArray source = written.readAll();
        // The bytes 12 34 56 become 0xff123456: full alpha on top, then red, green and blue, the
        // layout of QImage's Format_RGB32.
        QVERIFY2(source.contains("alignas(4) constexpr std::uint32_t kPixels2[2 * 2] = {\n"
                                 "    0xff123456u,\n    0xffff0000u,\n    0xff00ff00u,\n"
                                 "    0xff010203u,\n};"),
                 source.constData());
        QVERIFY2(source.contains("constexpr WindowIconPicture kPictures[] = {\n"
                                 "    {2, kPixels2},\n};"),
                 source.constData());
    }

    void programHasAPictureForEachListedSize() {
        QStringList sizes;
        for (const WindowIconPicture& picture : WindowIconPictures()) {
            sizes << QString::number(picture.size);
        }
        // Comparing the joined text checks the order and any repeats as well: sizes 16 and 32 must
        // give "16 32", not "32 16".
        QCOMPARE(sizes.join(QLatin1Char(' ')), QStringLiteral(QUORVEL_WINDOW_ICON_SIZES));
    }

    void programPicturesAreTheDrawnOnes_data() {
        QTest::addColumn<int>("index");
        const auto pictures = WindowIconPictures();
        for (int i = 0; i < static_cast<int>(pictures.size()); ++i) {
            QTest::addRow("%d x %d", pictures[i].size, pictures[i].size) << i;
        }
    }

    // On this machine: the bytes are what QImage holds for the PNG that the icon theme
    // installs, aligned as it wants them, and a QImage over them, unconverted, reads back the
    // PNG's colours.
    void programPicturesAreTheDrawnOnes() {
        QFETCH(int, index);
        const WindowIconPicture& picture = WindowIconPictures()[index];
        QCOMPARE(reinterpret_cast<quintptr>(picture.pixels) % 4, quintptr(0));
        const QImage drawn =
            QImage(QStringLiteral(QUORVEL_RESOURCES_DIR "/icon-%1.png").arg(picture.size))
                .convertToFormat(QImage::Format_RGB32);
        // A PNG that cannot be loaded gives a null image and fails here, before the loops read its
        // rows.
        QCOMPARE(drawn.size(), QSize(picture.size, picture.size));
        const auto* bytes = reinterpret_cast<const uchar*>(picture.pixels);
        // Four bytes a pixel with no padding between rows: a picture 32 pixels wide has rows of
        // 128 bytes.
        const int rowBytes = picture.size * 4;
        for (int y = 0; y < picture.size; ++y) {
            QVERIFY2(std::memcmp(bytes + y * rowBytes, drawn.constScanLine(y), rowBytes) == 0,
                     qPrintable(QStringLiteral("row %1 differs").arg(y)));
        }
        // This constructor wraps the memory without copying it. The equal pointers checked next
        // show that the pixels read back are the program's own.
        const QImage inPlace(bytes, picture.size, picture.size, rowBytes, QImage::Format_RGB32);
        QCOMPARE(inPlace.constBits(), bytes);
        for (int y = 0; y < picture.size; ++y) {
            for (int x = 0; x < picture.size; ++x) {
                QCOMPARE(inPlace.pixel(x, y), drawn.pixel(x, y));
            }
        }
    }

    void scriptRefusesLoudly_data() {
        QTest::addColumn<QString>("out"); // @ stands for the test's folder
        QTest::addColumn<QString>("pictures");
        QTest::addColumn<QByteArray>("blocks");
        QTest::addColumn<QString>("message");
        const QString out = QStringLiteral("@/out.cpp");
        // For rows that are not about the file size: ulimit then sets no limit.
        const QByteArray any = "unlimited";
        QTest::newRow("no output") << QString() << QStringLiteral("2;@/opaque.ppm") << any
                                   << QStringLiteral("wants -DOUT=FILE.cpp");
        QTest::newRow("no picture")
            << out << QString() << any << QStringLiteral("wants -DOUT=FILE.cpp");
        QTest::newRow("a size without its picture")
            << out << QStringLiteral("2;@/opaque.ppm;4") << any << QStringLiteral("in pairs");
        QTest::newRow("a size that is no number")
            << out << QStringLiteral("two;@/opaque.ppm") << any
            << QStringLiteral("the size 'two' is not a positive whole number");
        QTest::newRow("a size given twice")
            << out << QStringLiteral("2;@/opaque.ppm;2;@/opaque.ppm") << any
            << QStringLiteral("the size 2 is given twice");
        QTest::newRow("a picture that is not there")
            << out << QStringLiteral("2;@/missing.ppm") << any
            << QStringLiteral("cannot read the picture @/missing.ppm");
        QTest::newRow("a file that is no picture")
            << out << QStringLiteral("2;@/notes.ppm") << any
            << QStringLiteral("the picture @/notes.ppm is not a binary PPM of 2 x 2 pixels");
        QTest::newRow("a PNG") << out << QStringLiteral("2;@/opaque.png") << any
                               << QStringLiteral("@/opaque.png is not a binary PPM");
        QTest::newRow("a picture one byte short")
            << out << QStringLiteral("2;@/short.ppm") << any
            << QStringLiteral("@/short.ppm is not a binary PPM of 2 x 2 pixels");
        QTest::newRow("a picture of another size")
            << out << QStringLiteral("3;@/opaque.ppm") << any
            << QStringLiteral("@/opaque.ppm is not a binary PPM of 3 x 3 pixels");
        // A regular file stands where the path needs a folder, so the output cannot be opened
        // whatever rights the user has.
        QTest::newRow("a folder that is a file")
            << QStringLiteral("@/notes.ppm/out.cpp") << QStringLiteral("2;@/opaque.ppm") << any
            << QStringLiteral("failed to open for writing");
        // The source is hundreds of blocks long, so the limit is hit while the script is still
        // writing.
        QTest::newRow("a write that stops part-way")
            << out << QStringLiteral("128;@/large.ppm") << QByteArray("1")
            << QStringLiteral("write failed");
        // Nine pixels make a source just over one block, and the expected message names the 512
        // bytes that fit.
        QTest::newRow("a write cut short when the file closes")
            << out << QStringLiteral("3;@/nine.ppm") << QByteArray("1")
            << QStringLiteral("cannot write @/out.cpp: 512 of");
    }

    // Each refusal says what is wrong, fails, and leaves no output behind.
    void scriptRefusesLoudly() {
        QFETCH(QString, out);
        QFETCH(QString, pictures);
        QFETCH(QByteArray, blocks);
        QFETCH(QString, message);
        // The folder's name differs from run to run, so the rows hold a placeholder. The message
        // needs the same replacement because it quotes the paths.
        out.replace(QLatin1Char('@'), dir_.path());
        pictures.replace(QLatin1Char('@'), dir_.path());
        message.replace(QLatin1Char('@'), dir_.path());
        const ScriptRun script = RunScript(out, pictures, blocks);
        QVERIFY(script.ended);
        // Checked before the status so that a failure prints what the script said.
        QVERIFY2(script.said.contains(message), qPrintable(script.said));
        QCOMPARE(script.status, 1);
        QVERIFY(!QFile::exists(In(QStringLiteral("out.cpp"))));
    }
};

// QImage works without a QGuiApplication, so the test needs no display.
QTEST_GUILESS_MAIN(WindowIconPixelsTest)
#include "window_icon_pixels_test.moc"
