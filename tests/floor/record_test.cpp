// SPDX-FileCopyrightText: 2026 The slabpunch developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "record.h"

#include "bds.h"
#include "check_texts.h"
#include "ec2.h"
#include "pages.h"
#include "row_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

using namespace slabpunch;
using namespace std::string_literals;

namespace {

// A page "BG" after a check under the comma separator, as the window shows it.
SheetRecord bdsRecord()
{
    // bdsRecord builds one fully typed sheet of page "bds". The texts vector is sized to
    // BdsField::Count, so every field has a slot. The table below then fills each slot it names,
    // so the other tests can change one member and compare whole records.
    SheetRecord record;
    record.page = "bds";
    record.check = RecordCheck::Calculate;
    record.separator = ",";
    record.slab = "В";
    record.column = "K8";
    // The object holds the cell delimiter ';' and double quotes. The encoder therefore has to wrap
    // it in quotes and double the inner quotes, exactly as TitleHeaderAndOneRow expects.
    record.object = "Обект: жилищна сграда; бл. \"Изток\", вх. 2";
    // The record's texts are optional strings. Resizing leaves every slot empty (nullopt) until
    // the table writes it, and a slot left empty is what AbsentMarksAndCheckTakeTheStartingOnes
    // reads as "not in the record".
    record.texts.resize(slot(BdsField::Count));
    // Every number here is written with a comma, matching the "," separator above.
    // SeparatorConversion and ConvertingARecordLeavesTheObjectAndLabels rely on that when they
    // switch the record to ".".
    const std::pair<BdsField, const char*> texts[] = {
        {BdsField::ConcreteClass, "B25"},
        {BdsField::SteelClass, "AIII"},
        {BdsField::Rbt, "0,105"},
        {BdsField::Rs, "37,5"},
        {BdsField::Alpha, "1,2"},
        {BdsField::ColumnB, "25"},
        {BdsField::ColumnH, "25"},
        {BdsField::Load, "350"},
        {BdsField::SlabThickness, "18"},
        {BdsField::Scheme, "Ъглова"},
        {BdsField::BarAngle, "45"},
        {BdsField::ProvidedAsw, "0"},
        {BdsField::Perimeter, "80"},
        {BdsField::Fb, "131,04"},
        {BdsField::AlphaFb, "131,04"},
        {BdsField::Fbmax, "222,77"},
        {BdsField::RequiredAsw, "10,59"},
        {BdsField::Asmin, "2,63"},
        {BdsField::BarsVerdict, kBarsNeeded.data()},
        {BdsField::LimitVerdict, kWithinLimit.data()},
        {BdsField::BarDiameter, "14"},
        {BdsField::BarCount, "7"},
        {BdsField::BarArea, "10,78"},
    };
    for (const auto& [field, text] : texts)
        record.texts[slot(field)] = text;
    return record;
}

SheetRecord ec2Record()
{
    // ec2Record is the counterpart for page "ec2": no check, a point separator, an empty object
    // and the last slab mark "Ф". This lets the round-trip tests cover the other extreme of each
    // member.
    SheetRecord record;
    record.page = "ec2";
    record.check = RecordCheck::None;
    record.separator = ".";
    record.slab = "Ф";
    record.column = "K100";
    record.object = "";
    record.texts.resize(slot(Ec2Field::Count));
    // Every slot first takes the page's starting text. The cast from the index to Ec2Field assumes
    // ec2Fields() lists the fields in the order of the enum.
    const auto fields = ec2Fields();
    for (std::size_t i = 0; i < fields.size(); ++i)
        record.texts[i] = std::string(ec2StartText(static_cast<Ec2Field>(i), true));
    record.texts[slot(Ec2Field::ConcreteFamily)] = "EC";
    record.texts[slot(Ec2Field::ConcreteClass)] = "C12/15";
    record.texts[slot(Ec2Field::ColumnPosition)] = "крайна";
    record.texts[slot(Ec2Field::TopBarX)] = record.texts[slot(Ec2Field::TopBarY)] = "16";
    record.texts[slot(Ec2Field::SpacingX)] = record.texts[slot(Ec2Field::SpacingY)] = "13";
    record.texts[slot(Ec2Field::ReinforcementKind)] = "кобилици";
    record.texts[slot(Ec2Field::BarDiameter)] = "14";
    // The chosen-bars text carries a point because this record's separator is ".".
    record.texts[slot(Ec2Field::ChosenBars)] = "15 N 14 / 24.6 cm";
    record.texts[slot(Ec2Field::SpacingVerdict)] = std::string(kSpacingWithinLimit);
    return record;
}

// expectSame compares two records member by member. The texts size is checked with ASSERT so the
// loop never indexes past the shorter vector. Each text mismatch is tagged with the field's
// objectName from the page's field list, which must have at least as many entries as the texts.
void expectSame(const SheetRecord& a, const SheetRecord& b)
{
    EXPECT_EQ(a.page, b.page);
    EXPECT_EQ(a.check, b.check);
    EXPECT_EQ(a.separator, b.separator);
    EXPECT_EQ(a.slab, b.slab);
    EXPECT_EQ(a.column, b.column);
    EXPECT_EQ(a.object, b.object);
    EXPECT_EQ(a.engineer, b.engineer);
    EXPECT_EQ(a.checker, b.checker);
    EXPECT_EQ(a.revision, b.revision);
    ASSERT_EQ(a.texts.size(), b.texts.size());
    const auto fields = pageFieldsNamed(a.page);
    for (std::size_t i = 0; i < a.texts.size(); ++i)
        EXPECT_EQ(a.texts[i], b.texts[i]) << fields[i].objectName;
}

// The encoded record is three lines: the title with version 1, a header naming each cell, and one
// row. Field columns come first in the page's field order, followed by page, check, separator,
// slab, column and object. No engineer, checker or revision columns appear while all three are
// empty. The "," separator is written bare because only ';' delimits cells.
TEST(Record, TitleHeaderAndOneRow)
{
    const std::string text = encodeRecord(bdsRecord());
    const std::string expected =
        "slabpunch record 1\n"
        "concrete;steel;Rbt;Rs;alpha;b;h;F;hf;scheme;angle;Asw_in;Um;Fb;aFb;Fbmax;Asw;Asmin;"
        "verdict1;verdict2;d;br;Asusv;page;check;decimal-separator;slab;column;object\n"
        "B25;AIII;0,105;37,5;1,2;25;25;350;18;Ъглова;45;0;80;131,04;131,04;222,77;10,59;2,63;"
        "F > Fb необходими са кобилици;Fb+Fsw<Fbmax;14;7;10,78;bds;calculate;,;В;K8;"
        "\"Обект: жилищна сграда; бл. \"\"Изток\"\", вх. 2\"\n";
    EXPECT_EQ(text, expected);
}

// The report's title block rides at the end of the record when typed, and a
// record without it (every older sheet) reads it empty.
TEST(Record, TitleBlockKeysAtTheEnd)
{
    // Each case sets the three title-block members and gives the expected end of the header and of
    // the row, split at '|'.
    struct Case {
        const char* engineer;
        const char* checker;
        const char* revision;
        const char* tail; // the header's end and the row's end
    };
    // When all three members are empty, the header stops at "object". As soon as any one is typed,
    // all three columns follow, and the empty ones are written as empty cells. The checker that
    // contains ';' comes out quoted.
    const Case cases[] = {
        {"", "", "", "column;object\n|K8;\"Обект: жилищна сграда; бл. \"\"Изток\"\", вх. 2\"\n"},
        {"инж. П. Петров", "", "", "object;engineer;checker;revision\n|вх. 2\";инж. П. Петров;;\n"},
        {"", "инж. Т; Иванова", "Б",
         "object;engineer;checker;revision\n|вх. 2\";;\"инж. Т; Иванова\";Б\n"},
        {"A", "B", "3", "object;engineer;checker;revision\n|вх. 2\";A;B;3\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tail);
        SheetRecord record = bdsRecord();
        record.engineer = c.engineer;
        record.checker = c.checker;
        record.revision = c.revision;
        const std::string text = encodeRecord(record);
        const std::string tail = c.tail;
        const std::size_t bar = tail.find('|');
        // The first find ends the title line and the second ends the header, so headerEnd is one
        // past the header's line end. For example, the title "slabpunch record 1\n" puts the first
        // '\n' at index 18, so the search resumes at 19, where the header begins.
        const std::size_t headerEnd = text.find('\n', text.find('\n') + 1) + 1;
        EXPECT_TRUE(text.substr(0, headerEnd).ends_with(tail.substr(0, bar))) << text;
        EXPECT_TRUE(text.ends_with(tail.substr(bar + 1))) << text;
        expectSame(decodeRecord(text), record);
    }
    // An older record: nothing after the object.
    const SheetRecord older = decodeRecord(encodeRecord(bdsRecord()));
    EXPECT_EQ(older.engineer + older.checker + older.revision, "");
}

TEST(Record, RoundTripsBothPages)
{
    // The two records differ in page, check, separator and an empty versus a filled object, so
    // each of these paths is round-tripped.
    for (const SheetRecord& record : {bdsRecord(), ec2Record()}) {
        SCOPED_TRACE(record.page);
        expectSame(decodeRecord(encodeRecord(record)), record);
    }
}

// Each awkward text goes into two field cells and the object at once, under the typed-perimeter
// check. This covers quoting in field columns and in the fixed columns within one row.
TEST(Record, RoundTripsAwkwardTexts)
{
    // Texts a user can type into an edit: the delimiter, quotes, line ends,
    // blanks, a leading byte-order mark, nothing at all.
    const char* texts[] = {"",
                           " ",
                           ";",
                           "\"",
                           "\"\"",
                           "a;b\nc",
                           "x\r\ny",
                           "\xEF\xBB\xBF"
                           "1",
                           "'abc'",
                           "Ф=25;"};
    for (const char* typed : texts) {
        SheetRecord record = bdsRecord();
        record.texts[slot(BdsField::Load)] = typed;
        record.texts[slot(BdsField::Perimeter)] = typed;
        record.object = typed;
        record.check = RecordCheck::TypedPerimeter;
        SCOPED_TRACE(typed);
        expectSame(decodeRecord(encodeRecord(record)), record);
    }
}

TEST(Record, SeparatorsThatNeedQuotes)
{
    // ';' and '"' must be quoted to survive as a cell. "٫" is one character of two UTF-8 bytes,
    // which the reader must still accept as a single-character separator.
    for (const char* separator : {";", "\"", ",", ".", "٫"}) {
        SheetRecord record = ec2Record();
        record.separator = separator;
        SCOPED_TRACE(separator);
        expectSame(decodeRecord(encodeRecord(record)), record);
    }
}

TEST(Record, CheckNames)
{
    // A record without a check names it with the empty string, and recordCheckOf returns an
    // optional that is nullopt for any name it does not know. The "Calculate" case shows that
    // names are matched case-sensitively.
    EXPECT_EQ(recordCheckName(RecordCheck::None), "");
    EXPECT_EQ(recordCheckName(RecordCheck::Calculate), "calculate");
    EXPECT_EQ(recordCheckName(RecordCheck::TypedPerimeter), "typed-perimeter");
    EXPECT_EQ(recordCheckOf("typed-perimeter"), RecordCheck::TypedPerimeter);
    EXPECT_EQ(recordCheckOf(""), RecordCheck::None);
    EXPECT_EQ(recordCheckOf("Calculate"), std::nullopt);
}

// A sheet saved with results that did not belong to its inputs: `check` is
// "stale" on either page, and reads back as it was written.
TEST(Record, StaleCheckOfBothPages)
{
    EXPECT_EQ(recordCheckName(RecordCheck::Stale), "stale");
    EXPECT_EQ(recordCheckOf("stale"), RecordCheck::Stale);
    EXPECT_EQ(recordCheckOf("Stale"), std::nullopt);
    for (SheetRecord record : {bdsRecord(), ec2Record()}) {
        SCOPED_TRACE(record.page);
        record.check = RecordCheck::Stale;
        const std::string text = encodeRecord(record);
        // The searched text shows that the check cell follows the page cell directly, with
        // delimiters on both sides.
        EXPECT_NE(text.find(";" + record.page + ";stale;"), std::string::npos) << text;
        expectSame(decodeRecord(text), record);
    }
}

// Which checks a record may name on each page: "calculate" on every page,
// the typed perimeter only where page "BG" has its button; "stale" and none
// on every page; a page that is none, no button at all.
TEST(Record, ChecksOfEachPage)
{
    // Each page id is listed with whether it accepts the typed-perimeter check.
    const struct {
        std::string_view page;
        bool typedPerimeter;
    } cases[] = {{"bds", true}, {"ec2", false}, {"en2023", false}};
    // Every page that pages() returns must appear in the cases table, so adding a page fails this
    // test until its checks are written down here.
    for (const PageEntry& page : pages()) {
        const auto found = std::find_if(std::begin(cases), std::end(cases),
                                        [&](const auto& c) { return c.page == page.id; });
        ASSERT_NE(found, std::end(cases)) << "no checks written down for page " << page.id;
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        EXPECT_EQ(recordCheckOf("calculate", c.page), RecordCheck::Calculate);
        EXPECT_EQ(recordCheckOf("", c.page), RecordCheck::None);
        EXPECT_EQ(recordCheckOf("stale", c.page), RecordCheck::Stale);
        EXPECT_EQ(recordCheckOf("typed-perimeter", c.page),
                  c.typedPerimeter ? std::optional(RecordCheck::TypedPerimeter) : std::nullopt);
        EXPECT_EQ(recordCheckOf("Calculate", c.page), std::nullopt);
    }
    // An unknown page id accepts no check at all, not even "calculate". "BG" is the page's shown
    // name, not its id, so it is refused as well.
    EXPECT_EQ(recordCheckOf("calculate", "xyz"), std::nullopt);
    EXPECT_EQ(recordCheckOf("typed-perimeter", "BG"), std::nullopt);
}

struct StartingRecord {
    std::string page;
    Language language;
    std::string separator;
};

// The runs are the cross product of every page, both languages and both separators, which gives
// four runs per page.
std::vector<StartingRecord> startingRecords()
{
    std::vector<StartingRecord> runs;
    for (const PageEntry& page : pages())
        for (const Language language : {Language::Bulgarian, Language::English})
            for (const char* separator : {",", "."})
                runs.push_back({std::string(page.id), language, separator});
    return runs;
}

class PageRecord : public testing::TestWithParam<StartingRecord> {};

// A page at its start, in either language and separator, written into a
// record: the record reads back as written, and a fresh page that takes the
// texts read back shows every field as the first page did.
TEST_P(PageRecord, StartingTextsRoundTrip)
{
    // The parameter chooses the page, language and separator for one run.
    const StartingRecord& run = GetParam();
    const PageEntry* entry = findPage(run.page);
    ASSERT_NE(entry, nullptr);
    const auto page = entry->makeRowPage(run.separator, run.language);
    page->start();
    const auto fields = page->fields();
    // The page's fields and pageFieldsNamed must be the very same array, so that index f names the
    // same field in the page and in the record.
    ASSERT_EQ(pageFieldsNamed(run.page).data(), fields.data());

    SheetRecord record;
    record.page = run.page;
    record.check = RecordCheck::Calculate;
    record.separator = run.separator;
    record.slab = "Б";
    record.column = "K7";
    record.object = "Обект: " + run.page;
    record.texts.resize(fields.size());
    // Only fields with a name take a text. Unnamed fields stay empty and are never written to the
    // record. The count check guards against a page that exposes almost no named fields, which
    // would make the round trip prove little.
    std::size_t named = 0;
    for (std::size_t f = 0; f < fields.size(); ++f)
        if (!fields[f].name.empty()) {
            record.texts[f] = std::string(page->text(f));
            ++named;
        }
    ASSERT_GT(named, 5u);
    const std::string text = encodeRecord(record);
    // The check and separator columns are found in the order page, check, separator, as the
    // encoder writes them.
    EXPECT_NE(text.find(";" + run.page + ";calculate;" + run.separator + ";"), std::string::npos)
        << text;
    const SheetRecord back = decodeRecord(text);
    expectSame(back, record);

    // A second page, made and started the same way, takes the read-back texts through apply. An
    // empty string from apply means it accepted every cell.
    const auto again = entry->makeRowPage(run.separator, run.language);
    again->start();
    // Cells for fields the record does not carry are left default-constructed, so apply sees them
    // as not given.
    RowViews cells(fields.size());
    for (std::size_t f = 0; f < fields.size(); ++f)
        if (back.texts[f])
            cells[f] = *back.texts[f];
    ASSERT_EQ(again->apply(cells), "");
    // Only fields the record carried are compared: each one must show exactly the recorded text
    // after apply.
    for (std::size_t f = 0; f < fields.size(); ++f) {
        if (back.texts[f]) {
            EXPECT_EQ(again->text(f), *back.texts[f]) << fields[f].name;
        }
    }
}

// Test names may only hold letters, digits and underscores, so each run is named from its page id,
// language and separator, for example "bds_bg_comma".
INSTANTIATE_TEST_SUITE_P(Pages, PageRecord, testing::ValuesIn(startingRecords()),
                         [](const testing::TestParamInfo<StartingRecord>& info) {
                             return info.param.page +
                                    (info.param.language == Language::English ? "_en" : "_bg") +
                                    (info.param.separator == "," ? "_comma" : "_point");
                         });

TEST(Record, Marks)
{
    // The list holds 20 Cyrillic letters from "А" to "Ф", with "К" at index 9.
    ASSERT_EQ(slabMarks().size(), 20u);
    EXPECT_EQ(slabMarks().front(), "А");
    EXPECT_EQ(slabMarks()[9], "К"); // no Й between И and К
    EXPECT_EQ(slabMarks().back(), "Ф");
    // isColumnMark accepts a Latin "K" followed by a number from 1 to 100 with no leading zero. It
    // refuses a lowercase "k", the Cyrillic "К", surrounding blanks and signs.
    for (const char* mark : {"K1", "K9", "K10", "K99", "K100"})
        EXPECT_TRUE(isColumnMark(mark)) << mark;
    for (const char* mark :
         {"", "K", "K0", "K01", "K101", "K1000", "k1", "К1", "K1 ", "K+1", "K-1"})
        EXPECT_FALSE(isColumnMark(mark)) << mark;
}

// A floor's own column marks round-trip through a record; the Latin look-alike
// of a slab letter reads back as the letter; a mark no file can carry is
// refused.
TEST(Record, MarksOfTheFloorsOwn)
{
    // isUsableColumnMark is wider than isColumnMark. It takes other letters, numbers past 100,
    // "K0", hyphens and an inner space, and each such mark must survive a round trip.
    for (const char* column : {"C7", "K200", "K0", "1-A", "Ос 3", "K1"}) {
        SheetRecord record = bdsRecord();
        record.column = column;
        SCOPED_TRACE(column);
        EXPECT_TRUE(isUsableColumnMark(column));
        expectSame(decodeRecord(encodeRecord(record)), record);
    }
    // It refuses the empty mark, leading or trailing blanks, slashes, marks made only of dots,
    // tabs, a mark of 17 characters, and the invisible direction and format characters listed.
    for (const char* column :
         {"", " K1", "K1 ", "K/1", "K\\1", ".", "..", "K\t1", "12345678901234567",
          // Characters that make a file's name show other than it is.
          "K\u202EGPJ.exe", "\u202DK1", "K\u2067x", "K\u200F", "\uFEFFK1", "K\u0085"})
        EXPECT_FALSE(isUsableColumnMark(column)) << column;

    // Latin capitals that look like a Cyrillic slab letter map to that letter. Latin "X" maps to
    // nothing, since the slab list has no "Х". Lowercase, two letters, the empty text and "Й" map
    // to nothing as well. A Cyrillic letter in the list maps to itself.
    const struct {
        const char* text;
        const char* mark; // "" when none
    } slabs[] = {{"A", "А"}, {"B", "В"}, {"E", "Е"}, {"K", "К"}, {"M", "М"}, {"H", "Н"},
                 {"O", "О"}, {"P", "Р"}, {"C", "С"}, {"T", "Т"}, {"X", ""},  {"a", ""},
                 {"D", ""},  {"Б", "Б"}, {"Ф", "Ф"}, {"Й", ""},  {"", ""},   {"AA", ""}};
    for (const auto& c : slabs) {
        const std::optional<std::string_view> mark = slabMarkOf(c.text);
        EXPECT_EQ(mark.value_or(""), c.mark) << c.text;
        // A mark must be returned exactly when the expected mark is non-empty, so an empty result
        // never stands for a found mark.
        EXPECT_EQ(mark.has_value(), *c.mark != 0) << c.text;
    }
    SheetRecord latin = bdsRecord();
    latin.slab = "P";
    // A record written with the Latin "P" as its slab reads back with the Cyrillic "Р", so the
    // look-alike mapping applies on the way through.
    EXPECT_EQ(decodeRecord(encodeRecord(latin)).slab, "Р");
}

TEST(Record, AbsentMarksAndCheckTakeTheStartingOnes)
{
    // The smallest record names one field, the page and the separator. "F" is the header of the
    // load field, as in the full header of TitleHeaderAndOneRow.
    const SheetRecord record = decodeRecord("slabpunch record 1\nF;page;decimal-separator\n"
                                            "120;bds;,\n");
    // Missing columns take starting values: the first slab mark, column "K1", object "Обект:" and
    // no check. A field column that is absent leaves its text as nullopt rather than an empty
    // string.
    EXPECT_EQ(record.slab, "А");
    EXPECT_EQ(record.column, "K1");
    EXPECT_EQ(record.object, "Обект:");
    EXPECT_EQ(record.check, RecordCheck::None);
    EXPECT_EQ(record.texts[slot(BdsField::Load)], "120");
    EXPECT_EQ(record.texts[slot(BdsField::Rbt)], std::nullopt);
}

TEST(Record, CrLfLineEndsRead)
{
    // Every line here ends with "\r\n", and the reader must strip the carriage return from the
    // last cell, giving "." and not ".\r".
    const SheetRecord record = decodeRecord("slabpunch record 1\r\nVed;page;decimal-separator\r\n"
                                            "120;ec2;.\r\n");
    EXPECT_EQ(record.page, "ec2");
    EXPECT_EQ(record.separator, ".");
    EXPECT_EQ(record.texts[slot(Ec2Field::Ved)], "120");
}

TEST(Record, EveryCutIsReportedAsCutOff)
{
    // A record cut at any byte: inside the title it is no record, anywhere
    // after it (inside a quote, inside a two-byte letter, before the last
    // line end) it is cut off.
    const std::string text = encodeRecord(bdsRecord());
    // The title prefix "slabpunch record " is 17 bytes long. Any cut shorter than that is not
    // recognised as a record at all, while a cut at 17 bytes or more, even one before the version
    // digit, is reported as cut off.
    const std::size_t title = std::string("slabpunch record ").size();
    // The loop stops one byte short of the full text, so every cut is a real truncation. The full
    // record is never decoded here.
    for (std::size_t length = 0; length < text.size(); ++length) {
        SCOPED_TRACE(length);
        try {
            decodeRecord(std::string_view(text).substr(0, length));
            ADD_FAILURE() << "read without error";
        } catch (const RecordError& error) {
            EXPECT_EQ(error.fault(),
                      length < title ? RecordFault::NotARecord : RecordFault::CutOff);
            if (length >= title) {
                EXPECT_STREQ(error.what(), "the record is cut off");
            }
        }
    }
}

struct BadCase {
    const char* name;
    std::string text;
    RecordFault fault;
    const char* reason;
};

// withRow wraps a header and a row in a version-1 title, with "\n" line ends, giving a three-line
// record.
std::string withRow(const char* header, const char* row)
{
    return std::string("slabpunch record 1\n") + header + "\n" + row + "\n";
}

TEST(Record, DamagedRecords)
{
    // The version is checked before the body. "-1" fails as "not a version" even though a valid
    // body follows it. "0" and "one" are "not a number", "+1" is refused for its sign, and an
    // 11-digit version is still reported intact as newer. Control characters are echoed in
    // messages escaped, as "\t" and "\x1b".
    const BadCase cases[] = {
        {"empty", "", RecordFault::NotARecord, "the file holds no slabpunch record"},
        {"other comment", "Created with GIMP", RecordFault::NotARecord,
         "the file holds no slabpunch record"},
        {"title without blank", "slabpunch record1\n", RecordFault::NotARecord,
         "the file holds no slabpunch record"},
        {"newer version", "slabpunch record 2\nwhatever a later program writes\n",
         RecordFault::NewerVersion, "the record is of version 2, newer than this program's 1"},
        {"huge version", "slabpunch record 99999999999\n", RecordFault::NewerVersion,
         "the record is of version 99999999999, newer than this program's 1"},
        {"version zero", "slabpunch record 0\n", RecordFault::Malformed,
         "the record's version '0' is not a number"},
        {"version not a number", "slabpunch record one\n", RecordFault::Malformed,
         "the record's version 'one' is not a number"},
        // Versions count from 1: a sign names none.
        {"version below one", "slabpunch record -1\nF;page;decimal-separator\n1;bds;,\n",
         RecordFault::Malformed,
         "the record's version '-1' is not a version: versions count from 1"},
        {"version minus zero", "slabpunch record -0\n", RecordFault::Malformed,
         "the record's version '-0' is not a version: versions count from 1"},
        {"version with a plus", "slabpunch record +1\n", RecordFault::Malformed,
         "the record's version '+1' is not a number"},
        // A NUL is refused as the CSV reader refuses it, wherever it stands,
        // and never cuts the message.
        {"NUL in the title line",
         "slabpunch record 1"s + '\0' + "\npage;decimal-separator\nbds;,\n", RecordFault::Malformed,
         "the record's line 1 is not readable: NUL byte"},
        {"NUL in a cell", "slabpunch record 1\nF;page;decimal-separator\n35"s + '\0' + ";bds;,\n",
         RecordFault::Malformed, "the record's line 3 is not readable: NUL byte"},
        {"NUL in a quoted cell",
         "slabpunch record 1\nF;page;decimal-separator\n\"35"s + '\0' + "\";bds;,\n",
         RecordFault::Malformed, "the record's line 3 is not readable: NUL byte"},
        {"unknown field", withRow("F;Rbtt;page;decimal-separator", "1;2;bds;,"),
         RecordFault::UnknownField, "the record names an unknown field 'Rbtt'"},
        {"field of the other page", withRow("fck;page;decimal-separator", "12;bds;,"),
         RecordFault::UnknownField, "the record names an unknown field 'fck'"},
        {"unnamed control", withRow("Label6;page;decimal-separator", "Ф=;bds;,"),
         RecordFault::UnknownField, "the record names an unknown field 'Label6'"},
        {"unknown page", withRow("page;decimal-separator", "xyz;,"), RecordFault::BadText,
         "'xyz' is not a page of the record"},
        {"no page", withRow("F;decimal-separator", "1;,"), RecordFault::Malformed,
         "the record names no page"},
        {"unknown check", withRow("page;check;decimal-separator", "bds;Изчисли;,"),
         RecordFault::BadText, "'Изчисли' is not a check of page bds"},
        {"typed perimeter on page EN",
         withRow("page;check;decimal-separator", "ec2;typed-perimeter;."), RecordFault::BadText,
         "'typed-perimeter' is not a check of page ec2"},
        {"no separator", withRow("page", "bds"), RecordFault::Malformed,
         "the record names no decimal separator"},
        {"empty separator", withRow("page;decimal-separator", "bds;"), RecordFault::BadText,
         "'' is not a decimal separator"},
        {"two-character separator", withRow("page;decimal-separator", "bds;,,"),
         RecordFault::BadText, "',,' is not a decimal separator"},
        // A control character of the record is written out in the message.
        {"slab with its tab", withRow("page;decimal-separator;slab", "bds;,;А\t"),
         RecordFault::BadText, "'А\\t' is not an item of slab"},
        {"escape in a page", withRow("page;decimal-separator", "\x1b[2Jbds;,"),
         RecordFault::BadText, "'\\x1b[2Jbds' is not a page of the record"},
        {"escape in a field's name", withRow("F\x1b;page;decimal-separator", "1;bds;,"),
         RecordFault::UnknownField, "the record names an unknown field 'F\\x1b'"},
        {"slab Й", withRow("page;decimal-separator;slab", "bds;,;Й"), RecordFault::BadText,
         "'Й' is not an item of slab"},
        {"Latin X for a slab (no Х in the list)", withRow("page;decimal-separator;slab", "bds;,;X"),
         RecordFault::BadText, "'X' is not an item of slab"},
        {"column with a slash", withRow("page;decimal-separator;column", "bds;,;K/101"),
         RecordFault::BadText, "'K/101' is not an item of column"},
        {"two rows", withRow("page;decimal-separator", "bds;,") + "ec2;.\n", RecordFault::Malformed,
         "the record holds more than one row"},
        {"a cell short", withRow("F;page;decimal-separator", "bds;,"), RecordFault::Malformed,
         "the record's row has 2 cells, its header 3"},
        {"a name twice", withRow("F;F;page;decimal-separator", "1;2;bds;,"), RecordFault::Malformed,
         "the record names 'F' twice"},
        {"text after a quote", withRow("F;page;decimal-separator", "\"1\"2;bds;,"),
         RecordFault::Malformed, "the record's line 3 is not readable: text after a closing quote"},
        {"quote inside a cell", withRow("F;page;decimal-separator", "1\"2;bds;,"),
         RecordFault::Malformed,
         "the record's line 3 is not readable: double quote inside an unquoted cell"},
        {"bare carriage return", "slabpunch record 1\npage;decimal-separator\rx\nbds;,\n",
         RecordFault::Malformed,
         "the record's line 2 is not readable: carriage return without a line feed"},
        {"not UTF-8", withRow("F;page;decimal-separator", "\xC0\x80;bds;,"), RecordFault::Malformed,
         "the record is not UTF-8 text"},
    };
    // Each damaged text must throw a RecordError with the listed fault and exact message.
    // Finishing without a throw is reported as a failure, and any other exception type escapes and
    // fails the test.
    for (const BadCase& bad : cases) {
        SCOPED_TRACE(bad.name);
        try {
            decodeRecord(bad.text);
            ADD_FAILURE() << "read without error";
        } catch (const RecordError& error) {
            EXPECT_EQ(error.fault(), bad.fault);
            EXPECT_STREQ(error.what(), bad.reason);
        }
    }
}

TEST(Record, EncodingRefusesWhatItCannotWrite)
{
    SheetRecord record = bdsRecord();
    record.page = "xyz";
    // An unknown page is refused on encoding with std::logic_error, not with a RecordError,
    // because the caller built the record.
    EXPECT_THROW(encodeRecord(record), std::logic_error);

    // The record fills one comment segment exactly, and not a byte more.
    record = bdsRecord();
    record.object.clear();
    // base is the encoded size with an empty object. A run of 'x' needs no quoting, so each added
    // 'x' adds exactly one byte, and kMaxRecordSize minus base of them reaches the limit exactly.
    const std::size_t base = encodeRecord(record).size();
    record.object.assign(kMaxRecordSize - base, 'x');
    EXPECT_EQ(encodeRecord(record).size(), kMaxRecordSize);
    record.object += 'x';
    EXPECT_THROW(encodeRecord(record), std::logic_error);
}

struct ConvertCase {
    FieldKind kind;
    const char* text;
    const char* from;
    const char* to;
    const char* expected;
};

TEST(Record, SeparatorConversion)
{
    // Edit texts have every from-separator replaced, even in "1,2,3" and in free text, except a
    // known verdict text, whose commas are words. "τEd > τRd,c: 1,5" is no verdict, so both commas
    // change. Labels and radio texts never change, and a list text changes only when the whole
    // text is a number: "2,5" changes but "a,b" does not. Equal from and to, and the empty text,
    // leave the text as it is.
    const ConvertCase cases[] = {
        {FieldKind::Edit, "0,09", ",", ".", "0.09"},
        {FieldKind::Edit, "0.09", ".", ",", "0,09"},
        {FieldKind::Edit, "1,5E-2", ",", ".", "1.5E-2"},
        {FieldKind::Edit, "37.5", ",", ".", "37.5"}, // was no number under ","; stays as typed
        {FieldKind::Edit, "1,2,3", ",", ".", "1.2.3"},
        {FieldKind::Edit, "15 N 14 / 24,6 cm", ",", ".", "15 N 14 / 24.6 cm"},
        {FieldKind::Edit, kBarsNeeded.data(), ",", ".", kBarsNeeded.data()},
        // Page "EN 2023": its verdicts' commas are words, in either language.
        {FieldKind::Edit, "τEd > τRd,c: необходима е напречна армировка", ",", ".",
         "τEd > τRd,c: необходима е напречна армировка"},
        {FieldKind::Edit, "τEd ≤ τRd,cs: the shear reinforcement suffices", ",", "٫",
         "τEd ≤ τRd,cs: the shear reinforcement suffices"},
        {FieldKind::Edit, "τEd > τRd,c: 1,5", ",", ".", "τEd > τRd.c: 1.5"}, // no verdict
        {FieldKind::Edit, "0,09", ",", ",", "0,09"},
        {FieldKind::Edit, "0٫09", "٫", ".", "0.09"},
        {FieldKind::Edit, "0,09", ",", "٫", "0٫09"},
        {FieldKind::Edit, "", ",", ".", ""},
        {FieldKind::Label, "< 0,75.d=", ",", ".", "< 0,75.d="},
        {FieldKind::Label, "< 0,75.d=", ".", ",", "< 0,75.d="},
        {FieldKind::List, "C12/15", ",", ".", "C12/15"},
        {FieldKind::List, "14", ",", ".", "14"},
        {FieldKind::List, "2,5", ",", ".", "2.5"},
        {FieldKind::List, "a,b", ",", ".", "a,b"},
        {FieldKind::RadioGroup, "Крайна дълга", ",", ".", "Крайна дълга"},
    };
    // The message names the text and both separators, so a failing case can be told apart from the
    // others.
    for (const ConvertCase& c : cases)
        EXPECT_EQ(convertRecordedText(c.kind, c.text, c.from, c.to), c.expected)
            << c.text << " " << c.from << " -> " << c.to;
}

TEST(Record, ConvertingARecordLeavesTheObjectAndLabels)
{
    SheetRecord record = bdsRecord();
    record.object = "Обект: 1,5 етажа";
    // The separator switches to ".", the edit numbers switch with it, the list text "Ъглова" and
    // the object keep their commas, and "1,5" in the object stays as written.
    convertRecord(record, ".");
    EXPECT_EQ(record.separator, ".");
    EXPECT_EQ(record.texts[slot(BdsField::Rbt)], "0.105");
    EXPECT_EQ(record.texts[slot(BdsField::BarArea)], "10.78");
    EXPECT_EQ(record.texts[slot(BdsField::Scheme)], "Ъглова");
    EXPECT_EQ(record.object, "Обект: 1,5 етажа");

    SheetRecord en = ec2Record();
    en.separator = ",";
    // Gamaf is an edit on page "ec2", so its comma becomes a point. The spacing verdict set in
    // ec2Record is expected unchanged after the conversion.
    en.texts[slot(Ec2Field::Gamaf)] = "1,5";
    convertRecord(en, ".");
    EXPECT_EQ(en.texts[slot(Ec2Field::Gamaf)], "1.5");
    EXPECT_EQ(en.texts[slot(Ec2Field::SpacingVerdict)], "< 0,75.d=");

    // And back: the starting record again.
    convertRecord(record, ",");
    expectSame(record, [] {
        SheetRecord original = bdsRecord();
        original.object = "Обект: 1,5 етажа";
        return original;
    }());
}

} // namespace

namespace {

// A list or radio text of either language as the list of the page's language
// holds it: the other language's word names the item at its position; an item
// of the language in use, a text the same in both and a text of neither stay.
TEST(Record, ListTextsOfTheOtherLanguage)
{
    // Each FieldInfo is taken from the page's field array by its slot, so the cases test the real
    // fields of both pages.
    const auto bds = pageFieldsNamed("bds");
    const auto ec2 = pageFieldsNamed("ec2");
    const FieldInfo& scheme = bds[slot(BdsField::Scheme)];
    const FieldInfo& position = ec2[slot(Ec2Field::ColumnPosition)];
    const FieldInfo& kind = ec2[slot(Ec2Field::ReinforcementKind)];
    const FieldInfo& concrete = bds[slot(BdsField::ConcreteClass)];
    const FieldInfo& rbt = bds[slot(BdsField::Rbt)];
    struct Case {
        const FieldInfo* field;
        const char* text;
        Language language;
        const char* expected;
    };
    // A text of the other language is replaced by the item at the same position, and a text
    // already in the wanted language stays. A text the same in both, a text of neither language,
    // and an item of another list ("вътрешна" in the scheme list) stay as they are. An edit field
    // is never translated.
    const Case cases[] = {
        {&scheme, "Internal", Language::Bulgarian, "Вътрешна"},
        {&scheme, "Вътрешна", Language::English, "Internal"},
        {&scheme, "Вътрешна", Language::Bulgarian, "Вътрешна"},
        {&scheme, "Internal", Language::English, "Internal"},
        {&position, "corner", Language::Bulgarian, "ъглова"},
        {&position, "вътрешна", Language::English, "internal"},
        {&kind, "stirrups", Language::Bulgarian, "стремена"},
        {&kind, "кобилици", Language::English, "bent bars"},
        {&concrete, "B25", Language::English, "B25"},
        {&scheme, "Inner", Language::Bulgarian, "Inner"},
        {&scheme, "вътрешна", Language::English, "вътрешна"}, // an item of another list
        {&scheme, "1", Language::Bulgarian, "1"},
        {&rbt, "Internal", Language::Bulgarian, "Internal"}, // an edit holds what was typed
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(recordedItemIn(*c.field, c.text, c.language), c.expected);
    }
}

// Every item of every list and radio group, recorded in one language, reads
// as the item at the same position of the other.
TEST(Record, EveryItemHasItsTwin)
{
    // Only list and radio fields are checked, and each is checked in both directions, with the
    // source language always the other one.
    for (const char* page : {"bds", "ec2"})
        for (const FieldInfo& field : pageFieldsNamed(page)) {
            if (field.kind != FieldKind::List && field.kind != FieldKind::RadioGroup)
                continue;
            for (const Language to : {Language::Bulgarian, Language::English}) {
                const Language from =
                    to == Language::English ? Language::Bulgarian : Language::English;
                const auto source = itemsIn(field, from);
                const auto target = itemsIn(field, to);
                // The two languages must list the same number of items; otherwise positions could
                // not pair items.
                ASSERT_EQ(source.size(), target.size()) << field.name;
                for (std::size_t i = 0; i < source.size(); ++i)
                    if (!source[i].empty()) {
                        EXPECT_EQ(recordedItemIn(field, source[i], to), target[i]) << field.name;
                    }
            }
        }
}

// A record translated: its list texts and the texts its check wrote become the
// page language's; the numbers, the object line and the marks stay.
TEST(Record, TranslatingARecord)
{
    // The record is set up with English list texts and two English verdict texts from the page's
    // text table. Translating it to Bulgarian must change only those four texts, so the expected
    // record is the same copy with those four replaced.
    SheetRecord record = ec2Record();
    record.texts[slot(Ec2Field::ColumnPosition)] = "edge";
    record.texts[slot(Ec2Field::ReinforcementKind)] = "bent bars";
    record.texts[slot(Ec2Field::ThicknessVerdict)] =
        std::string(ec2Texts(Language::English).slabThickEnough);
    record.texts[slot(Ec2Field::ReinforcementVerdict)] =
        std::string(ec2Texts(Language::English).reinforcementNeeded);
    SheetRecord bulgarian = record;
    translateRecord(bulgarian, Language::Bulgarian);
    SheetRecord expected = record;
    expected.texts[slot(Ec2Field::ColumnPosition)] = "крайна";
    expected.texts[slot(Ec2Field::ReinforcementKind)] = "кобилици";
    expected.texts[slot(Ec2Field::ThicknessVerdict)] =
        std::string(ec2Texts(Language::Bulgarian).slabThickEnough);
    expected.texts[slot(Ec2Field::ReinforcementVerdict)] =
        std::string(ec2Texts(Language::Bulgarian).reinforcementNeeded);
    expectSame(bulgarian, expected);
    SheetRecord english = bulgarian;
    // Translating the Bulgarian result back to English must give back the original record exactly,
    // so translation loses nothing in either direction.
    translateRecord(english, Language::English);
    expectSame(english, record);
}

// The record is three lines: a blank line anywhere after the title is one row
// too many, as a reader that passed over it would not see.
TEST(Record, BlankLinesAreRowsTooMany)
{
    // The cases place a blank line before the header, between header and row, and after the row,
    // plus a trailing blank line under "\r\n" line ends. Each one must be read as an extra row,
    // not skipped.
    const std::string rows[] = {
        "slabpunch record 1\n\npage;decimal-separator\nbds;,\n",
        "slabpunch record 1\npage;decimal-separator\n\nbds;,\n",
        "slabpunch record 1\npage;decimal-separator\nbds;,\n\n",
        "slabpunch record 1\r\npage;decimal-separator\r\nbds;,\r\n\r\n",
    };
    for (const std::string& text : rows) {
        SCOPED_TRACE(text);
        try {
            decodeRecord(text);
            ADD_FAILURE() << "read without error";
        } catch (const RecordError& error) {
            EXPECT_EQ(error.fault(), RecordFault::Malformed);
            EXPECT_STREQ(error.what(), "the record holds more than one row");
        }
    }
}

} // namespace
