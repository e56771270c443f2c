// SPDX-FileCopyrightText: 2026 The slabpunch developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Texts from files and command lines as messages show them: control
// characters written out, everything else as it is.

#include "visible.h"

#include <gtest/gtest.h>

#include <string>

using namespace slabpunch;
using namespace std::string_literals;

namespace {

struct VisibleCase {
    std::string text;
    std::string message; // visibleText
    std::string csv;     // visibleCsvText
};

TEST(VisibleText, ControlCharactersWrittenOut)
{
    const VisibleCase cases[] = {
        {"35\0"s, "35\\0", "35\\0"},
        {"\x1b[2J", "\\x1b[2J", "\\x1b[2J"},
        {"А\t", "А\\t", "А\t"},
        {"a\nb\r\n", "a\\nb\\r\\n", "a\nb\\r\n"},
        {"\x01\x07\x08\x1f\x7f", "\\x01\\x07\\x08\\x1f\\x7f", "\\x01\\x07\\x08\\x1f\\x7f"},
        // The C1 controls in UTF-8; the letters around them stay.
        {"a\xC2\x9B"
         "31m\xC2\x80\xC2\x9F",
         "a\\u009b31m\\u0080\\u009f", "a\\u009b31m\\u0080\\u009f"},
        // Not controls: a backslash, a no-break space, Cyrillic, a stray byte.
        {"C:\\floor\xC2\xA0Обект\xFF", "C:\\floor\xC2\xA0Обект\xFF", "C:\\floor\xC2\xA0Обект\xFF"},
        {"\xC2", "\xC2", "\xC2"},
        {"", "", ""},
    };
    for (const VisibleCase& c : cases) {
        SCOPED_TRACE(c.message);
        EXPECT_EQ(visibleText(c.text), c.message);
        EXPECT_EQ(visibleCsvText(c.text), c.csv);
        EXPECT_EQ(hasControlCharacters(c.text), c.message != c.text);
        // Once written out, a text has nothing more to write out.
        EXPECT_FALSE(hasControlCharacters(visibleText(c.text)));
        EXPECT_EQ(visibleText(visibleText(c.text)), visibleText(c.text));
    }
}

} // namespace
