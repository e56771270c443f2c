#include "batch.h"

#include "csv.h"
#include "ec2_notes.h"
#include "floor_report.h"
#include "page_report.h"
#include "section_trace.h"

#include <QDate>
#include <QStringList>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <istream>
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

// The columns that name a report's rows, not fields of the page.
constexpr std::size_t kSlabColumn = static_cast<std::size_t>(-1);
constexpr std::size_t kColumnColumn = static_cast<std::size_t>(-2);

// Maps each header column to its field; an unknown name is a usage error.
// With a report the rows' names "slab" and "column" are known too.
std::vector<std::size_t> columnFields(const RowPage& page, const std::vector<std::string>& header,
                                      bool report)
{
    std::unordered_map<std::string_view, std::size_t> byName;
    const auto fields = page.fields();
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (!fields[i].name.empty())
            byName.emplace(fields[i].name, i);
    if (report) {
        byName.emplace("slab", kSlabColumn);
        byName.emplace("column", kColumnColumn);
    }
    std::vector<std::size_t> columns;
    for (const std::string& name : header) {
        const auto found = byName.find(name);
        if (found == byName.end())
            throw UsageError("unknown column " + quoted(name));
        for (std::size_t taken : columns)
            if (taken == found->second)
                throw CsvError("line 1: column " + quoted(name) + " appears twice");
        columns.push_back(found->second);
    }
    return columns;
}

// A decimal separator is one UTF-8 character that cannot be read as part of
// a number or of the CSV text around it: not a digit, a sign, an exponent
// letter, a blank, a double quote or a line end.
bool isUsableSeparator(std::string_view text)
{
    if (!isOneUtf8Character(text))
        return false;
    if (text.size() > 1)
        return true;
    const char c = text[0];
    return !(c >= '0' && c <= '9') &&
           std::string_view("+-Ee \t\v\f\"\r\n").find(c) == std::string_view::npos && c != '\0';
}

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

} // namespace

int runBatch(RowPage& page, const Options& options, std::istream& in, std::ostream& out,
             std::ostream& errors)
{
    try {
        CsvReader reader(in);
        std::vector<std::string> header;
        if (!reader.readHeader(header))
            throw CsvError("the file holds no header line");
        const bool wantReport = !options.report.empty();
        const std::vector<std::size_t> columns = columnFields(page, header, wantReport);
        const char delimiter = reader.delimiter();
        std::unique_ptr<report::RowReport> rowReport;
        std::unique_ptr<report::FloorReport> floor;
        QString date, program;
        if (wantReport) {
            rowReport = report::makeRowReport(page);
            if (rowReport)
                floor = std::make_unique<report::FloorReport>(rowReport->layout());
            date = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
            program = report::programNameAndVersion();
        }
        long long row = 0;
        std::string reportFailure;
        const auto fields = page.fields();

        // The output row points into the page's texts: nothing is copied
        // between the check and the CSV text.
        std::vector<std::string_view> outputCells;
        for (const FieldInfo& field : fields)
            if (!field.name.empty())
                outputCells.emplace_back(field.name);
        outputCells.emplace_back("messages");
        outputCells.emplace_back("error");
        if (options.notes)
            outputCells.emplace_back("notes");

        std::string buffer;
        appendCsvRow(buffer, outputCells, delimiter);

        std::vector<std::string_view> cells;
        std::string notes;
        RowViews byField(fields.size());
        // The row's steps, when a report is written; made once, emptied for
        // each row, so that a run without a report pays nothing for them.
        report::Section section;
        std::optional<report::SectionTrace> trace;
        if (floor)
            trace.emplace(section);
        while (reader.next(cells)) {
            ++row;
            std::string error;
            if (floor) {
                section = report::Section();
                page.setTrace(&*trace);
            }
            std::optional<std::string_view> slab;
            std::optional<std::string_view> column;
            if (cells.size() != columns.size()) {
                page.start();
                error = "the row on line " + std::to_string(reader.lineNumber()) + " has " +
                        std::to_string(cells.size()) + " cells, the header " +
                        std::to_string(columns.size());
            } else {
                std::fill(byField.begin(), byField.end(), std::nullopt);
                for (std::size_t c = 0; c < columns.size(); ++c) {
                    if (columns[c] == kSlabColumn)
                        slab = cells[c];
                    else if (columns[c] == kColumnColumn)
                        column = cells[c];
                    else
                        byField[columns[c]] = cells[c];
                }
                error = page.run(byField);
            }
            if (floor) {
                page.setTrace(nullptr);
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

            std::size_t cell = 0;
            for (std::size_t f = 0; f < fields.size(); ++f)
                if (!fields[f].name.empty())
                    outputCells[cell++] = page.text(f);
            outputCells[cell++] = page.messages();
            outputCells[cell++] = error;
            if (options.notes) {
                notes = notesOf(page, error, options.separator);
                outputCells[cell] = notes;
            }
            appendCsvRow(buffer, outputCells, delimiter);
            if (buffer.size() > (1u << 16)) {
                writeOutput(out, buffer);
                buffer.clear();
            }
        }
        writeOutput(out, buffer);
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
        errors << "slabpunch-batch: not a readable CSV file: " << error.what() << '\n';
    } catch (const UsageError& error) {
        errors << "slabpunch-batch: " << error.what() << '\n';
    }
    return 2;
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
        "[--report FILE.pdf] "
        "[INPUT]\n";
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
    std::string_view input = "-";
    bool haveInput = false;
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
        } else if (!haveInput && (argument == "-" || !argument.starts_with("-"))) {
            input = argument;
            haveInput = true;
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

    const std::unique_ptr<RowPage> page =
        makeRowPage(arguments[0], options.separator, options.language);
    if (input == "-")
        return runBatch(*page, options, standardInput, out, errors);
    std::ifstream file{std::string(input), std::ios::binary};
    if (!file) {
        errors << "slabpunch-batch: cannot open " << quoted(input) << '\n';
        return 2;
    }
    return runBatch(*page, options, file, out, errors);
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
