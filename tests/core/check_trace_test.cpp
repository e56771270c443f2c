// SPDX-FileCopyrightText: 2026 The slabpunch developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The steps each check records: the results as the page shows them, the
// formulas with their values, the verdicts with their comparisons, the steps
// before an error and none after it, and the same page whether a sink
// listens or not.

#include "bds.h"
#include "check_trace.h"
#include "ec2.h"
#include "page_texts.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using namespace slabpunch;

namespace {

class Recorder final : public TraceSink {
public:
    struct Entry {
        std::string stage;
        std::string symbol;
        std::string formula;
        std::string substituted;
        std::string result; // a verdict's text for a verdict
        std::string comparison;
        bool verdict = false;
        bool failed = false;
        std::string clause;
    };
    void stage(std::string_view heading) override { m_stage = heading; }
    void step(TraceStep&& s) override
    {
        entries.push_back({m_stage,
                           std::string(s.symbol),
                           std::string(s.formula),
                           s.substituted,
                           s.result,
                           {},
                           false,
                           false,
                           std::string(s.clause)});
    }
    void verdict(std::string_view text, bool failed, std::string&& comparison) override
    {
        entries.push_back({m_stage, {}, {}, {}, std::string(text), comparison, true, failed, {}});
    }
    const Entry* find(std::string_view symbol) const
    {
        for (const Entry& e : entries)
            if (e.symbol == symbol)
                return &e;
        return nullptr;
    }
    std::vector<std::string> symbols() const
    {
        std::vector<std::string> s;
        for (const Entry& e : entries)
            s.push_back(e.verdict ? "verdict" : e.symbol);
        return s;
    }
    std::vector<Entry> entries;

private:
    std::string m_stage;
};

template <class Id> std::vector<std::string> allTexts(const PageTexts<Id>& page)
{
    std::vector<std::string> texts;
    for (std::size_t f = 0; f < page.fields().size(); ++f)
        texts.push_back(page.text(static_cast<Id>(f)));
    return texts;
}

PageTexts<BdsField> bdsRecord()
{
    return PageTexts<BdsField>(bdsFields(), false);
}
PageTexts<Ec2Field> ec2Record()
{
    return PageTexts<Ec2Field>(ec2Fields(), false);
}

TEST(BdsTrace, StepsShowThePageTextsInTheCheckOrder)
{
    PageTexts<BdsField> page = bdsRecord();
    page.type(BdsField::Load, "400");
    BdsValues values;
    Recorder trace;
    page.setTrace(&trace);
    bdsCalculate(page, values, ",");

    EXPECT_EQ(trace.symbols(),
              (std::vector<std::string>{"ho", "Um", "Rsw", "Fb", "α*Fb+Fsw", "Fbmax", "Asw",
                                        "Asmin", "verdict", "verdict", "брой", "As usv"}));
    // Every result is the text of its field, character for character.
    const std::map<std::string, BdsField> shownIn = {
        {"Um", BdsField::Perimeter},     {"Fb", BdsField::Fb},
        {"α*Fb+Fsw", BdsField::AlphaFb}, {"Fbmax", BdsField::Fbmax},
        {"Asw", BdsField::RequiredAsw},  {"Asmin", BdsField::Asmin},
        {"брой", BdsField::BarCount},    {"As usv", BdsField::BarArea}};
    for (const auto& [symbol, field] : shownIn) {
        const Recorder::Entry* e = trace.find(symbol);
        ASSERT_NE(e, nullptr) << symbol;
        EXPECT_EQ(e->result, page.text(field)) << symbol;
    }
    EXPECT_EQ(trace.find("Um")->substituted, "(25+25+2*15)*2");
    EXPECT_EQ(trace.find("Fb")->substituted, "1,2*15*160*0,09");
    EXPECT_EQ(trace.find("Asw")->substituted,
              "max( (400-0,85*259,2)/(0,8*30*sin(45*3,14159/180)) , "
              "(0,85*259,2)/(2*30*sin(45*3,14159/180)))");
    EXPECT_EQ(trace.find("брой")->result, "7");
    EXPECT_EQ(trace.find("As usv")->result, "10,78");
    EXPECT_EQ(trace.find("Fb")->clause, "БДС: Fb");

    const Recorder::Entry& verdict1 = trace.entries[8];
    EXPECT_EQ(verdict1.result, page.text(BdsField::BarsVerdict));
    EXPECT_TRUE(verdict1.failed);
    EXPECT_EQ(verdict1.comparison, "F = 400 ≥ α*Fb+Fsw = 220,32");
    const Recorder::Entry& verdict2 = trace.entries[9];
    EXPECT_EQ(verdict2.result, page.text(BdsField::LimitVerdict));
    EXPECT_FALSE(verdict2.failed);
    EXPECT_EQ(verdict2.comparison, "α*Fb+Fsw = 220,32 < Fbmax = 440,64");
}

TEST(BdsTrace, TypedPerimeterAndNoBars)
{
    PageTexts<BdsField> page = bdsRecord();
    page.type(BdsField::Perimeter, "200");
    BdsValues values;
    Recorder trace;
    page.setTrace(&trace);
    bdsCalculateTypedPerimeter(page, values, ",");
    EXPECT_EQ(trace.entries.front().stage, kBdsTypedHeading);
    EXPECT_EQ(trace.symbols(),
              (std::vector<std::string>{"ho", "Um", "Rsw", "Fb", "α*Fb+Fsw", "Fbmax", "Asw",
                                        "Asmin", "verdict", "verdict"}));
    EXPECT_EQ(trace.find("Um")->result, "200");
    EXPECT_EQ(trace.find("Fb")->result, "324");
    // F 100 is not above Fb: no required area.
    EXPECT_EQ(trace.find("Asw")->substituted, "100 ≤ 324");
    EXPECT_EQ(trace.entries[8].result, kNoBarsNeeded);
    EXPECT_FALSE(trace.entries[8].failed);
}

// A round column's perimeter is written as the check takes it, pi (b + ho)
// with the pages' pi, in both separators.
TEST(BdsTrace, RoundColumnPerimeter)
{
    struct Case {
        const char* separator;
        const char* b;
        const char* substituted;
        const char* result;
    };
    const Case cases[] = {
        {",", "25", "3,14159*(25+15)", "125,66"},
        {".", "22.5", "3.14159*(22.5+15)", "117.81"},
    };
    for (const Case& c : cases) {
        PageTexts<BdsField> page(bdsFields(), c.separator[0] == '.');
        page.select(BdsField::Scheme, static_cast<int>(BdsScheme::Round));
        page.type(BdsField::ColumnB, c.b);
        BdsValues values;
        Recorder trace;
        page.setTrace(&trace);
        bdsCalculate(page, values, c.separator);
        const Recorder::Entry* um = trace.find("Um");
        ASSERT_NE(um, nullptr);
        EXPECT_EQ(um->formula, "3.14159*(Ф+ho)");
        EXPECT_EQ(um->substituted, c.substituted);
        EXPECT_EQ(um->result, c.result);
        EXPECT_EQ(um->result, page.text(BdsField::Perimeter));
        EXPECT_EQ(um->clause, "БДС: Um, кръгла колона");
    }
}

TEST(BdsTrace, AnUnreadableFieldStopsBeforeAnyStep)
{
    PageTexts<BdsField> page = bdsRecord();
    page.type(BdsField::Load, "abc");
    BdsValues values;
    Recorder trace;
    page.setTrace(&trace);
    EXPECT_THROW(bdsCalculate(page, values, ","), CheckError);
    EXPECT_TRUE(trace.entries.empty());
}

TEST(Ec2Trace, StagesStepsAndVerdictsOfTheStartingPage)
{
    PageTexts<Ec2Field> page = ec2Record();
    Ec2Values values;
    Recorder trace;
    page.setTrace(&trace);
    ec2Calculate(page, values, ",");

    EXPECT_EQ(trace.symbols(),
              (std::vector<std::string>{
                  "fcd",     "dx",      "dy",      "d",   "Uo",   "U1",   "ρx",     "ρy",
                  "Ved max", "VRd max", "verdict", "k",   "ρ",    "v ed", "Vrd,ct", "verdict",
                  "Sr",      "0,75.d",  "fyd,eff", "Asw", "брой", "Uout", "R",      "O"}));
    const std::map<std::string, Ec2Field> shownIn = {{"fcd", Ec2Field::Fcd},
                                                     {"d", Ec2Field::EffectiveDepth},
                                                     {"Uo", Ec2Field::U0},
                                                     {"U1", Ec2Field::U1},
                                                     {"ρx", Ec2Field::RatioX},
                                                     {"ρy", Ec2Field::RatioY},
                                                     {"Ved max", Ec2Field::Vedmax},
                                                     {"VRd max", Ec2Field::VRdmax},
                                                     {"k", Ec2Field::SizeFactor},
                                                     {"ρ", Ec2Field::Ratio},
                                                     {"v ed", Ec2Field::ControlStress},
                                                     {"Vrd,ct", Ec2Field::Vrdct},
                                                     {"Sr", Ec2Field::Spacing},
                                                     {"0,75.d", Ec2Field::SpacingLimit},
                                                     {"fyd,eff", Ec2Field::Fydeff},
                                                     {"Asw", Ec2Field::Asw},
                                                     {"брой", Ec2Field::BarCount},
                                                     {"Uout", Ec2Field::Uout},
                                                     {"R", Ec2Field::OuterDistance},
                                                     {"O", Ec2Field::ReinforcedZone}};
    for (const auto& [symbol, field] : shownIn) {
        const Recorder::Entry* e = trace.find(symbol);
        ASSERT_NE(e, nullptr) << symbol;
        EXPECT_EQ(e->result, page.text(field)) << symbol;
    }
    EXPECT_EQ(trace.find("U1")->substituted, "2*30+30+6,28318*16,4");
    EXPECT_EQ(trace.find("v ed")->substituted, "1,4*431/(193,04*16,4)");
    EXPECT_EQ(trace.find("Vrd,ct")->substituted, "0,12*2*(0,94*12)^0,33333/10");
    EXPECT_EQ(trace.find("U1")->clause, "EN 1992-1-1:2004 6.4.2 (1)");
    EXPECT_EQ(trace.find("Ved max")->stage, kEc2Stage1);
    EXPECT_EQ(trace.find("k")->stage, kEc2Stage2);
    EXPECT_EQ(trace.find("Sr")->stage, kEc2ReinforcementHeading);
    EXPECT_EQ(trace.find("Uout")->stage, kEc2Stage3);
    EXPECT_EQ(trace.find("O")->stage, kEc2Stage4);

    const Recorder::Entry& verdict1 = trace.entries[10];
    EXPECT_EQ(verdict1.result, page.text(Ec2Field::ThicknessVerdict));
    EXPECT_TRUE(verdict1.failed);
    EXPECT_EQ(verdict1.comparison, "Ved max = 0,409 > VRd max = 0,24");
    const Recorder::Entry& verdict2 = trace.entries[15];
    EXPECT_EQ(verdict2.result, page.text(Ec2Field::ReinforcementVerdict));
    EXPECT_EQ(verdict2.comparison, "v ed = 0,19 > Vrd,ct = 0,054");
}

TEST(Ec2Trace, StirrupsRecordTheSpacingVerdict)
{
    PageTexts<Ec2Field> page = ec2Record();
    page.select(Ec2Field::ReinforcementKind, 1);
    page.type(Ec2Field::BarAngle, "90");
    Ec2Values values;
    Recorder trace;
    page.setTrace(&trace);
    ec2Calculate(page, values, ",");
    const std::vector<std::string> symbols = trace.symbols();
    ASSERT_GE(symbols.size(), 20u);
    EXPECT_EQ(trace.find("Sr")->substituted, "");
    EXPECT_EQ(trace.find("Sr")->result, "12");
    EXPECT_EQ(trace.entries[18].result, page.text(Ec2Field::SpacingVerdict));
    EXPECT_EQ(trace.entries[18].comparison, "Sr = 12 ≤ 0,75.d = 12,3");
    EXPECT_EQ(trace.find("Asw")->result, "7,93");
}

TEST(Ec2Trace, AnErrorKeepsTheStepsBeforeIt)
{
    struct Case {
        const char* name;
        Ec2Field field;
        const char* text;
        const char* lastSymbol; // the last step recorded; empty: none
    };
    const Case cases[] = {
        {"gamaf 0 stops at fcd", Ec2Field::Gamaf, "0", ""},
        {"a bad c stops at its read", Ec2Field::ColumnC, "x", "fcd"},
        {"alpha 0 stops at Asw", Ec2Field::BarAngle, "0", "fyd,eff"},
        {"a bad alpha stops before Sr", Ec2Field::BarAngle, "x", "verdict"},
    };
    for (const Case& c : cases) {
        PageTexts<Ec2Field> page = ec2Record();
        page.type(c.field, c.text);
        Ec2Values values;
        Recorder trace;
        page.setTrace(&trace);
        EXPECT_THROW(ec2Calculate(page, values, ","), CheckError) << c.name;
        const std::vector<std::string> symbols = trace.symbols();
        EXPECT_EQ(symbols.empty() ? std::string() : symbols.back(), c.lastSymbol) << c.name;
    }
}

TEST(CheckTrace, ASinkChangesNothingOnThePage)
{
    for (const char* force : {"100", "400", "250"}) {
        PageTexts<BdsField> quiet = bdsRecord(), traced = bdsRecord();
        quiet.type(BdsField::Load, force);
        traced.type(BdsField::Load, force);
        BdsValues a, b;
        Recorder trace;
        bdsCalculate(quiet, a, ",");
        traced.setTrace(&trace);
        bdsCalculate(traced, b, ",");
        EXPECT_EQ(allTexts(quiet), allTexts(traced)) << force;
    }
    for (int kind : {0, 1}) {
        PageTexts<Ec2Field> quiet = ec2Record(), traced = ec2Record();
        quiet.select(Ec2Field::ReinforcementKind, kind);
        traced.select(Ec2Field::ReinforcementKind, kind);
        Ec2Values a, b;
        Recorder trace;
        ec2Calculate(quiet, a, ",");
        traced.setTrace(&trace);
        ec2Calculate(traced, b, ",");
        EXPECT_EQ(allTexts(quiet), allTexts(traced)) << kind;
        EXPECT_EQ(quiet.messages(), traced.messages());
    }
}

} // namespace
