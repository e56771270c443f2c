// SPDX-FileCopyrightText: 2026 The slabpunch developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Decimal digits a word or an SSE register at a time: the digits of a number
// as text, and the number a text of digits spells. The number texts of the
// core (readField's and writeNumber's short routes) are built on these; the
// rules of what a number text is stay there.

#include "byte_masks.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include <emmintrin.h>

namespace slabpunch {

// Eight digits of n < 10^8 as byte values 0..9 in a word, the first digit in
// the lowest byte (the text's order in memory), formed in a register: each
// step splits every lane of the word in two by a reciprocal multiplication
// that is exact for the lane's range (n * 10486 >> 20 is n / 100 for n <
// 10^4, n * 103 >> 10 is n / 10 for n < 100), and no lane's product reaches
// the next lane.
//   eightDigits(1234) -> bytes 0 0 0 0 1 2 3 4
[[gnu::always_inline]] inline std::uint64_t eightDigits(std::uint32_t n)
{
    const std::uint64_t high = n / 10000;
    std::uint64_t lanes = high | (n - high * 10000) << 32; // two 4-digit lanes
    const std::uint64_t hundreds = (lanes * 10486) >> 20 & 0x0000007F0000007FULL;
    lanes = hundreds | (lanes - hundreds * 100) << 16; // four 2-digit lanes
    const std::uint64_t tens = (lanes * 103) >> 10 & 0x000F000F000F000FULL;
    return tens | (lanes - tens * 10) << 8;
}

// Four 16-bit lanes of 4 * n (n < 10^4) each, twice: the digits of n, one a
// lane. The prefixes n / 1000, n / 100, n / 10, n come from two high-half
// multiplications (exact for n < 10^4), the digits from their differences.
[[gnu::always_inline]] inline __m128i fourDigitsEach(__m128i timesFour)
{
    const __m128i prefixes = _mm_mulhi_epu16(
        _mm_mulhi_epu16(timesFour,
                        _mm_setr_epi16(8389, 5243, 13108, -32768, 8389, 5243, 13108, -32768)),
        _mm_setr_epi16(1 << 7, 1 << 11, 1 << 13, -32768, 1 << 7, 1 << 11, 1 << 13, -32768));
    return _mm_sub_epi16(prefixes,
                         _mm_slli_epi64(_mm_mullo_epi16(prefixes, _mm_set1_epi16(10)), 16));
}

// The 8 + 8 digits of high and low (both below 10^8) as byte values 0..9,
// high's first, in one SSE register: each number split into 4-digit halves
// (n / 10^4 by the reciprocal multiplication a compiler uses for 32-bit
// numbers), each half into its digits.
[[gnu::always_inline]] inline __m128i sixteenDigits(std::uint32_t high, std::uint32_t low)
{
    const __m128i both = _mm_set_epi64x(low, high);
    const __m128i upper =
        _mm_srli_epi64(_mm_mul_epu32(both, _mm_set1_epi32(static_cast<int>(0xD1B71759))), 45);
    const __m128i lower = _mm_sub_epi32(both, _mm_mul_epu32(upper, _mm_set1_epi32(10000)));
    // 16-bit lanes: high / 10^4, high % 10^4, low / 10^4, low % 10^4.
    const __m128i quarters =
        _mm_packs_epi32(_mm_or_si128(upper, _mm_slli_epi64(lower, 32)), _mm_setzero_si128());
    const __m128i twice = _mm_slli_epi16(_mm_unpacklo_epi16(quarters, quarters), 2);
    return _mm_packus_epi16(fourDigitsEach(_mm_unpacklo_epi32(twice, twice)),
                            fourDigitsEach(_mm_unpackhi_epi32(twice, twice)));
}

// Sixteen bytes of text in two words, bytes 0..7 in `first`, written with
// two stores; a part of it is shifted in registers, so nothing reads back
// bytes just stored (a wide load over narrower stores stalls).
struct Text16 {
    std::uint64_t first;
    std::uint64_t second;

