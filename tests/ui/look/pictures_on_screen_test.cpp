// SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The pictures as Qt puts them on a scaled screen (run with QT_SCALE_FACTOR 1, 1.25, 1.5 and
// 2): the About window shows the banner made for that scale pixel for pixel, unscaled, and
// the window icon of each size is its own picture, at 1 and at 2. Qt's painting on a scaled
// screen may change with a Qt release, so this is not run at package build.

#include "resources/window_icon_pictures.h"
#include "tests/ui/support/picture_compare.h"
#include "tests/ui/support/scaled_pictures.h"
#include "tests/ui/support/ui_test_support.h"
#include "ui/about/frm_about.h"
#include "ui/main/frm_main.h"

#include <QAction>
#include <QDir>
#include <QTest>

using namespace quorvel;
using quorvel::test::BannerPath;
using quorvel::test::ModalCloser;
using quorvel::test::PictureDifference;

class PicturesOnScreenTest : public quorvel::test::ScaledScreenTest {
    Q_OBJECT

private slots:
    void aboutWindowShowsThatPicturePixelForPixel() {
        frmMain form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QImage shown;
        ModalCloser closer([&shown](QWidget* modal) {
            if (auto* about = qobject_cast<frmAbout*>(modal)) {
                shown = about->grab().toImage();
            }
            modal->hide();
        });
        form.mnuHelpAbout->trigger();
        QVERIFY2(!shown.isNull(), "the About window did not come up");
        QCOMPARE(shown.devicePixelRatio(), scale_);

        const QImage picture(BannerPath(scale_));
        const QString difference = PictureDifference(
            shown.copy(QRect(QPoint(0, 0), picture.size())), picture,
            QStringLiteral("banner-at-%1").arg(qRound(scale_ * 100)), QDir::currentPath());
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

    void windowIconIsItsPictureAtEachSize_data() {
        QTest::addColumn<int>("size");
        for (const WindowIconPicture& picture : WindowIconPictures()) {
            QTest::addRow("%d x %d", picture.size, picture.size) << picture.size;
        }
    }

    // Asked for in device pixels: the same size at 1, half the size at 2.
    void windowIconIsItsPictureAtEachSize() {
        QFETCH(int, size);
        if (scale_ != 1.0 && scale_ != 2.0) {
            QSKIP("an icon is asked for in whole device pixels only at the scales 1 and 2");
        }
        frmMain form;
        const int asked = static_cast<int>(size / scale_);
        const QImage drawn = form.windowIcon().pixmap(QSize(asked, asked), scale_).toImage();
        const QImage picture(QStringLiteral(QUORVEL_RESOURCES_DIR "/icon-%1.png").arg(size));
        const QString difference = PictureDifference(drawn, picture,
                                                     QStringLiteral("icon-%1").arg(size),
                                                     QDir::currentPath());
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }
};

QTEST_MAIN(PicturesOnScreenTest)
#include "pictures_on_screen_test.moc"
