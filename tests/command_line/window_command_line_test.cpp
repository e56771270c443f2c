// SPDX-FileCopyrightText: 2026 The slabpunch developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window program's command line: --help and --version answered before
// Qt starts, and what is left after Qt took its own options.

#include "../case_name.h"
#include "command_line.h"

#include <QFile>
#include <QStringList>

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using slabpunch::Language;
using slabpunch::app::answerInformationOptions;

// The window's command line read from Qt's strings, the program's name first.
slabpunch::command_line::Reading<slabpunch::command_line::WindowCommand>
readStrings(const QStringList& arguments)
{
    std::vector<std::string> texts;
    for (qsizetype i = 1; i < arguments.size(); ++i)
        texts.push_back(QFile::encodeName(arguments[i]).toStdString());
    const std::vector<std::string_view> views(texts.begin(), texts.end());
    return slabpunch::command_line::readWindowCommandLine(views);
}

// nullopt when the command line is sound, else the usage error's exit status
// (2) with its message in `errors`.
std::optional<int> checkArguments(const QStringList& arguments, std::ostream& errors)
{
    const auto reading = readStrings(arguments);
    if (reading.command)
        return std::nullopt;
    errors << reading.usageError;
    return 2;
}

// The window's language for the run; nullopt without one.
std::optional<Language> languageOption(const QStringList& arguments)
{
    const auto reading = readStrings(arguments);
    return reading.command ? reading.command->language : std::nullopt;
}

std::optional<int> answer(std::vector<const char*> arguments, std::string& out)
{
    arguments.insert(arguments.begin(), "slabpunch");
    std::ostringstream stream, errors;
    const auto status =
        answerInformationOptions(int(arguments.size()), arguments.data(), stream, errors);
    out = stream.str();
    EXPECT_EQ(errors.str(), "");
    return status;
}

TEST(WindowCommandLine, HelpAndVersionWherever)
{
    std::string out;
    EXPECT_EQ(answer({"--version"}, out), 0);
    EXPECT_EQ(out, std::string("slabpunch ") + SLABPUNCH_TEST_VERSION + "\n");
    EXPECT_EQ(answer({"-platform", "offscreen", "--help"}, out), 0);
    EXPECT_EQ(out.substr(0, out.find('\n')),
              "usage: slabpunch [--help] [--version] [--language en|bg] [FILE]");
    EXPECT_EQ(answer({"-h"}, out), 0);
    EXPECT_EQ(out.substr(0, 16), "usage: slabpunch");
}

TEST(WindowCommandLine, OtherwiseNothingAnswered)
{
    std::string out;
    EXPECT_EQ(answer({}, out), std::nullopt);
    EXPECT_EQ(answer({"sheet.jpg"}, out), std::nullopt);
    // After "--" even "--help" is a FILE.
    EXPECT_EQ(answer({"--", "--help"}, out), std::nullopt);
    EXPECT_EQ(answer({"--verbose"}, out), std::nullopt);
    EXPECT_EQ(out, "");
}

struct Left {
    QStringList arguments; // after the program's name, as Qt leaves them
    std::optional<int> status;
    std::string error; // the first line
};

class WindowArguments : public testing::TestWithParam<Left> {};

TEST_P(WindowArguments, UsageErrorOrStart)
{
    const Left& c = GetParam();
    std::ostringstream errors;
    // In English: "--language en" first, so that the fault of the arguments
    // after it is still the one told.
    EXPECT_EQ(checkArguments(QStringList{"slabpunch", "--language", "en"} + c.arguments, errors),
              c.status);
    const std::string text = errors.str();
    EXPECT_EQ(text.substr(0, text.find('\n')), c.error);
    if (c.status) {
        EXPECT_NE(text.find("\nusage: slabpunch [--help] [--version] [--language en|bg] [FILE]\n"),
                  std::string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, WindowArguments,
    testing::Values(Left{{}, std::nullopt, ""}, Left{{"sheet.jpg"}, std::nullopt, ""},
                    Left{{"--", "-odd name.jpg"}, std::nullopt, ""},
                    Left{{"--verbose"}, 2, "slabpunch: unknown option '--verbose'"},
                    Left{{"a.jpg", "-x"}, 2, "slabpunch: unknown option '-x'"},
                    Left{{"-"}, 2, "slabpunch: unknown option '-'"},
                    Left{{"a.jpg", "b.jpg"}, 2, "slabpunch: one FILE at most"},
                    Left{{"--", "a.jpg", "--"}, 2, "slabpunch: one FILE at most"},
                    Left{{"--language", "en"}, std::nullopt, ""},
                    Left{{"--language=bg", "a.jpg"}, std::nullopt, ""},
                    Left{{"--language", "en", "--language", "bg"}, std::nullopt, ""},
                    Left{{"--language", "de"}, 2, "slabpunch: --language takes en or bg"},
                    Left{{"--language=EN"}, 2, "slabpunch: --language takes en or bg"},
                    Left{{"--language="}, 2, "slabpunch: --language takes en or bg"},
                    Left{{"a.jpg", "--language"}, 2, "slabpunch: --language takes en or bg"},
                    Left{{"--", "--language"}, std::nullopt, ""}),
    [](const testing::TestParamInfo<Left>& info) {
        return slabpunch::test::caseName(info.param.arguments.join(QLatin1Char(' ')).toStdString(),
                                         info.index);
    });

TEST(WindowCommandLine, LanguageForThisRun)
{
    struct Case {
        QStringList arguments;
        std::optional<Language> language;
    };
    const Case cases[] = {
        {{}, std::nullopt},
        {{"a.jpg"}, std::nullopt},
        {{"--language", "en"}, Language::English},
        {{"--language", "bg", "a.jpg"}, Language::Bulgarian},
        {{"--language=en"}, Language::English},
        {{"--language", "en", "--language=bg"}, Language::Bulgarian},
        // "--language" after "--" is a FILE's name.
        {{"--", "--language", "en"}, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(languageOption(QStringList{"slabpunch"} + c.arguments), c.language)
            << c.arguments.join(' ').toStdString();
}

} // namespace
