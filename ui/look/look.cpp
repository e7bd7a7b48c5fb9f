// SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/look/look.h"

#include "ui/look/colour_scheme.h"
#include "ui/look/desktop_scale.h"
#include "ui/look/font_scale.h"
#include "ui/platform/x11_settings.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QPainter>
#include <QProxyStyle>
#include <QScreen>
#include <QStyleFactory>
#include <QStyleOption>

namespace quorvel {
namespace {

double DesktopFontScale() {
    return FontScale(PointSize(QFontDatabase::systemFont(QFontDatabase::GeneralFont)),
                     DefaultDesktopPointSize(qEnvironmentVariable("XDG_CURRENT_DESKTOP")));
}

// What the desktop's window scale adds to the scale Qt draws at (desktop_scale.h).
double DesktopWindowScale() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? MissingWindowScale(WindowScalingFactor(X11DesktopSettings()),
                                       screen->devicePixelRatio())
                  : 1;
}

// The ring round a focused text box, over its frame: a steady one-pixel caret is all that
// the Windows style shows of a text box's focus, too little to find.
void DrawFocusRing(const QStyleOption& option, QPainter& painter) {
    const QColor mark = FocusMarkColour(option.palette);
    const QRect whole = option.rect;
    painter.fillRect(whole.left(), whole.top(), whole.width(), kFocusMarkWidth, mark);
    painter.fillRect(whole.left(), whole.bottom() - kFocusMarkWidth + 1, whole.width(),
                     kFocusMarkWidth, mark);
    painter.fillRect(whole.left(), whole.top(), kFocusMarkWidth, whole.height(), mark);
    painter.fillRect(whole.right() - kFocusMarkWidth + 1, whole.top(), kFocusMarkWidth,
                     whole.height(), mark);
}

// The Windows style with the form's colours and the focus ring. The form's colours go to the
// form surfaces only, not into polish(QPalette&): the menu bar, the About window and the
// message boxes keep the scheme's own.
class LookStyle final : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void polish(QWidget* widget) override {
        QProxyStyle::polish(widget);
        if (widget->property(kFormSurfaceProperty).toBool()) {
            widget->setPalette(FormPalette(QApplication::palette(widget)));
        }
    }
    using QProxyStyle::polish;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        if (element == PE_PanelLineEdit && (option->state & State_HasFocus)) {
            DrawFocusRing(*option, *painter);
        }
    }

    // The menu bar asks for its overflow button's icon when it is made, though a fixed window
    // never shows that button: reading the icon's picture would load every image plugin.
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option,
                       const QWidget* widget) const override {
        if (icon == SP_ToolBarHorizontalExtensionButton) {
            return {};
        }
        return QProxyStyle::standardIcon(icon, option, widget);
    }
};

} // namespace

std::unique_ptr<QApplication> StartApplication(int& argc, char** argv) {
    auto app = std::make_unique<QApplication>(argc, argv);
    const double scale = DesktopFontScale() * DesktopWindowScale();
    if (scale == 1) {
        return app;
    }
    // Qt 6.4 forgets the desktop file name with the application that ends: without it the
    // next one would tell Wayland the program's file name as its app id.
    const QString desktopFileName = QGuiApplication::desktopFileName();
    app.reset();
    QGuiApplication::setDesktopFileName(desktopFileName);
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
    // A steady text cursor: a blinking one would wake the window twice a second.
    QApplication::setCursorFlashTime(0);
}

} // namespace quorvel
