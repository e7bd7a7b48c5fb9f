// SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace quorvel {

// The whole program: answers --help and --version, picks the window system, opens the main
// window and runs until it ends. Returns the exit status.
int RunProgram(int argc, char** argv);

} // namespace quorvel
