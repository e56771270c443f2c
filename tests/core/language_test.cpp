// SPDX-FileCopyrightText: 2026 The slabpunch developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The languages of a page: their short names and the texts the checks write
// in each.

#include "check_texts.h"
#include "language.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace slabpunch {
namespace {

TEST(Language, Codes)
{
    EXPECT_EQ(languageFromCode("bg"), Language::Bulgarian);
    EXPECT_EQ(languageFromCode("en"), Language::English);
    for (std::string_view other : {"", "EN", "Bg", "english", "en ", "de"})
        EXPECT_EQ(languageFromCode(other), std::nullopt) << other;
    EXPECT_EQ(languageCode(Language::Bulgarian), "bg");
    EXPECT_EQ(languageCode(Language::English), "en");
}

bool hasCyrillic(std::string_view text)
{
    // The Cyrillic block U+0400..U+04FF is lead bytes 0xD0..0xD3 in UTF-8.
    for (unsigned char c : text)
        if (c >= 0xD0 && c <= 0xD3)
            return true;
    return false;
}

TEST(CheckTexts, EnglishHasNoCyrillicAndBulgarianStaysTheProgramsOwn)
{
    const BdsTexts& b = bdsTexts(Language::English);
    const Ec2Texts& e = ec2Texts(Language::English);
    for (std::string_view text :
         {b.noBarsNeeded, b.barsNeeded, b.withinLimit, b.limitExceeded, b.sideCaption,
          b.diameterCaption, e.slabTooThin, e.slabThickEnough, e.reinforcementNeeded,
          e.noReinforcementNeeded, e.spacingTooWide, e.spacingWithinLimit}) {
        EXPECT_FALSE(text.empty());
        EXPECT_FALSE(hasCyrillic(text)) << text;
    }
    EXPECT_EQ(bdsTexts(Language::Bulgarian).barsNeeded, "F > Fb необходими са кобилици");
    EXPECT_EQ(bdsTexts(Language::Bulgarian).diameterCaption, "Ф=");
    EXPECT_EQ(ec2Texts(Language::Bulgarian).slabTooThin,
              "> дебелината на плочата не е достатъчна !!!");
    EXPECT_EQ(ec2Texts(Language::Bulgarian).spacingWithinLimit, "< 0,75.d=");
}

// The verdicts keep the comparison sign that begins them, so a reader of
// either language sees at once which way the check went.
TEST(CheckTexts, VerdictsKeepTheirSign)
{
    for (Language language : {Language::Bulgarian, Language::English}) {
        const Ec2Texts& e = ec2Texts(language);
        EXPECT_EQ(e.slabTooThin.front(), '>');
        EXPECT_EQ(e.reinforcementNeeded.front(), '>');
        EXPECT_EQ(e.spacingTooWide.front(), '>');
        EXPECT_EQ(e.slabThickEnough.front(), '<');
        EXPECT_EQ(e.noReinforcementNeeded.front(), '<');
        EXPECT_EQ(e.spacingWithinLimit.front(), '<');
        EXPECT_TRUE(bdsTexts(language).noBarsNeeded.starts_with("F < Fb"));
        EXPECT_TRUE(bdsTexts(language).barsNeeded.starts_with("F > Fb"));
    }
}

TEST(CheckTexts, TwinInTheOtherLanguage)
{
    struct Case {
        const char* name;
        std::string_view text;
        Language to;
        std::optional<std::string_view> twin;
    };
    const Case cases[] = {
        {"bds limit to en", "!!! Грешка", Language::English, "!!! Error"},
        {"bds limit back", "!!! Error", Language::Bulgarian, "!!! Грешка"},
        {"bds bars to en", "F > Fb необходими са кобилици", Language::English,
         "F > Fb bent-up bars needed"},
        {"round caption", "Ф=", Language::English, "Ø="},
        {"side caption", "b=", Language::English, "b="},
        {"same in both", "Fb+Fsw<Fbmax", Language::English, "Fb+Fsw<Fbmax"},
        {"ec2 thin to en", "> дебелината на плочата не е достатъчна !!!", Language::English,
         "> the slab is not thick enough !!!"},
        {"ec2 stage 2 back", "< no stirrups or bent-up bars needed", Language::Bulgarian,
         "< няма нужда от стремена или кобилици"},
        {"spacing to en", "> грешка", Language::English, "> error"},
        {"already english", "> error", Language::English, "> error"},
        {"a number", "12,5", Language::English, std::nullopt},
        {"typed by the user", "!!! грешка", Language::English, std::nullopt},
        {"empty", "", Language::English, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(checkTextIn(c.text, c.to), c.twin) << c.name;
}

} // namespace
} // namespace slabpunch
