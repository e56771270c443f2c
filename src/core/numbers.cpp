// SPDX-FileCopyrightText: 2026 The slabpunch developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "numbers.h"

#include "digits.h"
#include "rounded_math.h"
#include "rounding.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace slabpunch {
namespace {

CheckStatus notANumber(std::string_view text)
{
    std::string message;
    message.reserve(text.size() + 40);
    message += '\'';
    message += text;
    message += "' is not a valid floating point value";
    return CheckStatus::fault(std::move(message));
}

CheckStatus overflow()
{
    return CheckStatus::fault(std::string(kOverflow));
}

// The table covers every power the number texts of doubles need; beyond it
// glibc's strtold, which is correctly rounded, gives the nearest extended value.
constexpr int kTableLow = -400;
constexpr int kTableHigh = 400;

Ext parsePowerOfTen(int k)
{
    char text[16];
    std::snprintf(text, sizeof text, "1e%d", k);
    return std::strtold(text, nullptr);
}

// A constant table: nothing runs before main, and the hot paths pay no guard.
constexpr Ext kPowerTable[] = {
#include "powers_of_ten.inc"
};
static_assert(std::size(kPowerTable) == kTableHigh - kTableLow + 1);

// For each power of ten of the table, the least double not below it: a double
// is at least the power exactly when it is at least this bound. The text of a
// double compares with the bound in the SSE unit, without waiting for the
// extended load.
struct PowerBounds {
    double values[std::size(kPowerTable)];
};

constexpr PowerBounds makePowerBounds()
{
    PowerBounds bounds{};
    for (std::size_t i = 0; i < std::size(kPowerTable); ++i) {
        const Ext power = kPowerTable[i];
        if (power > std::numeric_limits<double>::max()) {
            bounds.values[i] = std::numeric_limits<double>::infinity();
            continue;
        }
        double bound = static_cast<double>(power);
        if (bound < power) // the next double up (both are positive)
            bound = std::bit_cast<double>(std::bit_cast<std::uint64_t>(bound) + 1);
        bounds.values[i] = bound;
    }
    return bounds;
}
constexpr PowerBounds kPowerBounds = makePowerBounds();
static_assert(kPowerBounds.values[400] == 1.0 && kPowerBounds.values[401] == 10.0);
static_assert(kPowerBounds.values[399] == 0.1); // the double 0.1 lies above 10^-1

// How reading a text failed; the message is built only for a fault.
enum class ReadFault : unsigned char { none, notANumber, overflow };

CheckStatus faultStatus(ReadFault fault, std::string_view text)
{
    return fault == ReadFault::overflow ? overflow() : notANumber(text);
}

// The reading of a mantissa of more than 19 digits: the digits form value * 10
// + digit in extended, step by step. Every step is exact while the value stays
// below 2^64, which 19 digits always do: those are gathered in an integer and
// the extended steps take over from the 20th digit.
ReadFault readLongNumber(std::string_view text, std::string_view separator, Ext& result)
{
    const std::size_t size = text.size();
    std::size_t i = 0;
    while (i < size && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < size && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';

    Ext value = 0;
    std::uint64_t leading = 0;
    int digitCount = 0;
    bool anyMantissa = false;
    int fractionDigits = 0;
    auto takeDigits = [&](bool fraction) {
        while (i < size && text[i] >= '0' && text[i] <= '9') {
            const int digit = text[i] - '0';
            if (digitCount < 19) {
                leading = leading * 10 + static_cast<unsigned>(digit);
            } else {
                if (digitCount == 19)
                    value = static_cast<Ext>(leading);
                value = value * 10 + digit;
            }
            ++digitCount;
            if (fraction)
                ++fractionDigits;
            anyMantissa = true;
            ++i;
        }
    };
    takeDigits(false);
    if (!separator.empty() && text.substr(i).starts_with(separator)) {
        i += separator.size();
        anyMantissa = true; // a lone separator counts as a number
        takeDigits(true);
    }
    if (!anyMantissa)
        return ReadFault::notANumber;
    if (digitCount <= 19)
        value = static_cast<Ext>(leading);

    int exponent = 0;
    if (i < size && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool negativeExponent = false;
        if (i < size && (text[i] == '+' || text[i] == '-'))
            negativeExponent = text[i++] == '-';
        while (i < size && text[i] >= '0' && text[i] <= '9' && exponent < 500)
            exponent = exponent * 10 + (text[i++] - '0');
        if (negativeExponent)
            exponent = -exponent;
    }
    while (i < size && text[i] == ' ')
        ++i;
    if (i != size)
        return ReadFault::notANumber;

    if (std::isinf(value))
        return ReadFault::overflow;
    // Tens of thousands of fraction digits would overflow the int count; such
    // a quotient is zero anyway.
    const long k = static_cast<long>(fractionDigits) - exponent;
    if (k > 0) {
        value = k > 100000 ? 0 : value / powerOfTen(static_cast<int>(k));
    } else if (k < 0) {
        const Ext scale = powerOfTen(static_cast<int>(-k));
        if (std::isinf(scale))
            return ReadFault::overflow;
        value *= scale;
        if (std::isinf(value))
            return ReadFault::overflow;
    }
    result = negative ? -value : value;
    return ReadFault::none;
}

// Whether the (non-empty) separator begins at `at`.
[[gnu::always_inline]] inline bool separatorAt(const char* at, const char* end,
                                               std::string_view separator)
{
    const std::size_t size = separator.size();
    if (size == 0 || static_cast<std::size_t>(end - at) < size || *at != separator[0])
        return false;
    return size == 1 || std::memcmp(at + 1, separator.data() + 1, size - 1) == 0;
}

// The digits from `at` on gathered into `value` (value * 10 + digit); returns
// where they end. Past 19 digits of a mantissa the value wraps: the caller
// reads such a text again by readLongNumber.
const char* takeDigits(const char* at, const char* end, std::uint64_t& value)
{
    std::uint64_t gathered = value;
    for (; at != end; ++at) {
        const unsigned digit = static_cast<unsigned char>(*at) - unsigned{'0'};
        if (digit > 9)
            break;
        gathered = gathered * 10 + digit;
    }
    value = gathered;
    return at;
}

// A number text taken apart: its sign, its mantissa's digits as an integer
// and the power of ten that divides it (fraction digits less the exponent).
struct NumberParts {
    std::uint64_t mantissa;
    int scale;
    bool negative;
};

enum class TextShape : unsigned char { number, notANumber, longMantissa };

// Takes the text apart, the digits counted by where they end rather than one
// by one. A mantissa of at most 19 digits is exactly an integer below 2^64
// (the extended steps of a longer one are never needed); a longer one is left
// to readLongNumber. Most texts begin with a digit and end with the mantissa:
// blanks and a sign are looked for only when the first byte is no digit, an
// exponent and trailing blanks only when bytes are left after the mantissa.
// Whether there was a mantissa, and how long it was, is asked last: a text
// without one is no number whatever follows, and one too long is read again.
[[gnu::always_inline]] inline TextShape readParts(std::string_view text, std::string_view separator,
                                                  NumberParts& parts)
{
    const char* at = text.data();
    const char* const end = at + text.size();
    bool negative = false;
    if (at != end && static_cast<unsigned char>(*at) - unsigned{'0'} > 9) {
        while (at != end && *at == ' ')
            ++at;
        if (at != end && (*at == '+' || *at == '-'))
            negative = *at++ == '-';
    }

    std::uint64_t mantissa = 0;
    const char* const wholeDigits = at;
    at = takeDigits(at, end, mantissa);
    bool anyMantissa = at != wholeDigits;
    auto digitCount = static_cast<std::size_t>(at - wholeDigits);
    std::size_t fractionDigits = 0;
    int exponent = 0;
    if (at != end) {
        if (separatorAt(at, end, separator)) {
            at += separator.size();
            anyMantissa = true; // a lone separator counts as a number
            const char* const fraction = at;
            at = takeDigits(at, end, mantissa);
            fractionDigits = static_cast<std::size_t>(at - fraction);
            digitCount += fractionDigits;
        }
        if (at != end) [[unlikely]] {
            if (*at == 'E' || *at == 'e') {
                ++at;
                bool negativeExponent = false;
                if (at != end && (*at == '+' || *at == '-'))
                    negativeExponent = *at++ == '-';
                // At most 4999: a longer exponent stops the reading and the
                // text is no number.
                for (; at != end && exponent < 500; ++at) {
                    const unsigned digit = static_cast<unsigned char>(*at) - unsigned{'0'};
                    if (digit > 9)
                        break;
                    exponent = exponent * 10 + static_cast<int>(digit);
                }
                if (negativeExponent)
                    exponent = -exponent;
            }
            while (at != end && *at == ' ')
                ++at;
            if (at != end)
                return TextShape::notANumber;
        }
    }
    if (!anyMantissa)
        return TextShape::notANumber;
    if (digitCount > 19) [[unlikely]]
        return TextShape::longMantissa;

    parts = {mantissa, static_cast<int>(fractionDigits) - exponent, negative};
    return TextShape::number;
}

// The parts' value: the mantissa, exact in extended, divided or multiplied by
// the power of ten once.
[[gnu::always_inline]] inline ReadFault scaleParts(const NumberParts& parts, Ext& result)
{
    Ext value = static_cast<Ext>(parts.mantissa);
    const int k = parts.scale;
    if (k > 0) {
        value = value / powerOfTen(k);
    } else if (k < 0) {
        const Ext scale = powerOfTen(-k);
        if (std::isinf(scale))
            return ReadFault::overflow;
        value *= scale;
        if (std::isinf(value))
            return ReadFault::overflow;
    }
    result = parts.negative ? -value : value;
    return ReadFault::none;
}

// The separator as the text shows it: at most 4 bytes.
[[gnu::always_inline]] inline char* putSeparator(char* at, std::string_view separator)
{
    if (separator.size() == 1) [[likely]] {
        *at = separator[0];
        return at + 1;
    }
    for (const char c : separator.substr(0, 4))
        *at++ = c;
    return at;
}

// floor(k log10 2) for |k| <= 1100 in integers: k * 78913 / 2^18, the same
// whole numbers as the double product floor(k * 0.30102999566398120) over
// that range (checked at compile time below).
constexpr int decimalExponentBelow(int k)
{
    return (k * 78913) >> 18;
}

constexpr bool decimalExponentMatchesProduct()
{
    for (int k = -1100; k <= 1100; ++k) {
        const double product = k * 0.30102999566398120;
        auto whole = static_cast<long long>(product);
        if (product < static_cast<double>(whole))
            --whole;
        if (decimalExponentBelow(k) != whole)
            return false;
    }
    return true;
}
static_assert(decimalExponentMatchesProduct());

} // namespace

void fail(std::string_view message)
{
    throw CheckError(std::string(message));
}

std::string errorBoxText(std::string_view message)
{
    std::string text(message);
    if (!text.empty() && static_cast<unsigned char>(text.back()) > static_cast<unsigned char>('.'))
        text += '.';
    return text;
}

Ext powerOfTen(int k)
{
    if (k >= kTableLow && k <= kTableHigh)
        return kPowerTable[static_cast<std::size_t>(k - kTableLow)];
    return parsePowerOfTen(k);
}

Ext readNumber(std::string_view text, std::string_view separator)
{
    Ext value = 0;
    readNumber(text, separator, value).raise();
    return value;
}

CheckStatus readNumber(std::string_view text, std::string_view separator, Ext& result)
{
    NumberParts parts;
    ReadFault fault = ReadFault::notANumber;
    switch (readParts(text, separator, parts)) {
    case TextShape::number: fault = scaleParts(parts, result); break;
    case TextShape::notANumber: break;
    case TextShape::longMantissa: fault = readLongNumber(text, separator, result); break;
    }
    if (fault != ReadFault::none) [[unlikely]]
        return faultStatus(fault, text);
    return {};
}

double readField(std::string_view text, std::string_view separator)
{
    double value = 0;
    readField(text, separator, value).raise();
    return value;
}

namespace {

// 10^k for k <= 4: exact doubles.
constexpr double kShortPowers[] = {1, 10, 100, 1000, 10000};

// M / 10^k (0 <= k <= 400) in extended, rounded to a double: the reading of
// a text whose quotient the doubles do not give. The quotient lies below 2^64:
// no overflow.
[[gnu::noinline]] double extendedQuotient(std::uint64_t mantissa, int k)
{
    return static_cast<double>(static_cast<Ext>(mantissa) /
                               kPowerTable[static_cast<std::size_t>(k - kTableLow)]);
}

// The field's reading of any text: taken apart by readParts, then scaled.
// The whole digits after the first (already in `mantissa`), the text's
// bytes counted from its end (at < 0): true when they run to the end, false
// at the first other byte, end[at].
[[gnu::always_inline]] inline bool gatherWholeDigits(const char* end, std::ptrdiff_t& at,
                                                     std::uint64_t& mantissa)
{
    while (++at != 0) {
        const unsigned digit = static_cast<unsigned char>(end[at]) - unsigned{'0'};
        if (digit > 9)
            return false;
        mantissa = mantissa * 10 + digit;
    }
    return true;
}

[[gnu::noinline]] CheckStatus readAnyField(std::string_view text, std::string_view separator,
                                           double& value)
{
    NumberParts parts;
    const TextShape shape = readParts(text, separator, parts);
    if (shape == TextShape::number && parts.mantissa < (std::uint64_t{1} << 53) &&
        parts.scale >= 0 && parts.scale <= 4) [[likely]] {
        // The common short texts in doubles alone. M < 2^53 and 10^k (k <= 4)
        // are exact doubles, and the SSE quotient is M / 10^k rounded once
        // to a double. The extended route rounds it first to 64 bits, then
        // to 53; the two agree unless the 64-bit rounding lands on a midpoint
        // between doubles, m = N 2^f with N odd below 2^54. Then |M / 10^k - m|
        // would be at most half a 64-bit unit of m, 2^(f-11). For k = 0 the
        // quotient is M itself. For k >= 1, m >= 2^(53+f) lies below
        // 2^53 / 10^k, so f + k < 0, and M / 10^k - m = (M 2^-(f+k) - N 5^k)
        // 2^f / 5^k is a nonzero multiple of 2^f / 5^k, with 5^k <= 625 <
        // 2^11: too far. A quotient that is itself a midpoint is rounded to
        // even both ways.
        const double quotient = static_cast<double>(static_cast<std::int64_t>(parts.mantissa)) /
                                kShortPowers[parts.scale];
        value = parts.negative ? -quotient : quotient;
        return {};
    }
    Ext read;
    ReadFault fault = ReadFault::notANumber;
    if (shape == TextShape::number)
        fault = scaleParts(parts, read);
    else if (shape == TextShape::longMantissa)
        fault = readLongNumber(text, separator, read);
    if (fault != ReadFault::none) [[unlikely]]
        return faultStatus(fault, text);
    const double kept = static_cast<double>(read);
    if (__builtin_isinf(kept)) [[unlikely]]
        return overflow();
    value = kept;
    return {};
}

// The reading of the texts nearly every field holds, in one pass; any other
// text readAnyField takes apart. Such a text has 1 to 15 bytes: blanks,
// digits, a separator of one byte and digits, an exponent, blanks, with at
// least one digit before the separator, no sign, and a power of ten that
// divides, by at most 10^400 (the table's). It has at most 15 digits (M <
// 10^15 < 2^53), and readParts would find the same parts: a separator of
// blank or sign right after the leading blanks would be taken for one, but
// the digit before it keeps it apart. Digits with the separator among them
// in a text of 8 bytes or more are read all together in an SSE register.
[[gnu::noinline]] CheckStatus readPlainField(std::string_view text, std::string_view separator,
                                             double& value)
{
    const std::size_t size = text.size();
    if (separator.size() != 1 || size - 1 >= 15)
        return readAnyField(text, separator, value);
    if (size >= 8) {
        // 8 to 15 bytes: digits and the separator all together, at most 14
        // digits (M < 2^53).
        std::uint64_t mantissa;
        unsigned k;
        if (readDigitsAroundSeparator(text.data(), size, separator[0], mantissa, k)) {
            value = k <= 4
                        ? static_cast<double>(static_cast<std::int64_t>(mantissa)) / kShortPowers[k]
                        : extendedQuotient(mantissa, static_cast<int>(k));
            return {};
        }
    }

    // Bytes counted from the end (at < 0), as in readField.
    const char* const end = text.data() + size;
    auto at = -static_cast<std::ptrdiff_t>(size);
    while (end[at] == ' ')
        if (++at == 0)
            return readAnyField(text, separator, value);
    // A digit first, then the others up to the separator.
    unsigned digit = static_cast<unsigned char>(end[at]) - unsigned{'0'};
    std::uint64_t mantissa = digit;
    if (digit > 9)
        return readAnyField(text, separator, value);
    if (gatherWholeDigits(end, at, mantissa)) {
        value = static_cast<double>(static_cast<std::int64_t>(mantissa));
        return {};
    }
    int k = 0;
    if (end[at] == separator[0]) {
        const auto fraction = ++at;
        for (; at != 0; ++at) {
            digit = static_cast<unsigned char>(end[at]) - unsigned{'0'};
            if (digit > 9)
                break;
            mantissa = mantissa * 10 + digit;
        }
        k = static_cast<int>(at - fraction);
    }
    if (at != 0) [[unlikely]] {
        if (end[at] == 'E' || end[at] == 'e') {
            bool negativeExponent = false;
            if (++at != 0 && (end[at] == '+' || end[at] == '-'))
                negativeExponent = end[at++] == '-';
            int exponent = 0;
            for (; at != 0 && exponent < 500; ++at) {
                digit = static_cast<unsigned char>(end[at]) - unsigned{'0'};
                if (digit > 9)
                    break;
                exponent = exponent * 10 + static_cast<int>(digit);
            }
            k += negativeExponent ? exponent : -exponent;
        }
        while (at != 0 && end[at] == ' ')
            ++at;
        if (at != 0 || k < 0 || k > kTableHigh)
            return readAnyField(text, separator, value);
    }
    // See readAnyField for why the double quotient is the extended one
    // rounded again (k <= 4); beyond, the extended quotient itself, below
    // 2^64 (no overflow).
    value = k <= 4 ? static_cast<double>(static_cast<std::int64_t>(mantissa)) / kShortPowers[k]
                   : extendedQuotient(mantissa, k);
    return {};
}

} // namespace

CheckStatus readField(std::string_view text, std::string_view separator, double& value)
{
    // The plainest short texts, read here at once: at most 7 bytes, digits,
    // then a separator of one byte and digits or none. Such a text is a
    // number of at most 7 digits with k <= 5 fraction digits, and readParts
    // would find the same parts. Any other text goes on to readPlainField at
    // the first byte that breaks the pattern, a longer one at once (its
    // digits go faster all together in an SSE register than one by one).
    const std::size_t size = text.size();
    if (separator.size() == 1 && size - 1 < 7) [[likely]] {
        // Bytes counted from the end (at < 0): the count reaching zero ends
        // the loop.
        const char* const end = text.data() + size;
        auto at = -static_cast<std::ptrdiff_t>(size);
        // The first byte a digit, then the others up to the separator.
        unsigned digit = static_cast<unsigned char>(end[at]) - unsigned{'0'};
        std::uint64_t mantissa = digit;
        if (digit > 9)
            return readPlainField(text, separator, value);
        if (gatherWholeDigits(end, at, mantissa)) {
            value = static_cast<double>(static_cast<std::int64_t>(mantissa));
            return {};
        }
        if (end[at] == separator[0]) {
            const auto fraction = ++at;
            for (; at != 0; ++at) {
                digit = static_cast<unsigned char>(end[at]) - unsigned{'0'};
                if (digit > 9)
                    return readPlainField(text, separator, value);
                mantissa = mantissa * 10 + digit;
            }
            const auto k = static_cast<int>(-fraction);
            // See readAnyField for why the double quotient is the extended
            // one rounded again (k <= 4).
            value = k <= 4
                        ? static_cast<double>(static_cast<std::int64_t>(mantissa)) / kShortPowers[k]
                        : extendedQuotient(mantissa, k);
            return {};
        }
    }
    return readPlainField(text, separator, value);
}

std::string showNumber(double x, std::string_view separator)
{
    char text[kNumberTextSize];
    return std::string(writeNumber(x, separator, text));
}

namespace {

// A whole number below 1e15 is its own 18-digit form followed by zeros:
// n * 10^(17-E) is exact in the 64-bit significand. Written directly, as 16
// digits from which the leading zeros are cut (zero is "0", also negative
// zero). The conversion truncates exactly below 2^63. False, with nothing
// written, for any other number.
[[gnu::always_inline]] inline bool writeWhole(double absolute, bool negative, char* out,
                                              std::string_view& written)
{
    if (!(absolute < 1e15))
        return false;
    const auto whole = static_cast<std::uint64_t>(static_cast<std::int64_t>(absolute));
    if (static_cast<double>(whole) != absolute)
        return false;
    if (whole == 0) {
        *out = '0';
        written = {out, 1};
        return true;
    }
    // Leading zero digits are the low zero bytes. Most whole numbers have at
    // most 8 digits: one word.
    char* begin;
    char* const last = out + 17;
    if (whole < 100000000) [[likely]] {
        const std::uint64_t digits = eightDigits(static_cast<std::uint32_t>(whole));
        const std::uint64_t text = digits + 0x3030303030303030ULL;
        std::memcpy(last - 8, &text, 8);
        begin = last - 8 + std::countr_zero(digits) / 8;
    } else {
        const SixteenDigitText digits =
            sixteenDigitText(static_cast<std::uint32_t>(whole / 100000000),
                             static_cast<std::uint32_t>(whole % 100000000));
        begin = digits.text.store(last - 16) + std::countr_zero(~digits.zeros);
    }
    if (negative)
        *--begin = '-';
    written = {begin, static_cast<std::size_t>(last - begin)};
    return true;
}

// The first 15 significant digits of a finite, non-zero magnitude, rounded,
// as text, with their count without trailing zeros and the decimal exponent
// of the first.
struct FifteenDigits {
    Text16 digits;
    unsigned length;
    int exponent;
};

[[gnu::always_inline]] inline FifteenDigits fifteenDigits(double x, double absolute,
                                                          int biasedExponent)
{
    const Ext magnitude = absolute;
    // First 18 significant digits: scale by a power of ten in extended, round
    // once to a whole number (ties to even).
    // The decimal exponent from the binary one: floor((e - 1) log10 2) is the
    // exponent or one below it, since the magnitude lies in [2^(e-1), 2^e);
    // one compare with the next power of ten (no branch) corrects it.
    // Every power used here lies within the table: no range check.
    auto tablePower = [](int k) { return kPowerTable[static_cast<std::size_t>(k - kTableLow)]; };
    int binaryExponent = biasedExponent - 1022;
    if (biasedExponent == 0) [[unlikely]] // subnormal: frexp normalises it
        std::frexp(x, &binaryExponent);
    int exponent = decimalExponentBelow(binaryExponent - 1);
    exponent += static_cast<int>(
        absolute >= kPowerBounds.values[static_cast<std::size_t>(exponent + 1 - kTableLow)]);
    std::uint64_t digits18 = 0;
    for (int attempt = 0; attempt < 3; ++attempt) {
        const Ext scaled = exponent <= 17 ? magnitude * tablePower(17 - exponent)
                                          : magnitude / tablePower(exponent - 17);
        const long long whole = roundToWhole(scaled);
        if (whole >= 1000000000000000000LL) [[unlikely]] {
            ++exponent;
            digits18 = 100000000000000000ULL;
            continue;
        }
        if (whole < 100000000000000000LL) [[unlikely]] {
            --exponent;
            continue;
        }
        digits18 = static_cast<std::uint64_t>(whole);
        break;
    }

    // Cut to 15 digits, rounding up when the 16th digit is 5 or more.
    std::uint64_t digits15 = digits18 / 1000;
    digits15 += static_cast<std::uint64_t>(digits18 % 1000 >= 500);
    if (digits15 >= 1000000000000000ULL) {
        digits15 /= 10;
        ++exponent;
    }
    // The fifteen digits and a zero as bytes 0..15 of a register; their
    // length without trailing zeros from one compare of the 16 bytes (the
    // first digit is never 0, and byte 15 always is), nothing read back from
    // memory.
    const SixteenDigitText fifteen =
        sixteenDigitText(static_cast<std::uint32_t>(digits15 / 10000000),
                         static_cast<std::uint32_t>(digits15 % 10000000 * 10));
    return {fifteen.text, static_cast<unsigned>(32 - std::countl_zero(~fifteen.zeros & 0x7FFFu)),
            exponent};
}

// The digits in positional form, from `end` on: "123,45", "0,00012". Returns
// the end of the text.
[[gnu::always_inline]] inline char* writePositional(const FifteenDigits& f,
                                                    std::string_view separator, char* end)
{
    const int pointPosition = f.exponent + 1; // whole digits; <= 0 below 1
    if (pointPosition > 0) {
        // Both forms are written, no branch picks one: the digits padded
        // with zeros up to the point, and from the point on the separator
        // and the remaining digits, which overwrite the padding or lie
        // beyond the end of the whole number.
        const auto whole = static_cast<unsigned>(pointPosition);
        f.digits.store(end);
        Text16{0x3030303030303030ULL, 0x3030303030303030ULL}.store(end + f.length);
        char* const fraction = putSeparator(end + whole, separator);
        f.digits.from(whole).store(fraction);
        return f.length <= whole ? end + whole : fraction + (f.length - whole);
    }
    *end++ = '0';
    end = putSeparator(end, separator);
    std::memcpy(end, "0000", 4);
    end += -pointPosition;
    f.digits.store(end);
    return end + f.length;
}

// The digits in exponent form, from `end` on: "1,5E20", "2E-7". Returns the
// end of the text.
[[gnu::always_inline]] inline char* writeScientific(const FifteenDigits& f,
                                                    std::string_view separator, char* end)
{
    *end++ = static_cast<char>(f.digits.first);
    if (f.length > 1) {
        end = putSeparator(end, separator);
        f.digits.from(1).store(end);
        end += f.length - 1;
    }
    *end++ = 'E';
    if (f.exponent < 0)
        *end++ = '-';
    auto n = static_cast<unsigned>(f.exponent < 0 ? -f.exponent : f.exponent);
    if (n >= 100) {
        *end++ = static_cast<char>('0' + n / 100);
        n %= 100;
        *end++ = static_cast<char>('0' + n / 10);
    } else if (n >= 10) {
        *end++ = static_cast<char>('0' + n / 10);
    }
    *end++ = static_cast<char>('0' + n % 10);
    return end;
}

// Every number the short form of writeNumber does not take: not-a-number,
// the infinities, zero, whole numbers from 1e9 on, and the rest through the
// extended route. Kept apart so that the short form needs no frame.
[[gnu::noinline]] std::string_view writeGeneral(double x, std::string_view separator, char* out)
{
    const auto bits = std::bit_cast<std::uint64_t>(x);
    const auto biasedExponent = static_cast<int>(bits >> 52 & 0x7FF);
    if (biasedExponent == 0x7FF) [[unlikely]] {
        const std::string_view text = std::isnan(x) ? "NAN" : x < 0 ? "-INF" : "INF";
        std::memcpy(out, text.data(), text.size());
        return {out, text.size()};
    }
    const bool negative = x < 0;
    const double absolute = std::fabs(x);
    if (std::string_view whole; writeWhole(absolute, negative, out, whole))
        return whole;

    const FifteenDigits digits = fifteenDigits(x, absolute, biasedExponent);
    // At most a sign, 15 digits, 15 padding zeros or "0" + 3 zeros, the
    // separator (up to 4 bytes) and "E-324": within kNumberTextSize, and so
    // are the 16 bytes each store writes from any point of that text.
    char* end = out;
    if (negative)
        *end++ = '-';
    const int pointPosition = digits.exponent + 1;
    end = pointPosition >= -3 && pointPosition <= 15 ? writePositional(digits, separator, end)
                                                     : writeScientific(digits, separator, end);
    return {out, static_cast<std::size_t>(end - out)};
}

} // namespace

std::string_view writeNumber(double x, std::string_view separator, char* out)
{
    const double absolute = std::fabs(x);
    const bool negative = x < 0;

    // Most results are rounded to two or three decimals: below 1e5 such a
    // number, or a whole one, or zero, is written from its thousandths
    // c < 10^8 in one word. x is the double nearest to c / 1000 by the same
    // test and the same reasoning as the six-decimal form below (c has at
    // most 8 digits).
    if (absolute < 1e5) {
        const auto c = static_cast<std::uint64_t>(roundToWhole(absolute * 1000));
        if (static_cast<double>(static_cast<std::int64_t>(c)) / 1000 == absolute) {
            // Bytes 0..4 the whole digits, 5 to 7 the thousandths; the units
            // digit (byte 4) always shows.
            const std::uint64_t digits = eightDigits(static_cast<std::uint32_t>(c));
            const std::uint64_t text = digits + 0x3030303030303030ULL;
            const auto first =
                static_cast<unsigned>(std::countr_zero(digits | std::uint64_t{1} << 32)) / 8;
            const auto decimals = digits >> 40 == 0
                                      ? 0u
                                      : static_cast<unsigned>(std::bit_width(digits >> 40) + 7) / 8;
            char* end = out;
            if (negative)
                *end++ = '-';
            const std::uint64_t whole = text >> (8 * first);
            std::memcpy(end, &whole, 8);
            end += 5 - first;
            if (decimals != 0) {
                end = putSeparator(end, separator);
                const std::uint64_t thousandths = text >> 40;
                std::memcpy(end, &thousandths, 4);
                end += decimals;
            }
            return {out, static_cast<std::size_t>(end - out)};
        }
    }

    // A number of at most six decimals between 0.0001 and 1e9, the usual
    // result of a check (most are rounded to two), or a whole number: x is the
    // double nearest to n / 10^6 for a whole n, and its text is that decimal
    // itself. The SSE division n / 10^6 is correctly rounded (n < 2^53 and
    // 10^6 are exact), so equality proves x = nearest(n / 10^6). n = x 10^6
    // rounded is the only candidate: then |x 10^6 - n| <= n 2^-53 < 0.12 and
    // the product's own rounding adds at most 2^-4, below the half that would
    // pick another n. Such a decimal d has at most 15 significant digits
    // (n < 10^15), and the extended route of writeGeneral gives back exactly
    // d: |x - d| <= 2^-53 |x|, so its 18 digits D, taken in extended (two
    // roundings of 2^-64 each), lie within 10^18 (2^-53 + 2^-63) + 1/2 < 113
    // of 1000 N, N being d's 15 digits; the cut to 15 digits, up from 500,
    // gives N, and the trailing zeros go. The text is fixed notation:
    // d >= 0.0001 and d < 1e9.
    if (absolute >= 1e-4 && absolute < 1e9) {
        const auto n = static_cast<std::uint64_t>(roundToWhole(absolute * 1e6));
        if (static_cast<double>(static_cast<std::int64_t>(n)) / 1e6 == absolute) {
            // n's 16 digits: ten whole ones (the first always 0), six decimals.
            const SixteenDigitText sixteen =
                sixteenDigitText(static_cast<std::uint32_t>(n / 100000000),
                                 static_cast<std::uint32_t>(n % 100000000));
            const unsigned nonzero = ~sixteen.zeros & 0xFFFFu;
            // The units digit always shows: "0" below 1.
            constexpr unsigned kUnits = 1u << 9;
            const auto first = static_cast<unsigned>(std::countr_zero(nonzero | kUnits));
            const auto last = static_cast<unsigned>(31 - std::countl_zero(nonzero | kUnits));
            const Text16 digits = sixteen.text;
            char* end = out;
            if (negative)
                *end++ = '-';
            digits.from(first).store(end);
            end += 10 - first;
            if (last > 9) {
                end = putSeparator(end, separator);
                digits.from(10).store(end);
                end += last - 9;
            }
            return {out, static_cast<std::size_t>(end - out)};
        }
    }

    return writeGeneral(x, separator, out);
}

bool usesDecimalPoint(std::string_view localeSeparator)
{
    return localeSeparator == ".";
}

Ext sine(double radians)
{
    // A floor's checks call the sine with a handful of angles over and over:
    // keep the last few results, compared bit for bit.
    struct Entry {
        double argument;
        Ext result;
    };
    thread_local Entry cache[4] = {{0, 0}, {0, 0}, {0, 0}, {0, 0}};
    thread_local unsigned next = 0;
    if (std::isnan(radians))
        return radians;
    for (const Entry& entry : cache)
        if (entry.argument == radians && std::signbit(entry.argument) == std::signbit(radians))
            return entry.result;
    Ext result;
    if (!fastSine(radians, result))
        result = quadSine(radians);
    cache[next++ % 4] = {radians, result};
    return result;
}

Ext squareRoot(double x, MessageSink& messages)
{
    if (x < 0) {
        messages.message(kSqrtDomain);
        return std::numeric_limits<Ext>::quiet_NaN();
    }
    return std::sqrt(static_cast<Ext>(x));
}

Ext power(double base, double exponent)
{
    if (std::nearbyint(exponent) == exponent && std::fabs(exponent) <= 2147483647.0) {
        auto n = static_cast<std::int64_t>(exponent);
        const bool reciprocal = n < 0;
        if (reciprocal)
            n = -n;
        Ext result = 1;
        Ext factor = base;
        while (n != 0) {
            if (n & 1)
                result = checked(result * factor);
            n >>= 1;
            if (n != 0)
                factor = checked(factor * factor);
        }
        return reciprocal ? divide(1, result) : result;
    }
    if (base == 0)
        return 0;
    if (!(base > 0))
        fail(kInvalidOperation);
    Ext result;
    if (!fastPowerPositive(base, exponent, result))
        result = quadPowerPositive(base, exponent);
    return checked(result);
}

} // namespace slabpunch
