// SPDX-FileCopyrightText: 2026 The slabpunch developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The command lines of both programs through the one table and tokenizer:
// how arguments split, the rule for a value that looks like an option, the
// separators both refuse alike, Qt's options and the FILE of the window.

#include "../case_name.h"
#include "command_lines.h"
#include "pages.h"
#include "program_messages.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <optional>
#include <span>
#include <sstream>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace slabpunch;
using namespace slabpunch::command_line;

using Arguments = std::vector<std::string_view>;
using Kind = Token::Kind;

std::string firstLine(const std::string& text)
{
    return text.substr(0, text.find('\n'));
}

struct Split {
    Program program;
    Arguments arguments;
    // Each token as "kind:argument" and, for an option, "=value" or "=?" for
    // a value the command line lacks.
    std::vector<std::string> tokens;
};

std::string shown(const Token& token)
{
    const char* kinds[] = {"option", "positional", "unknown", "end"};
    std::string text =
        std::string(kinds[static_cast<int>(token.kind)]) + ":" + std::string(token.argument);
    if (token.kind == Kind::Option && token.option->takesValue)
        text += token.value ? "=" + std::string(*token.value) : "=?";
    return text;
}

class Tokenizer : public testing::TestWithParam<Split> {};

TEST_P(Tokenizer, SplitsAsTheTableSays)
{
    const Split& c = GetParam();
    std::vector<std::string> tokens;
    for (const Token& token : tokenize(c.program, c.arguments))
        tokens.push_back(shown(token));
    EXPECT_EQ(tokens, c.tokens);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Tokenizer,
    testing::Values(
        // A value is the next argument whatever it is.
        Split{Program::Batch,
              {"bds", "--language", "--help", "-"},
              {"positional:bds", "option:--language=--help", "positional:-"}},
        Split{Program::Window, {"--language", "--help"}, {"option:--language=--help"}},
        Split{
            Program::Window, {"a.jpg", "--language"}, {"positional:a.jpg", "option:--language=?"}},
        Split{Program::Batch,
              {"ec2", "--report=r.pdf", "--decimal-separator", ","},
              {"positional:ec2", "option:--report=r.pdf=r.pdf", "option:--decimal-separator=,"}},
        // "--" ends the window's options; the batch tool has none such, and
        // "-" is its standard input but no FILE of the window.
        Split{Program::Window,
              {"--", "--help", "-", "--"},
              {"end:--", "positional:--help", "positional:-", "positional:--"}},
        Split{Program::Window, {"-"}, {"unknown:-"}},
        Split{Program::Batch, {"bds", "--"}, {"positional:bds", "unknown:--"}},
        // An option of one program is unknown to the other, and takes no
        // value there.
        Split{Program::Batch,
              {"bds", "--sheets", "f.csv"},
              {"positional:bds", "unknown:--sheets", "positional:f.csv"}},
        Split{Program::Window, {"--notes", "a.jpg"}, {"unknown:--notes", "positional:a.jpg"}},
        // A flag takes no "=value".
        Split{Program::Batch, {"bds", "--notes=1"}, {"positional:bds", "unknown:--notes=1"}},
        Split{Program::Window, {"--help=x"}, {"unknown:--help=x"}},
        // Qt's options as Qt reads them: "--" for "-", "=" for -style only.
        Split{Program::Window,
              {"-platform", "offscreen", "--platform", "xcb", "-style=fusion", "-reverse"},
              {"option:-platform=offscreen", "option:--platform=xcb", "option:-style=fusion=fusion",
               "option:-reverse"}},
        Split{Program::Window, {"-platform=offscreen"}, {"unknown:-platform=offscreen"}},
        Split{Program::Batch,
              {"bds", "-platform", "x"},
              {"positional:bds", "unknown:-platform", "positional:x"}}),
    [](const testing::TestParamInfo<Split>& info) {
        std::string words = info.param.program == Program::Batch ? "batch " : "window ";
        for (const std::string_view argument : info.param.arguments)
            words += std::string(argument) + " ";
        return slabpunch::test::caseName(words, info.index);
    });

