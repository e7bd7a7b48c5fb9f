// SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/command_line.h"

#include "ui/version.h"

#include <string_view>

namespace quorvel {

// Sorts the arguments into one request and supplies the texts that answer it. Nothing here prints
// or exits: RunProgram switches on the request, writes the matching text and returns the status,
// all before Qt starts.
CommandLine ReadCommandLine(std::span<const char* const> arguments) {
    if (arguments.empty()) {
        return {};
    }
    const std::string_view first = arguments.front();
    // An option counts only when it stands alone; with anything after it, control falls through to
    // the refusal.
    if (arguments.size() == 1 && first == "--help") {
        return {CommandLineRequest::ShowHelp, {}};
    }
    if (arguments.size() == 1 && first == "--version") {
        return {CommandLineRequest::ShowVersion, {}};
    }
    // "--help extra": the extra one is what was not understood.
    const bool firstKnown = first == "--help" || first == "--version";
    // Index 1 exists here, since a known option on its own has already returned. "--help
    // --version" refuses "--version"; "foo --help" refuses "foo".
    return {CommandLineRequest::Refuse, std::string(arguments[firstKnown ? 1 : 0])};
}

std::string HelpText() {
    // The statuses are spelled out by hand, so they must change together with the kExit constants.
    return "Usage: quorvel [--help | --version]\n"
           "Composes one HTML anchor element in a form window, shows it and copies it to the\n"
           "clipboard. Started without arguments, it opens its window.\n"
           "\n"
           "  --help     show this help and exit\n"
           "  --version  show the name and version and exit\n"
           "\n"
           "Exit status: 0 when all went well, 1 when there is no display to open the window\n"
           "on, 2 for an argument not understood.\n";
}

std::string VersionText() {
    return std::string("Quorvel ") + kVersion +
           "\n"
           "Copyright 2026 The Quorvel developers\n"
           "License GPL-3.0-or-later <https://www.gnu.org/licenses/gpl.html>.\n"
           "This is free software: you are free to change and redistribute it.\n"
           "There is NO WARRANTY, to the extent permitted by law.\n";
}

// The text carries its own newline because Print uses fputs, which adds none.
std::string RefusalText(const std::string& argument) {
    return "quorvel: unknown argument '" + argument + "'; see 'quorvel --help'\n";
}

} // namespace quorvel
