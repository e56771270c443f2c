#pragma once

// slabpunch-batch: checks a floor's columns from a CSV file with the window's
// own sequences. Each row starts from the page's starting texts, applies the
// row's list picks in page order through the window's pick handlers, writes
// the row's typed cells, then runs the check as its button does.

#include "fields.h"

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
    // The check, as its button runs it.
    virtual void check(Page& page, const RowCells& cells, std::string_view separator) = 0;
};

std::unique_ptr<PageProgram> makeBdsProgram();
std::unique_ptr<PageProgram> makeEc2Program();

struct Options {
    std::string separator;  // the one decimal separator of the run
};

// Processes a whole file. Returns the exit status: 0 when every row was
// processed, 1 when writing `out` failed, 2 for a file that is not readable
// CSV or names an unknown column (the reason goes to `errors` as one line).
int runBatch(PageProgram& program, const Options& options, std::istream& in, std::ostream& out,
             std::ostream& errors);

// The message and exit status 2 for running out of memory anywhere in a run.
inline constexpr const char* kOutOfMemory = "slabpunch-batch: out of memory\n";

// The command line: slabpunch-batch bds|ec2 [--decimal-separator C] [INPUT].
// `localeSeparator` is the user's regional separator, used without the option.
// Exit status 1 when the output could not be written (the system's reason
// goes to `errors`), 2 for usage errors, unreadable CSV and lack of memory.
int batchMain(std::span<const std::string_view> arguments, std::string_view localeSeparator,
              std::istream& standardInput, std::ostream& out, std::ostream& errors);

}  // namespace slabpunch::batch
