// SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The factor by which the form follows the desktop's chosen text size.

#include "ui/look/font_scale.h"

#include <QFont>
#include <QTest>

using namespace quorvel;

// Checks the three steps that lead from a desktop's font to the form's scale: a font's size in
// points, the default size for a desktop's name, and the factor between the two. Each step is
// tested by itself with literal values, so no running desktop is needed. Each test function takes
// its rows from the function of the same name ending in _data, and the column names and types
// there must match its QFETCH lines.
class FontScaleTest : public QObject {
    Q_OBJECT

private slots:
    // The expected factor is chosen / standard held between 1 and 3: 16 / 10 gives 1.6, 7 / 10 is
    // raised to 1 and 72 / 10 is cut to 3. A chosen size of 0 also gives 1.
    void theFormGrowsByTheChosenSizeOverTheDefault_data() {
        QTest::addColumn<double>("chosen");
        QTest::addColumn<double>("standard");
        QTest::addColumn<double>("factor");
        QTest::newRow("KDE's default 10 points: unchanged") << 10.0 << 10.0 << 1.0;
        QTest::newRow("Qt's own 9 points without a desktop: unchanged") << 9.0 << 10.0 << 1.0;
        QTest::newRow("a smaller size: never smaller than laid out") << 7.0 << 10.0 << 1.0;
        QTest::newRow("16 points on KDE: 1.6") << 16.0 << 10.0 << 1.6;
        QTest::newRow("12 points: 1.2") << 12.0 << 10.0 << 1.2;
        QTest::newRow("GNOME's default 11 points: unchanged") << 11.0 << 11.0 << 1.0;
        QTest::newRow("GNOME at 16.5 points: 1.5") << 16.5 << 11.0 << 1.5;
        QTest::newRow("72 points: no larger than the screen allows") << 72.0 << 10.0 << 3.0;
        QTest::newRow("no size at all: unchanged") << 0.0 << 10.0 << 1.0;
    }
    void theFormGrowsByTheChosenSizeOverTheDefault() {
        QFETCH(double, chosen);
        QFETCH(double, standard);
        QFETCH(double, factor);
        QCOMPARE(FontScale(chosen, standard), factor);
    }

    void eachDesktopHasItsDefaultSize_data() {
        QTest::addColumn<QString>("desktop");
        QTest::addColumn<double>("points");
        QTest::newRow("KDE") << QStringLiteral("KDE") << 10.0;
        QTest::newRow("GNOME") << QStringLiteral("GNOME") << 11.0;
        // The name can be a list separated by colons, so comparing the whole string with "GNOME"
        // would miss this one.
        QTest::newRow("Ubuntu's GNOME") << QStringLiteral("ubuntu:GNOME") << 11.0;
        QTest::newRow("Unity") << QStringLiteral("Unity") << 11.0;
        QTest::newRow("Xfce") << QStringLiteral("XFCE") << 10.0;
        QTest::newRow("none") << QString() << 10.0;
    }
    void eachDesktopHasItsDefaultSize() {
        QFETCH(QString, desktop);
        QFETCH(double, points);
        QCOMPARE(DefaultDesktopPointSize(desktop), points);
    }

    void aFontSizeCountsInPoints_data() {
        QTest::addColumn<QFont>("font");
        QTest::addColumn<double>("points");
        QFont pointSized(QStringLiteral("DejaVu Sans"));
        pointSized.setPointSizeF(16);
        QFont pixelSized(QStringLiteral("DejaVu Sans"));
        // A QFont set in pixels reports -1 as its point size, so the points have to be worked out:
        // 16 * 72 / 96 = 12.
        pixelSized.setPixelSize(16);
        QTest::newRow("16 points") << pointSized << 16.0;
        QTest::newRow("16 pixels: 12 points at 96 dpi") << pixelSized << 12.0;
    }
    void aFontSizeCountsInPoints() {
        QFETCH(QFont, font);
        QFETCH(double, points);
        QCOMPARE(PointSize(font), points);
    }
};

QTEST_MAIN(FontScaleTest)
#include "font_scale_test.moc"
