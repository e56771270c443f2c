// SPDX-FileCopyrightText: 2026 The slabpunch developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "program_messages.h"

#include "csv.h"
#include "files.h"
#include "floor_file.h"

#include <cstddef>

namespace slabpunch {
namespace {

struct Wording {
    MessageId id;
    std::string_view bulgarian;
    std::string_view english;
};

// In the order of MessageId.
constexpr Wording kMessages[] = {
    {MessageId::UnknownOption, "непозната опция {1}", "unknown option {1}"},
    {MessageId::UnexpectedArgument, "неочакван аргумент {1}", "unexpected argument {1}"},
    {MessageId::OneFileAtMost, "най-много един FILE", "one FILE at most"},
    {MessageId::LanguageTakesEnOrBg, "--language приема en или bg", "--language takes en or bg"},
    {MessageId::NeedsValue, "{1} изисква {2}", "{1} needs {2}"},
    {MessageId::NeedsCharacter, "знак", "a character"},
    {MessageId::NeedsFileName, "име на файл", "a file name"},
    {MessageId::NeedsFloorFile, "файл на етаж", "a floor file"},
    {MessageId::NeedsFolder, "папка", "a folder"},
    {MessageId::NeedsPageName, "bds, ec2 или en2023", "bds, ec2 or en2023"},
    {MessageId::NeedsAValue, "стойност", "a value"},
    {MessageId::SheetsNeedsFolder, "--sheets изисква --folder", "--sheets needs --folder"},
    {MessageId::UnknownPage, "непозната страница {1}", "unknown page {1}"},
    {MessageId::SeparatorRule,
     "десетичният разделител трябва да е един знак, който не е цифра, знак за число, E, "
     "интервал, кавички или край на ред",
     "the decimal separator must be {1}"},
    {MessageId::FieldsTakeNothingElse,
     "--fields изброява полетата на страницата: не приема INPUT, --notes или --report",
     "--fields lists the page's fields: it takes no INPUT, --notes or --report"},
    {MessageId::StandardInputOnce, "стандартният вход може да се прочете само веднъж",
     "standard input can be read once"},
    {MessageId::CannotOpen, "файлът {1} не може да се отвори: {2}", "cannot open {1}: {2}"},
    {MessageId::CannotWriteOutput, "изходът не може да се запише: {1}",
     "cannot write the output: {1}"},
    {MessageId::ReportFault, "--report {1}: {2}", "--report {1}: {2}"},
    {MessageId::NotReadableCsv, "файлът не е четим CSV файл: {1}", "not a readable CSV file: {1}"},
    {MessageId::UnknownColumn, "непозната колона {1}", "unknown column {1}"},
    {MessageId::ColumnOfOtherPage,
     "непозната колона {1} (колона на страница {2}: използвайте {3} {2})",
     "unknown column {1} (a column of page {2}: use {3} {2})"},
    {MessageId::NoPageColumn, "файлът на етажа няма колона page: посочете --page bds|ec2|en2023",
     "the floor file has no page column: give --page bds|ec2|en2023"},
    {MessageId::SheetNotFloor,
     "лист във формат JPEG, а не файл на етаж: листът се отваря в прозореца (slabpunch FILE) "
     "или се подава на slabpunch-batch",
     "a JPEG sheet, not a floor file: a sheet opens in the window (slabpunch FILE) or goes to "
     "slabpunch-batch"},
    {MessageId::FileIsDirectory, "това е папка", "it is a directory"},
    {MessageId::FileIsFifo, "това е FIFO, а не обикновен файл",
     "it is a FIFO, not an ordinary file"},
    {MessageId::FileIsDevice, "това е устройство, а не обикновен файл",
     "it is a device, not an ordinary file"},
    {MessageId::FileIsSocket, "това е сокет, а не обикновен файл",
     "it is a socket, not an ordinary file"},
    {MessageId::FileIsNotOrdinary, "това не е обикновен файл", "it is not an ordinary file"},
    {MessageId::CsvAtLine, "ред {1}: {2}", "line {1}: {2}"},
    {MessageId::CsvCarriageReturnAlone, "знак CR без LF след него",
     "carriage return without a line feed"},
    {MessageId::CsvNulByte, "байт NUL", "NUL byte"},
    {MessageId::CsvQuoteInUnquotedCell, "кавички в клетка без кавички",
     "double quote inside an unquoted cell"},
    {MessageId::CsvUnterminatedQuotedCell, "незатворени кавички в клетка",
     "unterminated quoted cell"},
    {MessageId::CsvTextAfterClosingQuote, "текст след затварящите кавички",
     "text after a closing quote"},
    {MessageId::CsvInvalidUtf8, "невалиден UTF-8", "invalid UTF-8"},
    {MessageId::CsvCannotRead, "входът не може да се прочете", "cannot read the input"},
    {MessageId::CsvLineTooLong, "ред {1} е по-дълъг от 1 MiB", "line {1} is longer than 1 MiB"},
    {MessageId::CsvNoHeaderLine, "файлът няма заглавен ред", "the file holds no header line"},
    {MessageId::CsvColumnTwice, "колоната {1} се среща два пъти", "column {1} appears twice"},
};

constexpr bool inOrder()
{
    for (std::size_t i = 0; i < std::size(kMessages); ++i)
        if (static_cast<std::size_t>(kMessages[i].id) != i)
            return false;
    return true;
}
static_assert(inOrder(), "kMessages lists every message in the order of MessageId");

} // namespace

std::string messageText(Language language, MessageId id,
                        std::initializer_list<std::string_view> values)
{
    const Wording& wording = kMessages[static_cast<std::size_t>(id)];
    const std::string_view text =
        language == Language::English ? wording.english : wording.bulgarian;
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::size_t n = i + 2 < text.size() && text[i] == '{' && text[i + 2] == '}'
                                  ? static_cast<std::size_t>(text[i + 1] - '0')
                                  : 0;
        if (n >= 1 && n <= values.size()) {
            out += values.begin()[n - 1];
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string csvFaultText(Language language, const CsvError& error)
{
    const std::string line = std::to_string(error.line());
    const auto atLine = [&](MessageId fault, std::initializer_list<std::string_view> values = {}) {
        return messageText(language, MessageId::CsvAtLine,
                           {line, messageText(language, fault, values)});
    };
    switch (error.fault()) {
    case CsvFault::CarriageReturnAlone: return atLine(MessageId::CsvCarriageReturnAlone);
    case CsvFault::NulByte: return atLine(MessageId::CsvNulByte);
    case CsvFault::QuoteInUnquotedCell: return atLine(MessageId::CsvQuoteInUnquotedCell);
    case CsvFault::UnterminatedQuotedCell: return atLine(MessageId::CsvUnterminatedQuotedCell);
    case CsvFault::TextAfterClosingQuote: return atLine(MessageId::CsvTextAfterClosingQuote);
    case CsvFault::InvalidUtf8: return atLine(MessageId::CsvInvalidUtf8);
    case CsvFault::CannotRead: return atLine(MessageId::CsvCannotRead);
    case CsvFault::ColumnTwice: return atLine(MessageId::CsvColumnTwice, {error.subject()});
    case CsvFault::LineTooLong: return messageText(language, MessageId::CsvLineTooLong, {line});
    case CsvFault::NoHeaderLine: return messageText(language, MessageId::CsvNoHeaderLine);
    case CsvFault::Other: break;
    }
    return error.what();
}

std::string floorFaultText(Language language, const FloorError& error)
{
    if (error.fault() == FloorError::Fault::NoPageColumn)
        return messageText(language, MessageId::NoPageColumn);
    if (error.otherPage().empty())
        return messageText(language, MessageId::UnknownColumn, {error.column()});
    return messageText(language, MessageId::ColumnOfOtherPage,
                       {error.column(), error.otherPage(), error.chooser()});
}

std::string fileFaultText(Language language, const FileError& error)
{
    switch (error.kind()) {
    case FileKind::Ordinary: break;
    case FileKind::Directory: return messageText(language, MessageId::FileIsDirectory);
    case FileKind::Fifo: return messageText(language, MessageId::FileIsFifo);
    case FileKind::Device: return messageText(language, MessageId::FileIsDevice);
    case FileKind::Socket: return messageText(language, MessageId::FileIsSocket);
    case FileKind::Other: return messageText(language, MessageId::FileIsNotOrdinary);
    }
    return error.what();
}

Language messageLanguage(std::span<const std::string_view> arguments)
{
    Language language = Language::Bulgarian;
    constexpr std::string_view kOption = "--language";
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        std::string_view value;
        if (argument == kOption)
            value = i + 1 < arguments.size() ? arguments[i + 1] : std::string_view();
        else if (argument.starts_with(kOption) && argument.size() > kOption.size() &&
                 argument[kOption.size()] == '=')
            value = argument.substr(kOption.size() + 1);
        else
            continue;
        // A value that is no language leaves the language as it was.
        language = languageFromCode(value).value_or(language);
    }
    return language;
}

} // namespace slabpunch
