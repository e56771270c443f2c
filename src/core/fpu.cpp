// SPDX-FileCopyrightText: 2026 The slabpunch developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fpu.h"

#include "numbers.h" // refuses builds without x86-64 or with -ffast-math

#include <cstdio>
#include <cstdlib>

namespace slabpunch {

unsigned short fpuControlWord()
{
    unsigned short word;
    asm volatile("fnstcw %0" : "=m"(word));
    return word;
}

std::string fpuModeProblem(unsigned short controlWord)
{
    // Bits 8-9: precision control (11 = 64-bit significand); bits 10-11:
    // rounding control (00 = to nearest).
    const unsigned precision = (controlWord >> 8) & 3u;
    const unsigned rounding = (controlWord >> 10) & 3u;
    std::string problem;
    if (precision != 3u)
        problem = "the x87 unit does not compute with 64-bit precision";
    if (rounding != 0u)
        problem +=
            std::string(problem.empty() ? "" : "; ") + "the x87 unit does not round to nearest";
    if (!problem.empty()) {
        char word[16];
        std::snprintf(word, sizeof word, "%04X", controlWord);
        problem += std::string(" (control word ") + word + "): results would be wrong";
    }
    return problem;
}

void requireFpuMode(const char* program)
{
    const std::string problem = fpuModeProblem(fpuControlWord());
    if (problem.empty())
        return;
    std::fprintf(stderr, "%s: %s\n", program, problem.c_str());
    std::exit(70);
}

} // namespace slabpunch
