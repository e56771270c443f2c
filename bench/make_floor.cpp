// SPDX-FileCopyrightText: 2026 The slabpunch developers
// SPDX-License-Identifier: GPL-3.0-or-later

// make_floor bds|ec2|en2023 N [hostile]: writes N rows of a floor to standard output,
// for timing the batch tool on a large file.
//
// Without "hostile" the rows cycle through a few plausible values. With it they
// are a hostile mix, drawn from a fixed seed so that two runs write the same
// file: every cell a random text of its kind (numbers with 0 to 4 decimals in
// either separator form, exponent forms, blanks around them, list items by
// text and by position, and now and then garbage, an empty cell, a text that
// names no item, an arithmetic fault or a row of the wrong width), no two rows
// alike (the load's last decimals carry the row number). About one row in ten
// ends in the error box; on page "EN" a few in a hundred show messages (a slab
// thinner than its cover). On page "EN 2023" the impossible inputs (a load of
// 0, a slab thinner than its bars, a circular edge column) are refused.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct Random {
    std::uint64_t state;
    std::uint64_t next()
    {
        // splitmix64
        std::uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    double uniform() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }
    double uniform(double lo, double hi) { return lo + (hi - lo) * uniform(); }
    std::size_t below(std::size_t n) { return static_cast<std::size_t>(next() % n); }
    bool chance(double p) { return uniform() < p; }
};

const char* const kGarbage[] = {"abc", "1,2,3", "1.2.3", "--5",    "+",      "E5", "0x10", "1 000",
                                "∞",   "NaN",   "inf",   "1E9999", "-1E400", "١٢", "5;6",  "\"q\""};
const char* const kFaults[] = {"0", "-0", "1E300", "-3"};

class Floor {
public:
    Floor(Random& random, char separator, double badness)
        : m_random(random), m_separator(separator), m_badness(badness)
    {
    }

    // A plausible number in [lo, hi) in one of the texts a spreadsheet writes.
    std::string number(double lo, double hi)
    {
        const double x = m_random.uniform(lo, hi);
        char text[64];
        const std::size_t form = m_random.below(20);
        if (form < 5)
            std::snprintf(text, sizeof text, "%.0f", x);
        else if (form < 17)
            std::snprintf(text, sizeof text, "%.*f", static_cast<int>(1 + m_random.below(4)), x);
        else if (form < 19)
            std::snprintf(text, sizeof text, "%.3fE1", x / 10);
        else
            std::snprintf(text, sizeof text, " %.2fe-2 ", x * 100);
        return withSeparator(text);
    }

    // A typed cell: mostly a number, rarely empty, garbage or a fault.
    std::string typed(double lo, double hi)
    {
        const double badness = m_badness;
        const double r = m_random.uniform();
        if (r < badness)
            return kGarbage[m_random.below(std::size(kGarbage))];
        if (r < 2 * badness)
            return "";
        if (r < 2.4 * badness)
            return kFaults[m_random.below(std::size(kFaults))];
        return number(lo, hi);
    }

    // A list cell: an item's text, its position where the list takes one, and
    // rarely a text that names no item.
    std::string item(const std::vector<const char*>& items, bool positions, double badness = 0.004)
    {
        if (m_random.chance(badness))
            return "≠" + std::string(items[m_random.below(items.size())]);
        if (positions && m_random.chance(0.2))
            return std::to_string(m_random.below(items.size()));
        return items[m_random.below(items.size())];
    }

    // A load whose last decimals are the row number: no two rows alike.
    std::string load(double lo, double hi, long row)
    {
        char text[64];
        std::snprintf(text, sizeof text, "%ld.%07ld", static_cast<long>(m_random.uniform(lo, hi)),
                      row % 10000000);
        return withSeparator(text);
    }

private:
    std::string withSeparator(std::string text) const
    {
        for (char& c : text)
            if (c == '.')
                c = m_separator;
        return text;
    }

    Random& m_random;
    char m_separator;
    double m_badness;
};

// Quotes a cell that holds the delimiter or a double quote.
void put(std::string& line, const std::string& cell, bool last)
{
    if (cell.find_first_of(";\"") != std::string::npos) {
        line += '"';
        for (char c : cell) {
            if (c == '"')
                line += '"';
            line += c;
        }
        line += '"';
    } else {
        line += cell;
    }
    line += last ? '\n' : ';';
}

enum class Page { Bds, Ec2, En2023 };

// A list cell of page "EN 2023" naming item `at`: by its Bulgarian or English
// text or by its position, and rarely by a text that names no item.
std::string en2023Item(Random& random, const char* bulgarian, const char* english, std::size_t at)
{
    if (random.chance(0.004))
        return "≠" + std::string(bulgarian);
    const double r = random.uniform();
    if (r < 0.6)
        return bulgarian;
    if (r < 0.85)
        return english;
    return std::to_string(at);
}

