// SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/program.h"

int main(int argc, char** argv) {
    return quorvel::RunProgram(argc, argv);
}
