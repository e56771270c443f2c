// SPDX-FileCopyrightText: 2026 The slabpunch developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Fuzz target for the batch tool's CSV reader and writer. For any bytes:
//   - reading ends in records or a CsvError "line N: <what>" (one line, N >= 1),
//     never a crash, a hang or another exception;
//   - records begin on strictly rising lines and hold at least one cell;
//   - the view reader gives the same records, lines and error as the string
//     reader, in one read and in small blocks;
//   - reading in blocks of 1..7 bytes gives exactly what one read of the whole
//     input gives, error included, so no block boundary changes the outcome
//     (one read is what the 64 KiB blocks of the batch tool amount to for a
//     fuzz input, and it spares a 64 KiB buffer per reader);
//   - the records that parsed, written back with appendCsvRow in the delimiter
//     the reader chose, read back as the same cells with that delimiter forced;
//   - CsvWriter, which writes plain rows by wide moves, writes them byte for
//     byte as appendCsvRow does;
//   - when the written text's first line would itself choose that delimiter,
//     reading it with the choice gives the same cells too.
// Input -> outcome examples: "a;b\n1;2" -> ';' {a,b} {1,2};
// "\"x" -> "line 1: unterminated quoted cell".

#include "csv.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using slabpunch::CsvError;
using slabpunch::CsvReader;

// A failed property aborts, which libFuzzer and the replay program both
// report as a crash on this input (assert() would vanish under NDEBUG).
void require(bool holds, const char* property)
{
    if (!holds) {
        std::fprintf(stderr, "fuzz_csv: property failed: %s\n", property);
        std::abort();
    }
}

struct Outcome {
    char delimiter = 0;
    std::vector<std::vector<std::string>> records;
    std::vector<std::size_t> lines;
    std::string error;

    bool operator==(const Outcome&) const = default;
};

Outcome readAll(const std::string& text, std::optional<char> delimiter, std::size_t blockSize)
{
    std::istringstream in(text);
    CsvReader reader(in, delimiter, blockSize);
    Outcome outcome;
    std::vector<std::string> cells;
    try {
        if (reader.readHeader(cells)) {
            do {
                outcome.records.push_back(cells);
                outcome.lines.push_back(reader.lineNumber());
            } while (reader.next(cells));
        }
    } catch (const CsvError& e) {
        outcome.error = e.what();
    }
    outcome.delimiter = reader.delimiter();
    return outcome;
}

// The same through the view reader the batch tool uses, whose cells point
// into the reader's block until the next record.
Outcome readAllAsViews(const std::string& text, std::size_t blockSize)
{
    std::istringstream in(text);
    CsvReader reader(in, std::nullopt, blockSize);
    Outcome outcome;
    std::vector<std::string_view> cells;
    try {
        while (reader.next(cells)) {
            outcome.records.emplace_back(cells.begin(), cells.end());
            outcome.lines.push_back(reader.lineNumber());
        }
    } catch (const CsvError& e) {
        outcome.error = e.what();
    }
    outcome.delimiter = reader.delimiter();
    return outcome;
}

// "line " digits ": " and a reason, all on one line.
bool wellFormedMessage(std::string_view message)
{
    constexpr std::string_view prefix = "line ";
    if (message.substr(0, prefix.size()) != prefix)
        return false;
    std::size_t i = prefix.size();
    if (i >= message.size() || message[i] < '1' || message[i] > '9')
        return false;
    while (i < message.size() && message[i] >= '0' && message[i] <= '9')
        ++i;
    return message.substr(i, 2) == ": " && message.size() > i + 2 &&
           message.find_first_of("\r\n") == std::string_view::npos;
}

// The reader's rule, applied to the first physical line of `text`.
char chosenDelimiter(std::string_view text)
{
    const std::string_view line = text.substr(0, text.find('\n'));
    if (line.find(';') != std::string_view::npos)
        return ';';
    if (line.find('\t') != std::string_view::npos)
        return '\t';
    return ',';
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);

    const Outcome whole = readAll(text, std::nullopt, size + 1);
    if (!whole.error.empty())
        require(wellFormedMessage(whole.error), "error message is \"line N: reason\" on one line");
    for (std::size_t i = 0; i < whole.records.size(); ++i) {
        require(!whole.records[i].empty(), "a record holds at least one cell");
        require(whole.lines[i] > (i == 0 ? 0 : whole.lines[i - 1]),
                "records begin on rising lines");
    }

    const std::size_t smallBlock = 1 + (size == 0 ? 0 : data[size - 1] % 7);
    require(readAll(text, std::nullopt, smallBlock) == whole, "small blocks read as large ones do");
    require(readAllAsViews(text, size + 1) == whole, "views read as strings do");
    require(readAllAsViews(text, smallBlock) == whole, "views in small blocks read as strings do");

    if (whole.records.empty())
        return 0;
    std::string written;
    for (const auto& record : whole.records)
        slabpunch::appendCsvRow(written, record, whole.delimiter);

    slabpunch::CsvWriter writer(whole.delimiter);
    for (const auto& record : whole.records) {
        const std::vector<std::string_view> views(record.begin(), record.end());
        writer.append(views);
    }
    require(writer.text() == written, "the writer writes as appendCsvRow does");

    const Outcome forced = readAll(written, whole.delimiter, written.size() + 1);
    require(forced.error.empty(), "written text reads without error");
    require(forced.records == whole.records, "written records read back the same");

    if (chosenDelimiter(written) == whole.delimiter) {
        const Outcome chosen = readAll(written, std::nullopt, written.size() + 1);
        require(chosen.delimiter == whole.delimiter, "written header chooses its delimiter again");
        require(chosen.records == whole.records,
                "written records read back the same with the choice");
    }
    return 0;
}
