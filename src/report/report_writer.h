// SPDX-FileCopyrightText: 2026 The slabpunch developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Writes calculation reports as PDF: A4 portrait, the fonts embedded (their
// Cyrillic and Greek letters included), the text selectable and searchable,
// the pictures drawn as vectors. Pages go to the file as they are finished,
// so a report of any length is written in the memory of one page, and the
// file replaces one of the same name only when it is complete.

#include "report.h"

#include <QPageLayout>
#include <QString>

#include <functional>
#include <memory>

class QPagedPaintDevice;

namespace slabpunch::report {

// The face the reports are lettered in: one with Cyrillic, Greek and a real
// bold that the PDF writer embeds ("DejaVu Sans"), loaded from its file when
// the font database does not list it.
QString reportFontFamily();

// The resolution every length of a report is laid out in: ten device units
// a point. A printer a report goes to is set to it.
inline constexpr int kReportResolution = 720;

// Each page's footer says "page x of y": y is `pageTotal`, the pages the same
// content gave when counted (countPages); writeDocument and printDocument do
// both.
class ReportWriter {
public:
    // What a document holds: the calls that fill a writer, made once to count
    // the pages and once to write them.
    using Content = std::function<void(ReportWriter&)>;

    // Opens `path` for a report; its content replaces the file only at
    // finish(). Throws std::runtime_error
    // "Cannot create file "<absolute path>". <reason>" when it cannot be
    // created. Needs a QGuiApplication (any platform, offscreen included).
    explicit ReportWriter(const QString& path, const QString& documentTitle = {},
                          int pageTotal = 0);
    // The pages onto `device` (a printer), whose resolution must be
    // kReportResolution (std::invalid_argument otherwise), laid out on its
    // page. Throws std::runtime_error when the device refuses to start.
    ReportWriter(QPagedPaintDevice& device, int pageTotal);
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

    // The number of pages `content` fills on pages of `layout`, laid out
    // without keeping them.
    static int countPages(const QPageLayout& layout, const Content& content);

private:
    // The writer that only counts.
    explicit ReportWriter(const QPageLayout& layout);
    bool begin(QPagedPaintDevice& device, int pageTotal);

    struct Impl;
    std::unique_ptr<Impl> d;
};

// The document `content` fills, written to `path` (the file is replaced as
// ReportWriter replaces it) or sent to `device`, each page numbered "x of y".
void writeDocument(const QString& path, const QString& documentTitle,
                   const ReportWriter::Content& content);
void printDocument(QPagedPaintDevice& device, const ReportWriter::Content& content);

// The page of the report files: A4 portrait with the report's margins; a
// printer is offered it first.
QPageLayout reportPage();

// Writes one check's report to `path`, or sends it to `device`, the same
// document.
void writeReport(const QString& path, const Section& section);
void printReport(QPagedPaintDevice& device, const Section& section);

} // namespace slabpunch::report
