// SPDX-FileCopyrightText: 2026 The slabpunch developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The command lines of both programs, read by one table of options and one
// tokenizer:
//   slabpunch-batch PAGE [--decimal-separator C] [--language en|bg] [--notes]
//                   [--report FILE.pdf] [INPUT ...]
//   slabpunch [--help] [--version] [--language en|bg] [FILE]
//   slabpunch --sheets FLOOR.csv --folder DIR [--page PAGE] [--decimal-separator C]
//
// The rules, the same in both:
//   - An option that takes a value takes the next argument, whatever it is:
//     "--language --help" is a --language of "--help", which is a usage error
//     ("--language takes en or bg", exit status 2), not a request for help.
//     Where the table allows it the value may follow as "--name=value".
//   - --help (-h) and --version are answered wherever they stand among the
//     options, before any other argument is judged.
//   - An argument that starts with "-" and is no option of the program is a
//     usage error; any other is a positional argument (a FILE, an INPUT; for
//     slabpunch-batch "-" too, standard input).
//   - "--" ends the options of slabpunch: every argument after it is a FILE.
//     slabpunch-batch takes no "--".
//   - slabpunch takes Qt's own options (-platform NAME, -style NAME, ...)
//     and leaves them to QApplication, which reads them from the same
//     arguments; like Qt, it takes them with "--" as well.
// No Qt here: slabpunch answers its command line, usage errors included,
// before its QApplication exists, so that none of it needs a display.

#include "language.h"
#include "program_messages.h"

#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace slabpunch::command_line {

enum class Program { Batch, Window };

enum class OptionId {
    Help,
    Version,
    DecimalSeparator,
    Language,
    Notes,
    Fields,
    Report,
    Sheets,
    Folder,
    Page,
    Qt, // one of Qt's own: the window passes it through to QApplication
};

// The modes that take an option, as bits: the batch tool, the window, and
// the window's --sheets.
enum Mode : unsigned { kBatch = 1u, kWindow = 2u, kSheets = 4u };

struct Option {
    std::string_view name; // as typed: "--language", "-platform"
    OptionId id;
    bool takesValue;
    bool joinedValue; // the value may also follow as "name=value"
    unsigned modes;
    // What its value must be, as the usage error for a missing one says it:
    // "--folder needs a folder". None where a missing value is judged as an
    // empty one ("--language takes en or bg").
    std::optional<MessageId> needs = std::nullopt;
};

// The table of every option of both programs.
std::span<const Option> options();

struct Token {
    enum class Kind {
        Option,       // an option of the program, with its value where it takes one
        Positional,   // a FILE or INPUT
        Unknown,      // starts with "-" but is no option of the program
        EndOfOptions, // "--" (slabpunch)
    };
    Kind kind;
    std::string_view argument; // as given ("--report=r.pdf" whole)
    const Option* option = nullptr;
    // An option's value; none where the option takes one and the command
    // line ended before it.
    std::optional<std::string_view> value = std::nullopt;
};

// The arguments (without the program's name) as the program's options take
// them.
//   Batch  {"bds", "--language", "--help", "-"} -> Positional "bds", Option
//          --language "--help", Positional "-"
//   Window {"--report=x", "--", "-a"}           -> Unknown, EndOfOptions, Positional
std::vector<Token> tokenize(Program program, std::span<const std::string_view> arguments);

// What --help or --version prints (the first of them among the options);
// none when the command line asks for neither.
std::optional<std::string> informationText(Program program,
                                           std::span<const std::string_view> arguments);

// Answers --help or --version: the text to `out`, flushed, and exit status 0;
// a text that cannot be written (a full disk, a closed pipe) is a failure
// like any other output's, "PROGRAM: cannot write the output: REASON" to
// `errors` in the language of the arguments, and exit status 1. None when
// the command line asks for neither.
std::optional<int> answerInformation(Program program, std::span<const std::string_view> arguments,
                                     std::ostream& out, std::ostream& errors);

// A command line read: the command, or the text of its usage error for
// standard error (exit status 2), the program's usage included. The error is
// said in the language of messageLanguage(arguments).
template <class Command> struct Reading {
    std::optional<Command> command;
    std::string usageError;
};

struct BatchCommand {
    std::string page;      // a page of the registry (pages.h): "bds", "ec2", ...
    std::string separator; // the run's decimal separator
    Language language = Language::Bulgarian;
    bool notes = false;
    bool fields = false;             // --fields: list the page's fields instead of checking rows
    std::string report;              // the floor report's file; empty: none
    std::vector<std::string> inputs; // "-": standard input; at least one
};

// slabpunch-batch's command line; `localeSeparator` serves without
// --decimal-separator ("." when empty). The separator must be one
// isUsableSeparator takes and standard input is read once.
Reading<BatchCommand> readBatchCommandLine(std::span<const std::string_view> arguments,
                                           std::string_view localeSeparator);

struct WindowCommand {
    bool sheets = false; // --sheets: a floor's sheets, without a window
    // The window: its language for this run (the last --language), the sheet
    // to open.
    std::optional<Language> language;
    std::optional<std::string> file;
    // --sheets: the floor file, the folder, the page ("" when the rows name
    // theirs) and the separator (none: the regional one).
    std::string floor;
    std::string folder;
    std::string page;
    std::optional<std::string> separator;
};

// slabpunch's command line, the window's or --sheets' (when it names
// --sheets).
Reading<WindowCommand> readWindowCommandLine(std::span<const std::string_view> arguments);

// The same read as a --sheets command line, whether or not it names --sheets
// (which it must: "--sheets needs a floor file").
Reading<WindowCommand> readSheetsCommandLine(std::span<const std::string_view> arguments);

} // namespace slabpunch::command_line
