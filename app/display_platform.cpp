// SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/display_platform.h"

#include "app/command_line.h"

#include <QByteArray>
#include <QFileInfo>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace quorvel {
namespace {

bool WaylandDisplayFound() {
    const QString name = qEnvironmentVariable("WAYLAND_DISPLAY");
    if (name.isEmpty()) {
        return false;
    }
    const QString socket = name.startsWith(QLatin1Char('/'))
                               ? name
                               : qEnvironmentVariable("XDG_RUNTIME_DIR") + QLatin1Char('/') + name;
    return QFileInfo::exists(socket);
}

// Where Qt tells of a platform that did not start.
bool FromPlatformStart(const QMessageLogContext& context) {
    const std::string_view category = context.category ? context.category : "";
    return category == "qt.qpa.plugin" || category.starts_with("qt.qpa.xcb") ||
           category.starts_with("qt.qpa.wayland");
}

void WhilePlatformStarts(QtMsgType type, const QMessageLogContext& context,
                         const QString& message) {
    if (type == QtFatalMsg) {
        std::fputs(NoDisplayText().c_str(), stderr);
        std::_Exit(kExitNoDisplay); // Qt would abort on return
    }
    if (!FromPlatformStart(context)) {
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
    }
}

} // namespace

Platform ChoosePlatform(const DisplaySituation& situation) {
    if (situation.userChosePlatform) {
        return Platform::UsersChoice;
    }
    if (situation.xDisplayNamed) {
        return situation.waylandDisplayFound ? Platform::X11ThenWayland : Platform::X11;
    }
    return situation.waylandDisplayFound ? Platform::Wayland : Platform::None;
}

DisplaySituation LookAtDisplays() {
    DisplaySituation situation;
    situation.userChosePlatform = !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
    if (!situation.userChosePlatform) {
        situation.xDisplayNamed = !qEnvironmentVariableIsEmpty("DISPLAY");
        situation.waylandDisplayFound = WaylandDisplayFound();
    }
    return situation;
}

void ApplyPlatform(Platform platform) {
    switch (platform) {
    case Platform::X11:
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("xcb"));
        break;
    case Platform::X11ThenWayland:
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("xcb;wayland"));
        break;
    case Platform::Wayland:
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("wayland"));
        break;
    case Platform::UsersChoice:
    case Platform::None:
        break;
    }
}

std::string NoDisplayText() {
    const QByteArray display = qgetenv("DISPLAY");
    if (!display.isEmpty()) {
        return "quorvel: cannot open the X display '" + display.toStdString() +
               "'; set DISPLAY to a running X server, or WAYLAND_DISPLAY to a Wayland "
               "compositor's socket\n";
    }
    return "quorvel: no display to open the window on; set DISPLAY (X11) or WAYLAND_DISPLAY "
           "(Wayland)\n";
}

PlatformStart::PlatformStart() {
    qInstallMessageHandler(WhilePlatformStarts);
}

PlatformStart::~PlatformStart() {
    qInstallMessageHandler(nullptr); // Qt's own again
}

} // namespace quorvel
