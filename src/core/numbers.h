// SPDX-FileCopyrightText: 2026 The slabpunch developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Number text rules of slabpunch: how a field's text becomes a number, how a
// number becomes a field's text, the rounding of results, and the mathematical
// functions with the faults they report.
//
// Formulas run in the x86 80-bit extended format (64-bit significand); every
// value a check keeps is a double. The decimal separator is always passed in:
// nothing here reads the locale.

#include "extended.h"

#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace slabpunch {

// The pi of every formula: five decimals, a double, as the formulas on the
// pages are written; the perimeters also use its double and its fourfold,
// written out as 6.28318 and 12.56636 (the same doubles: scaling by a power of
// two is exact).
inline constexpr double kPi = 3.14159;
inline constexpr double kTwoPi = 6.28318;
inline constexpr double kFourPi = 12.56636;
static_assert(kTwoPi == 2 * kPi && kFourPi == 4 * kPi);

// What stops a check: a field whose text is no number, an arithmetic fault
// inside a formula, or an input the check refuses (a load of 0, a slab
// thinner than its bars). what() is the message without the closing full
// stop; errorBoxText() gives what the error box shows.
class CheckError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The outcome of a step that can fail: fine, or the fault with the message a
// CheckError would carry. The batch tool's rows return it up to the error box
// instead of throwing, since a tenth of a floor's rows may end in a fault.
class [[nodiscard]] CheckStatus {
public:
    CheckStatus() = default;
    static CheckStatus fault(std::string message)
    {
        CheckStatus status;
        status.m_message = std::make_unique<std::string>(std::move(message));
        return status;
    }

    bool failed() const { return m_message != nullptr; }
    // The fault's message; empty when none.
    const std::string& message() const { return m_message ? *m_message : noMessage(); }
    // Throws the fault as CheckError, for callers that stop by exception.
    void raise() const
    {
        if (m_message) [[unlikely]]
            throw CheckError(*m_message);
    }

private:
    static const std::string& noMessage()
    {
        static const std::string none;
        return none;
    }

    // Null while fine: a status that passes through every read of a row is
    // one pointer to test. (Its destructor is not trivial, so a function
    // returns it through memory, not in a register.)
    std::unique_ptr<std::string> m_message;
};

inline constexpr std::string_view kDivisionByZero = "Floating point division by zero";
inline constexpr std::string_view kInvalidOperation = "Invalid floating point operation";
inline constexpr std::string_view kOverflow = "Floating point overflow";
inline constexpr std::string_view kSqrtDomain = "sqrt: DOMAIN error";

// Receives the texts of message boxes that do not stop a handler.
class MessageSink {
public:
    virtual ~MessageSink() = default;
    virtual void message(std::string_view text) = 0;
};

// The error box appends "." when the message's last character sorts after ".".
//   "'abc' is not a valid floating point value" -> "'abc' is not a valid floating point value."
//   "Floating point overflow"                   -> "Floating point overflow."
//   ""                                          -> ""
std::string errorBoxText(std::string_view message);

// The whole text of a field as a number, in extended precision. Accepted:
// blanks (U+0020), one sign, digits with at most one separator (at least one
// digit or the separator), an optional exponent "E"/"e" with sign and digits,
// trailing blanks. Anything else throws CheckError
// "'<text>' is not a valid floating point value".
//   ("0,09", ",")  -> 0.09        ("1,5E-2", ",") -> 0.015     (",", ",") -> 0
//   ("-,5", ",")   -> -0.5        ("1E", ",")     -> 1         ("0.09", ",") -> throws
//   (" 12 ", ".")  -> 12          ("1E9999", ".") -> throws    ("", ".") -> throws
// The result may lie beyond the double range ("1E999"); keepDouble() then
// reports the overflow, as a field read into a double does.
Ext readNumber(std::string_view text, std::string_view separator);
// The same, returning the fault instead of throwing; `value` is written only
// when the text is a number.
CheckStatus readNumber(std::string_view text, std::string_view separator, Ext& value);

// Rounds an extended value to the double a check keeps. A finite value beyond
// the double range, or an infinite one (the extended range was left), throws
// "Floating point overflow". A not-a-number value passes silently.
double keepDouble(Ext x);

