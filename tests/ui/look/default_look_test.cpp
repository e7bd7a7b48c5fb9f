// SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The default look, guarded pixel for pixel: both windows at 96 dpi, as first shown, against
// pictures taken from the build before any change to the look. A font a pixel smaller, a
// caption in another colour or a control moved by one pixel fails here.
//
// Each Debian release draws a little differently (Qt 6.8 paints a list's arrow otherwise than
// Qt 6.4), so each has its pictures, in tests/ui/reference/debian-N/. Set
// QUORVEL_WRITE_LOOK_REFERENCE to a folder to write the pictures there instead of comparing;
// that is how those folders were made, from the build before the change, on each release.

#include "tests/ui/support/picture_compare.h"
#include "tests/ui/support/ui_test_support.h"
#include "ui/about/frm_about.h"
#include "ui/look/look.h"
#include "ui/main/frm_main.h"

#include <QAction>
#include <QDir>
#include <QScreen>
#include <QSysInfo>
#include <QTest>
#include <memory>

using namespace quorvel;
using quorvel::test::ModalCloser;
using quorvel::test::NoTopLevelWindowsLeft;
using quorvel::test::PictureDifference;
using quorvel::test::WaitForFocusIn;

namespace {

// The main window as the program shows it at start, the focus on the protocol list.
QImage MainWindowAtStart() {
    frmMain form;
    form.show();
    if (!WaitForFocusIn(form)) {
        return {};
    }
    return form.grab().toImage();
}

// The About window as "About" opens it, the focus on OK.
QImage AboutWindowWhenOpened() {
    frmMain form;
    form.show();
    if (!QTest::qWaitForWindowActive(&form)) {
        return {};
    }
    QImage shown;
    ModalCloser closer([&shown](QWidget* modal) {
        if (auto* about = qobject_cast<frmAbout*>(modal); about && WaitForFocusIn(*about)) {
            shown = about->grab().toImage();
        }
        modal->hide();
    });
    form.mnuHelpAbout->trigger();
    return shown;
}

// The pictures of the release this runs on: debian-12, debian-13.
QString ReferenceFolder() {
    return QDir(QStringLiteral(QUORVEL_LOOK_REFERENCE_DIR))
        .filePath(QSysInfo::productType() + QLatin1Char('-') + QSysInfo::productVersion());
}

} // namespace

class DefaultLookTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        ApplyLook(*qApp);
        // The pictures were taken at 96 dpi, one device pixel per pixel.
        QCOMPARE(qApp->primaryScreen()->logicalDotsPerInch(), 96.0);
        QCOMPARE(qApp->devicePixelRatio(), 1.0);
    }

    void cleanup() { QVERIFY(NoTopLevelWindowsLeft()); }

    void eachWindowLooksAsBeforePixelForPixel_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("main window at start") << QStringLiteral("main-window");
        QTest::newRow("About window when opened") << QStringLiteral("about-window");
    }

    void eachWindowLooksAsBeforePixelForPixel() {
        QFETCH(QString, name);
        const QImage seen =
            name == QStringLiteral("main-window") ? MainWindowAtStart() : AboutWindowWhenOpened();
        QVERIFY2(!seen.isNull(), "the window did not come up with the focus in it");
        const QString fileName = name + QStringLiteral(".png");

        const QByteArray writeTo = qgetenv("QUORVEL_WRITE_LOOK_REFERENCE");
        if (!writeTo.isEmpty()) {
            QVERIFY(seen.save(QDir(QString::fromLocal8Bit(writeTo)).filePath(fileName)));
            return;
        }
        const QDir references(ReferenceFolder());
        QVERIFY2(references.exists(),
                 qPrintable(QStringLiteral("no reference pictures for this release in ") +
                            references.path()));
        const QImage reference(references.filePath(fileName));
        const QString difference = PictureDifference(seen, reference, name, QDir::currentPath());
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }
};

QTEST_MAIN(DefaultLookTest)
#include "default_look_test.moc"
