// SPDX-FileCopyrightText: 2026 The slabpunch developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The x87 unit as the arithmetic needs it. Every formula runs in the 80-bit
// extended format and relies on the unit's control word as the x86-64 ABI
// sets it: round to nearest (ties to even) and 64-bit precision. A library or
// a host that changed either would change digits silently, so both programs
// check it before anything else.

#include <string>

namespace slabpunch {

// The x87 control word now.
unsigned short fpuControlWord();

// An empty text when the control word rounds to nearest with 64-bit
// precision; otherwise what is wrong, in one line.
std::string fpuModeProblem(unsigned short controlWord);

// Writes "<program>: <problem>" to standard error and ends the program with
// exit status 70 (an internal fault) when the unit is not in the mode the
// arithmetic needs.
void requireFpuMode(const char* program);

} // namespace slabpunch
