// SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The program opens its window and takes no input from its command line; it only answers
// the two questions every Linux program answers. Nothing of the command line reaches Qt,
// whose own options (-stylesheet, -reverse, ...) would read files or change the form.

#include <span>
#include <string>

namespace quorvel {

enum class CommandLineRequest {
    OpenWindow,  // no arguments
    ShowHelp,    // --help
    ShowVersion, // --version
    Refuse,      // anything else
};

struct CommandLine {
    CommandLineRequest request = CommandLineRequest::OpenWindow;
    std::string refused; // the first argument not understood, for Refuse
};

// `arguments` leaves out the program name.
CommandLine ReadCommandLine(std::span<const char* const> arguments);

// Exit statuses, as the man page lists them.
inline constexpr int kExitSuccess = 0;
inline constexpr int kExitNoDisplay = 1;
inline constexpr int kExitUsage = 2;

std::string HelpText();
std::string VersionText(); // the name and version first, then the copyright and licence
std::string RefusalText(const std::string& argument); // one line, for stderr

} // namespace quorvel
