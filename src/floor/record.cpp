#include "record.h"

#include "utf8.h"

#include "bds.h"
#include "check_texts.h"
#include "ec2.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace slabpunch {
namespace {

constexpr char kDelimiter = ';';

constexpr std::string_view kPageColumn = "page";
constexpr std::string_view kCheckColumn = "check";
constexpr std::string_view kSeparatorColumn = "decimal-separator";
constexpr std::string_view kSlabColumn = "slab";
constexpr std::string_view kColumnColumn = "column";
constexpr std::string_view kObjectColumn = "object";

constexpr std::string_view kStartSlab = "А";
constexpr std::string_view kStartColumn = "K1";
constexpr std::string_view kStartObject = "Обект:";

constexpr std::array<std::string_view, 20> kSlabMarks = {"А", "Б", "В", "Г", "Д", "Е", "Ж",
                                                         "З", "И", "К", "Л", "М", "Н", "О",
                                                         "П", "Р", "С", "Т", "У", "Ф"};

void appendCell(std::string& out, std::string_view cell)
{
    const bool quoted =
        cell.find_first_of(";\"\r\n") != std::string_view::npos || cell.starts_with("\xEF\xBB\xBF");
    if (!quoted) {
        out += cell;
        return;
    }
    out += '"';
    for (char c : cell) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
}

void appendRow(std::string& out, std::span<const std::string_view> cells)
{
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0)
            out += kDelimiter;
        appendCell(out, cells[i]);
    }
    out += '\n';
}

[[noreturn]] void fault(RecordFault kind, const std::string& reason)
{
    throw RecordError(kind, reason);
}

[[noreturn]] void cutOff()
{
    fault(RecordFault::CutOff, "the record is cut off");
}

// Reads one CSV record of the ';' layout starting at `at`, up to and
// including its line end. A record that the text ends inside (an open quote,
// no line end) is cut off; the line end is LF, or CRLF as an editor may save.
std::vector<std::string> readRow(std::string_view text, std::size_t& at, int line)
{
    const auto malformed = [line](const char* what) {
        fault(RecordFault::Malformed,
              "the record's line " + std::to_string(line) + " is not readable: " + what);
    };
    std::vector<std::string> cells(1);
    while (true) {
        if (at == text.size())
            cutOff();
        std::string& cell = cells.back();
        if (text[at] == '"' && cell.empty()) {
            ++at;
            while (true) {
                const std::size_t quote = text.find('"', at);
                if (quote == std::string_view::npos)
                    cutOff();
                cell.append(text.substr(at, quote - at));
                at = quote + 1;
                if (at < text.size() && text[at] == '"') {
                    cell += '"';
                    ++at;
                    continue;
                }
                break;
            }
            if (at == text.size())
                cutOff();
            const char next = text[at];
            if (next != kDelimiter && next != '\n' && next != '\r')
                malformed("text after a closing quote");
        }
        const char c = text[at];
        if (c == kDelimiter) {
            cells.emplace_back();
            ++at;
        } else if (c == '\n') {
            ++at;
            return cells;
        } else if (c == '\r') {
            if (at + 1 == text.size())
                cutOff();
            if (text[at + 1] != '\n')
                malformed("carriage return without a line feed");
            at += 2;
            return cells;
        } else if (c == '"') {
            malformed("double quote inside an unquoted cell");
        } else {
            const std::size_t end = text.find_first_of(";\"\r\n", at);
            const std::size_t stop = end == std::string_view::npos ? text.size() : end;
            cell.append(text.substr(at, stop - at));
            at = stop;
        }
    }
}

} // namespace

std::string_view recordCheckName(RecordCheck check)
{
    switch (check) {
    case RecordCheck::None: break;
    case RecordCheck::Calculate: return "calculate";
    case RecordCheck::TypedPerimeter: return "typed-perimeter";
    case RecordCheck::Stale: return "stale";
    }
    return {};
}

std::optional<RecordCheck> recordCheckOf(std::string_view name)
{
    for (RecordCheck check : {RecordCheck::None, RecordCheck::Calculate,
                              RecordCheck::TypedPerimeter, RecordCheck::Stale})
        if (name == recordCheckName(check))
            return check;
    return std::nullopt;
}

std::span<const FieldInfo> recordPageFields(std::string_view page)
{
    if (page == "bds")
        return bdsFields();
    if (page == "ec2")
        return ec2Fields();
    return {};
}

