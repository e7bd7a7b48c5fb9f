// SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The pictures on a scaled screen (run with QT_SCALE_FACTOR 1, 1.25, 1.5 and 2): the About
// banner is the picture made for that scale, shown pixel for pixel, and the window icon
// has a picture of its own for every size it is asked for, at 1 and at 2.

#include "resources/window_icon_pictures.h"
#include "tests/ui/support/picture_compare.h"
#include "tests/ui/support/ui_test_support.h"
#include "ui/about/frm_about.h"
#include "ui/look.h"
#include "ui/main/frm_main.h"

#include <QAction>
#include <QDir>
#include <QTest>
#include <cmath>

using namespace quorvel;
using quorvel::test::ModalCloser;
using quorvel::test::NoTopLevelWindowsLeft;
using quorvel::test::PictureDifference;

namespace {

// The picture drawn for the scale, as tools/make_pictures names it.
QString BannerPath(double scale) {
    return scale == 1.0 ? QStringLiteral(":/quorvel/banner.png")
                        : QStringLiteral(":/quorvel/banner-%1.png").arg(qRound(scale * 100));
}

} // namespace

class PicturesAtScaleTest : public QObject {
    Q_OBJECT

private:
    double scale_ = 1;

private slots:
    void initTestCase() {
        ApplyLook(*qApp);
        scale_ = qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble();
        QCOMPARE(qApp->devicePixelRatio(), scale_);
    }

    void cleanup() { QVERIFY(NoTopLevelWindowsLeft()); }

    void bannerPictureIsDrawnForThisScale() {
        const QImage picture(BannerPath(scale_));
        QVERIFY2(!picture.isNull(), qPrintable(BannerPath(scale_)));
        QCOMPARE(picture.size(), QSize(static_cast<int>(std::ceil(400 * scale_)),
                                       static_cast<int>(std::ceil(335 * scale_))));
        QCOMPARE(picture.format(), QImage::Format_Indexed8);
        QVERIFY(picture.colorCount() <= 256);
    }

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

    void windowIconHasAPictureForEachSizeAskedFor_data() {
        QTest::addColumn<int>("size");
        for (const WindowIconPicture& picture : WindowIconPictures()) {
            QTest::addRow("%d x %d", picture.size, picture.size) << picture.size;
        }
    }

    void windowIconHasAPictureForEachSizeAskedFor() {
        QFETCH(int, size);
        frmMain form;
        const QIcon icon = form.windowIcon();
        QVERIFY(icon.availableSizes().contains(QSize(size, size)));
        // The picture as drawn, from the source: the window gets it as raw pixels.
        const QImage picture(QStringLiteral(QUORVEL_RESOURCES_DIR "/icon-%1.png").arg(size));
        QCOMPARE(picture.size(), QSize(size, size));
        // Asked for in device pixels: the same size at 1, half the size at 2.
        if (scale_ == 1.0 || scale_ == 2.0) {
            const int asked = static_cast<int>(size / scale_);
            const QImage drawn = icon.pixmap(QSize(asked, asked), scale_).toImage();
            const QString difference = PictureDifference(
                drawn, picture, QStringLiteral("icon-%1").arg(size), QDir::currentPath());
            QVERIFY2(difference.isEmpty(), qPrintable(difference));
        }
    }
};

QTEST_MAIN(PicturesAtScaleTest)
#include "pictures_at_scale_test.moc"
