// SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/program.h"

#include "app/command_line.h"
#include "app/display_platform.h"
#include "ui/look/look.h"
#include "ui/main/frm_main.h"

#include <QApplication>
#include <cstdio>
#include <optional>
#include <span>
#include <string>

namespace quorvel {
namespace {

// The name a desktop shell matches with the desktop entry: the Wayland app id and, through
// the application name, the X11 WM_CLASS (StartupWMClass).
constexpr char kDesktopFileName[] = "org.example.quorvel";
constexpr char kApplicationName[] = "quorvel";

void Print(std::FILE* stream, const std::string& text) {
    std::fputs(text.c_str(), stream);
}

// `platformChosen`: the program chose the platforms that Qt tries (ApplyPlatform).
int OpenMainWindow(char* programName, bool platformChosen) {
    // Qt sees the program name only, so none of its own options can come from outside.
    int qtArgc = 1;
    char* qtArgv[] = {programName, nullptr};
    QCoreApplication::setApplicationName(QString::fromLatin1(kApplicationName));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kDesktopFileName));
    const auto app = [&] {
        std::optional<PlatformStart> watch;
        if (platformChosen) {
            watch.emplace();
        }
        return StartApplication(qtArgc, qtArgv);
    }();
    ApplyLook(*app);
    frmMain form;
    form.show();
    const int status = QApplication::exec();
    // Gone from the screen before the megabytes the form may hold are given back.
    form.hide();
    return status;
}

} // namespace

int RunProgram(int argc, char** argv) {
    const CommandLine commandLine =
        ReadCommandLine(std::span<const char* const>(argv + 1, argc > 0 ? argc - 1 : 0));
    switch (commandLine.request) {
    case CommandLineRequest::ShowHelp:
        Print(stdout, HelpText());
        return kExitSuccess;
    case CommandLineRequest::ShowVersion:
        Print(stdout, VersionText());
        return kExitSuccess;
    case CommandLineRequest::Refuse:
        Print(stderr, RefusalText(commandLine.refused));
        return kExitUsage;
    case CommandLineRequest::OpenWindow:
        break;
    }
    const Platform platform = ChoosePlatform(LookAtDisplays());
    if (platform == Platform::None) {
        Print(stderr, NoDisplayText());
        return kExitNoDisplay;
    }
    ApplyPlatform(platform);
    char fallbackName[] = "quorvel"; // argv may be empty
    return OpenMainWindow(argc > 0 ? argv[0] : fallbackName, platform != Platform::UsersChoice);
}

} // namespace quorvel
