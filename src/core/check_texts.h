// SPDX-FileCopyrightText: 2026 The slabpunch developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The texts that the checks write into a page, in each language: the
// verdicts, and the captions a check changes. The Bulgarian ones are the
// program's own; the English ones use the usual terms of Eurocode 2 practice
// and are short enough for the fields they are written into.

#include "language.h"

#include <optional>
#include <string_view>

namespace slabpunch {

// The verdicts of page "BG" as the program writes them in Bulgarian.
inline constexpr std::string_view kNoBarsNeeded = "F < Fb няма нужда от кобилици";
inline constexpr std::string_view kBarsNeeded = "F > Fb необходими са кобилици";
inline constexpr std::string_view kWithinLimit = "Fb+Fsw<Fbmax";
inline constexpr std::string_view kLimitExceeded = "!!! Грешка";

// The verdicts of page "EN" as the program writes them in Bulgarian.
inline constexpr std::string_view kSlabTooThin = "> дебелината на плочата не е достатъчна !!!";
inline constexpr std::string_view kSlabThickEnough = "< дебелината на плочата е достатъчна";
inline constexpr std::string_view kReinforcementNeeded =
    "> необходима е напречна армировка по изчисление";
inline constexpr std::string_view kNoReinforcementNeeded = "< няма нужда от стремена или кобилици";
inline constexpr std::string_view kSpacingTooWide = "> грешка";
inline constexpr std::string_view kSpacingWithinLimit = "< 0,75.d=";

// Page "BG".
struct BdsTexts {
    std::string_view noBarsNeeded;    // first verdict: F below aFb
    std::string_view barsNeeded;      // first verdict: F at aFb or above
    std::string_view withinLimit;     // second verdict: aFb below Fbmax
    std::string_view limitExceeded;   // second verdict: aFb at Fbmax or above
    std::string_view sideCaption;     // the caption of b for a column with sides
    std::string_view diameterCaption; // the caption of b for a round column
};
//   bdsTexts(Language::English).barsNeeded -> "F > Fb bent-up bars needed"
const BdsTexts& bdsTexts(Language language);

// Page "EN".
struct Ec2Texts {
    std::string_view slabTooThin;           // stage 1: Vedmax above VRdmax
    std::string_view slabThickEnough;       // stage 1: Vedmax at VRdmax or below
    std::string_view reinforcementNeeded;   // stage 2: ved above vrdct
    std::string_view noReinforcementNeeded; // stage 2: ved at vrdct or below
    std::string_view spacingTooWide;        // stirrups: Sr above 0.75 d
    std::string_view spacingWithinLimit;    // stirrups: Sr at 0.75 d or below
};
//   ec2Texts(Language::English).slabThickEnough -> "< the slab is thick enough"
const Ec2Texts& ec2Texts(Language language);

// Page "EN 2023". Each verdict begins with the comparison it states.
struct En2023Texts {
    std::string_view concreteSuffices;      // 1: tauEd <= tauRd,c
    std::string_view reinforcementNeeded;   // 1: tauEd > tauRd,c
    std::string_view thickEnough;           // 2: tauEd <= tauRd,max
    std::string_view tooThin;               // 2: tauEd > tauRd,max
    std::string_view reinforcementSuffices; // 3: tauEd <= tauRd,cs
    std::string_view reinforcementShort;    // 3: tauEd > tauRd,cs
    // The refusals of an input the check cannot take: a symbol, then one of
    // these.
    std::string_view mustBePositive; // " must be above 0"
    std::string_view mustNotBeNegative;
    std::string_view betaeBelowOne;       // a typed beta_e below 1
    std::string_view circularNotInternal; // a circular column at an edge or a corner
    std::string_view momentsNotInternal;  // beta_e from the moments away from the inside
    // The note on a side longer than 3 dv.
    std::string_view largeSupport;
};
//   en2023Texts(Language::English).thickEnough -> "τEd ≤ τRd,max: the slab is thick enough"
const En2023Texts& en2023Texts(Language language);

// A text that a check writes, as the same text of the other language: for a
// switch of language while a page shows results. No value for any other text
// (a number, a text the user typed), which stays as it is.
//   ("!!! Грешка", English) -> "!!! Error"     ("12,5", English) -> none
//   ("Fb+Fsw<Fbmax", English) -> "Fb+Fsw<Fbmax"
std::optional<std::string_view> checkTextIn(std::string_view text, Language language);

} // namespace slabpunch
