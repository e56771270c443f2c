#include "batch.h"
#include "bds.h"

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
    bool acceptsPosition(FieldId field) const override { return field == RadioGroup2; }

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

    void check(Page& page, const RowCells& cells, std::string_view separator) override
    {
        // A typed perimeter selects the check with the perimeter in Um_Edit.
        const std::string* typed = cells[Um_Edit];
        if (typed && !typed->empty())
            bdsCalculateTypedPerimeter(page, m_values, separator);
        else
            bdsCalculate(page, m_values, separator);
    }

private:
    BdsValues m_values;
};

}  // namespace

std::unique_ptr<PageProgram> makeBdsProgram() { return std::make_unique<BdsProgram>(); }

}  // namespace slabpunch::batch