// --help and --version wherever they stand among the options, and never as
// an option's value, in both programs.
TEST(CommandLines, InformationOnlyWhereAnOptionStands)
{
    struct Case {
        Program program;
        Arguments arguments;
        std::optional<std::string> firstLine;
    };
    const std::string batchUsage = "usage: slabpunch-batch bds|ec2|en2023 [--decimal-separator C] "
                                   "[--language en|bg] [--notes]";
    const std::string windowUsage =
        "usage: slabpunch [--help] [--version] [--language en|bg] [FILE]";
    const Case cases[] = {
        {Program::Batch, {"bds", "floor.csv", "--help"}, batchUsage},
        {Program::Batch, {"bds", "--language", "--help"}, std::nullopt},
        {Program::Window, {"a.jpg", "--help"}, windowUsage},
        {Program::Window, {"-platform", "offscreen", "-h"}, windowUsage},
        {Program::Window, {"--language", "--help"}, std::nullopt},
        {Program::Window, {"--sheets", "--help"}, std::nullopt},
        {Program::Window, {"--", "--version"}, std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<std::string> text = informationText(c.program, c.arguments);
        EXPECT_EQ(text ? std::optional(firstLine(*text)) : std::nullopt, c.firstLine)
            << (c.arguments.empty() ? "" : c.arguments.back());
    }
}

// A stream that takes nothing, as a full disk: every write fails with
// ENOSPC.
class FullDevice : public std::streambuf {
protected:
    int_type overflow(int_type) override
    {
        errno = ENOSPC;
        return traits_type::eof();
    }
};

// --help and --version that cannot be written are a failure with a reason,
// in the language of the command line, and never exit status 0.
TEST(CommandLines, InformationThatCannotBeWrittenFails)
{
    struct Case {
        Program program;
        Arguments arguments;
        std::string error;
    };
    const Case cases[] = {
        {Program::Batch,
         {"--help"},
         "slabpunch-batch: изходът не може да се запише: No space left on device\n"},
        {Program::Batch,
         {"--language", "en", "--version"},
         "slabpunch-batch: cannot write the output: No space left on device\n"},
        {Program::Window,
         {"--version"},
         "slabpunch: изходът не може да се запише: No space left on device\n"},
        {Program::Window,
         {"-h", "--language=en"},
         "slabpunch: cannot write the output: No space left on device\n"},
    };
    for (const Case& c : cases) {
        FullDevice device;
        std::ostream full(&device);
        std::ostringstream errors;
        EXPECT_EQ(answerInformation(c.program, c.arguments, full, errors), 1);
        EXPECT_EQ(errors.str(), c.error);
        // The same command line on a stream that takes it: status 0, no word.
        std::ostringstream out, none;
        EXPECT_EQ(answerInformation(c.program, c.arguments, out, none), 0);
        EXPECT_NE(out.str(), "");
        EXPECT_EQ(none.str(), "");
    }
    std::ostringstream out, errors;
    EXPECT_EQ(answerInformation(Program::Batch, Arguments{"bds"}, out, errors), std::nullopt);
}

// The window's help names every page of the registry by its title.
TEST(CommandLines, WindowHelpNamesEveryPage)
{
    const std::optional<std::string> help = informationText(Program::Window, Arguments{"--help"});
    ASSERT_TRUE(help);
    for (const PageEntry& page : pages())
        EXPECT_NE(help->find("page \"" + std::string(page.title) + "\""), std::string::npos)
            << page.title;
}

// "--language --help" is the same usage error in both programs, said in
// Bulgarian: no --language names a language.
TEST(CommandLines, ALanguageOfHelpIsAUsageError)
{
    const auto batch = readBatchCommandLine(Arguments{"bds", "--language", "--help"}, ",");
    ASSERT_FALSE(batch.command);
    EXPECT_EQ(firstLine(batch.usageError), "slabpunch-batch: --language приема en или bg");
    const auto window = readWindowCommandLine(Arguments{"--language", "--help"});
    ASSERT_FALSE(window.command);
    EXPECT_EQ(window.usageError,
              "slabpunch: --language приема en или bg\n"
              "usage: slabpunch [--help] [--version] [--language en|bg] [FILE]\n"
              "       slabpunch --sheets FLOOR.csv --folder DIR [--page bds|ec2|en2023] "
              "[--decimal-separator C]\n");
}

// The window's FILE is a positional argument, never an option's value.
TEST(CommandLines, TheWindowsFileIsNoOptionsValue)
{
    struct Case {
        Arguments arguments;
        std::optional<std::string> file;
        std::optional<Language> language;
    };
    const Case cases[] = {
        {{"--language", "en"}, std::nullopt, Language::English},
        {{"--language", "en", "a.jpg"}, "a.jpg", Language::English},
        {{"a.jpg", "--language", "bg"}, "a.jpg", Language::Bulgarian},
        {{"-platform", "offscreen", "--language=en"}, std::nullopt, Language::English},
        {{"-style", "fusion", "b.jpg"}, "b.jpg", std::nullopt},
        {{"--", "--language"}, "--language", std::nullopt},
        {{"--language", "en", "--", "en"}, "en", Language::English},
    };
    for (const Case& c : cases) {
        const auto reading = readWindowCommandLine(c.arguments);
        ASSERT_TRUE(reading.command) << reading.usageError;
        EXPECT_FALSE(reading.command->sheets);
        EXPECT_EQ(reading.command->file, c.file) << c.arguments.front();
        EXPECT_EQ(reading.command->language, c.language) << c.arguments.front();
    }
}

struct Refused {
    Arguments arguments;
    std::string firstLine;
};

// Each of `cases` refused by slabpunch's command line: its message in
// English (--language en before the arguments), then `usage`.
void expectRefused(std::span<const Refused> cases, std::string_view usage)
{
    for (const Refused& c : cases) {
        Arguments arguments{"--language", "en"};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        const auto reading = readWindowCommandLine(arguments);
        EXPECT_FALSE(reading.command);
        EXPECT_EQ(firstLine(reading.usageError), c.firstLine);
        EXPECT_TRUE(reading.usageError.ends_with("\n" + std::string(usage))) << reading.usageError;
    }
}

const std::string_view sheetsUsage = "usage: slabpunch --sheets FLOOR.csv --folder DIR [--page "
                                     "bds|ec2|en2023] [--decimal-separator C]\n";

// Usage errors of the window, read without Qt.
TEST(CommandLines, WindowUsageErrors)
{
    const Refused cases[] = {
        {{"--bogus"}, "slabpunch: unknown option '--bogus'"},
        {{"--language", "xx"}, "slabpunch: --language takes en or bg"},
        {{"a.jpg", "b.jpg"}, "slabpunch: one FILE at most"},
        {{"--folder", "d"}, "slabpunch: unknown option '--folder'"},
        {{"--decimal-separator=,"}, "slabpunch: unknown option '--decimal-separator=,'"},
        {{"-platform=offscreen"}, "slabpunch: unknown option '-platform=offscreen'"},
        {{"a.jpg", "-style"}, "slabpunch: -style needs a value"},
        // A control character of an argument is written out.
        {{"--\x1b[2J"}, "slabpunch: unknown option '--\\x1b[2J'"},
    };
    expectRefused(cases, "usage: slabpunch [--help] [--version] [--language en|bg] [FILE]\n"
                         "       slabpunch --sheets FLOOR.csv --folder DIR [--page bds|ec2|en2023] "
                         "[--decimal-separator C]\n");
}

// --sheets as its command line had it, Qt's options passing through.
TEST(CommandLines, Sheets)
{
    const auto reading =
        readWindowCommandLine(Arguments{"-platform", "offscreen", "--sheets=f.csv", "--folder",
                                        "out", "--page", "ec2", "--decimal-separator", ","});
    ASSERT_TRUE(reading.command) << reading.usageError;
    const WindowCommand& command = *reading.command;
    EXPECT_TRUE(command.sheets);
    EXPECT_EQ(command.floor, "f.csv");
    EXPECT_EQ(command.folder, "out");
    EXPECT_EQ(command.page, "ec2");
    EXPECT_EQ(command.separator, ",");
    const auto regional = readWindowCommandLine(Arguments{"--sheets", "f.csv", "--folder", "o"});
    ASSERT_TRUE(regional.command);
    EXPECT_EQ(regional.command->separator, std::nullopt);
    EXPECT_EQ(regional.command->page, "");
    // --language chooses the language of --sheets' messages.
    const auto english =
        readWindowCommandLine(Arguments{"--sheets", "f.csv", "--folder", "o", "--language=en"});
    ASSERT_TRUE(english.command) << english.usageError;
    EXPECT_EQ(english.command->language, Language::English);

    const Refused cases[] = {
        {{"--sheets", "f.csv"}, "slabpunch: --sheets needs --folder"},
        {{"--folder", "o", "--sheets"}, "slabpunch: --sheets needs a floor file"},
        {{"--sheets", "f.csv", "--folder"}, "slabpunch: --folder needs a folder"},
        {{"--sheets", "f.csv", "--folder", "o", "--page", "xyz"}, "slabpunch: unknown page 'xyz'"},
        {{"--sheets", "f.csv", "--folder", "o", "--notes"},
         "slabpunch: unexpected argument '--notes'"},
        {{"--sheets", "f.csv", "--folder", "o", "--language", "de"},
         "slabpunch: --language takes en or bg"},
        {{"--sheets", "f.csv", "--folder", "o", "a.jpg"}, "slabpunch: unexpected argument 'a.jpg'"},
        {{"--sheets", "f.csv", "--folder", "o", "--"}, "slabpunch: unexpected argument '--'"},
        {{"--sheets", "f.csv", "--folder", "o", "a\x07"},
         "slabpunch: unexpected argument 'a\\x07'"},
        {{"--sheets", "f.csv", "--folder", "o", "--page", "\x1b"},
         "slabpunch: unknown page '\\x1b'"},
        {{"--sheets", "f.csv", "--folder", "o", "-platform"}, "slabpunch: -platform needs a value"},
    };
    expectRefused(cases, sheetsUsage);
}

// One rule for the decimal separator in both programs: isUsableSeparator's.
// A ';' stays a separator of both (a cell that holds it is quoted, in the
// record and in the batch tool's output).
TEST(CommandLines, BothProgramsRefuseTheSameSeparators)
{
    struct Case {
        std::string separator;
        bool usable;
    };
    // clang-format off
    const Case cases[] = {
        {",", true}, {".", true}, {";", true}, {"\xC2\xB7", true}, {"\xD9\xAB", true},
        {"1", false}, {"E", false}, {"e", false}, {"-", false}, {"+", false}, {" ", false},
        {"\t", false}, {"\"", false}, {"\n", false}, {"\r", false}, {"\xFF", false},
        {"\xC3", false}, {"", false}, {",,", false}, {std::string(1, '\0'), false},
    };
    // clang-format on
    const std::string message =
        "the decimal separator must be one character, not a digit, sign, E, blank, double "
        "quote or line end";
    for (const Case& c : cases) {
        SCOPED_TRACE("separator '" + c.separator + "'");
        const auto batch = readBatchCommandLine(
            Arguments{"bds", "--language", "en", "--decimal-separator", c.separator}, ".");
        const auto sheets =
            readWindowCommandLine(Arguments{"--language", "en", "--sheets", "f.csv", "--folder",
                                            "o", "--decimal-separator", c.separator});
        EXPECT_EQ(batch.command.has_value(), c.usable);
        EXPECT_EQ(sheets.command.has_value(), c.usable);
        if (c.usable)
            continue;
        EXPECT_EQ(firstLine(batch.usageError), "slabpunch-batch: " + message);
        EXPECT_EQ(firstLine(sheets.usageError), "slabpunch: " + message);
    }
}

// The batch tool's command line read: what it runs, and its other faults.
TEST(CommandLines, Batch)
{
    const auto reading = readBatchCommandLine(
        Arguments{"ec2", "--notes", "a.csv", "--language=en", "--report", "r.pdf", "-"}, ",");
    ASSERT_TRUE(reading.command) << reading.usageError;
    const BatchCommand& command = *reading.command;
    EXPECT_EQ(command.page, "ec2");
    EXPECT_EQ(command.separator, ",");
    EXPECT_EQ(command.language, Language::English);
    EXPECT_TRUE(command.notes);
    EXPECT_EQ(command.report, "r.pdf");
    EXPECT_EQ(command.inputs, (std::vector<std::string>{"a.csv", "-"}));
    EXPECT_EQ(readBatchCommandLine(Arguments{"bds"}, "").command->inputs,
              std::vector<std::string>{"-"});
    EXPECT_EQ(readBatchCommandLine(Arguments{"bds"}, "").command->separator, ".");

    struct Case {
        Arguments arguments;
        std::string firstLine;
    };
    const Case cases[] = {
        {{},
         "usage: slabpunch-batch bds|ec2|en2023 [--decimal-separator C] [--language en|bg] "
         "[--notes] "
         "[--report FILE.pdf] [INPUT ...]"},
        {{"--notes", "bds"}, "slabpunch-batch: unknown page '--notes'"},
        {{"bds", "--decimal-separator"}, "slabpunch-batch: --decimal-separator needs a character"},
        {{"bds", "--report"}, "slabpunch-batch: --report needs a file name"},
        {{"bds", "--report", ""}, "slabpunch-batch: --report needs a file name"},
        {{"bds", "--report="}, "slabpunch-batch: --report needs a file name"},
        {{"bds", "-", "-"}, "slabpunch-batch: standard input can be read once"},
        {{"bds", "--report", "-"},
         "slabpunch-batch: --report needs a file name: standard output carries the CSV output"},
        {{"bds", "--report=-", "a.csv"},
         "slabpunch-batch: --report needs a file name: standard output carries the CSV output"},
        {{"bds", "--", "a.csv"}, "slabpunch-batch: unexpected argument '--'"},
        // The faults in their order on the command line; the separator after.
        {{"bds", "--decimal-separator", "1", "--bogus"},
         "slabpunch-batch: unexpected argument "
         "'--bogus'"},
    };
    for (const Case& c : cases) {
        // In English: --language en after the page (the first argument).
        Arguments arguments = c.arguments;
        if (!arguments.empty())
            arguments.insert(arguments.begin() + 1, {"--language", "en"});
        const auto refused = readBatchCommandLine(arguments, ".");
        EXPECT_FALSE(refused.command);
        EXPECT_EQ(firstLine(refused.usageError), c.firstLine);
    }
}

} // namespace

