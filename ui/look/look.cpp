// SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/look/look.h"

#include "ui/deferred_icon.h"
#include "ui/look/font_scale.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>

namespace quorvel {
namespace {

double DesktopFontScale() {
    return FontScale(PointSize(QFontDatabase::systemFont(QFontDatabase::GeneralFont)),
                     DefaultDesktopPointSize(qEnvironmentVariable("XDG_CURRENT_DESKTOP")));
}

// The Windows style, except that the menu bar's overflow button, which the menu bar asks for
// when it is made though a fixed window never shows it, gets its icon only if it is drawn.
class LookStyle final : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option,
                       const QWidget* widget) const override {
        if (icon != SP_ToolBarHorizontalExtensionButton) {
            return QProxyStyle::standardIcon(icon, option, widget);
        }
        return DeferredIcon([style = QPointer<QStyle>(baseStyle())] {
            return style ? style->standardIcon(SP_ToolBarHorizontalExtensionButton) : QIcon();
        });
    }
};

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
        // The application owns the style, and the style the Windows style.
        QApplication::setStyle(new LookStyle(windowsStyle));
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
