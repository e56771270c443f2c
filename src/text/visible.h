// SPDX-FileCopyrightText: 2026 The slabpunch developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Texts from files and command lines shown in messages. A message goes to a
// terminal or into an error box, where a control character does harm: an ESC
// starts a terminal's command sequence, a NUL ends a C string and so cuts the
// message, a CR or a backspace hides what stands before it. Such characters
// are written out as an escape a reader can see, the text around them kept.

#include <string>
#include <string_view>

namespace slabpunch {

// `text` with every control character written out: NUL as "\0", tab, line
// feed and carriage return as "\t", "\n" and "\r", every other C0 control and
// DEL as "\x" and two lowercase hex digits, and the C1 controls U+0080 ..
// U+009F (which some terminals obey as ESC sequences) as "\u0080" .. "\u009f".
// Everything else, a backslash and bytes that are no UTF-8 included, stays as
// it is, so a text without control characters comes back unchanged and a
// text once made visible is not changed again.
//   "35\0"       -> "35\\0"
//   "\x1b[2J"    -> "\\x1b[2J"
//   "А\t"        -> "А\\t"
//   "C:\\floor"  -> "C:\\floor"
std::string visibleText(std::string_view text);

// The same, keeping tab and line feed: for a CSV text on a terminal, whose
// delimiter may be a tab and whose records end with a line feed.
std::string visibleCsvText(std::string_view text);

// Whether visibleText would change `text`.
bool hasControlCharacters(std::string_view text);

} // namespace slabpunch