// Page "EN 2023": the numbers of a real floor with garbage and faults among
// them; circular columns and beta_e from moments only inside the slab, as the
// page takes them (a few in a hundred break that rule and are refused).
void en2023Row(Floor& floor, Random& random, long i, std::vector<std::string>& cells)
{
    cells.push_back(floor.item(
        {"C20/25", "C25/30", "C30/37", "C35/45", "C40/50", "C50/60", "C70/85", "C90/105"}, false));
    cells.push_back(random.chance(0.9) ? "1,4" : floor.typed(1.2, 1.6));
    cells.push_back(random.chance(0.95) ? "16" : floor.typed(8, 32));
    const char* const positions[][2] = {
        {"вътрешна", "internal"}, {"крайна", "edge"}, {"ъглова", "corner"}};
    const std::size_t position = random.below(3);
    const bool inside = position == 0 || random.chance(0.02);
    cells.push_back(en2023Item(random, positions[position][0], positions[position][1], position));
    const bool circular = inside && random.chance(0.25);
    cells.push_back(circular ? en2023Item(random, "кръгла", "circular", 1)
                             : en2023Item(random, "правоъгълна", "rectangular", 0));
    cells.push_back(floor.typed(25, 70));
    cells.push_back(circular ? "" : floor.typed(25, 70));
    cells.push_back(random.chance(0.02) ? floor.number(2, 6) : floor.typed(18, 35));
    cells.push_back(floor.typed(2.5, 4.5));
    const std::vector<const char*> bars = {"12", "14", "16", "20", "25"};
    cells.push_back(floor.item(bars, false));
    cells.push_back(floor.item(bars, false));
    cells.push_back(floor.typed(8, 20));
    cells.push_back(floor.typed(8, 20));
    cells.push_back(floor.load(150, 1500, i));
    const char* const sources[][2] = {
        {"таблица", "table"}, {"моменти", "moments"}, {"въведен", "typed"}};
    const std::size_t source = inside ? random.below(3) : random.chance(0.5) ? 0 : 2;
    cells.push_back(en2023Item(random, sources[source][0], sources[source][1], source));
    cells.push_back(source == 1 ? floor.typed(-80, 80) : "");
    cells.push_back(source == 1 ? floor.typed(-80, 80) : "");
    cells.push_back(source == 2 ? floor.typed(1.0, 1.8) : "");
    const std::size_t kind = random.below(2);
    cells.push_back(kind == 0 ? en2023Item(random, "щифтове", "studs", 0)
                              : en2023Item(random, "стремена", "links", 1));
    cells.push_back(floor.item({"8", "10", "12", "14", "16"}, false));
    cells.push_back(floor.typed(8, 20));
    cells.push_back(floor.typed(10, 30));
    cells.push_back(floor.typed(2, 4));
}

