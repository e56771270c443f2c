// SPDX-FileCopyrightText: 2026 The slabpunch developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The name of one case of a parameterised test, as ctest and GoogleTest show
// it: the case's own words, so that a failure names the case, not its bytes.

#include <cctype>
#include <cstddef>
#include <string>
#include <string_view>

namespace slabpunch::test {

// `words` with every run of characters that are not ASCII letters or digits
// made one "_", cut to 40 characters, then the case's index, which keeps two
// cases of like words apart.
//   ("--decimal-separator ,", 3) -> "decimal_separator_3"   ("", 0) -> "case_0"
inline std::string caseName(std::string_view words, std::size_t index)
{
    std::string name;
    for (const char c : words) {
        if (std::isalnum(static_cast<unsigned char>(c)) && static_cast<unsigned char>(c) < 0x80)
            name += c;
        else if (!name.empty() && name.back() != '_')
            name += '_';
        if (name.size() >= 40)
            break;
    }
    if (name.empty())
        name = "case";
    if (name.back() != '_')
        name += '_';
    return name + std::to_string(index);
}

} // namespace slabpunch::test
