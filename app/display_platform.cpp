// SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/display_platform.h"

#include <QByteArray>
#include <QFileInfo>
#include <QString>
#include <QtGlobal>
#include <xcb/xcb.h>

namespace quorvel {
namespace {

bool XDisplayAnswers() {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        return false;
    }
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const bool answers = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection); // also frees a connection in error
    return answers;
}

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

} // namespace

Platform ChoosePlatform(const DisplaySituation& situation) {
    if (situation.userChosePlatform) {
        return Platform::UsersChoice;
    }
    if (situation.xDisplayAnswers) {
        return Platform::X11;
    }
    if (situation.waylandDisplayFound) {
        return Platform::Wayland;
    }
    return Platform::None;
}

DisplaySituation LookAtDisplays() {
    DisplaySituation situation;
    situation.userChosePlatform = !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
    if (!situation.userChosePlatform) {
        situation.xDisplayAnswers = XDisplayAnswers();
        situation.waylandDisplayFound = WaylandDisplayFound();
    }
    return situation;
}

std::optional<std::string> ApplyPlatform(Platform platform) {
    switch (platform) {
    case Platform::UsersChoice:
        return std::nullopt;
    case Platform::X11:
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("xcb"));
        return std::nullopt;
    case Platform::Wayland:
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("wayland"));
        return std::nullopt;
    case Platform::None:
        break;
    }
    const QByteArray display = qgetenv("DISPLAY");
    if (!display.isEmpty()) {
        return "quorvel: cannot open the X display '" + display.toStdString() +
               "'; set DISPLAY to a running X server, or WAYLAND_DISPLAY to a Wayland "
               "compositor's socket\n";
    }
    return std::string("quorvel: no display to open the window on; set DISPLAY (X11) or "
                       "WAYLAND_DISPLAY (Wayland)\n");
}

} // namespace quorvel
