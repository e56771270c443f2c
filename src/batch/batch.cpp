#include "batch.h"

#include "csv.h"
#include "ec2_notes.h"
#include "floor_report.h"
#include "jpeg_comments.h"
#include "page_report.h"
#include "record.h"
#include "section_trace.h"
#include "utf8.h"

#include <QDate>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <istream>
#include <iterator>
#include <new>
#include <optional>
#include <ostream>
#include <unordered_map>

namespace slabpunch::batch {

namespace {

class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class OutputError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A user's text quoted in a message on standard error: at most
// kQuotedCharacters characters, then "…", so that a huge header cell or
// argument cannot flood the terminal. The cut falls before a UTF-8 lead byte,
// never inside a character.
constexpr std::size_t kQuotedCharacters = 60;

std::string quoted(std::string_view text)
{
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool continuation = (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80;
        if (!continuation && characters++ == kQuotedCharacters)
            return "'" + std::string(text.substr(0, i)) + "…'";
    }
    return "'" + std::string(text) + "'";
}

// Writes a block of the output; a stream that failed ends the run.
void writeOutput(std::ostream& out, std::string_view block)
{
    errno = 0;
    out.write(block.data(), static_cast<std::streamsize>(block.size()));
    if (!out)
        throw OutputError(errno != 0 ? std::strerror(errno) : "write error");
}

void flushOutput(std::ostream& out)
{
    errno = 0;
    out.flush();
    if (!out)
        throw OutputError(errno != 0 ? std::strerror(errno) : "write error");
}

// The columns a floor file may hold besides the page's fields: the marks,
// passed through to the output, and the check.
enum class Extra { Slab, Column, Object, Check };
constexpr std::string_view kExtraNames[] = {"slab", "column", "object", "check"};
constexpr std::size_t kNoField = static_cast<std::size_t>(-1);

// Where each header column goes: a field's position, or one of the extra
// columns.
struct Columns {
    std::vector<std::size_t> field;                                // kNoField for an extra column
    std::array<int, std::size(kExtraNames)> extra{-1, -1, -1, -1}; // column of each, or -1
    // The columns that go to fields, as pairs, for the row loop.
    struct Mapped {
        std::size_t column;
        std::size_t field;
    };
    std::vector<Mapped> mapped;

