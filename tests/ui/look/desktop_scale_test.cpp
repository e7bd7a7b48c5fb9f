// SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The desktop's window scale read from its xsettings, and what it adds to Qt's own scale.

#include "ui/look/desktop_scale.h"

#include <QByteArray>
#include <QTest>

using namespace quorvel;

namespace {

// xsettings as a settings manager writes them, in either byte order.
class Settings {
public:
    // The byte order is fixed for the whole object, because the adders encode their numbers into
    // entries_ at once.
    explicit Settings(bool bigEndian) : bigEndian_(bigEndian) {}
    Settings& Integer(const QByteArray& name, qint32 value) {
        Head(0, name);
        // The cast keeps the two's complement bits of a negative value, so -2 goes out as
        // 0xFFFFFFFE.
        Number(entries_, static_cast<quint32>(value), 4);
        return *this;
    }
    // A string setting; `claimed` is the length it says it has, where not its own.
    Settings& String(const QByteArray& name, const QByteArray& value, int claimed = -1) {
        Head(1, name);
        // Only the length field takes the claimed size. The bytes and padding stay those of the
        // value, so 4000 claimed for the 7 bytes of "Adwaita" reaches far past the end of the
        // settings.
        Number(entries_, static_cast<quint32>(claimed < 0 ? value.size() : claimed), 4);
        Padded(value);
        return *this;
    }
    Settings& Colour(const QByteArray& name) {
        Head(2, name);
        // Eight equal bytes are the same in either byte order, so Number is not needed here.
        entries_.append(8, '\x7f');
        return *this;
    }
    // The header is put in front only here, since count_ is final only after the last entry. A
    // nonzero `order` replaces the first byte alone: Bytes('l') leaves the numbers in the object's
    // own order behind a mark that is neither 0 nor 1.
    QByteArray Bytes(char order = 0) const {
        QByteArray bytes(1, order ? order : char(bigEndian_ ? 1 : 0));
        bytes.append(3, '\0');
        Number(bytes, 7, 4); // the serial
        Number(bytes, count_, 4);
        return bytes + entries_;
    }

private:
    // For 2 in 4 bytes this gives 00 00 00 02 when big-endian and 02 00 00 00 otherwise.
    void Number(QByteArray& to, quint32 value, int size) const {
        for (int i = 0; i < size; ++i) {
            to.append(char((value >> (8 * (bigEndian_ ? size - 1 - i : i))) & 0xff));
        }
    }
    // Fills up to a multiple of 4: the 23 bytes of kScale get one zero byte. The outer % 4 keeps a
    // text of 24 bytes from getting 4 more.
    void Padded(const QByteArray& text) {
        entries_.append(text).append((4 - text.size() % 4) % 4, '\0');
    }
    // Every kind of setting starts here, which keeps count_ in step with entries_. The length
    // written is the name's own, without its padding.
    void Head(int type, const QByteArray& name) {
        ++count_;
        entries_.append(char(type)).append('\0');
        Number(entries_, static_cast<quint32>(name.size()), 2);
        Padded(name);
        Number(entries_, 3, 4); // the last change's serial
    }

    bool bigEndian_;
    quint32 count_ = 0;
    QByteArray entries_;
};

const QByteArray kScale = "Gdk/WindowScalingFactor";

} // namespace

class DesktopScaleTest : public QObject {
    Q_OBJECT

private slots:
    void theWindowScaleIsReadFromTheDesktopsSettings_data() {
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<int>("scale");
        QTest::newRow("Xfce at 2x") << Settings(false).Integer(kScale, 2).Bytes() << 2;
        QTest::newRow("in the other byte order") << Settings(true).Integer(kScale, 2).Bytes() << 2;
        QTest::newRow("after strings, a colour and other numbers")
            << Settings(false)
                   .String("Net/ThemeName", "Adwaita")
                   .Colour("Gtk/Colour")
                   .Integer("Xft/DPI", 196608)
                   .String("Gtk/FontName", "Sans 10")
                   .Integer(kScale, 3)
                   .Bytes()
            << 3;
        QTest::newRow("at 1x") << Settings(false).Integer(kScale, 1).Bytes() << 1;
        QTest::newRow("no window scale") << Settings(false).Integer("Xft/DPI", 98304).Bytes() << 1;
        // A comparison of the first 23 bytes alone would take this name for kScale and return 2.
        QTest::newRow("a name that only begins like it")
            << Settings(false).Integer("Gdk/WindowScalingFactorX", 2).Bytes() << 1;
        QTest::newRow("no settings manager") << QByteArray() << 1;
        QTest::newRow("a scale of 0") << Settings(false).Integer(kScale, 0).Bytes() << 1;
        QTest::newRow("a negative scale") << Settings(false).Integer(kScale, -2).Bytes() << 1;
        // A value out of range gives 1, not the nearest scale in range.
        QTest::newRow("no screen's scale") << Settings(false).Integer(kScale, 1000).Bytes() << 1;
        // The value keeps 02 00 of its four bytes, so the 2 is still there, but an incomplete
        // number must not count.
        QTest::newRow("cut short in the value")
            << Settings(false).Integer(kScale, 2).Bytes().chopped(2) << 1;
        // The intact scale after the bad string must not be found either: the result is 1, not 2.
        QTest::newRow("a string longer than the settings")
            << Settings(false).String("Net/ThemeName", "Adwaita", 4000).Integer(kScale, 2).Bytes()
            << 1;
        QTest::newRow("an unknown byte order")
            << Settings(false).Integer(kScale, 2).Bytes('l') << 1;
    }
    void theWindowScaleIsReadFromTheDesktopsSettings() {
        QFETCH(QByteArray, settings);
        QFETCH(int, scale);
        QCOMPARE(WindowScalingFactor(settings), scale);
    }

    // The expected factor is windowScale / qtRatio, but never below 1: 2 / 1.5 enlarges the form
    // by a third, while 1 / 1.5 stays at 1. A ratio of 0 must give 1 instead of a division by
    // zero.
    void theFormGrowsByWhatQtLeavesOutOfTheWindowScale_data() {
        QTest::addColumn<int>("windowScale");
        QTest::addColumn<double>("qtRatio");
        QTest::addColumn<double>("factor");
        QTest::newRow("Xfce at 2x, no Xft.dpi: 2") << 2 << 1.0 << 2.0;
        QTest::newRow("GNOME at 2x, Xft.dpi 192: unchanged") << 2 << 2.0 << 1.0;
        QTest::newRow("Xfce at 2x with 144 dpi: the rest of 2") << 2 << 1.5 << 2.0 / 1.5;
        QTest::newRow("Xft.dpi above the window scale: unchanged") << 1 << 1.5 << 1.0;
        QTest::newRow("a scale factor set by hand above it: unchanged") << 2 << 3.0 << 1.0;
        QTest::newRow("no screen ratio: unchanged") << 2 << 0.0 << 1.0;
    }
    void theFormGrowsByWhatQtLeavesOutOfTheWindowScale() {
        QFETCH(int, windowScale);
        QFETCH(double, qtRatio);
        QFETCH(double, factor);
        QCOMPARE(MissingWindowScale(windowScale, qtRatio), factor);
    }
};

QTEST_MAIN(DesktopScaleTest)
#include "desktop_scale_test.moc"
