#pragma once

// slabpunch-batch: checks a floor's columns from a CSV file with the window's
// own sequences. Each row starts from the page's starting texts, applies the
// row's list picks in page order through the window's pick handlers, writes
// the row's typed cells, then runs the check as its button does.

#include "fields.h"
#include "report.h"
#include "trace.h"

#include <iosfwd>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace slabpunch::batch {

// The cells of one input row by field: nullptr where the file has no column.
using RowCells = std::vector<const std::string*>;

// What the batch tool needs to know of one page of the window.
class PageProgram {
public:
    virtual ~PageProgram() = default;
    virtual std::span<const FieldInfo> fields() const = 0;
    virtual std::string_view startText(FieldId field, bool usesDecimalPoint) const = 0;
    // A fresh program start: the check's kept values back to 0.
    virtual void resetValues() = 0;
    // Whether a list or radio group also accepts its item's 0-based position.
    virtual bool acceptsPosition(FieldId field) const = 0;
    // The window's handler for a pick in `field`, run after its selection
    // moved from `previous` to page.index(field).
    virtual void pick(Page& page, FieldId field, int previous, bool usesDecimalPoint,
                      std::string_view separator) = 0;
    // The check, as its button runs it; `trace`, when given, receives its
    // steps.
    virtual void check(Page& page, const RowCells& cells, std::string_view separator,
                       TraceSink* trace = nullptr) = 0;

    // The floor report: its summary table, and a row's section and summary
    // line from the page after the row's check (its steps already in
    // `section`, its error, if any, in `error`).
    virtual report::SummaryLayout summaryLayout() const = 0;
    virtual void reportRow(report::Section& section, report::SummaryLine& line,
                           const QString& name, const Page& page, const RowCells& cells,
                           const QString& error, std::string_view separator) const = 0;
};

std::unique_ptr<PageProgram> makeBdsProgram();
std::unique_ptr<PageProgram> makeEc2Program();

struct Options {
    std::string separator;  // the one decimal separator of the run
    // The floor report's file; empty: none. With it the input may also name
    // its rows in the columns "slab" and "column".
    std::string report;
};

// Processes a whole file. Returns the exit status: 0 when every row was
// processed, 1 when writing `out` failed or the report cannot be written
// (after the CSV is complete), 2 for a file that is not readable CSV or names
// an unknown column (the reason goes to `errors` as one line). Writing a
// report needs a QGuiApplication.
int runBatch(PageProgram& program, const Options& options, std::istream& in, std::ostream& out,
             std::ostream& errors);

// The message and exit status 2 for running out of memory anywhere in a run.
inline constexpr const char* kOutOfMemory = "slabpunch-batch: out of memory\n";

// Whether the arguments ask for a report (the program then needs Qt's GUI
// layer, on the offscreen platform).
bool wantsReport(std::span<const std::string_view> arguments);

// The command line:
// slabpunch-batch bds|ec2 [--decimal-separator C] [--report FILE.pdf] [INPUT].
// `localeSeparator` is the user's regional separator, used without the option.
// Exit status 1 when the output or the report could not be written (the
// system's reason goes to `errors`), 2 for usage errors, unreadable CSV and
// lack of memory.
int batchMain(std::span<const std::string_view> arguments, std::string_view localeSeparator,
              std::istream& standardInput, std::ostream& out, std::ostream& errors);

}  // namespace slabpunch::batch