void hostileRows(Page page, long rows)
{
    const bool ec2 = page == Page::Ec2;
    Random random{20261217};
    std::string line;
    if (page == Page::En2023)
        std::fputs("class;gammaV;Dlower;position;shape;c1;c2;hf;a;phix;phiy;sx;sy;Ved;"
                   "betaSource;Mx;My;betae;kind;phiw;sr;st;cv\n",
                   stdout);
    else if (ec2)
        std::fputs("family;class;gamaf;c;c2;position;Ved;hf;a;phix;phiy;asx;asy;kind;Sr1;phisw\n",
                   stdout);
    else
        std::fputs("concrete;steel;Rbt;alpha;b;h;hf;F;scheme;angle;Asw_in;d;Um\n", stdout);
    const std::vector<const char*> diameters = {"10", "12", "14", "16", "18",
                                                "20", "22", "25", "32"};
    for (long i = 0; i < rows; ++i) {
        // Most files use one separator; a few rows mix the other in (and fail).
        Floor floor(random, random.chance(0.995) ? ',' : '.',
                    page == Page::En2023 ? 0.003
                    : ec2                ? 0.0065
                                         : 0.0095);
        std::vector<std::string> cells;
        if (page == Page::En2023) {
            en2023Row(floor, random, i, cells);
        } else if (ec2) {
            const bool bg = random.chance(0.3);
            cells.push_back(floor.item({"BG", "EC"}, true, 0.001));
            cells.back() = random.chance(0.2) ? (bg ? "0" : "1") : (bg ? "BG" : "EC");
            cells.push_back(
                bg ? floor.item({"B15", "B20", "B25", "B30"}, false)
                   : floor.item({"C12/15", "C16/20", "C20/25", "C25/30", "C30/37", "C35/45"},
                                false));
            cells.push_back(random.chance(0.8) ? "1,5" : floor.typed(1.2, 1.8));
            cells.push_back(floor.typed(20, 80));
            cells.push_back(floor.typed(20, 80));
            cells.push_back(floor.item({"ъглова", "крайна", "вътрешна"}, false));
            cells.push_back(floor.load(100, 2000, i));
            // A slab thinner than its cover and bars: the size factor's square
            // root of a negative number shows a message.
            cells.push_back(random.chance(0.03) ? floor.number(0.5, 3) : floor.typed(15, 40));
            cells.push_back(floor.typed(1.5, 4));
            cells.push_back(floor.item(diameters, false));
            cells.push_back(floor.item(diameters, false));
            const std::vector<const char*> spacings = {"7",  "8",  "9",  "10", "11", "12", "13",
                                                       "14", "15", "16", "17", "18", "19", "20"};
            cells.push_back(floor.item(spacings, false));
            cells.push_back(floor.item(spacings, false));
            cells.push_back(floor.item({"кобилици", "стремена"}, true));
            cells.push_back(floor.typed(5, 30));
            cells.push_back(floor.item(diameters, false));
        } else {
            cells.push_back(floor.item({"B15", "B20", "B25", "B30"}, false));
            cells.push_back(floor.item({"AIII", "S500"}, false));
            cells.push_back(random.chance(0.7)
                                ? floor.item({"0,075", "0,09", "0,105", "0,12"}, false, 0)
                                : floor.typed(0.05, 0.15));
            cells.push_back(random.chance(0.8) ? "1,2" : floor.typed(0.8, 1.4));
            cells.push_back(floor.typed(20, 80));
            cells.push_back(floor.typed(20, 80));
            cells.push_back(floor.typed(14, 40));
            cells.push_back(floor.load(50, 1500, i));
            cells.push_back(
                floor.item({"Вътрешна", "Крайна дълга", "Крайна къса", "Ъглова", "Кръгла"}, true));
            cells.push_back(floor.item({"45", "60", "90"}, false));
            cells.push_back(random.chance(0.6) ? "0" : floor.typed(0, 20));
            cells.push_back(floor.item(diameters, false));
            cells.push_back(random.chance(0.7) ? "" : floor.typed(40, 400));
        }
        if (random.chance(0.003))
            cells.pop_back(); // a row of the wrong width
        line.clear();
        for (std::size_t c = 0; c < cells.size(); ++c)
            put(line, cells[c], c + 1 == cells.size());
        std::fwrite(line.data(), 1, line.size(), stdout);
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3 || argc > 4 || (argc == 4 && std::strcmp(argv[3], "hostile") != 0)) {
        std::fprintf(stderr, "usage: make_floor bds|ec2|en2023 ROWS [hostile]\n");
        return 2;
    }
    const long rows = std::atol(argv[2]);
    const Page page = std::strcmp(argv[1], "ec2") == 0      ? Page::Ec2
                      : std::strcmp(argv[1], "en2023") == 0 ? Page::En2023
                                                            : Page::Bds;
    if (argc == 4) {
        hostileRows(page, rows);
        return 0;
    }
    if (page == Page::En2023) {
        static const char* positions[] = {"вътрешна", "крайна", "ъглова"};
        static const char* classes[] = {"C25/30", "C30/37", "C35/45", "C40/50"};
        static const char* kinds[] = {"щифтове", "стремена"};
        std::printf("position;shape;class;c1;c2;hf;a;phix;phiy;sx;sy;Ved;kind;phiw;sr;st\n");
        for (long i = 0; i < rows; ++i)
            std::printf("%s;%s;%s;%ld;%ld;%ld;3;16;%d;%ld;15;%ld,5;%s;%d;12;%ld\n",
                        positions[i % 3], i % 3 == 0 && i % 2 ? "кръгла" : "правоъгълна",
                        classes[i % 4], 25 + i % 4 * 5, 30 + i % 3 * 5, 20 + i % 8, i % 2 ? 14 : 16,
                        10 + i % 6, 150 + i % 900, kinds[i % 2], 10 + (int)(i % 3) * 2,
                        10 + i % 3 * 5);
    } else if (page == Page::Ec2) {
        static const char* positions[] = {"ъглова", "крайна", "вътрешна"};
        static const char* classes[] = {"C20/25", "C25/30", "C30/37", "C35/45"};
        std::printf("position;class;c;c2;Ved;hf;a;phix;phiy;asx;asy;kind;Sr1;phisw\n");
        for (long i = 0; i < rows; ++i)
            std::printf("%s;%s;%ld;%ld;%ld;%ld;2;16;%d;%ld;13;%ld;%ld,5;14\n", positions[i % 3],
                        classes[i % 4], 25 + i % 4 * 5, 30 + i % 3 * 5, 200 + i % 600, 18 + i % 8,
                        i % 2 ? 14 : 16, 10 + i % 6, i % 2, 8 + i % 5);
    } else {
        static const char* concretes[] = {"B15", "B20", "B25", "B30"};
        static const char* schemes[] = {"Вътрешна", "Крайна дълга", "Крайна къса", "Ъглова"};
        std::printf("concrete;steel;b;h;hf;F;scheme;angle;Asw_in;d\n");
        for (long i = 0; i < rows; ++i)
            std::printf("%s;AIII;%ld;%ld;%ld;%ld,%ld;%s;%d;0;%d\n", concretes[i % 4],
                        25 + i % 5 * 5, 25 + i % 7 * 5, 16 + i % 8, 100 + i % 700, i % 10,
                        schemes[i % 4], i % 3 ? 45 : 60, 12 + (int)(i % 3) * 2);
    }
    return 0;
}
