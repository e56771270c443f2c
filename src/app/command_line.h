// SPDX-FileCopyrightText: 2026 The slabpunch developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The window program's command line:
//   slabpunch [--help] [--version] [--language en|bg] [FILE]
//   slabpunch --sheets FLOOR.csv --folder DIR [--page bds|ec2] [--decimal-separator C]
// read by the one table and tokenizer of both programs
// (src/floor/command_lines.h): --help, --version and usage errors are
// answered before any window or connection to a display exists; Qt's own
// options (-platform, -style, ...) pass through to QApplication.

#include "command_lines.h"
#include "language.h"

#include <iosfwd>
#include <optional>

namespace slabpunch::app {

// Prints the help or the version to `out` when the command line asks for one
// and returns the exit status: 0, or 1 with the reason on `errors` when the
// text cannot be written; nullopt when the program should start.
std::optional<int> answerInformationOptions(int argc, const char* const* argv, std::ostream& out,
                                            std::ostream& errors);

// The command line from main()'s arguments, or the text of its usage error
// (exit status 2).
command_line::Reading<command_line::WindowCommand> readCommandLine(int argc,
                                                                   const char* const* argv);

} // namespace slabpunch::app
