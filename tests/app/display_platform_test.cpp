// SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Which window system the program asks Qt for, and what is said while it starts.

#include "app/command_line.h"
#include "app/display_platform.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <csignal>
#include <gtest/gtest.h>
#include <string>

using namespace quorvel;

namespace {

struct Case {
    const char* name;
    DisplaySituation situation;
    Platform expected;
};

class ChoosePlatformTest : public testing::TestWithParam<Case> {};

TEST_P(ChoosePlatformTest, PicksTheExpectedPlatform) {
    EXPECT_EQ(ChoosePlatform(GetParam().situation), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Displays, ChoosePlatformTest,
    testing::Values(
        Case{"TheUsersChoiceWinsOverEverything", {true, true, true}, Platform::UsersChoice},
        Case{"TheUsersChoiceWinsAlsoWithNoDisplay", {true, false, false}, Platform::UsersChoice},
        Case{"XFirstThenWaylandWhenBothAreThere", {false, true, true}, Platform::X11ThenWayland},
        Case{"XAlone", {false, true, false}, Platform::X11},
        Case{"WaylandOnlySessionRunsNatively", {false, false, true}, Platform::Wayland},
        Case{"NoDisplayAtAll", {false, false, false}, Platform::None}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// The messages that reach the handler a program had set before the platform starts.
QStringList heard;
void Hear(QtMsgType, const QMessageLogContext&, const QString& message) { heard << message; }

// While it lives, Hear is the program's handler, and heard starts empty.
class Listening {
public:
    Listening() : before_(qInstallMessageHandler(Hear)) { heard.clear(); }
    ~Listening() { qInstallMessageHandler(before_); }
    Listening(const Listening&) = delete;
    Listening& operator=(const Listening&) = delete;

private:
    QtMessageHandler before_;
};

void Say(QtMsgType type, const char* category, const char* message) {
    const QMessageLogger logger(__FILE__, __LINE__, nullptr, category);
    switch (type) {
    case QtDebugMsg: logger.debug("%s", message); break;
    case QtInfoMsg: logger.info("%s", message); break;
    case QtWarningMsg: logger.warning("%s", message); break;
    default: logger.critical("%s", message); break;
    }
}

struct Message {
    const char* name;
    QtMsgType type;
    const char* category;
    const char* text;
    bool leftOut;
};

class WhilePlatformStartsTest : public testing::TestWithParam<Message> {};

// Only a platform that could not connect, where the next in the list may, is left out.
TEST_P(WhilePlatformStartsTest, LeavesOutOnlyAPlatformThatCouldNotConnect) {
    const Message& said = GetParam();
    const Listening listening;
    {
        const PlatformStart start;
        Say(said.type, said.category, said.text);
    }
    EXPECT_EQ(heard, said.leftOut ? QStringList() : QStringList{QString::fromUtf8(said.text)});
}

INSTANTIATE_TEST_SUITE_P(
    Messages, WhilePlatformStartsTest,
    testing::Values(
        // Qt 6.4's own words, each with its category and kind.
        Message{"NoXDisplay", QtWarningMsg, "qt.qpa.xcb", "could not connect to display :99", true},
        Message{"NoWaylandSocket", QtCriticalMsg, nullptr,
                "Failed to create wl_display (No such file or directory)", true},
        Message{"PluginGivenUp", QtInfoMsg, "qt.qpa.plugin",
                "Could not load the Qt platform plugin \"xcb\" in \"\" even though it was found.",
                true},
        // Qt 6.5 and later, where the X display refused and libxcb-cursor0 is not installed.
        Message{"CursorLibraryHint", QtWarningMsg, "qt.qpa.plugin",
                "From 6.5.0, xcb-cursor0 or libxcb-cursor0 is needed to load the Qt xcb platform "
                "plugin.",
                true},
        Message{"DebugLineThatLoggingRulesAskFor", QtDebugMsg, "qt.qpa.plugin",
                "Attempting to load Qt platform plugin \"xcb\" with arguments QList()", false},
        Message{"AnotherWarningOfThePlatform", QtWarningMsg, "qt.qpa.xcb",
                "QXcbConnection: XCB error: 3 (BadWindow)", false},
        Message{"AWarningOfTheProgram", QtWarningMsg, "default", "could not read the font", false}),
    [](const testing::TestParamInfo<Message>& info) { return std::string(info.param.name); });

// Once the platform has started, the handler from before hears everything again, the
// platform's words included.
TEST(PlatformStartTest, GivesBackTheHandlerFromBefore) {
    const Listening listening;
    { const PlatformStart start; }
    Say(QtWarningMsg, "qt.qpa.xcb", "could not connect to display :99");
    EXPECT_EQ(heard, QStringList{QStringLiteral("could not connect to display :99")});
}

// No platform of the list started: the line that says why, instead of Qt's abort.
TEST(PlatformStartTest, NoPlatformStartedEndsWithTheNoDisplayLine) {
    EXPECT_EXIT(
        {
            const PlatformStart start;
            qFatal("This application failed to start because no Qt platform plugin could be "
                   "initialized.");
        },
        testing::ExitedWithCode(kExitNoDisplay), "set DISPLAY");
}

// A fault after the start is told as what it is, not as a missing display.
TEST(PlatformStartTest, ALaterFatalErrorIsQtsOwn) {
    EXPECT_EXIT(
        {
            { const PlatformStart start; }
            qFatal("The X11 connection broke (error 1). Did the X11 server die?");
        },
        testing::KilledBySignal(SIGABRT), "The X11 connection broke");
}

} // namespace
