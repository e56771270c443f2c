// Fuzz target for the core's number text rules. The first byte picks the
// decimal separator (',' picks ",", any other byte "."), the rest is the text:
//   ",12,5"   -> readNumber("12,5", ",")  -> 12.5 -> showNumber -> "12,5"
//   ".1E999"  -> readNumber("1E999", ".") -> keepDouble reports the overflow
//   "xabc"    -> readNumber("abc", ".")   -> FloatError, which is fine
// For any text:
//   - readNumber either throws FloatError or gives a number (never NaN: no
//     number text spells one);
//   - a value that keepDouble keeps and is finite shows as a text that
//     readNumber reads back under the same separator, within the 15
//     significant digits showNumber writes.

#include "numbers.h"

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
    const std::string_view separator = data[0] == ',' ? "," : ".";
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);

    slabpunch::Ext value = 0;
    try {
        value = slabpunch::readNumber(text, separator);
    } catch (const slabpunch::FloatError&) {
        return 0;
    }
    require(!std::isnan(value), "readNumber never gives NaN", text);

    double kept = 0;
    try {
        kept = slabpunch::keepDouble(value);
    } catch (const slabpunch::FloatError&) {
        return 0;
    }
    if (!std::isfinite(kept))
        return 0;

    const std::string shown = slabpunch::showNumber(kept, separator);
    slabpunch::Ext back = 0;
    try {
        back = slabpunch::readNumber(shown, separator);
    } catch (const slabpunch::FloatError&) {
        require(false, "showNumber's text reads back", shown);
    }
    // 15 significant digits round to within half a unit of the 15th digit,
    // 5e-15 of the value; the margin covers the extended arithmetic of both.
    const slabpunch::Ext exact = kept;
    require(std::fabs(back - exact) <= 6e-15L * std::fabs(exact),
            "showNumber's text keeps 15 digits", shown);
    return 0;
}
