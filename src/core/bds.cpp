#include "bds.h"

#include "check_trace.h"

#include <algorithm>

namespace slabpunch {
namespace {

constexpr std::string_view kConcreteItems[] = {"B15", "B20", "B25", "B30"};
constexpr std::string_view kSteelItems[] = {"AIII", "S500"};
constexpr std::string_view kAngleItems[] = {"45", "60", "90"};
constexpr std::string_view kSchemeItems[] = {"Вътрешна", "Крайна дълга", "Крайна къса", "Ъглова",
                                             "Кръгла"};
constexpr std::string_view kDiameterItems[] = {"10", "12", "14", "16", "18",
                                               "20", "22", "25", "32"};

// Rbt, Rs and alpha start in the comma form; bdsStartText swaps the separator.
constexpr FieldInfo kFields[] = {
    listField("Beton_ComboBox", "concrete", kConcreteItems, 1),
    listField("Stomana_ComboBox", "steel", kSteelItems, 0),
    editField("Rbt_Edit", "Rbt", "0,09"),
    editField("Rs_Edit", "Rs", "37,5"),
    editField("alpha_Edit", "alpha", "1,2"),
    editField("b_Edit", "b", "25"),
    editField("h_Edit", "h", "25"),
    editField("F_Edit", "F", "100"),
    editField("hf_Edit", "hf", "18"),
    {"RadioGroup2", "scheme", FieldKind::RadioGroup, {}, kSchemeItems, 0},
    listField("angle_ComboBox", "angle", kAngleItems, 0),
    editField("Asw_in_Edit", "Asw_in", "0"),
    editField("Um_Edit", "Um"),
    editField("Fb_Edit", "Fb"),
    editField("aFb_Edit", "aFb"),
    editField("Fbmax_Edit", "Fbmax"),
    editField("Asw_Edit", "Asw"),
    editField("Asmin_Edit", "Asmin"),
    editField("proverka1_Edit", "verdict1"),
    editField("proverka2_Edit", "verdict2"),
    listField("d_ComboBox", "d", kDiameterItems, 2),
    editField("br_Edit", "br"),
    editField("Asusv_Edit", "Asusv"),
    {"Label6", {}, FieldKind::Label, "b="},
    {"Label9", {}, FieldKind::Label, "h="},
    {"Label15", {}, FieldKind::Label, "[cm]"},
};
static_assert(std::size(kFields) == BdsFieldCount);

struct MaterialRow {
    std::string_view point;
    std::string_view comma;
};
constexpr MaterialRow kConcreteTable[] = {
    {"0.075", "0,075"}, {"0.09", "0,09"}, {"0.105", "0,105"}, {"0.12", "0,12"}};
constexpr MaterialRow kSteelTable[] = {{"37.5", "37,5"}, {"50", "50"}};

template <std::size_t N>
std::string_view lookUp(const MaterialRow (&table)[N], int position, bool usesDecimalPoint)
{
    if (position < 0 || position >= static_cast<int>(N))
        return {};
    const MaterialRow& row = table[position];
    return usesDecimalPoint ? row.point : row.comma;
}

// Design strength of bent-up bars, kN/cm2, whatever the steel class.
constexpr double kRsw = 30;

// The sine of the bars' angle: the angle goes to radians with 3.14159, and the
// sine receives the radians rounded to a double.
Ext angleSine(double angleDegrees)
{
    return sine(keepDouble(static_cast<Ext>(angleDegrees) * 3.14159 / 180));
}

// Steps 1 to 3 shared by both checks: blank the bar fields, read every input
// in its fixed order, derive the effective depth.
void readInputs(Page& page, BdsValues& v, std::string_view separator)
{
    v.br = 0;
    v.d = 0;
    page.setText(br_Edit, " ");
    page.setText(Asusv_Edit, " ");
    page.setColor(Um_Edit, Color::Window);

    v.Rbt = page.read(Rbt_Edit, separator);
    v.Rs = page.read(Rs_Edit, separator);
    v.b = page.read(b_Edit, separator);
    v.h = page.read(h_Edit, separator);
    v.alpha = page.read(alpha_Edit, separator);
    v.hf = page.read(hf_Edit, separator);
    v.F = page.read(F_Edit, separator);
    v.Asw_in = page.read(Asw_in_Edit, separator);
    v.angle = page.read(angle_ComboBox, separator);

    v.Rsw = kRsw;
    v.ho = keepDouble(static_cast<Ext>(v.hf) - 3);
}

void showBars(Page& page, const BdsValues& v, std::string_view separator)
{
    page.show(Asusv_Edit, v.Asusv, separator);
    page.show(br_Edit, v.br, separator);
}

// Steps 5 to 8 shared by both checks: the check and its writes.
void checkAndWrite(Page& page, BdsValues& v, std::string_view separator, TraceSink* trace)
{
    bdsResistances(v);
    page.show(Asw_Edit, v.Asw, separator);
    page.show(Fbmax_Edit, v.Fbmax, separator);
    page.show(aFb_Edit, v.aFb, separator);
    page.show(Fb_Edit, v.Fb, separator);
    if (trace)
        traceBdsResistances(*trace, v, separator);

    bdsMinimumArea(v);
    page.show(Asmin_Edit, v.Asmin, separator);
    if (trace)
        traceBdsMinimumArea(*trace, v, separator);

    const BdsVerdicts verdicts = bdsVerdicts(v);
    if (trace)
        traceBdsVerdicts(*trace, v, verdicts, separator);
    if (!verdicts.barsNeeded) {
        page.setText(proverka1_Edit, kNoBarsNeeded);
    } else {
        page.setText(proverka1_Edit, kBarsNeeded);
        v.d = page.read(d_ComboBox, separator);
        bdsBarCount(v);
        showBars(page, v, separator);
        if (trace)
            traceBdsBarCount(*trace, v, separator);
    }
    page.setText(proverka2_Edit, verdicts.withinLimit ? kWithinLimit : kLimitExceeded);
}

}  // namespace

std::span<const FieldInfo> bdsFields() { return kFields; }

std::string_view bdsStartText(FieldId field, bool usesDecimalPoint)
{
    if (usesDecimalPoint) {
        switch (field) {
        case Rbt_Edit: return "0.09";
        case Rs_Edit: return "37.5";
        case alpha_Edit: return "1.2";
        default: break;
        }
    }
    return kFields[field].startText;
}

std::string_view bdsConcreteText(int position, bool usesDecimalPoint)
{
    return lookUp(kConcreteTable, position, usesDecimalPoint);
}

std::string_view bdsSteelText(int position, bool usesDecimalPoint)
{
    return lookUp(kSteelTable, position, usesDecimalPoint);
}

Ext bdsPerimeter(int scheme, double b, double h, double ho)
{
    const Ext B = b, H = h, Ho = ho;
    switch (static_cast<BdsScheme>(scheme)) {
    case BdsScheme::Internal: return (B + H + 2 * Ho) * 2;
    case BdsScheme::EdgeLong: return 2 * B + H + 3 * Ho;
    case BdsScheme::EdgeShort: return 2 * H + B + 3 * Ho;
    case BdsScheme::Corner: return B + H + 2 * Ho;
    case BdsScheme::Round: return 2 * Ho + B;
    }
    return 0;
}

void bdsResistances(BdsValues& v)
{
    v.Fb = keepDouble(roundTo(static_cast<Ext>(v.Um) * v.ho * v.alpha * v.Rbt, -2));
    const Ext s = angleSine(v.angle);
    v.aFb = keepDouble(roundTo(s * v.Asw_in * v.Rsw * 0.8 + 0.85 * static_cast<Ext>(v.Fb), -2));
    v.Fbmax = keepDouble(1.7 * static_cast<Ext>(v.Fb));
    if (v.F > v.Fb) {
        const Ext t1 = divide(0.85 * static_cast<Ext>(v.Fb), s * (2 * static_cast<Ext>(v.Rsw)));
        const Ext t2 = divide(v.F - 0.85 * static_cast<Ext>(v.Fb), s * (0.8 * static_cast<Ext>(v.Rsw)));
        v.Asw = keepDouble(roundTo(std::max(t1, t2), -2));
    } else {
        v.Asw = 0;
    }
}

void bdsMinimumArea(BdsValues& v)
{
    const Ext s = angleSine(v.angle);
    v.Asmin = keepDouble(roundTo(divide(0.425 * static_cast<Ext>(v.Fb), s * v.Rsw), -2));
}

BdsVerdicts bdsVerdicts(const BdsValues& v) { return {!(v.F < v.aFb), v.aFb < v.Fbmax}; }

BdsVerdicts bdsCheck(BdsValues& v)
{
    bdsResistances(v);
    bdsMinimumArea(v);
    return bdsVerdicts(v);
}

void bdsBarCount(BdsValues& v)
{
    const Ext area = static_cast<Ext>(v.d) * v.d * 3.14159 / 400;
    const Ext n1 = ceiling(keepDouble(divide(v.Asmin, area)));
    const Ext n2 = ceiling(keepDouble(divide(v.Asw, area)));
    v.br = keepDouble(std::max(n1, n2));
    v.Asusv = keepDouble(roundTo(area * v.br, -2));
}

void bdsConcreteChange(Page& page, bool usesDecimalPoint)
{
    const std::string_view text = bdsConcreteText(page.index(Beton_ComboBox), usesDecimalPoint);
    if (!text.empty())
        page.setText(Rbt_Edit, text);
}

void bdsSteelChange(Page& page, bool usesDecimalPoint)
{
    const std::string_view text = bdsSteelText(page.index(Stomana_ComboBox), usesDecimalPoint);
    if (!text.empty())
        page.setText(Rs_Edit, text);
}

void bdsCalculate(Page& page, BdsValues& v, std::string_view separator, TraceSink* trace)
{
    readInputs(page, v, separator);

    const int scheme = page.index(RadioGroup2);
    v.Um = keepDouble(bdsPerimeter(scheme, v.b, v.h, v.ho));
    page.show(Um_Edit, v.Um, separator);
    if (trace)
        traceBdsPerimeter(*trace, v, scheme, separator);
    const bool round = scheme == static_cast<int>(BdsScheme::Round);
    page.setText(Label6, round ? "Ф=" : "b=");
    page.setVisible(Label9, !round);
    page.setVisible(Label15, !round);
    page.setVisible(h_Edit, !round);

    checkAndWrite(page, v, separator, trace);
}

void bdsCalculateTypedPerimeter(Page& page, BdsValues& v, std::string_view separator,
                                TraceSink* trace)
{
    if (page.text(Um_Edit).empty())
        return;
    readInputs(page, v, separator);
    v.Um = page.read(Um_Edit, separator);
    page.setColor(Um_Edit, Color::MoneyGreen);
    if (trace)
        traceBdsTypedPerimeter(*trace, v, separator);
    checkAndWrite(page, v, separator, trace);
}

void bdsDiameterChange(Page& page, BdsValues& v, std::string_view separator)
{
    v.d = page.read(d_ComboBox, separator);
    bdsBarCount(v);
    showBars(page, v, separator);
}

}  // namespace slabpunch
