// SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The pictures for a scaled screen (run with QT_SCALE_FACTOR 1, 1.25, 1.5 and 2): the About
// banner has a picture made for that scale, and the window icon has a picture of its own for
// every size it is asked for. How Qt puts them on the screen, pixel for pixel, is
// tests/ui/look/pictures_on_screen_test.cpp.

#include "resources/window_icon_pictures.h"
#include "tests/ui/support/scaled_pictures.h"
#include "ui/about/frm_about.h"
#include "ui/main/frm_main.h"

#include <QTest>
#include <cmath>

using namespace quorvel;
using quorvel::test::BannerPath;

class PicturesAtScaleTest : public quorvel::test::ScaledScreenTest {
    Q_OBJECT

private slots:
    void bannerPictureIsDrawnForThisScale() {
        const QImage picture(BannerPath(scale_));
        QVERIFY2(!picture.isNull(), qPrintable(BannerPath(scale_)));
        QCOMPARE(picture.size(), QSize(static_cast<int>(std::ceil(400 * scale_)),
                                       static_cast<int>(std::ceil(335 * scale_))));
        QCOMPARE(picture.format(), QImage::Format_Indexed8);
        QVERIFY(picture.colorCount() <= 256);
    }

    void windowIconHasAPictureForEachSizeAskedFor_data() {
        QTest::addColumn<int>("size");
        for (const WindowIconPicture& picture : WindowIconPictures()) {
            QTest::addRow("%d x %d", picture.size, picture.size) << picture.size;
        }
    }

    void windowIconHasAPictureForEachSizeAskedFor() {
        QFETCH(int, size);
        frmMain form;
        QVERIFY(form.windowIcon().availableSizes().contains(QSize(size, size)));
        // The picture as drawn, from the source: the window gets it as raw pixels.
        const QImage picture(QStringLiteral(QUORVEL_RESOURCES_DIR "/icon-%1.png").arg(size));
        QCOMPARE(picture.size(), QSize(size, size));
    }
};

QTEST_MAIN(PicturesAtScaleTest)
#include "pictures_at_scale_test.moc"
