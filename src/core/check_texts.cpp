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

// Every text of both tables in one order, so that a text of one language
// finds its twin in the other.
std::array<std::string_view, 12> allTexts(Language language)
{
    const BdsTexts& b = bdsTexts(language);
    const Ec2Texts& e = ec2Texts(language);
    return {b.noBarsNeeded,          b.barsNeeded,     b.withinLimit,        b.limitExceeded,
            b.diameterCaption,       e.slabTooThin,    e.slabThickEnough,    e.reinforcementNeeded,
            e.noReinforcementNeeded, e.spacingTooWide, e.spacingWithinLimit, b.sideCaption};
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
