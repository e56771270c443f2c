// SPDX-FileCopyrightText: 2026 The slabpunch developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The report of a whole floor: a summary table, one line per row, then one
// section per row. Rows arrive one at a time while the floor is checked; they
// wait in a temporary file, not in memory, so a floor of any size is written
// in the memory of one row and one page.

#include "report.h"

#include <QString>

#include <memory>

namespace slabpunch::report {

class ReportWriter;

class FloorReport {
public:
    explicit FloorReport(SummaryLayout layout);
    ~FloorReport();
    FloorReport(const FloorReport&) = delete;
    FloorReport& operator=(const FloorReport&) = delete;

    // Adds one row: its summary line and its section. Throws
    // std::runtime_error when the temporary file cannot be written, its text
    // one line for after the program's name: "cannot write a temporary file
    // in "/tmp": No space left on device".
    void add(const SummaryLine& line, const Section& section);
    qint64 rows() const;

    // Writes the report (ReportWriter): the summary, then the sections in the
    // order they were added. Throws std::runtime_error "Cannot create file
    // ..." when the file cannot be written.
    void write(const QString& path, const QString& documentTitle = {});

private:
    void writeContent(ReportWriter& writer);

    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace slabpunch::report
