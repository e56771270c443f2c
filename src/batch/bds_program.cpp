/*
 * Adapts the bds page functions to the batch PageProgram interface, which makeBdsProgram returns.
 * The BdsValues member is the state these steps share. It is passed to the diameter pick and to
 * each check, and the report reads it for the finished section and the summary line. resetValues
 * clears it. Picks of concrete, steel and diameter rerun that list's change handler. The check
 * picks its variant from the row's Um_Edit cell.
 */
#include "batch.h"
#include "bds.h"
#include "page_report.h"

namespace slabpunch::batch {
namespace {

class BdsProgram final : public PageProgram {
public:
    std::span<const FieldInfo> fields() const override { return bdsFields(); }
    std::string_view startText(FieldId field, bool usesDecimalPoint) const override
    {
        return bdsStartText(field, usesDecimalPoint);
    }
    void resetValues() override { m_values = {}; }
    // RadioGroup2 is the only field of this page for which a position is accepted.
    bool acceptsPosition(FieldId field) const override { return field == RadioGroup2; }

    // The previous index is ignored here, so each pick of these lists reruns its handler even when
    // the selection stays the same.
    void pick(Page& page, FieldId field, int, bool usesDecimalPoint,
              std::string_view separator) override
    {
        switch (field) {
        case Beton_ComboBox: bdsConcreteChange(page, usesDecimalPoint); break;
        case Stomana_ComboBox: bdsSteelChange(page, usesDecimalPoint); break;
        case d_ComboBox: bdsDiameterChange(page, m_values, separator); break;
        default: break;  // the scheme and the angle are only read by a check
        }
    }

    void check(Page& page, const RowCells& cells, std::string_view separator,
               TraceSink* trace) override
    {
        // Text in Um_Edit selects bdsCalculateTypedPerimeter; otherwise bdsCalculate runs.
        if (typedPerimeter(cells))
            bdsCalculateTypedPerimeter(page, m_values, separator, trace);
        else
            bdsCalculate(page, m_values, separator, trace);
    }

    report::SummaryLayout summaryLayout() const override { return report::bdsSummaryLayout(); }

    void reportRow(report::Section& section, report::SummaryLine& line, const QString& name,
                   const Page& page, const RowCells& cells, const QString& error,
                   std::string_view separator) const override
    {
        // The section is rebuilt from the page, and only the stages already collected in the
        // incoming section are carried over, so anything else it held is replaced.
        report::Section built = report::bdsReportSection(page, typedPerimeter(cells), {});
        built.stages = std::move(section.stages);
        built.error = error;
        report::finishBdsSection(built, page, m_values);
        section = std::move(built);
        line = report::bdsSummaryLine(name, page, m_values, error, separator);
    }

private:
    // A typed perimeter selects the check with the perimeter in Um_Edit.
    static bool typedPerimeter(const RowCells& cells)
    {
        // A null pointer and an empty text both count as no typed perimeter.
        const std::string* typed = cells[Um_Edit];
        return typed && !typed->empty();
    }

    // Values kept across the picks, checks and report of a row until resetValues clears them.
    BdsValues m_values;
};

}  // namespace

std::unique_ptr<PageProgram> makeBdsProgram() { return std::make_unique<BdsProgram>(); }

}  // namespace slabpunch::batch
