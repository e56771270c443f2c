// SPDX-FileCopyrightText: 2026 The slabpunch developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// UTF-8 as every text the programs read must be: well formed, no overlong
// forms, no UTF-16 surrogates, nothing above U+10FFFF. The CSV reader, the
// sheet record and the command lines judge texts by these rules alone.

#include <cstddef>
#include <string_view>

namespace slabpunch {

// Length of the UTF-8 sequence that `lead` starts; 0 for a byte that cannot
// start one (a continuation byte, the overlong leads C0/C1, or F5..FF, which
// would encode past U+10FFFF).
constexpr std::size_t utf8Length(unsigned char lead)
{
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    return 0;
}

// Whether the continuation bytes of the sequence at `s` (lead already checked by
// utf8Length) are well formed. The second byte's narrower ranges after E0, ED,
// F0 and F4 rule out overlong forms, UTF-16 surrogates and code points above
// U+10FFFF.
inline bool validUtf8Tail(const char* s, std::size_t length)
{
    const auto byte = [s](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    switch (byte(0)) {
    case 0xE0: low = 0xA0; break;
    case 0xED: high = 0x9F; break;
    case 0xF0: low = 0x90; break;
    case 0xF4: high = 0x8F; break;
    default: break;
    }
    if (byte(1) < low || byte(1) > high)
        return false;
    for (std::size_t i = 2; i < length; ++i) {
        if (byte(i) < 0x80 || byte(i) > 0xBF)
            return false;
    }
    return true;
}

// Whether the whole of `text` is well formed UTF-8.
bool isValidUtf8(std::string_view text);

// Whether `text` is exactly one well-formed UTF-8 character.
bool isOneUtf8Character(std::string_view text);

// Whether `text` can be the decimal separator of a run: one UTF-8 character
// that cannot be read as part of a number or of the CSV text around it, so not
// a digit, a sign, an exponent letter, a blank, a double quote, a NUL or a
// line end.
//   ","  "."  "·" -> true      "1"  "E"  "-"  " "  "\""  ";;"  "" -> false
bool isUsableSeparator(std::string_view text);

} // namespace slabpunch
