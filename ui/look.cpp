// SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/look.h"

#include "ui/font_scale.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QStyleFactory>

namespace quorvel {
namespace {

double DesktopFontScale() {
    return FontScale(PointSize(QFontDatabase::systemFont(QFontDatabase::GeneralFont)),
                     DefaultDesktopPointSize(qEnvironmentVariable("XDG_CURRENT_DESKTOP")));
}

} // namespace

std::unique_ptr<QApplication> StartApplication(int& argc, char** argv) {
    auto app = std::make_unique<QApplication>(argc, argv);
    const double scale = DesktopFontScale();
    if (scale == 1) {
        return app;
    }
    app.reset();
    // On top of a scale factor that the user set, as a higher DPI adds to it.
    bool set = false;
    const double userScale = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&set);
    qputenv("QT_SCALE_FACTOR", QByteArray::number((set && userScale > 0 ? userScale : 1) * scale));
    return std::make_unique<QApplication>(argc, argv);
}

void ApplyLook(QApplication& app) {
    if (auto* windowsStyle = QStyleFactory::create(QStringLiteral("Windows"))) {
        QApplication::setStyle(windowsStyle); // the application takes ownership
    }
    QFont font(QStringLiteral("DejaVu Sans Condensed"));
    font.setPixelSize(10); // device-independent, like the layout: 7.5 pt at 96 dpi
    font.setStyleHint(QFont::SansSerif);
    app.setFont(font);
    // A steady text cursor: a blinking one wakes the window twice a second, and repaints a
    // box that may hold megabytes of text each time.
    QApplication::setCursorFlashTime(0);
}

} // namespace quorvel
