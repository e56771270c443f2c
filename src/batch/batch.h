// SPDX-FileCopyrightText: 2026 The slabpunch developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// slabpunch-batch: checks a floor's columns from a CSV file with the window's
// own sequences: each row opens the page through RowPage (row_page.h).

#include "command_lines.h"
#include "row_page.h"

#include <cstddef>
#include <iosfwd>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace slabpunch::batch {

struct Options {
    std::string separator; // the one decimal separator of the run
    // A column "notes" after "error": where EN 1992-1-1 asks more than the
    // classic check of page "EN", joined by " | ". Only for ec2.
    bool notes = false;
    // The floor report's file; empty: none. With it the input may also name
    // its rows in the columns "slab" and "column".
    std::string report = {};
    // The language of the list items and of the texts the checks write.
    Language language = Language::Bulgarian;
    // The output goes to a terminal: its control characters are written out
    // as escapes (visibleCsvText), tab and line feed kept.
    bool terminal = false;
};

// Processes a whole file. Returns the exit status: 0 when every row was
// processed, 1 when writing `out` failed or the report cannot be written
// (after the CSV is complete), 2 for a file that is not readable CSV or names
// an unknown column (the reason goes to `errors` as one line). Writing a
// report needs a QGuiApplication.
int runBatch(RowPage& page, const Options& options, std::istream& in, std::ostream& out,
             std::ostream& errors);

// The message and exit status 2 for running out of memory anywhere in a run.
inline constexpr const char* kOutOfMemory = "slabpunch-batch: out of memory\n";

// The output goes out in blocks of at least this many bytes: few writes, and
// so few wake-ups of a program reading from a pipe.
inline constexpr std::size_t kOutputBlockSize = std::size_t{1} << 20;

// The command line (command_line.h):
//   slabpunch-batch PAGE [--decimal-separator C] [--language en|bg] [--notes]
//                   [--report FILE.pdf] [INPUT ...],
// each INPUT a CSV file or a result sheet (one row from its record).
// `localeSeparator` is the user's regional separator, used without the option.
// Exit status 1 when the output or the report could not be written (the
// system's reason goes to `errors`), 2 for usage errors, unreadable CSV and
// lack of memory.
int batchMain(std::span<const std::string_view> arguments, std::string_view localeSeparator,
              std::istream& standardInput, std::ostream& out, std::ostream& errors);

// The same for a command line already read (command_line::readBatchCommandLine),
// whose --report needs a QGuiApplication.
// `terminalOutput`: standard output is a terminal (Options::terminal).
int batchMain(const command_line::BatchCommand& command, std::istream& standardInput,
              std::ostream& out, std::ostream& errors, bool terminalOutput = false);

} // namespace slabpunch::batch
