// SPDX-FileCopyrightText: 2026 The slabpunch developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// --help and --version of slabpunch-batch, answered wherever they stand among
// the options (command_line.h) and before anything is read.

#include <iosfwd>
#include <optional>
#include <span>
#include <string_view>

namespace slabpunch::batch {

// Prints the help or the version to `out` and returns the exit status when
// `arguments` (without the program's name) ask for one: 0, or 1 with the
// reason on `errors` when the text cannot be written; nullopt otherwise.
std::optional<int> answerInformationOptions(std::span<const std::string_view> arguments,
                                            std::ostream& out, std::ostream& errors);

} // namespace slabpunch::batch