    bool hasMarks() const { return extra[0] >= 0 || extra[1] >= 0 || extra[2] >= 0; }
};

// Maps each header column to its field; an unknown name is a usage error.
Columns columnFields(const RowPage& page, const std::vector<std::string>& header)
{
    std::unordered_map<std::string_view, std::size_t> byName;
    const auto fields = page.fields();
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (!fields[i].name.empty())
            byName.emplace(fields[i].name, i);
    Columns columns;
    for (std::size_t c = 0; c < header.size(); ++c) {
        const std::string& name = header[c];
        for (std::size_t other = 0; other < c; ++other)
            if (header[other] == name)
                throw CsvError("line 1: column " + quoted(name) + " appears twice");
        const auto extra = std::find(std::begin(kExtraNames), std::end(kExtraNames), name);
        if (extra != std::end(kExtraNames)) {
            columns.extra[static_cast<std::size_t>(extra - std::begin(kExtraNames))] =
                static_cast<int>(c);
            columns.field.push_back(kNoField);
            continue;
        }
        const auto found = byName.find(name);
        if (found == byName.end())
            throw UsageError("unknown column " + quoted(name));
        columns.field.push_back(found->second);
        columns.mapped.push_back({c, found->second});
    }
    return columns;
}

// One input of a run: a CSV file, or a sheet (a file that begins with the
// JPEG start marker) that gives one row from its record.
struct Input {
    std::string name; // as given on the command line; "-" for standard input
    std::unique_ptr<std::ifstream> file;
    std::istream* stream = nullptr;
    bool sheet = false;
    std::vector<unsigned char> bytes; // a sheet's whole file
    std::unique_ptr<CsvReader> reader;
    Columns columns;
};

// Reads enough of an input to know what it is: a sheet whole, a CSV file's
// header.
void openInput(Input& input, const RowPage& page)
{
    std::istream& in = *input.stream;
    const int first = in.peek();
    if (first == 0xFF) {
        // 0xFF begins no UTF-8 text: a sheet, or no CSV file at all.
        const std::string all{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        if (all.size() < 2 || static_cast<unsigned char>(all[1]) != 0xD8)
            throw CsvError("line 1: invalid UTF-8");
        input.sheet = true;
        input.bytes.assign(all.begin(), all.end());
        return;
    }
    in.clear();
    input.reader = std::make_unique<CsvReader>(in);
    std::vector<std::string> header;
    if (!input.reader->readHeader(header))
        throw CsvError("the file holds no header line");
    input.columns = columnFields(page, header);
}

} // namespace

namespace {

// A row's name in the report: its slab and column when the input has them,
// else its number.
QString rowName(std::optional<std::string_view> slab, std::optional<std::string_view> column,
                long long row)
{
    QStringList parts;
    for (const std::optional<std::string_view>& cell : {slab, column})
        if (cell && !cell->empty())
            parts << QString::fromUtf8(cell->data(), static_cast<qsizetype>(cell->size()));
    if (parts.isEmpty())
        return QStringLiteral("ред %1").arg(row);
    return parts.join(QLatin1Char('-'));
}

// The notes of a row of page "EN"; none for a row with an error, and none on
// page "BG" (the command line refuses --notes there).
std::string notesOf(RowPage& page, const std::string& error, std::string_view separator)
{
    auto* ec2 = dynamic_cast<RowPageOf<Ec2Field, Ec2Values>*>(&page);
    if (!ec2)
        return {};
    return joinNotes(ec2Notes(ec2NoteTexts(ec2->page(), error), separator), " | ");
}

// What the window's error box would show for a check that stops, or a check
// name the page has none of.
std::string runCheck(RowPage& page, std::string_view variant)
{
    try {
        page.check(variant);
    } catch (const FloatError& error) {
        return errorBoxText(error.what());
    } catch (const std::invalid_argument&) {
        return "'" + std::string(variant) + "' is not a check of page " + std::string(page.name());
    }
    return {};
}

// A sheet's row: its record opened on the page, the texts converted to the
// run's separator and language, the recorded check run (none when none ran). Sets the
// marks; returns the row's error.
std::string sheetRow(RowPage& page, const Options& options, const Input& input,
                     std::array<std::string, 3>& marks, SheetRecord& record, RowViews& cells)
{
    page.start();
    std::fill(cells.begin(), cells.end(), std::nullopt);
    try {
        record = readSheetRecord(input.bytes);
    } catch (const RecordError& error) {
        return input.name + ": " + error.what();
    }
    marks = {record.slab, record.column, record.object};
    if (record.page != page.name())
        return input.name + ": a sheet of page " + record.page + ", not " +
               std::string(page.name());
    convertRecord(record, options.separator);
    // A sheet of the window's other language gives the row of this run's.
    translateRecord(record, options.language);
    for (std::size_t f = 0; f < record.texts.size() && f < cells.size(); ++f)
        if (record.texts[f])
            cells[f] = *record.texts[f];
    try {
        if (std::string error = page.apply(cells); !error.empty())
            return error;
    } catch (const FloatError& error) {
        return errorBoxText(error.what());
    }
    if (record.check == RecordCheck::None)
        return {};
    // Saved with results that did not belong to its inputs: its texts as
    // recorded, no check, and the row says so.
    if (record.check == RecordCheck::Stale)
        return "the sheet was saved with stale results";
    return runCheck(page, recordCheckName(record.check));
}

// A CSV row: a `check` cell decides the check, and the typed perimeter is
// then read only for its own check; without one the rule of RowPage holds.
// `byField` holds no value for a field that no column maps (the caller
// empties it for each input): the mapped ones are all written here.
std::string csvRow(RowPage& page, const Columns& columns, std::span<const std::string_view> cells,
                   RowViews& byField)
{
    for (const Columns::Mapped& mapped : columns.mapped)
        byField[mapped.field].emplace(cells[mapped.column]);
    const int checkColumn = columns.extra[static_cast<std::size_t>(Extra::Check)];
    if (checkColumn < 0 || cells[static_cast<std::size_t>(checkColumn)].empty())
        return page.run(byField);
    const std::string_view variant = cells[static_cast<std::size_t>(checkColumn)];
    if (variant != "typed-perimeter")
        if (const int um = page.fieldNamed("Um"); um >= 0)
            byField[static_cast<std::size_t>(um)] = std::nullopt;
    page.start();
    try {
        if (std::string error = page.apply(byField); !error.empty())
            return error;
    } catch (const FloatError& error) {
        return errorBoxText(error.what());
    }
    return runCheck(page, variant);
}

// The whole run over its inputs; the exit status.
int runInputs(RowPage& page, const Options& options, std::span<Input> inputs, std::ostream& out,
              std::ostream& errors)
{
    // With several inputs a message names the one it is about.
    const auto about = [&](const Input& input) {
        return inputs.size() > 1 ? input.name + ": " : std::string();
    };
    const Input* current = nullptr;
    try {
        bool marks = false;
        std::optional<char> delimiter;
        for (Input& input : inputs) {
            current = &input;
            openInput(input, page);
            marks = marks || input.sheet || input.columns.hasMarks();
            if (!input.sheet && !delimiter)
                delimiter = input.reader->delimiter();
        }
        current = nullptr;
        const char outputDelimiter = delimiter.value_or(';');
        const auto fields = page.fields();

        std::unique_ptr<report::RowReport> rowReport;
        std::unique_ptr<report::FloorReport> floor;
        QString date, program;
        if (!options.report.empty()) {
            rowReport = report::makeRowReport(page);
            if (rowReport)
                floor = std::make_unique<report::FloorReport>(rowReport->layout());
            date = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
            program = report::programNameAndVersion();
        }
        long long row = 0;
        std::string reportFailure;

        // The output row points into the page's texts: nothing is copied
        // between the check and the CSV text.
        std::vector<std::string_view> outputCells;
        for (const FieldInfo& field : fields)
            if (!field.name.empty())
                outputCells.emplace_back(field.name);
        if (marks)
            outputCells.insert(outputCells.end(), {"slab", "column", "object"});
        outputCells.emplace_back("messages");
        outputCells.emplace_back("error");
        if (options.notes)
            outputCells.emplace_back("notes");

        CsvWriter output(outputDelimiter);
        output.append(outputCells);
        std::string notes;

        // The fields the output shows, in its order.
        std::vector<std::size_t> shown;
        for (std::size_t f = 0; f < fields.size(); ++f)
            if (!fields[f].name.empty())
                shown.push_back(f);

        std::span<const std::string_view> cells;
        RowViews byField(fields.size());
        // The row's marks: views into its cells, or into a sheet's marks.
        std::array<std::string_view, 3> rowMarks;
        std::array<std::string, 3> sheetMarks;
        bool haveSlab = false, haveColumn = false;
        // The row's steps, when a report is written; made once, emptied for
        // each row, so that a run without a report pays nothing for them.
        report::Section section;
        std::optional<report::SectionTrace> trace;
        if (floor)
            trace.emplace(section);
        const auto beginRow = [&] {
            ++row;
            if (floor) {
                section = report::Section();
                page.setTrace(&*trace);
            }
        };
        const auto emitRow = [&](const std::string& error) {
            if (floor) {
                page.setTrace(nullptr);
                const auto mark = [&](bool have, std::string_view text) {
                    return have ? std::optional<std::string_view>(text) : std::nullopt;
                };
                const std::optional<std::string_view> slab = mark(haveSlab, rowMarks[0]);
                const std::optional<std::string_view> column = mark(haveColumn, rowMarks[1]);
                report::SummaryLine line;
                rowReport->row(section, line, rowName(slab, column, row), byField,
                               QString::fromStdString(error), options.separator);
                section.slab =
                    slab ? QString::fromUtf8(slab->data(), static_cast<qsizetype>(slab->size()))
                         : QString();
                section.column = column ? QString::fromUtf8(column->data(),
                                                            static_cast<qsizetype>(column->size()))
                                        : QString();
                if (!slab && !column)
                    section.row = QString::number(row);
                section.date = date;
                section.program = program;
                try {
                    floor->add(line, section);
                } catch (const std::runtime_error& failure) {
                    // No room for the rows' spool: the CSV goes on, the
                    // report's failure is told after it.
                    reportFailure = failure.what();
                    floor.reset();
                }
            }
            page.texts(shown, outputCells.data());
            std::size_t cell = shown.size();
            if (marks)
                for (const std::string_view mark : rowMarks)
                    outputCells[cell++] = mark;
            outputCells[cell++] = page.messages();
            outputCells[cell++] = error;
            if (options.notes) {
                notes = notesOf(page, error, options.separator);
                outputCells[cell] = notes;
            }
            output.append(outputCells);
            if (output.text().size() >= kOutputBlockSize) {
                writeOutput(out, output.text());
                output.clear();
            }
        };

        for (Input& input : inputs) {
            current = &input;
            if (input.sheet) {
                sheetMarks = {};
                beginRow();
                SheetRecord record;
                const std::string error =
                    sheetRow(page, options, input, sheetMarks, record, byField);
                std::copy(sheetMarks.begin(), sheetMarks.end(), rowMarks.begin());
                haveSlab = haveColumn = !rowMarks[0].empty();
                emitRow(error);
                continue;
            }
            const Columns& columns = input.columns;
            std::fill(byField.begin(), byField.end(), std::nullopt);
            haveSlab = columns.extra[static_cast<std::size_t>(Extra::Slab)] >= 0;
            haveColumn = columns.extra[static_cast<std::size_t>(Extra::Column)] >= 0;
            while (input.reader->next(cells)) {
                std::string error;
                rowMarks = {};
                beginRow();
                if (cells.size() != columns.field.size()) {
                    std::fill(byField.begin(), byField.end(), std::nullopt);
                    page.start();
                    error = "the row on line " + std::to_string(input.reader->lineNumber()) +
                            " has " + std::to_string(cells.size()) + " cells, the header " +
                            std::to_string(columns.field.size());
                } else {
                    for (std::size_t m = 0; m < rowMarks.size(); ++m)
                        if (columns.extra[m] >= 0)
                            rowMarks[m] = cells[static_cast<std::size_t>(columns.extra[m])];
                    error = csvRow(page, columns, cells, byField);
                }
                emitRow(error);
            }
        }
        current = nullptr;
        writeOutput(out, output.text());
        flushOutput(out);
        if (!reportFailure.empty()) {
            errors << "slabpunch-batch: " << reportFailure << '\n';
            return 1;
        }
        if (floor) {
            try {
                floor->write(QString::fromStdString(options.report), rowReport->layout().title);
            } catch (const std::exception& failure) {
                errors << "slabpunch-batch: " << failure.what() << '\n';
                return 1;
            }
        }
        return 0;
    } catch (const OutputError& error) {
        errors << "slabpunch-batch: cannot write the output: " << error.what() << '\n';
        return 1;
    } catch (const CsvError& error) {
        errors << "slabpunch-batch: " << (current ? about(*current) : std::string())
               << "not a readable CSV file: " << error.what() << '\n';
    } catch (const UsageError& error) {
        errors << "slabpunch-batch: " << (current ? about(*current) : std::string()) << error.what()
               << '\n';
    }
    return 2;
}

} // namespace

int runBatch(RowPage& page, const Options& options, std::istream& in, std::ostream& out,
             std::ostream& errors)
{
    Input input;
    input.name = "-";
    input.stream = &in;
    return runInputs(page, options, std::span(&input, 1), out, errors);
}

bool wantsReport(std::span<const std::string_view> arguments)
{
    for (std::string_view argument : arguments)
        if (argument == "--report" || argument.starts_with("--report="))
            return true;
    return false;
}

namespace {

int runCommandLine(std::span<const std::string_view> arguments, std::string_view localeSeparator,
                   std::istream& standardInput, std::ostream& out, std::ostream& errors)
{
    constexpr std::string_view usage =
        "usage: slabpunch-batch bds|ec2 [--decimal-separator C] [--language en|bg] [--notes] "
        "[--report FILE.pdf] [INPUT ...]\n";
    if (arguments.empty()) {
        errors << usage;
        return 2;
    }
    if (!makeRowPage(arguments[0], ".")) {
        errors << "slabpunch-batch: unknown page " << quoted(arguments[0]) << '\n' << usage;
        return 2;
    }

    Options options;
    options.separator = localeSeparator.empty() ? std::string(".") : std::string(localeSeparator);
    std::vector<std::string_view> names;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (argument == "--decimal-separator") {
            if (i + 1 == arguments.size()) {
                errors << "slabpunch-batch: --decimal-separator needs a character\n" << usage;
                return 2;
            }
            options.separator = std::string(arguments[++i]);
        } else if (argument.starts_with("--decimal-separator=")) {
            options.separator = std::string(argument.substr(20));
        } else if (argument == "--language" || argument.starts_with("--language=")) {
            std::string_view code;
            if (argument != "--language")
                code = argument.substr(11);
            else if (i + 1 < arguments.size())
                code = arguments[++i];
            const std::optional<Language> language = languageFromCode(code);
            if (!language) {
                errors << "slabpunch-batch: --language takes en or bg\n" << usage;
                return 2;
            }
            options.language = *language;
        } else if (argument == "--notes") {
            options.notes = true;
        } else if (argument == "--report") {
            if (i + 1 == arguments.size() || arguments[i + 1].empty()) {
                errors << "slabpunch-batch: --report needs a file name\n" << usage;
                return 2;
            }
            options.report = std::string(arguments[++i]);
        } else if (argument.starts_with("--report=") && argument.size() > 9) {
            options.report = std::string(argument.substr(9));
        } else if (argument == "-" || !argument.starts_with("-")) {
            names.push_back(argument);
        } else {
            errors << "slabpunch-batch: unexpected argument " << quoted(argument) << '\n' << usage;
            return 2;
        }
    }
    if (!isUsableSeparator(options.separator)) {
        errors << "slabpunch-batch: the decimal separator must be one character, not a digit, "
                  "sign, E, blank, double quote or line end\n"
               << usage;
        return 2;
    }

