#include "command_line.h"

#include <QFile>
#include <QStringList>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace slabpunch::app {

namespace {

// The arguments after the program's name as the command line's texts.
std::vector<std::string_view> afterName(int argc, const char* const* argv)
{
    return argc > 1 ? std::vector<std::string_view>(argv + 1, argv + argc)
                    : std::vector<std::string_view>();
}

command_line::Reading<command_line::WindowCommand> readStrings(const QStringList& arguments)
{
    std::vector<std::string> texts;
    for (qsizetype i = 1; i < arguments.size(); ++i)
        texts.push_back(QFile::encodeName(arguments[i]).toStdString());
    const std::vector<std::string_view> views(texts.begin(), texts.end());
    return command_line::readWindowCommandLine(views);
}

} // namespace

std::optional<int> answerInformationOptions(int argc, const char* const* argv, std::ostream& out)
{
    const std::optional<std::string> text =
        command_line::informationText(command_line::Program::Window, afterName(argc, argv));
    if (!text)
        return std::nullopt;
    out << *text;
    return 0;
}

command_line::Reading<command_line::WindowCommand> readCommandLine(int argc,
                                                                   const char* const* argv)
{
    return command_line::readWindowCommandLine(afterName(argc, argv));
}

std::optional<int> checkArguments(const QStringList& arguments, std::ostream& errors)
{
    const auto reading = readStrings(arguments);
    if (reading.command)
        return std::nullopt;
    errors << reading.usageError;
    return 2;
}

std::optional<Language> languageOption(const QStringList& arguments)
{
    const auto reading = readStrings(arguments);
    return reading.command ? reading.command->language : std::nullopt;
}

} // namespace slabpunch::app
