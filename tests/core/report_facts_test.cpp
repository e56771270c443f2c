// SPDX-FileCopyrightText: 2026 The slabpunch developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pages.h"
#include "report_parts.h"
#include "row_page.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

using namespace slabpunch;

namespace {

// The cells of a row of (record name, text) pairs on `page`.
struct Cells {
    Cells(const RowPage& page, std::vector<std::pair<std::string, std::string>> named)
        : texts(std::move(named)), cells(page.fields().size(), nullptr)
    {
        for (const auto& [name, text] : texts) {
            const int field = page.fieldNamed(name);
            EXPECT_GE(field, 0) << name;
            if (field >= 0)
                cells[static_cast<std::size_t>(field)] = &text;
        }
    }
    std::vector<std::pair<std::string, std::string>> texts;
    RowCells cells;
};

std::string pageName(const testing::TestParamInfo<const PageEntry*>& info)
{
    return std::string(info.param->id);
}

std::vector<const PageEntry*> everyPage()
{
    std::vector<const PageEntry*> all;
    for (const PageEntry& page : pages())
        all.push_back(&page);
    return all;
}

class EveryPage : public testing::TestWithParam<const PageEntry*> {};

// The registry opens each page by its id, and the row page it makes is that
// page: its name, its fields, and the starting row checks without an error.
TEST_P(EveryPage, OpensByItsIdAndRunsItsStartingRow)
{
    const PageEntry& entry = *GetParam();
    for (const std::unique_ptr<RowPage>& page :
         {makeRowPage(entry.id, ","), entry.makeRowPage(".", Language::English)}) {
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->name(), entry.id);
        EXPECT_EQ(page->fields().size(), entry.fields().size());
        EXPECT_EQ(page->run(RowCells(page->fields().size(), nullptr)), "");
    }
    EXPECT_EQ(findPage(entry.id), &entry);
}

// After the starting row, the page's report shows each input with the text
// the page shows, in the page's language; the summary line has a cell under
// every heading after the row's name, and the table a width for each column.
TEST_P(EveryPage, ReportsItsStartingRowInBothLanguages)
{
    const PageEntry& entry = *GetParam();
    std::vector<std::string> labels[2];
    for (const Language language : {Language::Bulgarian, Language::English}) {
        const auto page = entry.makeRowPage(",", language);
        const RowCells none(page->fields().size(), nullptr);
        ASSERT_EQ(page->run(none), "");
        ASSERT_TRUE(page->hasReport());
        const ReportRun run{page->variantFor(none), "", ","};
        const ReportFacts facts = page->reportFacts(run);
        EXPECT_EQ(facts.language, language);
        EXPECT_FALSE(facts.standard.empty());
        EXPECT_EQ(facts.picture.svg.rfind(":/report/", 0), 0u) << facts.picture.svg;
        EXPECT_GT(facts.picture.cells, 0);
        EXPECT_LT(facts.picture.marked, facts.picture.cells);
        ASSERT_GE(facts.inputs.size(), 10u);
        // Every input's text is the text of one of the page's fields.
        for (const ReportInput& input : facts.inputs) {
            bool shown = false;
            for (std::size_t f = 0; f < page->fields().size(); ++f)
                shown = shown || page->text(f) == input.text;
            EXPECT_TRUE(shown) << input.label << " " << input.text;
            labels[static_cast<int>(language)].push_back(input.label);
        }
        EXPECT_EQ(facts.notes.empty(), facts.notesHeading.empty());

        const SummaryFacts line = page->summaryFacts(run);
        const SummaryShape shape = page->summaryLayout();
        EXPECT_EQ(shape.language, language);
        EXPECT_EQ(line.cells.size() + 1, shape.headings.size());
        EXPECT_EQ(line.red.size(), line.cells.size());
        EXPECT_EQ(shape.weights.size(), shape.headings.size());
        EXPECT_EQ(shape.firstResultColumn, 5);
    }
    // The same inputs in both languages, labelled in each: the first (the
    // concrete) differs.
    ASSERT_EQ(labels[0].size(), labels[1].size());
    EXPECT_NE(labels[0].front(), labels[1].front());
}

// A row stopped by an error keeps the summary's first cells (position, the
// two sides, the slab, the load), none red, and no reinforcement.
TEST_P(EveryPage, SummaryOfAStoppedRowKeepsItsFirstCells)
{
    const auto page = GetParam()->makeRowPage(",", Language::Bulgarian);
    const RowCells none(page->fields().size(), nullptr);
    ASSERT_EQ(page->run(none), "");
    const ReportRun stopped{page->variantFor(none), "hf: 'x' не е число", ","};
    const SummaryFacts line = page->summaryFacts(stopped);
    ASSERT_EQ(line.cells.size(), 4u);
    EXPECT_EQ(line.red, std::vector<bool>(4, false));
    EXPECT_NE(line.cells[1].find(" / "), std::string::npos) << line.cells[1];
    EXPECT_TRUE(page->reportFacts(stopped).reinforcement.empty());
}

INSTANTIATE_TEST_SUITE_P(Pages, EveryPage, testing::ValuesIn(everyPage()), pageName);

