/*
 * Adapts the ec2 page functions to the batch PageProgram interface, which makeEc2Program returns.
 * Picks rerun the change handler of the list involved. The family radio group reruns its handler
 * only when its index differs from the previous one. The check always runs ec2Calculate, whatever
 * the row's cells. The Ec2Values member is passed to the class pick and each check and read for
 * the summary line. resetValues clears it.
 */
#include "batch.h"
#include "ec2.h"
#include "page_report.h"

namespace slabpunch::batch {
namespace {

class Ec2Program final : public PageProgram {
public:
    std::span<const FieldInfo> fields() const override { return ec2Fields(); }
    std::string_view startText(FieldId field, bool usesDecimalPoint) const override
    {
        return ec2StartText(field, usesDecimalPoint);
    }
    void resetValues() override { m_values = {}; }
    bool acceptsPosition(FieldId field) const override
    {
        // These two fields are the only ones on this page that accept a position.
        return field == RadioGroup3 || field == ComboBox9;
    }

    // The decimal-point flag is unused here, since the ec2 handlers take only the separator.
    void pick(Page& page, FieldId field, int previous, bool,
              std::string_view separator) override
    {
        switch (field) {
        case RadioGroup3:
            // A radio group reports a click only when the selection moves.
            if (page.index(RadioGroup3) != previous)
                ec2FamilyChange(page);
            break;
        case ComboBox3: ec2ClassChange(page, m_values, separator); break;
        case ComboBox4: ec2PositionChange(page, separator); break;
        case ComboBox9: ec2KindChange(page); break;
        default: break;  // the bar lists are only read by a check
        }
    }

    void check(Page& page, const RowCells&, std::string_view separator,
               TraceSink* trace) override
    {
        ec2Calculate(page, m_values, separator, trace);
    }

    report::SummaryLayout summaryLayout() const override { return report::ec2SummaryLayout(); }

    void reportRow(report::Section& section, report::SummaryLine& line, const QString& name,
                   const Page& page, const RowCells&, const QString& error,
                   std::string_view separator) const override
    {
        // Only the stages already collected survive from the incoming section, and the rest comes
        // fresh from the page.
        report::Section built = report::ec2ReportSection(page, {});
        built.stages = std::move(section.stages);
        built.error = error;
        // Unlike the bds finish, this step reads only the page and not m_values.
        report::finishEc2Section(built, page);
        section = std::move(built);
        line = report::ec2SummaryLine(name, page, m_values, error, separator);
    }

private:
    // Values shared by class picks, checks and the summary line until resetValues clears them.
    Ec2Values m_values;
};

}  // namespace

std::unique_ptr<PageProgram> makeEc2Program() { return std::make_unique<Ec2Program>(); }

}  // namespace slabpunch::batch
