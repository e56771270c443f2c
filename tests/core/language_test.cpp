// SPDX-FileCopyrightText: 2026 The slabpunch developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The languages of a page: their short names and the texts the checks write
// in each.

#include "check_texts.h"
#include "en2023_texts.h"
#include "language.h"
#include "pages.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace slabpunch {
namespace {

// languageFromCode accepts only the exact lower-case two-letter codes; a wrong case, a trailing
// blank, a full name, an unknown code and the empty text all give nullopt, and `<< other` names
// the text that failed.
TEST(Language, Codes)
{
    EXPECT_EQ(languageFromCode("bg"), Language::Bulgarian);
    EXPECT_EQ(languageFromCode("en"), Language::English);
    for (std::string_view other : {"", "EN", "Bg", "english", "en ", "de"})
        EXPECT_EQ(languageFromCode(other), std::nullopt) << other;
    EXPECT_EQ(languageCode(Language::Bulgarian), "bg");
    EXPECT_EQ(languageCode(Language::English), "en");
}

// Every language column has a short name of its own that reads back as the
// same language, and no two languages share one.
TEST(Language, EveryColumnsCodeReadsBack)
{
    // Each index below kLanguageCount is cast to a Language, so the enum's values must run
    // 0..kLanguageCount-1 in column order. The inner loop compares each code only with the codes
    // of lower columns, so every pair of languages is checked once.
    for (std::size_t column = 0; column < kLanguageCount; ++column) {
        const auto language = static_cast<Language>(column);
        EXPECT_EQ(languageColumn(language), column);
        const std::string_view code = languageCode(language);
        EXPECT_EQ(code.size(), 2u) << column;
        EXPECT_EQ(languageFromCode(code), language) << code;
        for (std::size_t other = 0; other < column; ++other)
            EXPECT_NE(languageCode(static_cast<Language>(other)), code) << column;
    }
}

// The text is not decoded: UTF-8 continuation bytes lie in 0x80..0xBF, so only a lead byte can
// fall in 0xD0..0xD3, and any one such byte marks the text as Cyrillic.
bool hasCyrillic(std::string_view text)
{
    // The Cyrillic block U+0400..U+04FF is lead bytes 0xD0..0xD3 in UTF-8.
    for (unsigned char c : text)
        if (c >= 0xD0 && c <= 0xD3)
            return true;
    return false;
}

// The English texts of both check families must be present and free of Cyrillic. The Bulgarian
// ones are pinned to exact strings, keeping the Cyrillic "Ф" caption and the comma decimal in
// "0,75".
TEST(CheckTexts, EnglishHasNoCyrillicAndBulgarianStaysTheProgramsOwn)
{
    const BdsTexts& b = bdsTexts(Language::English);
    const Ec2Texts& e = ec2Texts(Language::English);
    for (std::string_view text :
         {b.noBarsNeeded, b.barsNeeded, b.withinLimit, b.limitExceeded, b.sideCaption,
          b.diameterCaption, e.slabTooThin, e.slabThickEnough, e.reinforcementNeeded,
          e.noReinforcementNeeded, e.spacingTooWide, e.spacingWithinLimit}) {
        // An empty text would pass hasCyrillic trivially, so emptiness is checked on its own.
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
    // The sign is the first byte of each verdict in both languages, so a translation has to keep
    // it leading; for BDS the whole "F < Fb" or "F > Fb" prefix must stay.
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

TEST(CheckTexts, RecordedTextsTwinInTheOtherLanguage)
{
    // A twin of nullopt means recordedCheckTextIn must decline the text rather than give a
    // translation.
    struct Case {
        const char* name;
        std::string_view text;
        Language to;
        std::optional<std::string_view> twin;
    };
    // The rows cover both directions and texts spelled alike in both languages, such as "b=" and
    // "Fb+Fsw<Fbmax". A text already in the target language gives itself back. Refusals cover an
    // EN 2023 refusal message, a number, the empty text and "!!! грешка", which differs from the
    // catalogue's "!!! Грешка" only in case and so is not recognised.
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
        {"en2023 verdict to en", "τEd > τRd,c: необходима е напречна армировка", Language::English,
         "τEd > τRd,c: shear reinforcement needed"},
        {"en2023 verdict back", "τEd ≤ τRd,cs: the shear reinforcement suffices",
         Language::Bulgarian, "τEd ≤ τRd,cs: напречната армировка е достатъчна"},
        {"en2023 refusal", " must be above 0", Language::Bulgarian, std::nullopt},
        {"already english", "> error", Language::English, "> error"},
        {"a number", "12,5", Language::English, std::nullopt},
        {"typed by the user", "!!! грешка", Language::English, std::nullopt},
        {"empty", "", Language::English, std::nullopt},
    };
    // Each row is labelled by its name, so a failure points straight to the case.
    for (const Case& c : cases)
        EXPECT_EQ(recordedCheckTextIn(c.text, c.to), c.twin) << c.name;
}

// Each page's view of the catalogue names the right row, in both languages.
TEST(CheckTexts, PageViewsReadTheirRows)
{
    for (const Language l : {Language::Bulgarian, Language::English}) {
        // kCheckTexts is indexed by row id and language column, and the lambda fixes the column to
        // the language under test.
        const auto row = [l](CheckText id) { return kCheckTexts(id, l); };
        const BdsTexts& b = bdsTexts(l);
        const Ec2Texts& e = ec2Texts(l);
        // Each page-view field must equal the catalogue row of its id, so a field wired to the
        // wrong row fails here in either language.
        const std::pair<std::string_view, CheckText> cases[] = {
            {b.noBarsNeeded, CheckText::NoBarsNeeded},
            {b.barsNeeded, CheckText::BarsNeeded},
            {b.limitExceeded, CheckText::LimitExceeded},
            {b.sideCaption, CheckText::SideCaption},
            {b.diameterCaption, CheckText::DiameterCaption},
            {e.slabTooThin, CheckText::SlabTooThin},
            {e.noReinforcementNeeded, CheckText::NoReinforcementNeeded},
            {e.spacingTooWide, CheckText::SpacingTooWide},
        };
        for (const auto& [text, id] : cases)
            EXPECT_EQ(text, row(id)) << text;
        const En2023Texts& n = en2023Texts(l);
        const std::pair<std::string_view, En2023Text> en2023Cases[] = {
            {n.concreteSuffices, En2023Text::ConcreteSuffices},
            {n.tooThin, En2023Text::TooThin},
            {n.reinforcementShort, En2023Text::ReinforcementShort},
            {n.mustNotBeNegative, En2023Text::MustNotBeNegative},
            {n.largeSupport, En2023Text::LargeSupport},
        };
        for (const auto& [text, id] : en2023Cases)
            EXPECT_EQ(text, kEn2023Texts(id, l)) << text;
    }
}

// Every text a page's check shows finds its wording from either language,
// the registry's pages each giving theirs; the refusals and the note of page
// "EN 2023" are messages, never rewritten on a switch of language.
TEST(CheckTexts, RecordedTextsFindTheirWording)
{
    // shown counts the wordings over every registry page. Each wording, looked up by its text in
    // either language, must resolve to an entry whose Bulgarian and English texts both match; the
    // contents are compared, not the addresses.
    std::size_t shown = 0;
    for (const PageEntry& page : pages())
        for (const Wording& wording : page.checkTexts) {
            ++shown;
            for (const Language l : {Language::Bulgarian, Language::English}) {
                const Wording* found = recordedCheckText(wording.in(l));
                // ASSERT ends the test here so that a null result is never dereferenced below.
                ASSERT_NE(found, nullptr) << page.id << ": " << wording.in(l);
                EXPECT_EQ(found->in(Language::Bulgarian), wording.in(Language::Bulgarian));
                EXPECT_EQ(found->in(Language::English), wording.in(Language::English));
            }
        }
    // Pages "BG" and "EN" share one catalogue; page "EN 2023" gives its six verdicts.
    EXPECT_EQ(shown, 2 * static_cast<std::size_t>(CheckText::Count) + 6);
    for (const Language l : {Language::Bulgarian, Language::English}) {
        // A refusal message is not a recorded check text and finds nothing. A verdict resolves to
        // the very Wording object held in kEn2023Texts, since pointers are compared. The
        // large-support note is found by neither language, so it is never rewritten.
        EXPECT_EQ(recordedCheckText(kEn2023Texts(En2023Text::MustBePositive, l)), nullptr);
        EXPECT_EQ(recordedCheckText(kEn2023Texts(En2023Text::ReinforcementShort, l)),
                  &kEn2023Texts.wording(En2023Text::ReinforcementShort));
        EXPECT_EQ(recordedCheckTextIn(kEn2023Texts(En2023Text::LargeSupport, l), Language::English),
                  std::nullopt);
    }
    // A lookup needs no language. The English "!!! Error" resolves to the LimitExceeded wording of
    // the shared catalogue, while a number resolves to nothing.
    EXPECT_EQ(recordedCheckText("!!! Error"), &checkWording(CheckText::LimitExceeded));
    EXPECT_EQ(recordedCheckText("12,5"), nullptr);
}

} // namespace
} // namespace slabpunch
