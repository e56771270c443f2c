// SPDX-FileCopyrightText: 2026 The slabpunch developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Fuzz target for the core's number text rules. The first byte picks the
// decimal separator (',' picks ",", 'a' the two-byte "٫", any other byte "."),
// the rest is the text:
//   ",12,5"   -> readNumber("12,5", ",")  -> 12.5 -> showNumber -> "12,5"
//   ".1E999"  -> readNumber("1E999", ".") -> keepDouble reports the overflow
//   "xabc"    -> readNumber("abc", ".")   -> CheckError, which is fine
// For any text:
//   - readNumber either fails or gives a number (never NaN: no number text
//     spells one);
//   - readField, whose short routes read the usual texts (up to 7 bytes of
//     digits and a one-byte separator at once, up to 15 bytes of digits
//     around it in an SSE register, blanks and an exponent in one pass),
//     fails with readNumber's message where readNumber fails, with the
//     overflow where the value lies beyond the doubles, and otherwise gives
//     readNumber's value rounded to a double, bit for bit;
//   - a value that keepDouble keeps and is finite shows as a text that
//     readNumber reads back under the same separator, within the 15
//     significant digits showNumber writes.

#include "numbers.h"

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void require(bool holds, const char* property, std::string_view text)
{
    if (!holds) {
        std::fprintf(stderr, "fuzz_read_number: property failed: %s (text \"%.*s\")\n", property,
                     static_cast<int>(text.size()), text.data());
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::string_view separator = data[0] == ',' ? "," : data[0] == 'a' ? "٫" : ".";
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);

    slabpunch::Ext value = 0;
    const slabpunch::CheckStatus number = slabpunch::readNumber(text, separator, value);
    double field = 0;
    const slabpunch::CheckStatus fieldStatus = slabpunch::readField(text, separator, field);
    if (number.failed()) {
        require(fieldStatus.failed() && fieldStatus.message() == number.message(),
                "readField fails as readNumber does", text);
        return 0;
    }
    require(!std::isnan(value), "readNumber never gives NaN", text);

    double kept = 0;
    try {
        kept = slabpunch::keepDouble(value);
    } catch (const slabpunch::CheckError& error) {
        require(fieldStatus.failed() && fieldStatus.message() == error.what(),
                "readField reports the overflow keepDouble does", text);
        return 0;
    }
    require(!fieldStatus.failed() &&
                std::bit_cast<std::uint64_t>(field) == std::bit_cast<std::uint64_t>(kept),
            "readField keeps readNumber's value rounded to a double", text);
    if (!std::isfinite(kept))
        return 0;

    const std::string shown = slabpunch::showNumber(kept, separator);
    slabpunch::Ext back = 0;
    try {
        back = slabpunch::readNumber(shown, separator);
    } catch (const slabpunch::CheckError&) {
        require(false, "showNumber's text reads back", shown);
    }
    // 15 significant digits round to within half a unit of the 15th digit,
    // 5e-15 of the value; the margin covers the extended arithmetic of both.
    const slabpunch::Ext exact = kept;
    require(std::fabs(back - exact) <= 6e-15L * std::fabs(exact),
            "showNumber's text keeps 15 digits", shown);
    return 0;
}
