#include "numbers.h"

#include "rounded_math.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include <emmintrin.h>

namespace slabpunch {
namespace {

FloatStatus notANumber(std::string_view text)
{
    std::string message;
    message.reserve(text.size() + 40);
    message += '\'';
    message += text;
    message += "' is not a valid floating point value";
    return FloatStatus::fault(std::move(message));
}

FloatStatus overflow()
{
    return FloatStatus::fault(std::string(kOverflow));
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

// x rounded to a whole number, ties to even, for |x| < 2^63: one x87 store in
// the unit's rounding mode, which the program never changes from nearest.
// (A C++ conversion truncates and must switch the rounding mode twice;
// llrintl is a library call.)
long long roundToWhole(Ext x)
{
    long long whole;
    asm("fistpll %0" : "=m"(whole) : "t"(x) : "st");
    return whole;
}

} // namespace

void fail(std::string_view message)
{
    throw FloatError(std::string(message));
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

FloatStatus readNumber(std::string_view text, std::string_view separator, Ext& result)
{
    const std::size_t size = text.size();
    std::size_t i = 0;
    while (i < size && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < size && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';

    // The digits form value * 10 + digit in extended, step by step. Every step
    // is exact while the value stays below 2^64, which 19 digits always do:
    // those are gathered in an integer (cheaper than the x87's dependent
    // multiply-adds) and the extended steps take over from the 20th digit.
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
        return notANumber(text);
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
        return notANumber(text);

    if (std::isinf(value))
        return overflow();
    // Tens of thousands of fraction digits would overflow the int count; such
    // a quotient is zero anyway.
    const long k = static_cast<long>(fractionDigits) - exponent;
    if (k > 0) {
        value = k > 100000 ? 0 : value / powerOfTen(static_cast<int>(k));
    } else if (k < 0) {
        const Ext scale = powerOfTen(static_cast<int>(-k));
        if (std::isinf(scale))
            return overflow();
        value *= scale;
        if (std::isinf(value))
            return overflow();
    }
    result = negative ? -value : value;
    return {};
}

double readField(std::string_view text, std::string_view separator)
{
    double value = 0;
    readField(text, separator, value).raise();
    return value;
}

FloatStatus readField(std::string_view text, std::string_view separator, double& value)
{
    Ext read = 0;
    if (FloatStatus status = readNumber(text, separator, read); status.failed())
        return status;
    const double kept = static_cast<double>(read);
    if (__builtin_isinf(kept))
        return overflow();
    value = kept;
    return {};
}

std::string showNumber(double x, std::string_view separator)
{
    char text[kNumberTextSize];
    return std::string(writeNumber(x, separator, text));
}

std::string_view writeNumber(double x, std::string_view separator, char* out)
{
    if (std::isnan(x))
        return "NAN";
    if (std::isinf(x))
        return x < 0 ? "-INF" : "INF";
    if (x == 0)
        return "0";

    // A whole number below 1e15 is its own 18-digit form followed by zeros:
    // n * 10^(17-E) is exact in the 64-bit significand. Written directly.
    if (std::fabs(x) < 1e15 && x == std::trunc(x)) {
        char* const last = out + 24;
        char* begin = last;
        auto n = static_cast<std::uint64_t>(std::fabs(x));
        do {
            *--begin = static_cast<char>('0' + n % 10);
            n /= 10;
        } while (n != 0);
        if (x < 0)
            *--begin = '-';
        return {begin, static_cast<std::size_t>(last - begin)};
    }

    const Ext magnitude = std::fabs(static_cast<Ext>(x));
    // First 18 significant digits: scale by a power of ten in extended, round
    // once to a whole number (ties to even).
    // The decimal exponent from the binary one (log10 2 = 0.30103), corrected
    // against the powers of ten.
    // floor((e - 1) log10 2) is the exponent or one below it, since the
    // magnitude lies in [2^(e-1), 2^e).
    int binaryExponent = static_cast<int>(std::bit_cast<std::uint64_t>(x) >> 52 & 0x7FF) - 1022;
    if (binaryExponent == -1022) // subnormal: frexp normalises it
        std::frexp(x, &binaryExponent);
    int exponent = static_cast<int>(std::floor((binaryExponent - 1) * 0.30102999566398120));
    if (magnitude >= powerOfTen(exponent + 1))
        ++exponent;
    std::uint64_t digits18 = 0;
    for (int attempt = 0; attempt < 3; ++attempt) {
        const Ext scaled = exponent <= 17 ? magnitude * powerOfTen(17 - exponent)
                                          : magnitude / powerOfTen(exponent - 17);
        const long long whole = roundToWhole(scaled);
        if (whole >= 1000000000000000000LL) {
            ++exponent;
            digits18 = 100000000000000000ULL;
            continue;
        }
        if (whole < 100000000000000000LL) {
            --exponent;
            continue;
        }
        digits18 = static_cast<std::uint64_t>(whole);
        break;
    }

    // Cut to 15 digits, rounding up when the 16th digit is 5 or more.
    std::uint64_t digits15 = digits18 / 1000;
    if (digits18 % 1000 >= 500)
        ++digits15;
    if (digits15 >= 1000000000000000ULL) {
        digits15 /= 10;
        ++exponent;
    }
    // The fifteen digits, two at a time from a table, then without their
    // trailing zeros.
    static constexpr char kPairs[] = "00010203040506070809101112131415161718192021222324"
                                     "25262728293031323334353637383940414243444546474849"
                                     "50515253545556575859606162636465666768697071727374"
                                     "75767778798081828384858687888990919293949596979899";
    // 32 bytes: every part of the digits is copied on as one 16-byte block.
    char digitBuffer[32] = {};
    // Two independent 32-bit halves, 7 and 8 digits, so that the divisions
    // of one do not wait for those of the other.
    auto high = static_cast<std::uint32_t>(digits15 / 100000000);
    auto low = static_cast<std::uint32_t>(digits15 % 100000000);
    for (int at = 13; at >= 7; at -= 2) {
        const std::uint32_t pair = low % 100 * 2;
        low /= 100;
        digitBuffer[at] = kPairs[pair];
        digitBuffer[at + 1] = kPairs[pair + 1];
    }
    for (int at = 5; at >= 1; at -= 2) {
        const std::uint32_t pair = high % 100 * 2;
        high /= 100;
        digitBuffer[at] = kPairs[pair];
        digitBuffer[at + 1] = kPairs[pair + 1];
    }
    digitBuffer[0] = static_cast<char>('0' + high);
    // The length without trailing zeros from one compare of the 16 bytes: a
    // loop over a random count of zeros mispredicts its exit. The first digit
    // is never 0, so the mask has a bit.
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(digitBuffer));
    const auto zeros =
        static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(block, _mm_set1_epi8('0'))));
    const auto significant = ~zeros & 0x7FFFu;
    const std::size_t length = static_cast<std::size_t>(32 - std::countl_zero(significant));
    const std::string_view digits(digitBuffer, length);

