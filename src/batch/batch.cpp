#include "batch.h"

#include "csv.h"

#include <fstream>
#include <istream>
#include <ostream>
#include <unordered_map>

namespace slabpunch::batch {
namespace {

class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Maps each header column to its field; an unknown name is a usage error.
std::vector<std::size_t> columnFields(const RowPage& page, const std::vector<std::string>& header)
{
    std::unordered_map<std::string_view, std::size_t> byName;
    const auto fields = page.fields();
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (!fields[i].name.empty())
            byName.emplace(fields[i].name, i);
    std::vector<std::size_t> columns;
    for (const std::string& name : header) {
        const auto found = byName.find(name);
        if (found == byName.end())
            throw UsageError("unknown column '" + name + "'");
        for (std::size_t taken : columns)
            if (taken == found->second)
                throw CsvError("line 1: column '" + name + "' appears twice");
        columns.push_back(found->second);
    }
    return columns;
}

// One UTF-8 character, as a decimal separator must be.
bool isOneCharacter(std::string_view text)
{
    if (text.empty())
        return false;
    const auto lead = static_cast<unsigned char>(text[0]);
    const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    return length == text.size();
}

}  // namespace

int runBatch(RowPage& page, const Options&, std::istream& in, std::ostream& out,
             std::ostream& errors)
{
    try {
        CsvReader reader(in);
        std::vector<std::string> header;
        if (!reader.readHeader(header))
            throw CsvError("the file holds no header line");
        const std::vector<std::size_t> columns = columnFields(page, header);
        const char delimiter = reader.delimiter();
        const auto fields = page.fields();

        // The output row points into the page's texts: nothing is copied
        // between the check and the CSV text.
        std::vector<std::string_view> outputCells;
        for (const FieldInfo& field : fields)
            if (!field.name.empty())
                outputCells.emplace_back(field.name);
        outputCells.emplace_back("messages");
        outputCells.emplace_back("error");

        std::string buffer;
        appendCsvRow(buffer, outputCells, delimiter);

        std::vector<std::string> cells;
        RowCells byField(fields.size(), nullptr);
        while (reader.next(cells)) {
            std::string error;
            if (cells.size() != columns.size()) {
                page.start();
                error = "the row on line " + std::to_string(reader.lineNumber()) + " has " +
                        std::to_string(cells.size()) + " cells, the header " +
                        std::to_string(columns.size());
            } else {
                std::fill(byField.begin(), byField.end(), nullptr);
                for (std::size_t c = 0; c < columns.size(); ++c)
                    byField[columns[c]] = &cells[c];
                error = page.run(byField);
            }

            std::size_t cell = 0;
            for (std::size_t f = 0; f < fields.size(); ++f)
                if (!fields[f].name.empty())
                    outputCells[cell++] = page.text(f);
            outputCells[cell++] = page.messages();
            outputCells[cell] = error;
            appendCsvRow(buffer, outputCells, delimiter);
            if (buffer.size() > (1u << 16)) {
                out.write(buffer.data(), static_cast<std::streamsize>(buffer.size()));
                buffer.clear();
            }
        }
        out.write(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        out.flush();
        return 0;
    } catch (const CsvError& error) {
        errors << "slabpunch-batch: not a readable CSV file: " << error.what() << '\n';
    } catch (const UsageError& error) {
        errors << "slabpunch-batch: " << error.what() << '\n';
    }
    return 2;
}

int batchMain(std::span<const std::string_view> arguments, std::string_view localeSeparator,
              std::istream& standardInput, std::ostream& out, std::ostream& errors)
{
    constexpr std::string_view usage =
        "usage: slabpunch-batch bds|ec2 [--decimal-separator C] [INPUT]\n";
    if (arguments.empty()) {
        errors << usage;
        return 2;
    }
    if (!makeRowPage(arguments[0], ".")) {
        errors << "slabpunch-batch: unknown page '" << arguments[0] << "'\n" << usage;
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
        } else if (!haveInput && (argument == "-" || !argument.starts_with("-"))) {
            input = argument;
            haveInput = true;
        } else {
            errors << "slabpunch-batch: unexpected argument '" << argument << "'\n" << usage;
            return 2;
        }
    }
    if (!isOneCharacter(options.separator)) {
        errors << "slabpunch-batch: the decimal separator must be one character\n";
        return 2;
    }

    const std::unique_ptr<RowPage> page = makeRowPage(arguments[0], options.separator);
    if (input == "-")
        return runBatch(*page, options, standardInput, out, errors);
    std::ifstream file{std::string(input), std::ios::binary};
    if (!file) {
        errors << "slabpunch-batch: cannot open '" << input << "'\n";
        return 2;
    }
    return runBatch(*page, options, file, out, errors);
}

}  // namespace slabpunch::batch
