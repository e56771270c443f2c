// SPDX-FileCopyrightText: 2026 The slabpunch developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fpu.h"
#include "numbers.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <locale.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

using namespace slabpunch;

namespace {

// The texts of the comma table, with "," and "." exchanged for the full-stop
// separator, so that every case runs under both.
std::string swapSeparators(std::string text)
{
    for (char& c : text) {
        if (c == ',')
            c = '.';
        else if (c == '.')
            c = ',';
    }
    return text;
}

struct ReadCase {
    const char* name;
    const char* commaText;
    double expected; // ignored when error is set
    const char* error = nullptr;
};

const ReadCase kReadCases[] = {
    {"plain", "0,09", 0.09},
    {"blanks around", " 12 ", 12},
    {"exponent with separator", "1,5E-2", 0.015},
    {"lower case exponent", "1e3", 1000},
    {"exponent without digits", "1E", 1},
    {"exponent sign only", "2E+", 2},
    {"lone separator", ",", 0},
    {"trailing separator", "5,", 5},
    {"leading separator", ",5", 0.5},
    {"negative leading separator", "-,5", -0.5},
    {"plus sign", "+7", 7},
    {"nineteen digits", "1234567890123456789", 1234567890123456789.0},
    {"six digits five decimals", "12,34567", 12.34567},
    {"negative zero", "-0", -0.0},
    {"tiny underflows to zero", "1E-4999", 0},
    {"other separator", "0.09", 0, "'0.09' is not a valid floating point value"},
    {"blank inside", "1 000", 0, "'1 000' is not a valid floating point value"},
    {"unit", "12 cm", 0, "'12 cm' is not a valid floating point value"},
    {"empty", "", 0, "'' is not a valid floating point value"},
    {"blanks only", "   ", 0, "'   ' is not a valid floating point value"},
    {"sign only", "-", 0, "'-' is not a valid floating point value"},
    {"plus only", "+", 0, "'+' is not a valid floating point value"},
    {"blank after sign", "- 5", 0, "'- 5' is not a valid floating point value"},
    {"two signs", "--5", 0, "'--5' is not a valid floating point value"},
    {"tab is no blank", "\t5", 0, "'\t5' is not a valid floating point value"},
    {"two separators", "1,2,3", 0, "'1,2,3' is not a valid floating point value"},
    {"exponent alone", "E5", 0, "'E5' is not a valid floating point value"},
    {"overlong exponent", "1E9999", 0, "'1E9999' is not a valid floating point value"},
    {"overflows double", "1E999", 0, "Floating point overflow"},
    {"overflows extended", "1E4999", 0, "Floating point overflow"},
    {"zero times huge power", "0E4999", 0, "Floating point overflow"},
};

class ReadNumberTest : public testing::TestWithParam<std::tuple<ReadCase, bool>> {};

TEST_P(ReadNumberTest, ReadsWholeTextUnderBothSeparators)
{
    const auto& [c, point] = GetParam();
    const std::string text = point ? swapSeparators(c.commaText) : c.commaText;
    const char* separator = point ? "." : ",";
    if (c.error) {
        std::string expected = point ? swapSeparators(c.error) : c.error;
        // Only the quoted text carries the separator; the message stays as is.
        if (expected.starts_with("'"))
            expected = "'" + text + "' is not a valid floating point value";
        else
            expected = c.error;
        try {
            readField(text, separator);
            FAIL() << "no error for '" << text << "'";
        } catch (const CheckError& e) {
            EXPECT_EQ(e.what(), expected);
        }
    } else {
        const double value = readField(text, separator);
        EXPECT_EQ(value, c.expected) << text;
        EXPECT_EQ(std::signbit(value), std::signbit(c.expected)) << text;
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, ReadNumberTest,
                         testing::Combine(testing::ValuesIn(kReadCases), testing::Bool()),
                         [](const auto& info) {
                             std::string name = std::get<0>(info.param).name;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name + (std::get<1>(info.param) ? "_point" : "_comma");
                         });

TEST(ReadNumber, FullStopIsAThousandsLookalikeUnderPoint)
{
    // "1.000" under a full stop is one, not a thousand.
    EXPECT_EQ(readField("1.000", "."), 1.0);
}

TEST(ReadNumber, TwoRoundingsAreKeptForLongTexts)
{
    // The digits form an extended integer that is then divided by the
    // extended 10^k; for short texts this is the nearest double.
    EXPECT_EQ(readField("0,1", ","), 0.1);
    EXPECT_EQ(readField("3,14159", ","), 3.14159);
    EXPECT_EQ(readField("123456,78901", ","), 123456.78901);
    const long double twoStep = 12345678901234567890.0L / 1e10L;
    EXPECT_EQ(readNumber("1234567890,1234567890", ","), twoStep);
}

TEST(ReadNumber, MultiByteSeparator)
{
    EXPECT_EQ(readField("2٫5", "٫"), 2.5);
    EXPECT_THROW(readField("2,5", "٫"), CheckError);
}

struct ShowCase {
    const char* name;
    double value;
    const char* comma;
};

const ShowCase kShowCases[] = {
    {"sum in doubles", 0.1 + 0.2, "0,3"},
    {"sixteen sixes", 25 / 1.5, "16,6666666666667"},
    {"fifteen nines", 999999999999999.0, "999999999999999"},
    {"ten to fifteen", 1e15, "1E15"},
    {"one ten thousandth", 0.0001, "0,0001"},
    {"one hundred thousandth", 0.00001, "1E-5"},
    {"negative zero", -0.0, "0"},
    {"negative eighth", -0.125, "-0,125"},
    {"eighteen digit rounding", 2.748841405116635, "2,74884140511664"},
    {"whole padded with zeros", 1200, "1200"},
    {"small fixed", 0.05, "0,05"},
    {"scientific fraction", 1.5e-5, "1,5E-5"},
    {"negative scientific", -2.25e20, "-2,25E20"},
    {"rounds up into next power", 9.9999999999999995e14, "1E15"},
    {"largest double", 1.7976931348623157e308, "1,79769313486232E308"},
    {"smallest subnormal", 4.9406564584124654e-324, "4,94065645841247E-324"},
    {"whole result", 160, "160"},
    {"area", 10.78, "10,78"},
    {"infinite", INFINITY, "INF"},
    {"negative infinite", -INFINITY, "-INF"},
    {"not a number", NAN, "NAN"},
    {"negative not a number", -NAN, "NAN"},
};

class ShowNumberTest : public testing::TestWithParam<ShowCase> {};

TEST_P(ShowNumberTest, WritesFifteenDigitsUnderBothSeparators)
{
    const ShowCase& c = GetParam();
    EXPECT_EQ(showNumber(c.value, ","), c.comma);
    EXPECT_EQ(showNumber(c.value, "."), swapSeparators(c.comma));
}

INSTANTIATE_TEST_SUITE_P(Values, ShowNumberTest, testing::ValuesIn(kShowCases),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             for (char& c : name)
                                 if (c == ' ')
                                     c = '_';
                             return name;
                         });

TEST(ShowNumber, ReadsBackToTheSameFifteenDigits)
{
    // Whatever ShowNumber writes is a number ReadNumber accepts, and the
    // fifteen digits survive the round trip.
    for (double x : {1.0 / 3, 2.0 / 3, 123456.789, 1e-7, 6.02214076e23, -0.0625, 0.1}) {
        for (const char* separator : {",", "."}) {
            const std::string text = showNumber(x, separator);
            const double back = readField(text, separator);
            EXPECT_EQ(showNumber(back, separator), text);
            EXPECT_NEAR(back, x, std::fabs(x) * 1e-14);
        }
    }
}

// Equivalence of the fast number texts with plain references, over millions
// of random values and texts. The references spell the rules out the slow way:
// the decimal exponent by comparing with the powers of ten, the digits by
// std::to_string, the reading one byte at a time with the extended steps from
// the 20th digit.

std::string referenceShow(double x, std::string_view separator)
{
    if (std::isnan(x))
        return "NAN";
    if (std::isinf(x))
        return x < 0 ? "-INF" : "INF";
    if (x == 0)
        return "0";
    const std::string sign = x < 0 ? "-" : "";
    if (std::fabs(x) < 1e15 && x == std::trunc(x))
        return sign + std::to_string(static_cast<unsigned long long>(std::fabs(x)));
    const long double magnitude = std::fabs(static_cast<long double>(x));
    // The largest e with (the extended value nearest) 10^e <= magnitude.
    int e = static_cast<int>(std::floor(std::log10(magnitude)));
    while (powerOfTen(e) > magnitude)
        --e;
    while (powerOfTen(e + 1) <= magnitude)
        ++e;
    // 18 digits: one scaling, one rounding to a whole number ties to even.
    unsigned long long digits18 = 0;
    for (int attempt = 0; attempt < 3; ++attempt) {
        const long double scaled =
            e <= 17 ? magnitude * powerOfTen(17 - e) : magnitude / powerOfTen(e - 17);
        const long double whole = std::nearbyint(scaled);
        if (whole >= 1e18L) {
            ++e;
            digits18 = 100000000000000000ULL;
            continue;
        }
        if (whole < 1e17L) {
            --e;
            continue;
        }
        digits18 = static_cast<unsigned long long>(whole);
        break;
    }
    unsigned long long digits15 = digits18 / 1000 + (digits18 % 1000 >= 500 ? 1 : 0);
    if (digits15 >= 1000000000000000ULL) {
        digits15 /= 10;
        ++e;
    }
    std::string digits = std::to_string(digits15);
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    const std::string point(separator.substr(0, 4));
    const int whole = e + 1;
    if (whole >= -3 && whole <= 0)
        return sign + "0" + point + std::string(static_cast<std::size_t>(-whole), '0') + digits;
    if (whole >= 1 && whole <= 15) {
        const auto w = static_cast<std::size_t>(whole);
        if (digits.size() <= w)
            return sign + digits + std::string(w - digits.size(), '0');
        return sign + digits.substr(0, w) + point + digits.substr(w);
    }
    std::string text = sign + digits.substr(0, 1);
    if (digits.size() > 1)
        text += point + digits.substr(1);
    return text + "E" + std::to_string(e);
}

struct ReadOutcome {
    bool ok = false;
    long double value = 0;
    std::string message;
};

ReadOutcome referenceRead(std::string_view text, std::string_view separator)
{
    const ReadOutcome notANumber{false, 0,
                                 "'" + std::string(text) + "' is not a valid floating point value"};
    const ReadOutcome overflow{false, 0, "Floating point overflow"};
    std::size_t i = 0;
    auto digitAt = [&] { return i < text.size() && text[i] >= '0' && text[i] <= '9'; };
    while (i < text.size() && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    long double value = 0;
    unsigned long long leading = 0;
    int count = 0;
    int fraction = 0;
    bool any = false;
    bool inFraction = false;
    for (int part = 0; part < 2; ++part) {
        for (; digitAt(); ++i, ++count) {
            const int digit = text[i] - '0';
            if (count < 19) {
                leading = leading * 10 + static_cast<unsigned>(digit);
            } else {
                if (count == 19)
                    value = static_cast<long double>(leading);
                value = value * 10 + digit;
            }
            fraction += inFraction ? 1 : 0;
            any = true;
        }
        if (part == 0) {
            if (separator.empty() || text.substr(i, separator.size()) != separator)
                break;
            i += separator.size();
            any = true;
            inFraction = true;
        }
    }
    if (!any)
        return notANumber;
    if (count <= 19)
        value = static_cast<long double>(leading);
    int exponent = 0;
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool negativeExponent = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            negativeExponent = text[i++] == '-';
        while (digitAt() && exponent < 500)
            exponent = exponent * 10 + (text[i++] - '0');
        exponent = negativeExponent ? -exponent : exponent;
    }
    while (i < text.size() && text[i] == ' ')
        ++i;
    if (i != text.size())
        return notANumber;
    if (std::isinf(value))
        return overflow;
    const long k = static_cast<long>(fraction) - exponent;
    if (k > 0) {
        value = k > 100000 ? 0 : value / powerOfTen(static_cast<int>(k));
    } else if (k < 0) {
        if (std::isinf(powerOfTen(static_cast<int>(-k))))
            return overflow;
        value *= powerOfTen(static_cast<int>(-k));
        if (std::isinf(value))
            return overflow;
    }
    return {true, negative ? -value : value, ""};
}

bool sameBits(long double a, long double b)
{
    // The 80 bits of the value; the padding bytes are not part of it.
    return std::memcmp(&a, &b, 10) == 0;
}

// Doubles of every kind: any bit pattern, values of the magnitudes a floor
// shows, two- and three-decimal results, whole numbers, and the neighbours of
// powers of ten and of the rounding boundaries of the fifteenth digit.
double randomDouble(std::mt19937_64& engine)
{
    std::uniform_real_distribution<> unit(0, 1);
    const auto pick = engine() % 10;
    const double sign = engine() % 4 == 0 ? -1 : 1;
    switch (pick) {
    case 0: return std::bit_cast<double>(engine());
    case 1: return sign * std::pow(10.0, unit(engine) * 40 - 20);
    case 2: return sign * std::round(unit(engine) * 1e7) / (engine() % 2 ? 100 : 1000);
    case 3: return sign * std::round(std::pow(10.0, unit(engine) * 17));
    case 4: {
        const double power = std::pow(10.0, static_cast<int>(engine() % 660) - 330);
        double x = power;
        for (auto steps = engine() % 4; steps > 0; --steps)
            x = std::nextafter(x, engine() % 2 ? 0.0 : INFINITY);
        return sign * x;
    }
    case 5: {
        // d.ddd...d5 with 15 digits before the 5: a tie of the 16th digit,
        // and its neighbours.
        const auto digits = 100000000000000ULL + engine() % 900000000000000ULL;
        double x = (static_cast<double>(digits) * 10 + 5) *
                   std::pow(10.0, static_cast<int>(engine() % 40) - 30);
        for (auto steps = engine() % 3; steps > 0; --steps)
            x = std::nextafter(x, engine() % 2 ? 0.0 : INFINITY);
        return sign * x;
    }
    case 6: return sign * std::bit_cast<double>(engine() & 0x000FFFFFFFFFFFFFULL); // subnormal
    case 7: {
        // Few significant bits, c * 2^j: the product with a power of ten and
        // its 18 digits fall exactly halfway now and then (ties of both
        // roundings, e.g. 1 + 2^-18 = 1.000003814697265625).
        const auto bitsUsed = 1 + engine() % 30;
        const auto c = static_cast<double>((engine() >> (64 - bitsUsed)) | 1);
        return sign * std::ldexp(c, static_cast<int>(engine() % 120) - 80);
    }
    case 8: {
        // Up to six decimals over the whole range of magnitudes a check shows,
        // and the doubles next to them, which are no such decimal.
        const auto decimals = static_cast<int>(engine() % 8);
        const double whole = std::round(std::pow(10.0, unit(engine) * 16));
        double x = whole / std::pow(10.0, decimals);
        if (engine() % 4 == 0)
            x = std::nextafter(x, engine() % 2 ? 0.0 : INFINITY);
        return sign * x;
    }
    default: return sign * unit(engine) * 100;
    }
}

TEST(ShowNumber, MatchesPlainReferenceOnRandomValues)
{
    std::mt19937_64 engine(20261217);
    const std::string_view separators[] = {",", ".", "٫", "", "abcde"};
    char out[kNumberTextSize];
    for (int n = 0; n < 2000000; ++n) {
        const double x = randomDouble(engine);
        const std::string_view separator = separators[n % 16 == 0 ? engine() % 5 : n % 2];
        // Bytes left over from an earlier text must not show.
        std::memset(out, '7', sizeof out);
        const std::string_view text = writeNumber(x, separator, out);
        const std::string expected = referenceShow(x, separator);
        ASSERT_EQ(text, expected) << std::hexfloat << x;
    }
}

// Texts of every kind: numbers in pieces (blanks, sign, whole digits,
// separator, fraction digits, exponent) each present or not, up to 25 digits,
// exponents up to 6 digits, and bytes of the alphabet at random.
std::string randomText(std::mt19937_64& engine, std::string_view separator)
{
    auto chance = [&](unsigned percent) { return engine() % 100 < percent; };
    auto digits = [&](std::size_t most) {
        std::string text(engine() % (most + 1), '0');
        for (char& c : text)
            c = static_cast<char>('0' + engine() % 10);
        return text;
    };
    if (chance(15)) {
        const std::string alphabet[] = {" ", "+", "-", "0", "1",    "9",  "e", "E",
                                        ",", ".", "x", "٫", "\xD9", "\t", "5"};
        std::string text;
        for (auto size = engine() % 12; size > 0; --size)
            text += alphabet[engine() % std::size(alphabet)];
        return text;
    }
    std::string text(engine() % 3, ' ');
    if (chance(30))
        text += chance(50) ? "-" : "+";
    text += digits(chance(10) ? 25 : 8);
    if (chance(70))
        text += std::string(separator) + digits(chance(10) ? 25 : 8);
    if (chance(25)) {
        text += chance(50) ? "E" : "e";
        if (chance(60))
            text += chance(50) ? "-" : "+";
        text += digits(chance(20) ? 6 : 3);
    }
    text += std::string(engine() % 3, ' ');
    if (chance(5))
        text.insert(engine() % (text.size() + 1), 1, "x,. "[engine() % 4]);
    return text;
}

// Both readings of a text (extended and kept double) agree with the plain
// reference: the same value to the bit, or the same fault; a fault writes no
// value.
testing::AssertionResult readsAsReference(std::string_view text, std::string_view separator)
{
    auto show = [&] {
        std::string shown = "'";
        for (const char c : text)
            shown += c == '\0' ? std::string("\\0") : std::string(1, c);
        shown += "' under '";
        shown += separator;
        return shown + "'";
    };
    const ReadOutcome expected = referenceRead(text, separator);
    long double value = -1;
    const CheckStatus status = readNumber(text, separator, value);
    double kept = -1;
    const CheckStatus field = readField(text, separator, kept);
    if (status.failed() != !expected.ok)
        return testing::AssertionFailure() << show() << ": number read " << !status.failed();
    if (!expected.ok) {
        if (status.message() != expected.message || field.message() != expected.message)
            return testing::AssertionFailure()
                   << show() << ": " << status.message() << " / " << field.message();
        if (value != -1 || kept != -1)
            return testing::AssertionFailure() << show() << ": value written on a fault";
        return testing::AssertionSuccess();
    }
    if (!sameBits(value, expected.value))
        return testing::AssertionFailure() << show() << ": extended value differs";
    const double expectedKept = static_cast<double>(expected.value);
    if (std::isinf(expectedKept)) {
        if (field.message() != "Floating point overflow")
            return testing::AssertionFailure() << show() << ": no overflow";
        return testing::AssertionSuccess();
    }
    if (field.failed() ||
        std::bit_cast<std::uint64_t>(kept) != std::bit_cast<std::uint64_t>(expectedKept))
        return testing::AssertionFailure()
               << show() << ": kept " << kept << " not " << expectedKept;
    return testing::AssertionSuccess();
}

TEST(ReadNumber, MatchesPlainReferenceOnRandomTexts)
{
    std::mt19937_64 engine(20261217);
    const std::string_view separators[] = {",", ".", "٫", "", "ab"};
    for (int n = 0; n < 1000000; ++n) {
        const std::string_view separator = separators[n % 16 == 0 ? engine() % 5 : n % 2];
        const std::string text = randomText(engine, separator);
        ASSERT_TRUE(readsAsReference(text, separator));
    }
}

// Every text of up to four bytes from an alphabet of digits, blanks, signs,
// separators, exponent letters, a NUL and a stray byte, under separators that
// are themselves such bytes (a blank, a sign, a digit, an exponent letter, a
// NUL) as well as the usual ones: the short route takes a text only when the
// whole reading would read it so.
TEST(ReadNumber, MatchesPlainReferenceOnEveryShortText)
{
    const std::string_view alphabet("059 ,.-+Ee\0x", 12);
    const std::string_view separators[] = {
        ",", ".", " ", "-", "+", "E", "5", std::string_view("\0", 1), "", "ab", "٫"};
    std::string text;
    for (std::size_t size = 0; size <= 4; ++size) {
        std::size_t count = 1;
        for (std::size_t i = 0; i < size; ++i)
            count *= alphabet.size();
        text.assign(size, ' ');
        for (std::size_t code = 0; code < count; ++code) {
            std::size_t rest = code;
            for (char& c : text) {
                c = alphabet[rest % alphabet.size()];
                rest /= alphabet.size();
            }
            for (const std::string_view separator : separators)
                ASSERT_TRUE(readsAsReference(text, separator));
        }
    }
}

// Texts of 7 to 16 bytes, digits with one or two other bytes among them
// (separators, blanks, signs, exponent letters, a NUL, a stray byte) at any
// place, now and then no other byte at all, under separators that are such
// bytes themselves: the route that reads the digits of a longer text all
// together takes exactly the texts the whole reading reads so.
TEST(ReadNumber, MatchesPlainReferenceOnLongDigitTexts)
{
    std::mt19937_64 engine(15);
    const std::string_view others("., -+Ee\0x5", 10);
    const std::string_view separators[] = {",", ".", " ", "-", "E", "5", std::string_view("\0", 1)};
    for (int n = 0; n < 200000; ++n) {
        std::string text(7 + engine() % 10, '0');
        for (char& c : text)
            c = static_cast<char>('0' + engine() % 10);
        for (auto marks = engine() % 3; marks > 0; --marks)
            text[engine() % text.size()] = others[engine() % others.size()];
        const std::string_view separator = separators[engine() % std::size(separators)];
        ASSERT_TRUE(readsAsReference(text, separator));
    }
}

// Texts around the short route's limits: 15 and 16 bytes, fraction digits
// about the double quotient's limit of 4, exponents that leave a power of ten
// that divides by 10^400 or more, multiplies, or is too long.
TEST(ReadNumber, MatchesPlainReferenceAtTheShortRoutesLimits)
{
    const char* const texts[] = {"123456789012345",
                                 "1234567890123456",
                                 "12345678901234,5",
                                 "1234567890123,45",
                                 "9007199254740993",
                                 "900719925474099,3",
                                 "0,00001",
                                 "0,0001",
                                 "1,2345",
                                 "1,23456",
                                 "99999,99999",
                                 "1,0000000000001",
                                 " 1329,83e-2 ",
                                 "4,924E1",
                                 "4,924E3",
                                 "4,924E4",
                                 "0,012E1",
                                 "5e-395",
                                 "5e-396",
                                 "5e-400",
                                 "1,5e-399",
                                 "5e-401",
                                 "5E499",
                                 "5E500",
                                 "5E4999",
                                 "  5  ",
                                 "5 ",
                                 " 5",
                                 "5,",
                                 ",5",
                                 " ,5",
                                 ",",
                                 "5E",
                                 "5E+",
                                 "5E-",
                                 "5E-0",
                                 "5,E2",
                                 "1.2.3",
                                 "1,2,3",
                                 "-0",
                                 "-0,5",
                                 "+5",
                                 " -5 ",
                                 "0,012E1 ",
                                 "              1",
                                 "1              ",
                                 "1,            ",
                                 "               ",
                                 "00000000000001,5",
                                 "000000000000001",
                                 "1e-0000000000400",
                                 "1,e400"};
    for (const char* text : texts)
        for (const std::string_view separator : {",", ".", " ", "e"})
            EXPECT_TRUE(readsAsReference(text, separator));
}

TEST(ReadNumber, FieldOfShortDecimalsAgreesWithTheExtendedQuotient)
{
    // Texts of up to 16 digits with up to 8 decimals, the mantissa often near
    // 2^53: the double a field keeps is the extended quotient rounded to a
    // double, whichever route reads it.
    std::mt19937_64 engine(15);
    for (int n = 0; n < 1000000; ++n) {
        const auto decimals = static_cast<std::size_t>(engine() % 9);
        const std::uint64_t limit = engine() % 2 ? (std::uint64_t{1} << 53) + 2 : 10000000000000000;
        std::string text = std::to_string(engine() % limit);
        if (decimals > 0) {
            if (text.size() <= decimals)
                text.insert(0, decimals + 1 - text.size(), '0');
            text.insert(text.size() - decimals, ",");
        }
        long double extended = 0;
        ASSERT_FALSE(readNumber(text, ",", extended).failed()) << text;
        double kept = 0;
        ASSERT_FALSE(readField(text, ",", kept).failed()) << text;
        ASSERT_EQ(kept, static_cast<double>(extended)) << text;
    }
}

// strtold in the C locale (its separator "."), whatever locale the process
// runs in: glibc's reading, correctly rounded, written apart from the
// program's.
long double strtoldInC(const std::string& text)
{
    static const locale_t c = newlocale(LC_ALL_MASK, "C", nullptr);
    return strtold_l(text.c_str(), nullptr, c);
}

// A text of at most 19 digits whose power of ten k (fraction digits less the
// exponent) is at most 27 in size reads as a whole number below 2^64 and an
// exact power of ten (5^27 < 2^64): one division or multiplication, rounded
// once, the correctly rounded value of the text, which strtold gives. Both
// readings are checked bit for bit against it, the field's as that value
// rounded to a double. `separator` is "." or ",", the latter made "." for
// strtold.
testing::AssertionResult readsAsStrtold(const std::string& text, std::string_view separator)
{
    std::string cText = text;
    if (separator == ",")
        for (char& c : cText)
            if (c == ',')
                c = '.';
    const long double expected = strtoldInC(cText);
    long double value = 0;
    if (const CheckStatus status = readNumber(text, separator, value); status.failed())
        return testing::AssertionFailure() << "'" << text << "': " << status.message();
    if (!sameBits(value, expected))
        return testing::AssertionFailure()
               << "'" << text << "': " << std::hexfloat << value << " not " << expected;
    double kept = 0;
    if (const CheckStatus status = readField(text, separator, kept); status.failed())
        return testing::AssertionFailure() << "'" << text << "' as a field: " << status.message();
    const double expectedKept = static_cast<double>(expected);
    if (std::bit_cast<std::uint64_t>(kept) != std::bit_cast<std::uint64_t>(expectedKept))
        return testing::AssertionFailure() << "'" << text << "' as a field: " << std::hexfloat
                                           << kept << " not " << expectedKept;
    return testing::AssertionSuccess();
}

// Texts at the edges of that range: 19 nines with the separator at every
// place and the power of ten at its limits, leading zeros beyond 19 digits,
// one digit, 10^27 written every way, products that fall exactly halfway
// between two extended values (5000000000000000001 * 5 has 65 bits, the last
// a one) and the blanks and signs around a number.
std::vector<std::string> strtoldEdgeTexts()
{
    std::vector<std::string> texts;
    const std::string nines(19, '9');
    for (std::size_t at = 0; at <= nines.size(); ++at) {
        const std::string withSeparator = nines.substr(0, at) + "," + nines.substr(at);
        texts.push_back(withSeparator);
        // The power of ten at 27 both ways, the exponent making up the rest.
        const int fraction = static_cast<int>(nines.size() - at);
        texts.push_back(withSeparator + "E" + std::to_string(fraction - 27));
        texts.push_back(withSeparator + "e" + std::to_string(fraction + 27));
    }
    for (const std::string digits : {"1", "5", "9999999999999999999", "1844674407370955161"})
        for (const char* exponent : {"E27", "E-27", "E+0", "E-0", "E", "e1", "E-1"})
            texts.push_back(digits + exponent);
    for (char digit = '0'; digit <= '9'; ++digit) {
        texts.push_back(std::string(1, digit));
        texts.push_back("," + std::string(1, digit));
        texts.push_back(std::string(1, digit) + ",");
    }
    texts.insert(texts.end(), {"0000000000000000000000000001",
                               "00000000000000000001,5",
                               "0000000000000000000000009999999999999999999",
                               "0,000000000000000000000000001",
                               "0,0000000000000000000000000019E1",
                               "1000000000000000000000000000",
                               "1000000000000000000,000000000",
                               "1,E27",
                               "1E+27",
                               "1E+027",
                               " 1E27 ",
                               "5000000000000000001E1",
                               "5000000000000000003E1",
                               "7378697629483820645E1",
                               "3689348814741910323E1",
                               "-9999999999999999999E27",
                               "+0,000000000000000001",
                               "  -12,5  ",
                               "-0",
                               "-0,0E5",
                               "0,0",
                               "1234567890123456789",
                               "12345678,90123456789",
                               "9007199254740993",
                               "9007199254740993E-27",
                               "4503599627370497,5",
                               "0,1",
                               "0,2",
                               "0,3",
                               "2,675",
                               "1,005"});
    return texts;
}

TEST(ReadNumber, MatchesStrtoldOnEdgeTexts)
{
    for (const std::string& commaText : strtoldEdgeTexts()) {
        EXPECT_TRUE(readsAsStrtold(commaText, ","));
        EXPECT_TRUE(readsAsStrtold(swapSeparators(commaText), "."));
    }
}

// Random texts of that range: 1 to 19 digits (now and then led by zeros),
// the separator at any place or none, an exponent or none that keeps the
// power of ten within 27, a sign, blanks around.
TEST(ReadNumber, MatchesStrtoldOnRandomTexts)
{
    std::mt19937_64 engine(20261217);
    auto chance = [&](unsigned percent) { return engine() % 100 < percent; };
    for (int n = 0; n < 300000; ++n) {
        const std::string_view separator = n % 2 == 0 ? "," : ".";
        const auto count = static_cast<std::size_t>(1 + engine() % 19);
        std::string digits(count, '0');
        const std::size_t zeros = chance(20) ? engine() % count : 0;
        for (std::size_t i = zeros; i < count; ++i)
            digits[i] = static_cast<char>('0' + engine() % 10);
        std::string text(engine() % 3, ' ');
        if (chance(30))
            text += chance(60) ? "-" : "+";
        int fraction = 0;
        if (chance(75)) {
            const auto at = static_cast<std::size_t>(engine() % (count + 1));
            text += digits.substr(0, at) + std::string(separator) + digits.substr(at);
            fraction = static_cast<int>(count - at);
        } else {
            text += digits;
        }
        if (chance(40)) {
            // k = fraction - exponent in -27..27.
            const int exponent = fraction - 27 + static_cast<int>(engine() % 55);
            text += chance(50) ? "E" : "e";
            if (exponent < 0)
                text += "-";
            else if (chance(30))
                text += "+";
            if (chance(10))
                text += "0";
            text += std::to_string(exponent < 0 ? -exponent : exponent);
        }
        text += std::string(engine() % 3, ' ');
        ASSERT_TRUE(readsAsStrtold(text, separator));
    }
}

struct RoundCase {
    const char* name;
    long double value;
    int digits;
    const char* comma;
};

const RoundCase kRoundCases[] = {
    {"binary eighth ties to even", 0.125, -2, "0,12"},
    {"three eighths ties up to even", 0.375, -2, "0,38"},
    {"held below the half", 2.675, -2, "2,67"},
    {"one point nought nought five", 1.005, -2, "1"},
    {"held above the half", 0.005, -2, "0,01"},
    {"negative to zero", -0.004, -2, "0"},
    {"three decimals tie", 0.0625, -3, "0,062"},
    {"three decimals", 0.40886, -3, "0,409"},
    {"whole", 259.2000000001L, -2, "259,2"},
    {"not a number passes", NAN, -2, "NAN"},
};

class RoundToTest : public testing::TestWithParam<RoundCase> {};

TEST_P(RoundToTest, RoundsTheBinaryValue)
{
    const RoundCase& c = GetParam();
    EXPECT_EQ(showNumber(keepDouble(roundTo(c.value, c.digits)), ","), c.comma);
}

INSTANTIATE_TEST_SUITE_P(Values, RoundToTest, testing::ValuesIn(kRoundCases), [](const auto& info) {
    std::string name = info.param.name;
    for (char& c : name)
        if (c == ' ')
            c = '_';
    return name;
});

TEST(RoundTo, MultipliesByTheNearestHundredth)
{
    // r * 0.01L, not r / 100: the two differ for some r, and the product is
    // the rule.
    for (int r = 0; r < 20000; ++r)
        ASSERT_EQ(roundTo(r / 100.0L, -2), static_cast<long double>(r) * 0.01L) << r;
}

TEST(RoundTo, OverflowOfTheScaledValueIsReported)
{
    EXPECT_THROW(roundTo(1e4931L, -2), CheckError);
}

TEST(UsesDecimalPoint, OnlyTheFullStop)
{
    EXPECT_TRUE(usesDecimalPoint("."));
    EXPECT_FALSE(usesDecimalPoint(","));
    EXPECT_FALSE(usesDecimalPoint(";"));
    EXPECT_FALSE(usesDecimalPoint(""));
}

TEST(ErrorBoxText, AppendsFullStopAfterCharactersSortingAfterIt)
{
    EXPECT_EQ(errorBoxText("'abc' is not a valid floating point value"),
              "'abc' is not a valid floating point value.");
    EXPECT_EQ(errorBoxText("Floating point overflow"), "Floating point overflow.");
    EXPECT_EQ(errorBoxText("ends in a stop."), "ends in a stop.");
    EXPECT_EQ(errorBoxText("ends in a dash -"), "ends in a dash -");
    EXPECT_EQ(errorBoxText("ends in Cyrillic ъ"), "ends in Cyrillic ъ.");
    EXPECT_EQ(errorBoxText(""), "");
}

TEST(PowerOfTen, NearestExtendedValues)
{
    // Exact up to 10^27; beyond, the nearest extended value.
    EXPECT_EQ(powerOfTen(27), 1e27L);
    EXPECT_EQ(powerOfTen(-2), 0.01L);
    EXPECT_EQ(powerOfTen(308), 1e308L);
    EXPECT_EQ(powerOfTen(-400), 1e-400L);
    EXPECT_EQ(powerOfTen(4000), 1e4000L);
    EXPECT_TRUE(std::isinf(powerOfTen(5000)));
    EXPECT_EQ(powerOfTen(-5000), 0.0L);
}

TEST(PowerOfTen, ConstantTableMatchesCorrectlyRoundedParse)
{
    // The table is compiled from literals; each must be the value strtold,
    // correctly rounded, gives for the same power.
    for (int k = -410; k <= 410; ++k) {
        char text[16];
        std::snprintf(text, sizeof text, "1e%d", k);
        ASSERT_EQ(powerOfTen(k), std::strtold(text, nullptr)) << "10^" << k;
    }
}

class RecordingSink : public MessageSink {
public:
    void message(std::string_view text) override { messages.emplace_back(text); }
    std::vector<std::string> messages;
};

TEST(MathFunctions, SineIsCorrectlyRounded)
{
    // The angles of the bent-up bars in radians (degrees * 3.14159 / 180, as
    // doubles) and their sines rounded once from a 300-bit reference.
    struct Case {
        double radians;
        long double sine;
    };
    const Case cases[] = {
        {0x1.921f9f01b866ep-1, 0x5a8275aa9e55fcb3p-63L}, // 45 degrees
        {0x1.0c1514abd0449p+0, 0xddb3cfd73e8d135dp-64L}, // 60 degrees
        {0x1.921f9f01b866ep+0, 0xffffffffff083f75p-64L}, // 90 degrees
    };
    for (const Case& c : cases)
        EXPECT_EQ(sine(c.radians), c.sine) << c.radians;
    EXPECT_EQ(sine(0.0), 0.0L);
    EXPECT_TRUE(std::isnan(sine(NAN)));
}

TEST(MathFunctions, SquareRootOfNegativeReportsAndGoesOnWithNaN)
{
    RecordingSink sink;
    EXPECT_EQ(squareRoot(2.0, sink), std::sqrt(2.0L));
    EXPECT_EQ(squareRoot(0.0, sink), 0.0L);
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_TRUE(std::isnan(squareRoot(-1.0, sink)));
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0], "sqrt: DOMAIN error");
}