    const int pointPosition = exponent + 1; // whole digits; <= 0 below 1

    // At most a sign, 15 digits, 15 padding zeros or "0" + 3 zeros, the
    // separator (up to 4 bytes) and "E-324": within kNumberTextSize, and so
    // is a 16-byte block written at any point of that text.
    char* end = out;
    // A byte loop for the separator and the power: a few bytes, the same
    // count call after call.
    auto put = [&end](std::string_view part) {
        for (const char c : part)
            *end++ = c;
    };
    // The digits and the padding zeros as one fixed 16-byte copy each (no
    // loop whose random length mispredicts), the end moved by their length.
    auto putDigits = [&end](std::size_t from, std::size_t count, const char* buffer) {
        std::memcpy(end, buffer + from, 16);
        end += count;
    };
    static constexpr char kZeros[17] = "0000000000000000";
    auto putZeros = [&end](std::size_t count) {
        std::memcpy(end, kZeros, 16);
        end += count;
    };
    if (x < 0)
        *end++ = '-';
    if (pointPosition >= -3 && pointPosition <= 15) {
        if (pointPosition > 0) {
            const auto whole = static_cast<std::size_t>(pointPosition);
            if (length <= whole) {
                putDigits(0, length, digitBuffer);
                putZeros(whole - length);
            } else {
                putDigits(0, whole, digitBuffer);
                put(separator.substr(0, 4));
                putDigits(whole, length - whole, digitBuffer);
            }
        } else {
            *end++ = '0';
            put(separator.substr(0, 4));
            putZeros(static_cast<std::size_t>(-pointPosition));
            putDigits(0, length, digitBuffer);
        }
    } else {
        *end++ = digits[0];
        if (digits.size() > 1) {
            put(separator.substr(0, 4));
            put(digits.substr(1));
        }
        *end++ = 'E';
        if (exponent < 0)
            *end++ = '-';
        char power[8];
        char* first = power + sizeof power;
        auto n = static_cast<unsigned>(exponent < 0 ? -exponent : exponent);
        do {
            *--first = static_cast<char>('0' + n % 10);
            n /= 10;
        } while (n != 0);
        put({first, static_cast<std::size_t>(power + sizeof power - first)});
    }
    return {out, static_cast<std::size_t>(end - out)};
}

Ext roundTo(Ext x, int digits)
{
    // The extended values nearest 0.01 and 0.001: the result is a product,
    // not a quotient by 100 or 1000.
    const bool three = digits == -3;
    const Ext scaled = checked(x * (three ? 1000.0L : 100.0L));
    return std::rint(scaled) * (three ? 0.001L : 0.01L);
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

Ext ceiling(double x)
{
    return std::ceil(static_cast<Ext>(x));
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