namespace {

// The usage errors of both programs in the language of the command line:
// Bulgarian without --language, English with "--language en", wherever it
// stands (even after the fault it is said for), the last --language that
// names a language deciding; a value that names none leaves Bulgarian.
TEST(CommandLines, UsageErrorsInTheLanguageOfTheCommandLine)
{
    struct Case {
        Program program;
        Arguments arguments;
        std::string firstLine;
    };
    const Case cases[] = {
        {Program::Batch, {"bds", "--bogus"}, "slabpunch-batch: неочакван аргумент '--bogus'"},
        {Program::Batch,
         {"bds", "--bogus", "--language", "en"},
         "slabpunch-batch: unexpected argument '--bogus'"},
        {Program::Batch, {"xyz"}, "slabpunch-batch: непозната страница 'xyz'"},
        {Program::Batch, {"xyz", "--language=en"}, "slabpunch-batch: unknown page 'xyz'"},
        {Program::Batch, {"bds", "--report="}, "slabpunch-batch: --report изисква име на файл"},
        {Program::Batch,
         {"bds", "--report", "", "--language", "en"},
         "slabpunch-batch: --report needs a file name"},
        {Program::Batch,
         {"bds", "--language", "de"},
         "slabpunch-batch: --language приема en или bg"},
        {Program::Batch,
         {"bds", "--language", "en", "--language", "de"},
         "slabpunch-batch: --language takes en or bg"},
        {Program::Batch,
         {"bds", "--language", "en", "--language", "bg", "-", "-"},
         "slabpunch-batch: стандартният вход може да се прочете само веднъж"},
        {Program::Window, {"--bogus"}, "slabpunch: непозната опция '--bogus'"},
        {Program::Window, {"--bogus", "--language", "en"}, "slabpunch: unknown option '--bogus'"},
        {Program::Window, {"a.jpg", "b.jpg", "--language=bg"}, "slabpunch: най-много един FILE"},
        {Program::Window,
         {"--sheets", "f.csv", "--folder", "o", "--page", "x"},
         "slabpunch: непозната страница 'x'"},
        {Program::Window,
         {"--sheets", "f.csv", "--page", "x", "--folder", "o", "--language", "en"},
         "slabpunch: unknown page 'x'"},
        {Program::Window, {"--sheets", "f.csv"}, "slabpunch: --sheets изисква --folder"},
        {Program::Window,
         {"--sheets", "f.csv", "--folder", "o", "--decimal-separator", "1"},
         "slabpunch: десетичният разделител трябва да е един знак, който не е цифра, знак за "
         "число, E, интервал, кавички или край на ред"},
    };
    for (const Case& c : cases) {
        const std::string reading = c.program == Program::Batch
                                        ? readBatchCommandLine(c.arguments, ".").usageError
                                        : readWindowCommandLine(c.arguments).usageError;
        EXPECT_EQ(firstLine(reading), c.firstLine);
    }
}

// The language of the messages as the arguments name it, looked over before
// they are read.
TEST(CommandLines, MessageLanguageOfTheArguments)
{
    struct Case {
        Arguments arguments;
        Language language;
    };
    const Case cases[] = {
        {{}, Language::Bulgarian},
        {{"bds", "--language", "en"}, Language::English},
        {{"--language=en", "a.jpg"}, Language::English},
        {{"--language", "en", "--language=bg"}, Language::Bulgarian},
        {{"--language", "en", "--language", "EN"}, Language::English},
        {{"--language", "de"}, Language::Bulgarian},
        {{"--language"}, Language::Bulgarian},
        {{"--languages=en"}, Language::Bulgarian},
        {{"en", "--language"}, Language::Bulgarian},
    };
    for (const Case& c : cases)
        EXPECT_EQ(messageLanguage(c.arguments), c.language)
            << (c.arguments.empty() ? "" : c.arguments.back());
}

// The messages that name the pages take them from the registry, in the
// run's language; a value put into a message is never read for names.
TEST(CommandLines, MessagesNameThePagesOfTheRegistry)
{
    struct Case {
        Language language;
        MessageId id;
        std::initializer_list<Placeholder> values;
        std::string_view text;
    };
    const Case cases[] = {
        {Language::Bulgarian, MessageId::NeedsPageName, {}, "bds, ec2 или en2023"},
        {Language::English, MessageId::NeedsPageName, {}, "bds, ec2 or en2023"},
        {Language::Bulgarian,
         MessageId::NoPageColumn,
         {},
         "файлът на етажа няма колона page: посочете --page bds|ec2|en2023"},
        {Language::English,
         MessageId::NoPageColumn,
         {},
         "the floor file has no page column: give --page bds|ec2|en2023"},
        {Language::English,
         MessageId::UnknownPage,
         {{"page", "'{pageIds}'"}},
         "unknown page '{pageIds}'"},
        {Language::English,
         MessageId::ColumnOfOtherPage,
         {{"column", "'Ved'"}, {"page", "ec2"}, {"chooser", "--page"}},
         "unknown column 'Ved' (a column of page ec2: use --page ec2)"},
        {Language::Bulgarian, MessageId::ReportRowName, {{"row", "12"}}, "ред 12"},
        {Language::English, MessageId::ReportRowName, {{"row", "12"}}, "row 12"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(messageText(c.language, c.id, c.values), c.text);
    // Every page of the registry, in its order.
    const std::string choice = messageText(Language::English, MessageId::NeedsPageName);
    std::size_t at = 0;
    for (const PageEntry& page : pages()) {
        const std::size_t found = choice.find(page.id, at);
        ASSERT_NE(found, std::string::npos) << page.id;
        at = found + page.id.size();
    }
}

} // namespace