TEST(MathFunctions, Ceiling)
{
    EXPECT_EQ(ceiling(3.37), 4.0L);
    EXPECT_EQ(ceiling(-2.5), -2.0L);
    EXPECT_EQ(ceiling(7.0), 7.0L);
    EXPECT_TRUE(std::isnan(ceiling(NAN)));
}

TEST(MathFunctions, PowerWholeAndFractionalExponents)
{
    EXPECT_EQ(power(3, 4), 81.0L);
    EXPECT_EQ(power(2, -2), 0.25L);
    EXPECT_EQ(power(-2, 3), -8.0L);
    EXPECT_EQ(power(NAN, 0), 1.0L);
    EXPECT_EQ(power(0, 0.33333), 0.0L);
    // 8^0.33333 = 2^0.99999
    EXPECT_NEAR(static_cast<double>(power(8, 0.33333)), 1.9999861371044341, 1e-15);
    try {
        power(0, -1);
        FAIL();
    } catch (const CheckError& e) {
        EXPECT_STREQ(e.what(), "Floating point division by zero");
    }
    for (double base : {-8.0, static_cast<double>(NAN)}) {
        try {
            power(base, 0.33333);
            FAIL() << base;
        } catch (const CheckError& e) {
            EXPECT_STREQ(e.what(), "Invalid floating point operation");
        }
    }
}

