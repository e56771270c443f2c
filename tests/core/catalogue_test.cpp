// SPDX-FileCopyrightText: 2026 The slabpunch developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "catalogue.h"

#include <gtest/gtest.h>

namespace slabpunch {
namespace {

enum class Sample { Greeting, Comparison, Count };

constexpr Catalogue<Sample> kSample = {{
    {Sample::Greeting, {"Здравей", "Hello"}},
    {Sample::Comparison, {"{F} > {Fb}: нужни са кобилици", "bars needed: {F} > {Fb}"}},
}};

TEST(Catalogue, GivesEachLanguageItsColumn)
{
    EXPECT_EQ(kSample(Sample::Greeting, Language::Bulgarian), "Здравей");
    EXPECT_EQ(kSample(Sample::Greeting, Language::English), "Hello");
}

TEST(Catalogue, FillsNamedPlaceholdersWhereverATranslationPutsThem)
{
    EXPECT_EQ(kSample.fill(Sample::Comparison, Language::Bulgarian, {{"Fb", "324"}, {"F", "300"}}),
              "300 > 324: нужни са кобилици");
    EXPECT_EQ(kSample.fill(Sample::Comparison, Language::English, {{"F", "300"}, {"Fb", "324"}}),
              "bars needed: 300 > 324");
}

TEST(Catalogue, LeavesBracesThatNameNothingKnown)
{
    struct Case {
        const char* pattern;
        const char* filled;
    };
    const Case cases[] = {
        {"{x}", "{x}"},
        {"{", "{"},
        {"a{F}b", "a1b"},
        {"{F}{F}", "11"},
        {"{{F}}", "{1}"},
        {"} {F", "} {F"},
        {"{F}{unknown}", "1{unknown}"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fillIn(c.pattern, {{"F", "1"}}), c.filled) << c.pattern;
}

} // namespace
} // namespace slabpunch
