// SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The tests of the pictures on a scaled screen (run with QT_SCALE_FACTOR 1, 1.25, 1.5 and 2).

#include "tests/ui/support/ui_test_support.h"
#include "ui/look/look.h"

#include <QApplication>
#include <QObject>
#include <QString>
#include <QTest>
#include <QtGlobal>

namespace quorvel::test {

// The scale that this run was started with.
inline double ScaleOfThisRun() {
    return qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble();
}

// The banner drawn for the scale, as tools/make_pictures names it.
inline QString BannerPath(double scale) {
    return scale == 1.0 ? QStringLiteral(":/quorvel/banner.png")
                        : QStringLiteral(":/quorvel/banner-%1.png").arg(qRound(scale * 100));
}

// What each test of a scaled screen starts from: the look applied, the screen at the scale of
// this run, and no window left behind by a case.
class ScaledScreenTest : public QObject {
    Q_OBJECT

protected:
    double scale_ = 1;

private slots:
    void initTestCase() {
        ApplyLook(*qApp);
        scale_ = ScaleOfThisRun();
        QCOMPARE(qApp->devicePixelRatio(), scale_);
    }

    void cleanup() { QVERIFY(NoTopLevelWindowsLeft()); }
};

} // namespace quorvel::test
