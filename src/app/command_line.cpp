// SPDX-FileCopyrightText: 2026 The slabpunch developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "command_line.h"

#include <ostream>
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

} // namespace

std::optional<int> answerInformationOptions(int argc, const char* const* argv, std::ostream& out,
                                            std::ostream& errors)
{
    return command_line::answerInformation(command_line::Program::Window, afterName(argc, argv),
                                           out, errors);
}

command_line::Reading<command_line::WindowCommand> readCommandLine(int argc,
                                                                   const char* const* argv)
{
    return command_line::readWindowCommandLine(afterName(argc, argv));
}

} // namespace slabpunch::app
