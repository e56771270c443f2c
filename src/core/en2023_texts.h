// SPDX-FileCopyrightText: 2026 The slabpunch developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The texts that the check of page "EN 2023" writes, in each language: its
// verdicts, the refusals of an input and its note. Each verdict begins with
// the comparison it states.

#include "catalogue.h"
#include "language.h"

#include <span>
#include <string_view>

namespace slabpunch {

// The verdicts come first: they are the texts the page shows as results and
// a switch of language rewrites. The refusals and the note follow.
enum class En2023Text {
    ConcreteSuffices,
    ReinforcementNeeded,
    ThickEnough,
    TooThin,
    ReinforcementSuffices,
    ReinforcementShort,
    MustBePositive,
    MustNotBeNegative,
    BetaeBelowOne,
    CircularNotInternal,
    MomentsNotInternal,
    LargeSupport,
    Count
};

inline constexpr Catalogue<En2023Text> kEn2023Texts = {{
    {En2023Text::ConcreteSuffices,
     {"τEd ≤ τRd,c: няма нужда от напречна армировка",
      "τEd ≤ τRd,c: no shear reinforcement needed"}},
    {En2023Text::ReinforcementNeeded,
     {"τEd > τRd,c: необходима е напречна армировка", "τEd > τRd,c: shear reinforcement needed"}},
    {En2023Text::ThickEnough,
     {"τEd ≤ τRd,max: дебелината на плочата е достатъчна",
      "τEd ≤ τRd,max: the slab is thick enough"}},
    {En2023Text::TooThin,
     {"τEd > τRd,max: плочата е твърде тънка при всяка армировка !!!",
      "τEd > τRd,max: the slab is too thin whatever the reinforcement !!!"}},
    {En2023Text::ReinforcementSuffices,
     {"τEd ≤ τRd,cs: напречната армировка е достатъчна",
      "τEd ≤ τRd,cs: the shear reinforcement suffices"}},
    {En2023Text::ReinforcementShort,
     {"τEd > τRd,cs: напречната армировка не е достатъчна !!!",
      "τEd > τRd,cs: the shear reinforcement is not enough !!!"}},
    {En2023Text::MustBePositive, {" трябва да е по-голямо от 0", " must be above 0"}},
    {En2023Text::MustNotBeNegative, {" не може да е отрицателно", " must not be negative"}},
    {En2023Text::BetaeBelowOne, {"βe не може да е по-малко от 1", "βe must not be below 1"}},
    {En2023Text::CircularNotInternal,
     {"кръгла колона се проверява само като вътрешна",
      "a circular column is checked as an internal one only"}},
    {En2023Text::MomentsNotInternal,
     {"βe от моментите се намира само за вътрешна колона",
      "βe from the moments is found for an internal column only"}},
    {En2023Text::LargeSupport,
     {"страна на колоната е по-дълга от 3·dv; правилото за големи опори не е приложено, "
      "b0,5 е пълният периметър",
      "a side of the column is longer than 3·dv; the rule for large supports is not applied, "
      "b0,5 is the whole perimeter"}},
}};

// The verdicts: the texts of the catalogue a page of results shows.
inline constexpr std::span<const Wording> kEn2023Verdicts =
    kEn2023Texts.wordings().first(static_cast<std::size_t>(En2023Text::MustBePositive));

// The catalogue's texts in one language, by name.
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

} // namespace slabpunch