    static Text16 of(__m128i bytes)
    {
        return {static_cast<std::uint64_t>(_mm_cvtsi128_si64(bytes)),
                static_cast<std::uint64_t>(_mm_cvtsi128_si64(_mm_unpackhi_epi64(bytes, bytes)))};
    }
    // The bytes from `from` on (0 <= from < 16), zero bytes after them.
    Text16 from(unsigned from) const
    {
        const unsigned __int128 all = static_cast<unsigned __int128>(second) << 64 | first;
        const unsigned __int128 rest = all >> (8 * from);
        return {static_cast<std::uint64_t>(rest), static_cast<std::uint64_t>(rest >> 64)};
    }
    char* store(char* at) const
    {
        std::memcpy(at, &first, 8);
        std::memcpy(at + 8, &second, 8);
        return at;
    }
};

// The 16 digits of sixteenDigits(high, low) as text, and which of them are
// zeros (bit i for byte i): where a number's text begins and ends is told by
// one compare of the 16 bytes, nothing read back from memory.
struct SixteenDigitText {
    Text16 text;
    unsigned zeros;
};
[[gnu::always_inline]] inline SixteenDigitText sixteenDigitText(std::uint32_t high,
                                                                std::uint32_t low)
{
    const __m128i digits = sixteenDigits(high, low);
    return {Text16::of(_mm_add_epi8(digits, _mm_set1_epi8('0'))),
            static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(digits, _mm_setzero_si128())))};
}

// Sixteen digit values 0..9 (byte 0 the first) as the number they spell:
// pairs, fours and eights of digits formed lane by lane in the SSE unit, each
// step's lanes below 10^8 (a 32-bit lane), the two eights joined in an
// integer. A pair: the 16-bit lane a + 256 b times 10, plus b, has 10 a + b in
// its low byte (10 a + b < 256, and 2560 b has no low byte).
[[gnu::always_inline]] inline std::uint64_t sixteenDigitValue(__m128i digits)
{
    const __m128i pairs = _mm_and_si128(
        _mm_add_epi16(_mm_mullo_epi16(digits, _mm_set1_epi16(10)), _mm_srli_epi16(digits, 8)),
        _mm_set1_epi16(0xFF));
    const __m128i fours = _mm_madd_epi16(pairs, _mm_set1_epi32(100 | 1 << 16));
    const __m128i eights =
        _mm_madd_epi16(_mm_packs_epi32(fours, fours), _mm_set1_epi32(10000 | 1 << 16));
    const auto both = static_cast<std::uint64_t>(_mm_cvtsi128_si64(eights));
    return (both & 0xFFFFFFFF) * 100000000 + (both >> 32);
}

// A text of 8 to 15 bytes that is digits with one `separator` byte among
// them, after the first digit: its digits as one number (`mantissa`, at most
// 14 digits) and how many come after the separator (`fractionDigits`), read
// all together in an SSE register. False, nothing written, for any other
// text. Two words load the text, reading only its own bytes.
//   ("12345,678", ',') -> true, 12345678, 3      ("123456789", ',') -> false
[[gnu::always_inline]] inline bool readDigitsAroundSeparator(const char* bytes, std::size_t size,
                                                             char separator,
                                                             std::uint64_t& mantissa,
                                                             unsigned& fractionDigits)
{
    // The last byte in register byte 15 and zeros below the first (leading
    // zeros of a 16-digit number).
    std::uint64_t high;
    std::uint64_t low = 0;
    std::memcpy(&high, bytes + size - 8, 8);
    if (size > 8) {
        std::memcpy(&low, bytes, 8);
        low <<= 8 * (16 - size);
    }
    __m128i digits = _mm_set_epi64x(static_cast<long long>(high), static_cast<long long>(low));
    // A digit moves to -128..-119 (signed) by adding 128 - '0'; every other
    // byte lies above. Bit i of `others`: byte i is no digit.
    const auto digitBits = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmplt_epi8(
        _mm_add_epi8(digits, _mm_set1_epi8(static_cast<char>(128 - '0'))), _mm_set1_epi8(-118))));
    const unsigned others = (digitBits ^ 0xFFFF) >> (16 - size);
    // One byte that is no digit, the separator, after the first digit.
    if ((others & (others - 1)) != 0 || others <= 1)
        return false;
    const auto at = static_cast<unsigned>(std::countr_zero(others));
    if (bytes[at] != separator)
        return false;
    // The separator taken out: the bytes up to it (register byte 15 - k)
    // move up by one.
    const unsigned k = static_cast<unsigned>(size) - 1 - at;
    const __m128i upToSeparator = firstBytes(16 - k);
    digits = _mm_or_si128(_mm_and_si128(upToSeparator, _mm_slli_si128(digits, 1)),
                          _mm_andnot_si128(upToSeparator, digits));
    mantissa = sixteenDigitValue(_mm_subs_epu8(digits, _mm_set1_epi8('0')));
    fractionDigits = k;
    return true;
}

} // namespace slabpunch
