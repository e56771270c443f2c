// SPDX-FileCopyrightText: 2026 The slabpunch developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Writes calculation reports as PDF: A4 portrait, the fonts embedded (their
// Cyrillic and Greek letters included), the text selectable and searchable,
// the pictures drawn as vectors. Pages go to the file as they are finished,
// so a report of any length is written in the memory of one page, and the
// file replaces one of the same name only when it is complete.

#include "report.h"

#include <QString>

#include <memory>

namespace slabpunch::report {

// The face the reports are lettered in: one with Cyrillic, Greek and a real
// bold that the PDF writer embeds ("DejaVu Sans"), loaded from its file when
// the font database does not list it.
QString reportFontFamily();

class ReportWriter {
public:
    // Opens `path` for a report; its content replaces the file only at
    // finish(). Throws std::runtime_error
    // "Cannot create file "<absolute path>". <reason>" when it cannot be
    // created. Needs a QGuiApplication (any platform, offscreen included).
    explicit ReportWriter(const QString& path, const QString& documentTitle = {});
    ~ReportWriter();
    ReportWriter(const ReportWriter&) = delete;
    ReportWriter& operator=(const ReportWriter&) = delete;

    // A summary table: its heading and column headings, then its lines; the
    // headings repeat at the top of each page the table runs onto.
    void beginSummary(const SummaryLayout& layout);
    void summaryLine(const SummaryLine& line);

    // One check's report, from the top of a new page.
    void section(const Section& section);

    // Ends the document and puts the file in place. Throws std::runtime_error
    // "Cannot create file ..." when it cannot be written; an older file of
    // the same name then stays as it was.
    void finish();

    int pageCount() const;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

// Writes one check's report to `path` (ReportWriter, one section, finish).
void writeReport(const QString& path, const Section& section);

} // namespace slabpunch::report