TEST(Arithmetic, DivisionFaultsAsTheX87RaisesThem)
{
    struct Case {
        long double dividend, divisor;
        const char* error;
    };
    const Case cases[] = {
        {1, 0, "Floating point division by zero"},
        {-1, 0, "Floating point division by zero"},
        {0, 0, "Invalid floating point operation"},
        {1e4000L, 1e-4000L, "Floating point overflow"},
    };
    for (const Case& c : cases) {
        try {
            divide(c.dividend, c.divisor);
            FAIL() << c.error;
        } catch (const CheckError& e) {
            EXPECT_STREQ(e.what(), c.error);
        }
    }
    // An operation on NaN raises nothing.
    EXPECT_TRUE(std::isnan(divide(NAN, 0)));
    EXPECT_EQ(divide(1, 4), 0.25L);
}

TEST(Arithmetic, KeptValueBeyondDoubleRangeOverflows)
{
    EXPECT_THROW(keepDouble(1e309L), CheckError);
    EXPECT_THROW(keepDouble(-1e309L), CheckError);
    EXPECT_EQ(keepDouble(1e-400L), 0.0);
    EXPECT_TRUE(std::isnan(keepDouble(NAN)));
}

} // namespace

namespace {

TEST(FpuMode, ControlWordOfTheArithmetic)
{
    // The program runs in the mode the x86-64 ABI sets up.
    EXPECT_EQ(fpuModeProblem(fpuControlWord()), "");
    struct Case {
        unsigned short word;
        const char* problem; // a part of the text, or "" for none
    };
    const Case cases[] = {
        {0x037F, ""}, // the ABI's default
        {0x033F, ""}, // exception masks do not matter
        {0x027F, "does not compute with 64-bit precision (control word 027F)"}, // 53-bit
        {0x007F, "64-bit precision"},                                           // 24-bit
        {0x077F, "does not round to nearest (control word 077F)"},              // down
        {0x0F7F, "does not round to nearest"},                                  // toward zero
        {0x0E7F, "64-bit precision; the x87 unit does not round to nearest"},
    };
    for (const Case& c : cases) {
        const std::string problem = fpuModeProblem(c.word);
        if (*c.problem == '\0')
            EXPECT_EQ(problem, "") << std::hex << c.word;
        else
            EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
    }
}

} // namespace
