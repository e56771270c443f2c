// SPDX-FileCopyrightText: 2026 The slabpunch developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "check_texts.h"

#include "pages.h"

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

constexpr BdsTexts kBds[] = {bds(Language::Bulgarian), bds(Language::English)};
constexpr Ec2Texts kEc2[] = {ec2(Language::Bulgarian), ec2(Language::English)};

} // namespace

const BdsTexts& bdsTexts(Language language)
{
    return kBds[languageColumn(language)];
}

const Ec2Texts& ec2Texts(Language language)
{
    return kEc2[languageColumn(language)];
}

const Wording* recordedCheckText(std::string_view recorded)
{
    for (Language from : {Language::Bulgarian, Language::English})
        for (const PageEntry& page : pages())
            for (const Wording& wording : page.checkTexts)
                if (wording.in(from) == recorded)
                    return &wording;
    return nullptr;
}

std::optional<std::string_view> recordedCheckTextIn(std::string_view recorded, Language language)
{
    if (const Wording* wording = recordedCheckText(recorded))
        return wording->in(language);
    return std::nullopt;
}

} // namespace slabpunch