    if (options.notes && arguments[0] != ec2Page().name) {
        errors << "slabpunch-batch: --notes is only for ec2: page \"BG\" has no notes\n" << usage;
        return 2;
    }

    if (names.empty())
        names.push_back("-");
    if (std::count(names.begin(), names.end(), "-") > 1) {
        errors << "slabpunch-batch: standard input can be read once\n" << usage;
        return 2;
    }

    const std::unique_ptr<RowPage> page =
        makeRowPage(arguments[0], options.separator, options.language);
    std::vector<Input> inputs(names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        Input& input = inputs[i];
        input.name = std::string(names[i]);
        if (names[i] == "-") {
            input.stream = &standardInput;
            continue;
        }
        input.file = std::make_unique<std::ifstream>(input.name, std::ios::binary);
        if (!*input.file) {
            errors << "slabpunch-batch: cannot open " << quoted(names[i]) << '\n';
            return 2;
        }
        input.stream = input.file.get();
    }
    return runInputs(*page, options, inputs, out, errors);
}

} // namespace

int batchMain(std::span<const std::string_view> arguments, std::string_view localeSeparator,
              std::istream& standardInput, std::ostream& out, std::ostream& errors)
{
    try {
        return runCommandLine(arguments, localeSeparator, standardInput, out, errors);
    } catch (const std::bad_alloc&) {
        errors << kOutOfMemory;
    } catch (const std::length_error&) {
        errors << kOutOfMemory;
    }
    return 2;
}

} // namespace slabpunch::batch
