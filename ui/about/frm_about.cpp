// SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/about/frm_about.h"

#include "ui/about/frm_about_banner.h"
#include "ui/instant_access_keys.h"
#include "ui/platform/x11_taskbar.h"
#include "ui/twips.h"
#include "ui/version.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace quorvel {
namespace {

QLabel* CentredLabel(QWidget* parent, const char* name, const QString& text, QRect rect) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setGeometry(rect);
    return label;
}

} // namespace

frmAbout::frmAbout(QWidget* mainWindow)
    : QDialog(mainWindow, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , lblAbout1(CentredLabel(
          this, "lblAbout1",
          QStringLiteral("Quorvel v%1 \u2014 the anchor tag composer").arg(QLatin1String(kVersion)),
          RectFromTwips(0, 5040, 6015, 255)))
    , lblAbout2(CentredLabel(this, "lblAbout2", QStringLiteral("https://quorvel.example.org/"),
                             RectFromTwips(0, 5280, 6015, 255)))
    , lblAbout3(
          CentredLabel(this, "lblAbout3",
                       QStringLiteral("Send questions, comments, etc. to quorvel@example.org."),
                       RectFromTwips(0, 5520, 6015, 255)))
    , lblAbout4(CentredLabel(this, "lblAbout4",
                             QStringLiteral("View readme.txt for more information."),
                             RectFromTwips(0, 5760, 6015, 255)))
    , cmdOk(new QPushButton(QStringLiteral("&OK"), this)) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("About Quorvel"));
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(SizeFromTwips(6000, 6630));
    move(PixelsFromTwips(2025), PixelsFromTwips(735));

    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    cmdOk->setGeometry(RectFromTwips(2160, 6120, 1695, 375));
    cmdOk->setDefault(true);
    connect(cmdOk, &QPushButton::clicked, this, &frmAbout::cmdOk_Click);
    InstantAccessKeys::InstallOn(*this);
    // A screen reader reads a dialog's lines but skips those of fewer than three words; the
    // web address alone is one.
    lblAbout2->setAccessibleName(QStringLiteral("Home page: ") + lblAbout2->text());
}

void frmAbout::showModal() {
    SkipTaskbarOnX11(*this);
    exec();
}

void frmAbout::reject() {
    hide();
}

// Only the close box closes the window (OK and Esc hide it): it is discarded then.
void frmAbout::closeEvent(QCloseEvent* event) {
    QDialog::closeEvent(event);
    if (event->isAccepted()) {
        deleteLater();
    }
}

// The banner is drawn pixel for pixel from the picture made for the screen's scale, which
// changes when the window moves to another screen.
void frmAbout::paintEvent(QPaintEvent* /*event*/) {
    if (banner_.isNull() || !qFuzzyCompare(banner_.devicePixelRatio(), devicePixelRatio())) {
        banner_ = BannerFor(devicePixelRatio());
    }
    QPainter painter(this);
    painter.drawPixmap(QPointF(0, 0), banner_);
}

} // namespace quorvel
