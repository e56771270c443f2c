// SPDX-FileCopyrightText: 2026 The slabpunch developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The messages both programs write to standard error about their command
// line and their files, in Bulgarian and in English: one table, so that a
// message is worded once per language. The program's name before a message
// ("slabpunch-batch: ") is no part of it. The --help text stays English: it
// is the reference of the options, which are English words themselves.

#include "language.h"

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace slabpunch {

enum class MessageId {
    UnknownOption,      // {1}: the option, quoted
    UnexpectedArgument, // {1}: the argument, quoted
    OneFileAtMost,
    LanguageTakesEnOrBg,
    NeedsValue,     // {1}: the option; {2}: what it needs (NeedsCharacter, ...)
    NeedsCharacter, // what --decimal-separator needs
    NeedsFileName,
    NeedsFloorFile,
    NeedsFolder,
    NeedsPageName,
    NeedsAValue,
    SheetsNeedsFolder,
    UnknownPage,   // {1}: the page, quoted
    SeparatorRule, // {1}: kSeparatorRule, which the record's faults say too
    FieldsTakeNothingElse,
    StandardInputOnce,
    CannotOpen,        // {1}: the file, quoted; {2}: the reason
    CannotWriteOutput, // {1}: the reason
    ReportFault,       // {1}: the file, quoted; {2}: the fault
    NotReadableCsv,    // {1}: what is wrong
    UnknownColumn,     // {1}: the column, quoted
    ColumnOfOtherPage, // {1}: the column, quoted; {2}: the page; {3}: how to choose it
    NoPageColumn,
    SheetNotFloor,
    FileIsDirectory,
    FileIsFifo,
    FileIsDevice,
    FileIsSocket,
    FileIsNotOrdinary,
    CsvAtLine, // {1}: the line; {2}: the fault
    CsvCarriageReturnAlone,
    CsvNulByte,
    CsvQuoteInUnquotedCell,
    CsvUnterminatedQuotedCell,
    CsvTextAfterClosingQuote,
    CsvInvalidUtf8,
    CsvCannotRead,
    CsvLineTooLong, // {1}: the line
    CsvNoHeaderLine,
    CsvColumnTwice, // {1}: the column, quoted
};

// The message `id` in `language`, "{1}", "{2}", ... replaced by `values`.
std::string messageText(Language language, MessageId id,
                        std::initializer_list<std::string_view> values = {});

class CsvError;
class FloorError;

// What makes an input no readable CSV (without "not a readable CSV file: "),
// and what is wrong with a floor file's columns, in `language`.
std::string csvFaultText(Language language, const CsvError& error);
std::string floorFaultText(Language language, const FloorError& error);
class FileError;
// Why a file is not read, in `language`: what it is, or the system's reason
// as the system gives it.
std::string fileFaultText(Language language, const FileError& error);

// The language of a program's messages from its raw arguments, before they
// are read: the last "--language en|bg" (or "--language=en|bg"), Bulgarian
// without one. A value that is no language is skipped: "--language de"
// alone is a usage error said in Bulgarian. A usage error may come before
// the --language it would be said in, so the arguments are looked over
// first.
Language messageLanguage(std::span<const std::string_view> arguments);

} // namespace slabpunch
