// SPDX-FileCopyrightText: 2026 The slabpunch developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Expected texts are written in the comma form; a test under the full-stop
// separator compares them in that form.

#include <string>

namespace slabpunch::test {

// A text of the comma form in the full-stop form when `point` is set.
inline std::string withSeparator(std::string text, bool point)
{
    if (point)
        for (char& c : text)
            if (c == ',')
                c = '.';
    return text;
}

} // namespace slabpunch::test
