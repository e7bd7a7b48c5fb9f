// What the program makes of its command line: only --help and --version are understood,
// and nothing else gets through to Qt.

#include "app/command_line.h"
#include "ui/version.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace quorvel;

namespace {

struct Case {
    const char* name;
    std::vector<const char*> arguments;
    CommandLineRequest request;
    std::string refused;
};

class CommandLineTest : public testing::TestWithParam<Case> {};

TEST_P(CommandLineTest, IsReadAsExpected) {
    const Case& c = GetParam();
    const CommandLine got = ReadCommandLine(c.arguments);
    EXPECT_EQ(got.request, c.request);
    EXPECT_EQ(got.refused, c.refused);
}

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

TEST(CommandLineTexts, HelpNamesBothOptionsAndTheExitStatuses) {
    const std::string help = HelpText();
    EXPECT_EQ(help.rfind("Usage: quorvel", 0), 0u);
    EXPECT_NE(help.find("--help"), std::string::npos);
    EXPECT_NE(help.find("--version"), std::string::npos);
    EXPECT_NE(help.find("Exit status"), std::string::npos);
    EXPECT_EQ(help.back(), '\n');
}

TEST(CommandLineTexts, VersionIsTheNameAndTheProjectVersionOnOneLine) {
    EXPECT_EQ(VersionText(), std::string("Quorvel ") + kVersion + "\n");
}

TEST(CommandLineTexts, RefusalIsOneLineNamingTheArgumentAndHelp) {
    const std::string line = RefusalText("-reverse");
    EXPECT_EQ(line, "quorvel: unknown argument '-reverse'; see 'quorvel --help'\n");
}

} // namespace