TEST(Registry, OpensNoOtherName)
{
    for (const char* name : {"", "BDS", "EN", "ec3", "bds "})
        EXPECT_EQ(makeRowPage(name, ","), nullptr) << name;
}

// What one page's report says of a known row.
struct KnownReport {
    const char* page;
    Language language;
    std::vector<std::pair<std::string, std::string>> cells;
    std::size_t inputs;     // how many the report lists
    const char* firstLabel; // the first input's label
    const char* lastLabel;  // the last input's label
    const char* lastText;   // and its text
    int marked;             // the picture's framed cell
    const char* standard;
    const char* notesHeading; // "" when there are no notes
};

class KnownReports : public testing::TestWithParam<KnownReport> {};

TEST_P(KnownReports, SayWhatThePageShows)
{
    const KnownReport& c = GetParam();
    const auto page = makeRowPage(c.page, ",", c.language);
    const Cells row(*page, c.cells);
    ASSERT_EQ(page->run(row.cells), "");
    const ReportFacts facts = page->reportFacts({page->variantFor(row.cells), "", ","});
    ASSERT_EQ(facts.inputs.size(), c.inputs);
    EXPECT_EQ(facts.inputs.front().label, c.firstLabel);
    EXPECT_EQ(facts.inputs.back().label, c.lastLabel);
    EXPECT_EQ(facts.inputs.back().text, c.lastText);
    EXPECT_EQ(facts.picture.marked, c.marked);
    EXPECT_EQ(facts.standard, c.standard);
    EXPECT_EQ(facts.notesHeading, c.notesHeading);
}

INSTANTIATE_TEST_SUITE_P(
    Pages, KnownReports,
    testing::Values(
        // The scheme picked is framed in the picture; typed in, the perimeter
        // is an input and no scheme is the column's.
        // clang-format off
        KnownReport{"bds", Language::Bulgarian, {{"scheme", "2"}, {"d", "16"}}, 13,
                    "Бетон", "диаметър", "16", 2, "БДС", ""},
        KnownReport{"bds", Language::English, {{"Um", "150"}}, 14,
                    "Concrete", "Um=", "150", -1, "BDS", ""},
        KnownReport{"ec2", Language::English, {{"phisw", "12"}}, 19,
                    "Concrete", "Ø", "12", -1, "Eurocode 2, EN 1992-1-1:2004",
                    "Notes on EN 1992-1-1"},
        KnownReport{"ec2", Language::Bulgarian, {{"phisw", "16"}}, 19,
                    "Бетон", "Ф", "16", -1, "Euro Code 2, EN 1992-1-1:2004",
                    "Бележки по EN 1992-1-1"},
        KnownReport{"en2023", Language::English, {{"cv", "3"}}, 25,
                    "Concrete", "cv=", "3", -1, "EN 1992-1-1:2023, 8.4", ""}),
    // clang-format on
    [](const testing::TestParamInfo<KnownReport>& info) {
        return std::string(info.param.page) + "_" + std::to_string(info.index);
    });

struct Ratio {
    double a, b;
    const char* separator;
    const char* text;
};

class Ratios : public testing::TestWithParam<Ratio> {};

TEST_P(Ratios, HaveTwoDecimals)
{
    const Ratio& c = GetParam();
    EXPECT_EQ(ratioText(c.a, c.b, c.separator), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Ratios,
    testing::Values(Ratio{300, 400, ",", "0,75"}, Ratio{2, 3, ".", "0.67"},
                    Ratio{1, 3, ",", "0,33"}, Ratio{5, 2, ".", "2.5"}, Ratio{1, 0, ",", ""},
                    Ratio{std::numeric_limits<double>::quiet_NaN(), 1, ",", ""},
                    Ratio{1, std::numeric_limits<double>::quiet_NaN(), ",", ""}));

struct Blank {
    const char* text;
    bool blank;
};

class Blanks : public testing::TestWithParam<Blank> {};

TEST_P(Blanks, AreWhiteSpaceOnlyAsQtReadsIt)
{
    EXPECT_EQ(isBlank(GetParam().text), GetParam().blank) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(Cases, Blanks,
                         testing::Values(Blank{"", true}, Blank{" ", true},
                                         Blank{"\t\r\n\v\f", true}, Blank{"\u00a0", true},
                                         Blank{" \u3000\u2028 ", true}, Blank{"\u2009", true},
                                         Blank{"0", false}, Blank{" 1 ", false},
                                         Blank{"\u200b", false}, Blank{"\xff", false},
                                         Blank{"\xc2", false}, Blank{"\xe2\x80", false},
                                         Blank{"\xc0\xa0", false}, Blank{"\u00a1", false}));

struct Unit {
    const char* unit;
    Language language;
    const char* shown;
};

class Units : public testing::TestWithParam<Unit> {};

TEST_P(Units, ReadInThePagesLanguage)
{
    EXPECT_EQ(unitIn(GetParam().unit, GetParam().language), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Cases, Units,
                         testing::Values(Unit{"[gradus]", Language::English, "[deg]"},
                                         Unit{"[gradus]", Language::Bulgarian, "[gradus]"},
                                         Unit{"[cm]", Language::English, "[cm]"},
                                         Unit{"", Language::English, ""}));

} // namespace
