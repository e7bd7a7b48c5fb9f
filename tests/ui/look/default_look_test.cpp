// SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The default look, guarded pixel for pixel: both windows at 96 dpi, as first shown, against
// pictures taken on this release. A font a pixel smaller, a caption in another colour or a
// control moved by one pixel fails here; so do the glyphs of a new FreeType or DejaVu and the
// drawing of a new Qt, which is why this runs from ./quorvel.sh test and not at package build.
//
// Each Debian release draws a little differently (Qt 6.8 paints a list's arrow otherwise than
// Qt 6.4), so each has its pictures, in tests/ui/reference/ID-CODENAME/ (debian-bookworm,
// debian-trixie; testing has a codename but no version number). Run with
// QUORVEL_UPDATE_REFERENCES=1 to write this release's pictures there instead of comparing,
// then look at them and at their difference from the last ones before committing them.

#include "tests/ui/support/picture_compare.h"
#include "tests/ui/support/ui_test_support.h"
#include "ui/about/frm_about.h"
#include "ui/look/look.h"
#include "ui/main/frm_main.h"

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>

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

// One field of os-release(5), unquoted; empty when it is not there.
QString OsReleaseField(const QString& field) {
    for (const char* path : {"/etc/os-release", "/usr/lib/os-release"}) {
        QFile file(QString::fromLatin1(path));
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            continue;
        }
        const QRegularExpression line(QStringLiteral("^%1=\"?([^\"\\n]*)\"?$").arg(field),
                                      QRegularExpression::MultilineOption);
        return line.match(QString::fromUtf8(file.readAll())).captured(1);
    }
    return {};
}

// The pictures of the release this runs on, by name rather than number: Debian testing has
// no VERSION_ID.
QString ReferenceFolder() {
    return QDir(QStringLiteral(QUORVEL_LOOK_REFERENCE_DIR))
        .filePath(OsReleaseField(QStringLiteral("ID")) + QLatin1Char('-') +
                  OsReleaseField(QStringLiteral("VERSION_CODENAME")));
}

bool UpdatingReferences() { return qEnvironmentVariableIntValue("QUORVEL_UPDATE_REFERENCES") == 1; }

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
        const QDir references(ReferenceFolder());
        const QString fileName = name + QStringLiteral(".png");

        if (UpdatingReferences()) {
            QVERIFY(references.mkpath(QStringLiteral(".")));
            QVERIFY(seen.save(references.filePath(fileName)));
            qInfo("written: %s", qPrintable(references.filePath(fileName)));
            return;
        }
        QVERIFY2(references.exists(),
                 qPrintable(QStringLiteral("no reference pictures for this release in %1: make "
                                           "them with QUORVEL_UPDATE_REFERENCES=1 ctest --preset "
                                           "default -L look (docs/testing.md)")
                                .arg(references.path())));
        const QImage reference(references.filePath(fileName));
        const QString difference = PictureDifference(seen, reference, name, QDir::currentPath());
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

    // The layout is fixed in pixels; every caption must fit it in the one font that the look
    // chooses, as this release's fonts draw it.
    void everyCaptionFitsItsControl() {
        frmMain form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        const auto fits = [](const QWidget* control, const QString& text, int width, int height,
                             int flags) {
            const QRect needed = control->fontMetrics().boundingRect(
                QRect(0, 0, width, 10000), flags | Qt::TextShowMnemonic, text);
            return needed.width() <= width && needed.height() <= height;
        };
        for (const QLabel* label : form.surface->findChildren<QLabel*>()) {
            if (label->objectName().isEmpty()) {
                continue;
            }
            QVERIFY2(fits(label, label->text(), label->width(), label->height(),
                          label->wordWrap() ? Qt::TextWordWrap : 0),
                     qPrintable(label->objectName()));
        }
        for (const QAbstractButton* button : form.surface->findChildren<QAbstractButton*>()) {
            QVERIFY2(button->sizeHint().width() <= button->width(),
                     qPrintable(button->objectName()));
        }
        for (const QGroupBox* frame : form.surface->findChildren<QGroupBox*>()) {
            QVERIFY2(fits(frame, frame->title(), frame->width() - 16, frame->height(), 0),
                     qPrintable(frame->objectName()));
        }
    }
};

QTEST_MAIN(DefaultLookTest)
#include "default_look_test.moc"
