// SPDX-FileCopyrightText: 2026 The slabpunch developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "check_texts.h"

namespace slabpunch {
namespace {

constexpr std::string_view text(CheckText id, Language language)
{
    return kCheckTexts(id, language);
}

constexpr BdsTexts bds(Language l)
{
    using enum CheckText;
    return {text(NoBarsNeeded, l),  text(BarsNeeded, l),  text(WithinLimit, l),
            text(LimitExceeded, l), text(SideCaption, l), text(DiameterCaption, l)};
}

constexpr Ec2Texts ec2(Language l)
{
    using enum CheckText;
    return {text(SlabTooThin, l),           text(SlabThickEnough, l), text(ReinforcementNeeded, l),
            text(NoReinforcementNeeded, l), text(SpacingTooWide, l),  text(SpacingWithinLimit, l)};
}

constexpr En2023Texts en2023(Language l)
{
    using enum CheckText;
    return {text(En2023ConcreteSuffices, l),      text(En2023ReinforcementNeeded, l),
            text(En2023ThickEnough, l),           text(En2023TooThin, l),
            text(En2023ReinforcementSuffices, l), text(En2023ReinforcementShort, l),
            text(En2023MustBePositive, l),        text(En2023MustNotBeNegative, l),
            text(En2023BetaeBelowOne, l),         text(En2023CircularNotInternal, l),
            text(En2023MomentsNotInternal, l),    text(En2023LargeSupport, l)};
}

constexpr BdsTexts kBds[] = {bds(Language::Bulgarian), bds(Language::English)};
constexpr Ec2Texts kEc2[] = {ec2(Language::Bulgarian), ec2(Language::English)};
constexpr En2023Texts kEn2023[] = {en2023(Language::Bulgarian), en2023(Language::English)};

} // namespace

const BdsTexts& bdsTexts(Language language)
{
    return kBds[languageColumn(language)];
}

const Ec2Texts& ec2Texts(Language language)
{
    return kEc2[languageColumn(language)];
}

const En2023Texts& en2023Texts(Language language)
{
    return kEn2023[languageColumn(language)];
}

std::optional<CheckText> checkTextId(std::string_view shown)
{
    for (Language from : {Language::Bulgarian, Language::English})
        for (std::size_t i = 0; i <= static_cast<std::size_t>(kLastShownCheckText); ++i)
            if (text(static_cast<CheckText>(i), from) == shown)
                return static_cast<CheckText>(i);
    return std::nullopt;
}

std::optional<std::string_view> checkTextIn(std::string_view shown, Language language)
{
    if (const std::optional<CheckText> id = checkTextId(shown))
        return text(*id, language);
    return std::nullopt;
}

} // namespace slabpunch
