// SPDX-FileCopyrightText: 2026 The slabpunch developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The texts that the checks write into a page, in each language: the
// verdicts, and the captions a check changes. The Bulgarian ones are the
// program's own; the English ones use the usual terms of Eurocode 2 practice
// and are short enough for the fields they are written into.

#include "catalogue.h"
#include "language.h"

#include <optional>
#include <string_view>

namespace slabpunch {

// Every text a check writes into a page, in one catalogue. The verdicts and
// captions come first, in the order in which a text of one language finds its
// twin in the other (checkTextIn); the refusals and notes of page "EN 2023"
// follow.
enum class CheckText {
    // Page "BG".
    NoBarsNeeded,
    BarsNeeded,
    WithinLimit,
    LimitExceeded,
    DiameterCaption,
    // Page "EN".
    SlabTooThin,
    SlabThickEnough,
    ReinforcementNeeded,
    NoReinforcementNeeded,
    SpacingTooWide,
    SpacingWithinLimit,
    // Page "BG" again: the caption of b for a column with sides.
    SideCaption,
    // Page "EN 2023": its verdicts.
    En2023ConcreteSuffices,
    En2023ReinforcementNeeded,
    En2023ThickEnough,
    En2023TooThin,
    En2023ReinforcementSuffices,
    En2023ReinforcementShort,
    // Page "EN 2023": the refusals of an input, and its note.
    En2023MustBePositive,
    En2023MustNotBeNegative,
    En2023BetaeBelowOne,
    En2023CircularNotInternal,
    En2023MomentsNotInternal,
    En2023LargeSupport,
    Count
};

// The texts up to here are the ones a page shows as results and a switch of
// language rewrites.
inline constexpr CheckText kLastShownCheckText = CheckText::En2023ReinforcementShort;

inline constexpr Catalogue<CheckText> kCheckTexts = {{
    {CheckText::NoBarsNeeded, {"F < Fb няма нужда от кобилици", "F < Fb no bent-up bars needed"}},
    {CheckText::BarsNeeded, {"F > Fb необходими са кобилици", "F > Fb bent-up bars needed"}},
    {CheckText::WithinLimit, {"Fb+Fsw<Fbmax", "Fb+Fsw<Fbmax"}},
    {CheckText::LimitExceeded, {"!!! Грешка", "!!! Error"}},
    {CheckText::DiameterCaption, {"Ф=", "Ø="}},
    {CheckText::SlabTooThin,
     {"> дебелината на плочата не е достатъчна !!!", "> the slab is not thick enough !!!"}},
    {CheckText::SlabThickEnough,
     {"< дебелината на плочата е достатъчна", "< the slab is thick enough"}},
    {CheckText::ReinforcementNeeded,
     {"> необходима е напречна армировка по изчисление",
      "> punching shear reinforcement required by calculation"}},
    {CheckText::NoReinforcementNeeded,
     {"< няма нужда от стремена или кобилици", "< no stirrups or bent-up bars needed"}},
    {CheckText::SpacingTooWide, {"> грешка", "> error"}},
    {CheckText::SpacingWithinLimit, {"< 0,75.d=", "< 0,75.d="}},
    {CheckText::SideCaption, {"b=", "b="}},
    {CheckText::En2023ConcreteSuffices,
     {"τEd ≤ τRd,c: няма нужда от напречна армировка",
      "τEd ≤ τRd,c: no shear reinforcement needed"}},
    {CheckText::En2023ReinforcementNeeded,
     {"τEd > τRd,c: необходима е напречна армировка", "τEd > τRd,c: shear reinforcement needed"}},
    {CheckText::En2023ThickEnough,
     {"τEd ≤ τRd,max: дебелината на плочата е достатъчна",
      "τEd ≤ τRd,max: the slab is thick enough"}},
    {CheckText::En2023TooThin,
     {"τEd > τRd,max: плочата е твърде тънка при всяка армировка !!!",
      "τEd > τRd,max: the slab is too thin whatever the reinforcement !!!"}},
    {CheckText::En2023ReinforcementSuffices,
     {"τEd ≤ τRd,cs: напречната армировка е достатъчна",
      "τEd ≤ τRd,cs: the shear reinforcement suffices"}},
    {CheckText::En2023ReinforcementShort,
     {"τEd > τRd,cs: напречната армировка не е достатъчна !!!",
      "τEd > τRd,cs: the shear reinforcement is not enough !!!"}},
    {CheckText::En2023MustBePositive, {" трябва да е по-голямо от 0", " must be above 0"}},
    {CheckText::En2023MustNotBeNegative, {" не може да е отрицателно", " must not be negative"}},
    {CheckText::En2023BetaeBelowOne, {"βe не може да е по-малко от 1", "βe must not be below 1"}},
    {CheckText::En2023CircularNotInternal,
     {"кръгла колона се проверява само като вътрешна",
      "a circular column is checked as an internal one only"}},
    {CheckText::En2023MomentsNotInternal,
     {"βe от моментите се намира само за вътрешна колона",
      "βe from the moments is found for an internal column only"}},
    {CheckText::En2023LargeSupport,
     {"страна на колоната е по-дълга от 3·dv; правилото за големи опори не е приложено, "
      "b0,5 е пълният периметър",
      "a side of the column is longer than 3·dv; the rule for large supports is not applied, "
      "b0,5 is the whole perimeter"}},
}};

// The verdicts of page "BG" as the program writes them in Bulgarian.
inline constexpr std::string_view kNoBarsNeeded =
    kCheckTexts(CheckText::NoBarsNeeded, Language::Bulgarian);
inline constexpr std::string_view kBarsNeeded =
    kCheckTexts(CheckText::BarsNeeded, Language::Bulgarian);
inline constexpr std::string_view kWithinLimit =
    kCheckTexts(CheckText::WithinLimit, Language::Bulgarian);
inline constexpr std::string_view kLimitExceeded =
    kCheckTexts(CheckText::LimitExceeded, Language::Bulgarian);

// The verdicts of page "EN" as the program writes them in Bulgarian.
inline constexpr std::string_view kSlabTooThin =
    kCheckTexts(CheckText::SlabTooThin, Language::Bulgarian);
inline constexpr std::string_view kSlabThickEnough =
    kCheckTexts(CheckText::SlabThickEnough, Language::Bulgarian);
inline constexpr std::string_view kReinforcementNeeded =
    kCheckTexts(CheckText::ReinforcementNeeded, Language::Bulgarian);
inline constexpr std::string_view kNoReinforcementNeeded =
    kCheckTexts(CheckText::NoReinforcementNeeded, Language::Bulgarian);
inline constexpr std::string_view kSpacingTooWide =
    kCheckTexts(CheckText::SpacingTooWide, Language::Bulgarian);
inline constexpr std::string_view kSpacingWithinLimit =
    kCheckTexts(CheckText::SpacingWithinLimit, Language::Bulgarian);

// The pages' views of the catalogue, one struct a page, in each language.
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

// The shown text a check wrote, by its text in either language; none for any
// other text.   "!!! Error" -> LimitExceeded   "12,5" -> none
std::optional<CheckText> checkTextId(std::string_view text);

// A text that a check writes, as the same text of the other language: for a
// switch of language while a page shows results. No value for any other text
// (a number, a text the user typed), which stays as it is.
//   ("!!! Грешка", English) -> "!!! Error"     ("12,5", English) -> none
//   ("Fb+Fsw<Fbmax", English) -> "Fb+Fsw<Fbmax"
std::optional<std::string_view> checkTextIn(std::string_view text, Language language);

} // namespace slabpunch