std::span<const std::string_view> slabMarks()
{
    return kSlabMarks;
}

bool isColumnMark(std::string_view text)
{
    if (text.size() < 2 || text.size() > 4 || text[0] != 'K' || text[1] == '0')
        return false;
    int number = 0;
    const auto [end, error] = std::from_chars(text.data() + 1, text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() && number >= 1 && number <= 100;
}

std::string encodeRecord(const SheetRecord& record)
{
    const auto fields = recordPageFields(record.page);
    if (fields.empty())
        throw std::logic_error("a record of the unknown page '" + record.page + "'");

    std::vector<std::string_view> header;
    std::vector<std::string_view> row;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (fields[i].name.empty())
            continue;
        header.push_back(fields[i].name);
        const bool present = i < record.texts.size() && record.texts[i];
        row.push_back(present ? std::string_view(*record.texts[i]) : std::string_view());
    }
    header.insert(header.end(), {kPageColumn, kCheckColumn, kSeparatorColumn, kSlabColumn,
                                 kColumnColumn, kObjectColumn});
    row.insert(row.end(), {record.page, recordCheckName(record.check), record.separator,
                           record.slab, record.column, record.object});

    std::string out(kRecordTitle);
    out += ' ';
    out += std::to_string(kRecordVersion);
    out += '\n';
    appendRow(out, header);
    appendRow(out, row);
    if (out.size() > kMaxRecordSize)
        throw std::logic_error("a record of " + std::to_string(out.size()) +
                               " bytes does not fit in one JPEG comment");
    return out;
}

SheetRecord decodeRecord(std::string_view text)
{
    // The title line and the version.
    const std::string title = std::string(kRecordTitle) + ' ';
    if (!text.starts_with(title))
        fault(RecordFault::NotARecord, "the file holds no slabpunch record");
    std::size_t at = title.size();
    const std::size_t lineEnd = text.find('\n', at);
    if (lineEnd == std::string_view::npos)
        cutOff();
    std::string_view version = text.substr(at, lineEnd - at);
    if (version.ends_with('\r'))
        version.remove_suffix(1);
    int number = 0;
    const auto [end, error] =
        std::from_chars(version.data(), version.data() + version.size(), number);
    if (version.empty() || version[0] == '0' || error == std::errc::invalid_argument ||
        end != version.data() + version.size())
        fault(RecordFault::Malformed,
              "the record's version '" + std::string(version) + "' is not a number");
    if (error == std::errc::result_out_of_range || number > kRecordVersion)
        fault(RecordFault::NewerVersion, "the record is of version " + std::string(version) +
                                             ", newer than this program's " +
                                             std::to_string(kRecordVersion));
    at = lineEnd + 1;

    const std::vector<std::string> header = readRow(text, at, 2);
    std::vector<std::string> row = readRow(text, at, 3);
    if (at != text.size())
        fault(RecordFault::Malformed, "the record holds more than one row");
    // Judged once the rows are whole, so that a record cut inside a character
    // reads as cut off.
    if (!isValidUtf8(text))
        fault(RecordFault::Malformed, "the record is not UTF-8 text");
    if (row.size() != header.size())
        fault(RecordFault::Malformed, "the record's row has " + std::to_string(row.size()) +
                                          " cells, its header " + std::to_string(header.size()));

    // The page decides which names are fields.
    const auto cellOf = [&](std::string_view name) -> const std::string* {
        for (std::size_t i = 0; i < header.size(); ++i)
            if (header[i] == name)
                return &row[i];
        return nullptr;
    };
    SheetRecord record;
    const std::string* page = cellOf(kPageColumn);
    if (!page)
        fault(RecordFault::Malformed, "the record names no page");
    const auto fields = recordPageFields(*page);
    if (fields.empty())
        fault(RecordFault::BadText, "'" + *page + "' is not a page of the record");
    record.page = *page;
    record.texts.assign(fields.size(), std::nullopt);

    constexpr std::array<std::string_view, 6> kOwnColumns = {
        kPageColumn, kCheckColumn, kSeparatorColumn, kSlabColumn, kColumnColumn, kObjectColumn};
    for (std::size_t c = 0; c < header.size(); ++c) {
        const std::string& name = header[c];
        for (std::size_t other = 0; other < c; ++other)
            if (header[other] == name)
                fault(RecordFault::Malformed, "the record names '" + name + "' twice");
        if (std::find(kOwnColumns.begin(), kOwnColumns.end(), name) != kOwnColumns.end())
            continue;
        const auto field = std::find_if(fields.begin(), fields.end(), [&](const FieldInfo& f) {
            return !f.name.empty() && f.name == name;
        });
        if (field == fields.end())
            fault(RecordFault::UnknownField, "the record names an unknown field '" + name + "'");
        record.texts[static_cast<std::size_t>(field - fields.begin())] = std::move(row[c]);
    }

    const std::string* check = cellOf(kCheckColumn);
    const auto checkKind = recordCheckOf(check ? std::string_view(*check) : std::string_view());
    // The typed perimeter is a button of page "BG" only.
    if (!checkKind || (*checkKind == RecordCheck::TypedPerimeter && record.page != "bds"))
        fault(RecordFault::BadText, "'" + *check + "' is not a check of page " + record.page);
    record.check = *checkKind;

    const std::string* separator = cellOf(kSeparatorColumn);
    if (!separator)
        fault(RecordFault::Malformed, "the record names no decimal separator");
    if (!isOneUtf8Character(*separator))
        fault(RecordFault::BadText, "'" + *separator + "' is not a decimal separator");
    record.separator = *separator;

    const std::string* slab = cellOf(kSlabColumn);
    record.slab = slab ? *slab : std::string(kStartSlab);
    if (std::find(kSlabMarks.begin(), kSlabMarks.end(), record.slab) == kSlabMarks.end())
        fault(RecordFault::BadText, "'" + record.slab + "' is not an item of slab");
    const std::string* column = cellOf(kColumnColumn);
    record.column = column ? *column : std::string(kStartColumn);
    if (!isColumnMark(record.column))
        fault(RecordFault::BadText, "'" + record.column + "' is not an item of column");
    const std::string* object = cellOf(kObjectColumn);
    record.object = object ? *object : std::string(kStartObject);
    return record;
}

