// SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// What the program makes of its command line: only --help and --version are understood,
// and nothing else gets through to Qt.

#include "app/command_line.h"
#include "ui/version.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace quorvel;

namespace {

// An empty refused text stands both for nothing refused and for a refused empty argument; request
// tells the two apart.
struct Case {
    const char* name;
    std::vector<const char*> arguments;
    CommandLineRequest request;
    std::string refused;
};

class CommandLineTest : public testing::TestWithParam<Case> {};

// The arguments exclude the program's own name, so an empty list means a plain start. Both fields
// are checked even when the first differs, so one run shows the whole result.
TEST_P(CommandLineTest, IsReadAsExpected) {
    const Case& c = GetParam();
    const CommandLine got = ReadCommandLine(c.arguments);
    EXPECT_EQ(got.request, c.request);
    EXPECT_EQ(got.refused, c.refused);
}

// A refusal names the first argument that cannot stand where it is: "now" after --help, but "x"
// when --help comes second, and "-stylesheet" rather than its value. The function at the end turns
// each name into part of the test's name, for which GoogleTest takes only letters, digits and
// underscores, without duplicates.
INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandLineTest,
    testing::Values(
        Case{"NoArgumentsOpensTheWindow", {}, CommandLineRequest::OpenWindow, ""},
        Case{"HelpAlone", {"--help"}, CommandLineRequest::ShowHelp, ""},
        Case{"VersionAlone", {"--version"}, CommandLineRequest::ShowVersion, ""},
        Case{"QtsStylesheetOptionIsRefused",
             {"-stylesheet", "x.qss"},
             CommandLineRequest::Refuse,
             "-stylesheet"},
        Case{"QtsReverseOptionIsRefused", {"-reverse"}, CommandLineRequest::Refuse, "-reverse"},
        Case{"AShortHelpIsNotGuessed", {"-h"}, CommandLineRequest::Refuse, "-h"},
        Case{"AnExtraArgumentAfterHelpIsNamed",
             {"--help", "now"},
             CommandLineRequest::Refuse,
             "now"},
        Case{"HelpAfterAnotherArgumentDoesNotSaveIt",
             {"x", "--help"},
             CommandLineRequest::Refuse,
             "x"},
        Case{"AnEmptyArgumentIsRefused", {""}, CommandLineRequest::Refuse, ""},
        Case{"CaseMatters", {"--HELP"}, CommandLineRequest::Refuse, "--HELP"}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// Users read these whole: a sentence or a blank line gone is a change they see.
TEST(CommandLineTexts, HelpIsTheWholeUsageTextWithItsBlankLines) {
    // The adjacent literals join into one string, so the comparison also covers where each line
    // breaks. The exit statuses are compared as text only; nothing here runs the program to obtain
    // them.
    EXPECT_EQ(HelpText(),
              "Usage: quorvel [--help | --version]\n"
              "Composes one HTML anchor element in a form window, shows it and copies it to the\n"
              "clipboard. Started without arguments, it opens its window.\n"
              "\n"
              "  --help     show this help and exit\n"
              "  --version  show the name and version and exit\n"
              "\n"
              "Exit status: 0 when all went well, 1 when there is no display to open the window\n"
              "on, 2 for an argument not understood.\n");
}

TEST(CommandLineTexts, VersionIsTheNameAndProjectVersionThenTheLicence) {
    EXPECT_EQ(VersionText(),
              std::string("Quorvel ") + kVersion +
                  "\n"
                  "Copyright 2026 The Quorvel developers\n"
                  "License GPL-3.0-or-later <https://www.gnu.org/licenses/gpl.html>.\n"
                  "This is free software: you are free to change and redistribute it.\n"
                  "There is NO WARRANTY, to the extent permitted by law.\n");
}

// The argument appears as given, dash included, between single quotes, and the line brings its own
// newline.
TEST(CommandLineTexts, RefusalIsOneLineNamingTheArgumentAndHelp) {
    const std::string line = RefusalText("-reverse");
    EXPECT_EQ(line, "quorvel: unknown argument '-reverse'; see 'quorvel --help'\n");
}

} // namespace