// readNumber() followed by keepDouble(): what reading a field into a kept
// value does.
double readField(std::string_view text, std::string_view separator);
CheckStatus readField(std::string_view text, std::string_view separator, double& value);

// The text of a double: at most 15 significant digits, fixed notation for
// 0.0001 <= |x| < 1e15, otherwise d.dddE<power>.
//   (0.30000000000000004, ",") -> "0,3"    (25/1.5, ",")   -> "16,6666666666667"
//   (1e15, ".")                -> "1E15"   (0.00001, ",")  -> "1E-5"
//   (-0.0, ".")                -> "0"      (NaN, ".")      -> "NAN"
std::string showNumber(double x, std::string_view separator);

// The same text written into `out`, which holds at least kNumberTextSize
// bytes (those after the text may be overwritten too); returns a view of it.
// For callers that copy the text on at once.
inline constexpr std::size_t kNumberTextSize = 64;
std::string_view writeNumber(double x, std::string_view separator, char* out);

// x rounded to 2 (digits = -2) or 3 (digits = -3) decimals: x * 10^n, rounded
// to a whole number ties to even, times the extended value nearest 10^-n.
// The rounding acts on the binary value:
//   (0.125, -2) -> 0.12   (0.375, -2) -> 0.38   (2.675, -2) -> 2.67
//   (0.005, -2) -> 0.01   (0.0625, -3) -> 0.062
Ext roundTo(Ext x, int digits);

// True when the separator read at start-up is exactly ".". Picks the full-stop
// or the comma form of a starting text.
bool usesDecimalPoint(std::string_view localeSeparator);

// The nearest extended value to 10^k (0 below, infinity above the range).
Ext powerOfTen(int k);

// Correctly rounded extended sine of a double angle in radians.
Ext sine(double radians);

// Square root of a double; a negative argument reports "sqrt: DOMAIN error"
// to the sink and yields NaN.
Ext squareRoot(double x, MessageSink& messages);

// The least whole number not below x; NaN gives NaN.
Ext ceiling(double x);

// base raised to exponent. A whole exponent (|e| <= 2147483647) multiplies by
// repeated squaring in extended; a negative one takes the reciprocal (a zero
// base then divides by zero). Otherwise 0 for a zero base, 2^(e*log2 base) for
// a positive one, and "Invalid floating point operation" for a negative or
// not-a-number base.
Ext power(double base, double exponent);

// Division with the x87's faults: x/0 with x != 0 is "Floating point division
// by zero", 0/0 "Invalid floating point operation"; a NaN operand raises
// nothing. A quotient that leaves the extended range is an overflow.
Ext divide(Ext dividend, Ext divisor);

// x itself, or "Floating point overflow" when it left the extended range.
Ext checked(Ext x);

// Throws CheckError with the message.
[[noreturn]] void fail(std::string_view message);

// These run several times in every formula: inline.
inline double keepDouble(Ext x)
{
    const double kept = static_cast<double>(x);
    if (__builtin_isinf(kept)) [[unlikely]]
        fail(kOverflow);
    return kept;
}

inline Ext checked(Ext x)
{
    if (__builtin_isinf(x)) [[unlikely]]
        fail(kOverflow);
    return x;
}

// Inline also so that the extended argument stays in a register: passed to a
// function it goes through memory.
inline Ext roundTo(Ext x, int digits)
{
    // The extended values nearest 0.01 and 0.001: the result is a product,
    // not a quotient by 100 or 1000.
    const bool three = digits == -3;
    const Ext scaled = checked(x * (three ? 1000.0L : 100.0L));
    return __builtin_rintl(scaled) * (three ? 0.001L : 0.01L);
}

inline Ext ceiling(double x)
{
    return __builtin_ceill(static_cast<Ext>(x));
}

inline Ext divide(Ext dividend, Ext divisor)
{
    if (__builtin_isnan(dividend) || __builtin_isnan(divisor)) [[unlikely]]
        return dividend / divisor;
    if (__builtin_isinf(dividend) || __builtin_isinf(divisor)) [[unlikely]]
        fail(kOverflow);
    if (divisor == 0) [[unlikely]]
        fail(dividend == 0 ? kInvalidOperation : kDivisionByZero);
    return checked(dividend / divisor);
}

} // namespace slabpunch
