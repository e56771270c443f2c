// SPDX-FileCopyrightText: 2026 The slabpunch developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "information.h"

#include "command_lines.h"

#include <ostream>

namespace slabpunch::batch {

// Forwards to answerInformation as the batch program and returns its optional result unchanged;
// what an empty or filled result means is set there.
std::optional<int> answerInformationOptions(std::span<const std::string_view> arguments,
                                            std::ostream& out, std::ostream& errors)
{
    return command_line::answerInformation(command_line::Program::Batch, arguments, out, errors);
}

} // namespace slabpunch::batch
