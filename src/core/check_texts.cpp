// SPDX-FileCopyrightText: 2026 The slabpunch developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "check_texts.h"

#include <array>

namespace slabpunch {
namespace {

constexpr BdsTexts kBdsBulgarian = {
    kNoBarsNeeded, kBarsNeeded, kWithinLimit, kLimitExceeded, "b=", "Ф=",
};
constexpr BdsTexts kBdsEnglish = {
    "F < Fb no bent-up bars needed",
    "F > Fb bent-up bars needed",
    "Fb+Fsw<Fbmax",
    "!!! Error",
    "b=",
    "Ø=",
};

constexpr Ec2Texts kEc2Bulgarian = {
    kSlabTooThin,           kSlabThickEnough, kReinforcementNeeded,
    kNoReinforcementNeeded, kSpacingTooWide,  kSpacingWithinLimit,
};
constexpr Ec2Texts kEc2English = {
    "> the slab is not thick enough !!!",
    "< the slab is thick enough",
    "> punching shear reinforcement required by calculation",
    "< no stirrups or bent-up bars needed",
    "> error",
    "< 0,75.d=",
};

constexpr En2023Texts kEn2023Bulgarian = {
    "τEd ≤ τRd,c: няма нужда от напречна армировка",
    "τEd > τRd,c: необходима е напречна армировка",
    "τEd ≤ τRd,max: дебелината на плочата е достатъчна",
    "τEd > τRd,max: плочата е твърде тънка при всяка армировка !!!",
    "τEd ≤ τRd,cs: напречната армировка е достатъчна",
    "τEd > τRd,cs: напречната армировка не е достатъчна !!!",
    " трябва да е по-голямо от 0",
    " не може да е отрицателно",
    "βe не може да е по-малко от 1",
    "кръгла колона се проверява само като вътрешна",
    "βe от моментите се намира само за вътрешна колона",
    "страна на колоната е по-дълга от 3·dv; правилото за големи опори не е приложено, "
    "b0,5 е пълният периметър",
};
constexpr En2023Texts kEn2023English = {
    "τEd ≤ τRd,c: no shear reinforcement needed",
    "τEd > τRd,c: shear reinforcement needed",
    "τEd ≤ τRd,max: the slab is thick enough",
    "τEd > τRd,max: the slab is too thin whatever the reinforcement !!!",
    "τEd ≤ τRd,cs: the shear reinforcement suffices",
    "τEd > τRd,cs: the shear reinforcement is not enough !!!",
    " must be above 0",
    " must not be negative",
    "βe must not be below 1",
    "a circular column is checked as an internal one only",
    "βe from the moments is found for an internal column only",
    "a side of the column is longer than 3·dv; the rule for large supports is not applied, "
    "b0,5 is the whole perimeter",
};

// Every text of both tables in one order, so that a text of one language
// finds its twin in the other.
std::array<std::string_view, 18> allTexts(Language language)
{
    const BdsTexts& b = bdsTexts(language);
    const Ec2Texts& e = ec2Texts(language);
    const En2023Texts& n = en2023Texts(language);
    return {
        b.noBarsNeeded,          b.barsNeeded,          b.withinLimit,        b.limitExceeded,
        b.diameterCaption,       e.slabTooThin,         e.slabThickEnough,    e.reinforcementNeeded,
        e.noReinforcementNeeded, e.spacingTooWide,      e.spacingWithinLimit, b.sideCaption,
        n.concreteSuffices,      n.reinforcementNeeded, n.thickEnough,        n.tooThin,
        n.reinforcementSuffices, n.reinforcementShort};
}

} // namespace

const BdsTexts& bdsTexts(Language language)
{
    return language == Language::English ? kBdsEnglish : kBdsBulgarian;
}

const Ec2Texts& ec2Texts(Language language)
{
    return language == Language::English ? kEc2English : kEc2Bulgarian;
}

const En2023Texts& en2023Texts(Language language)
{
    return language == Language::English ? kEn2023English : kEn2023Bulgarian;
}

std::optional<std::string_view> checkTextIn(std::string_view text, Language language)
{
    const auto target = allTexts(language);
    for (Language from : {Language::Bulgarian, Language::English}) {
        const auto source = allTexts(from);
        for (std::size_t i = 0; i < source.size(); ++i)
            if (source[i] == text)
                return target[i];
    }
    return std::nullopt;
}

} // namespace slabpunch
