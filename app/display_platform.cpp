// SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/display_platform.h"

#include "app/command_line.h"

#include <QByteArray>
#include <QFileInfo>
#include <QString>
#include <QtGlobal>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>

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

// What Qt says of a platform in the list that could not connect to its display, as the next
// one may: the X display or the Wayland socket refused, and the plugin given up for that.
// Anything else a platform says while it starts (the debug lines QT_LOGGING_RULES asks for,
// its other warnings) is the user's to see.
bool PlatformDidNotConnect(const QString& message) {
    static constexpr QLatin1String kBeginnings[] = {
        QLatin1String("could not connect to display"),          // qt.qpa.xcb
        QLatin1String("Failed to create wl_display"),           // the Wayland platform
        QLatin1String("Could not load the Qt platform plugin"), // qt.qpa.plugin, after either
        // Qt 6.5 and later's hint, after the X display refused, where libxcb-cursor0 (which
        // the plugin needs only once it has a display) is not installed.
        QLatin1String("From 6.5.0, xcb-cursor0 or libxcb-cursor0 is needed"), // qt.qpa.plugin
    };
    return std::ranges::any_of(kBeginnings,
                               [&](QLatin1String beginning) { return message.startsWith(beginning); });
}

// The handler in place before the platform started, which every other message goes to. Qt
// keeps a single handler for the whole process, a plain function: this is where it can
// find the one it stands in for.
std::atomic<QtMessageHandler> handlerBefore{nullptr};

void WhilePlatformStarts(QtMsgType type, const QMessageLogContext& context,
                         const QString& message) {
    if (type == QtFatalMsg) {
        // While the platform starts, Qt gives up only when no platform of the list started.
        std::fputs(NoDisplayText().c_str(), stderr);
        std::_Exit(kExitNoDisplay); // Qt would abort on return
    }
    if (!PlatformDidNotConnect(message)) {
        handlerBefore.load()(type, context, message);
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
    handlerBefore = qInstallMessageHandler(WhilePlatformStarts); // Qt's own when none was set
}

PlatformStart::~PlatformStart() {
    qInstallMessageHandler(handlerBefore.exchange(nullptr));
}

} // namespace quorvel
