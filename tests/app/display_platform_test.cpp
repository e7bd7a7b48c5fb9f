// SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Which window system the program asks Qt for.

#include "app/display_platform.h"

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

} // namespace