std::string convertRecordedText(FieldKind kind, std::string_view text, std::string_view from,
                                std::string_view to)
{
    std::string converted(text);
    if (from.empty() || from == to || text.find(from) == std::string_view::npos)
        return converted;
    switch (kind) {
    case FieldKind::Label: return converted;
    case FieldKind::List:
    case FieldKind::RadioGroup: try { readNumber(text, from);
        } catch (const FloatError&) {
            return converted;
        }
        break;
    case FieldKind::Edit: break;
    }
    std::size_t at = 0;
    while ((at = converted.find(from, at)) != std::string::npos) {
        converted.replace(at, from.size(), to);
        at += to.size();
    }
    return converted;
}

void convertRecord(SheetRecord& record, std::string_view to)
{
    const auto fields = recordPageFields(record.page);
    for (std::size_t i = 0; i < record.texts.size() && i < fields.size(); ++i)
        if (record.texts[i])
            record.texts[i] =
                convertRecordedText(fields[i].kind, *record.texts[i], record.separator, to);
    record.separator = std::string(to);
}

std::string_view recordedItemIn(const FieldInfo& field, std::string_view text, Language language)
{
    if (field.kind != FieldKind::List && field.kind != FieldKind::RadioGroup)
        return text;
    const auto items = itemsIn(field, language);
    if (std::find(items.begin(), items.end(), text) != items.end())
        return text;
    const Language other = language == Language::English ? Language::Bulgarian : Language::English;
    const auto others = itemsIn(field, other);
    const auto found = std::find(others.begin(), others.end(), text);
    const auto position = static_cast<std::size_t>(found - others.begin());
    if (found == others.end() || position >= items.size())
        return text;
    return items[position];
}

void translateRecord(SheetRecord& record, Language language)
{
    const auto fields = recordPageFields(record.page);
    for (std::size_t i = 0; i < record.texts.size() && i < fields.size(); ++i) {
        if (!record.texts[i])
            continue;
        std::string& text = *record.texts[i];
        if (fields[i].kind == FieldKind::List || fields[i].kind == FieldKind::RadioGroup)
            text = std::string(recordedItemIn(fields[i], text, language));
        else if (const std::optional<std::string_view> written = checkTextIn(text, language))
            text = std::string(*written);
    }
}

} // namespace slabpunch
