#include "ui/look.h"

#include <QApplication>
#include <QFont>
#include <QStyleFactory>

namespace quorvel {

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
