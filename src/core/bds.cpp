// SPDX-FileCopyrightText: 2026 The slabpunch developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bds.h"

#include "bds_report.h"
#include "check_texts.h"
#include "page_texts_store.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <limits>
#include <utility>

namespace slabpunch {
namespace {

using enum BdsField;

constexpr std::string_view kConcreteItems[] = {"B15", "B20", "B25", "B30"};
constexpr std::string_view kSteelItems[] = {"AIII", "S500"};
constexpr std::string_view kAngleItems[] = {"45", "60", "90"};
constexpr std::string_view kSchemeItems[] = {"Вътрешна", "Крайна дълга", "Крайна къса", "Ъглова",
                                             "Кръгла"};
constexpr std::string_view kEnglishSchemeItems[] = {"Internal", "Edge, long", "Edge, short",
                                                    "Corner", "Round"};
constexpr std::string_view kDiameterItems[] = {"10", "12", "14", "16", "18",
                                               "20", "22", "25", "32"};

// clang-format off
constexpr FieldInfo kFields[] = {
    listField("Beton_ComboBox",   "concrete", kConcreteItems, 1),
    listField("Stomana_ComboBox", "steel",    kSteelItems,    0),
    editField("Rbt_Edit",         "Rbt",      "0,09"),
    editField("Rs_Edit",          "Rs",       "37,5"),
    editField("alpha_Edit",       "alpha",    "1,2"),
    editField("b_Edit",           "b",        "25"),
    editField("h_Edit",           "h",        "25"),
    editField("F_Edit",           "F",        "100"),
    editField("hf_Edit",          "hf",       "18"),
    radioField("RadioGroup2",     "scheme",   kSchemeItems,   0, kEnglishSchemeItems),
    listField("angle_ComboBox",   "angle",    kAngleItems,    0),
    editField("Asw_in_Edit",      "Asw_in",   "0"),
    editField("Um_Edit",          "Um"),
    editField("Fb_Edit",          "Fb"),
    editField("aFb_Edit",         "aFb"),
    editField("Fbmax_Edit",       "Fbmax"),
    editField("Asw_Edit",         "Asw"),
    editField("Asmin_Edit",       "Asmin"),
    editField("proverka1_Edit",   "verdict1"),
    editField("proverka2_Edit",   "verdict2"),
    listField("d_ComboBox",       "d",        kDiameterItems, 2),
    editField("br_Edit",          "br"),
    editField("Asusv_Edit",       "Asusv"),
    labelField("Label6",          "b="),
    labelField("Label9",          "h="),
    labelField("Label15",         "[cm]"),
};
// clang-format on
static_assert(std::size(kFields) == slot(Count));

// Rbt of each concrete class and Rs of each steel class, in the comma form
// and in the full-stop form (a pick writes one of them on every row).
constexpr std::string_view kConcreteTable[] = {"0,075", "0,09", "0,105", "0,12"};
constexpr std::string_view kConcretePointTable[] = {"0.075", "0.09", "0.105", "0.12"};
constexpr std::string_view kSteelTable[] = {"37,5", "50"};
constexpr std::string_view kSteelPointTable[] = {"37.5", "50"};

template <std::size_t N>
std::string_view lookUp(const std::string_view (&comma)[N], const std::string_view (&point)[N],
                        int position, bool usesDecimalPoint)
{
    if (position < 0 || position >= static_cast<int>(N))
        return {};
    return (usesDecimalPoint ? point : comma)[position];
}

// Design strength of bent-up bars, kN/cm2, whatever the steel class.
constexpr double kRsw = 30;

// The coefficients of the check, as the formulas on the page write them.
constexpr double kCover = 3;            // ho = hf - 3 cm, the axis of the top bars
constexpr double kConcreteShare = 0.85; // the concrete's part of Fb beside bent-up bars
constexpr double kBarShare = 0.8;       // the part of a bent-up bar's strength counted
constexpr double kBarsForConcrete = 2;  // bent-up bars covering 0.85 Fb work at 2 Rsw
constexpr double kLimitFactor = 1.7;    // Fbmax = 2 * 0.85 Fb
constexpr double kMinimumShare = 0.425; // Asmin covers 0.5 * 0.85 Fb
// A bar of diameter d mm has the area d * d * pi / 400 cm2.
constexpr double kBarAreaDivisor = 400;

// The sine of the bars' angle: the angle goes to radians with kPi, and the
// sine receives the radians rounded to a double.
Ext angleSine(double angleDegrees)
{
    return sine(keepDouble(static_cast<Ext>(angleDegrees) * kPi / 180));
}

// Steps 1 to 3 shared by both checks: blank the bar fields, read every input
// in its fixed order, derive the effective depth.
template <class P> FloatStatus readInputs(P& page, BdsValues& v, std::string_view separator)
{
    v.br = 0;
    v.d = 0;
    page.setText(BarCount, " ");
    page.setText(BarArea, " ");
    page.setState(Perimeter, FieldState::Plain);

    const std::pair<BdsField, double*> inputs[] = {
        {Rbt, &v.Rbt},        {Rs, &v.Rs},
        {ColumnB, &v.b},      {ColumnH, &v.h},
        {Alpha, &v.alpha},    {SlabThickness, &v.hf},
        {Load, &v.F},         {ProvidedAsw, &v.Asw_in},
        {BarAngle, &v.angle},
    };
    for (const auto& [field, value] : inputs)
        if (FloatStatus status = page.read(field, separator, *value); status.failed())
            return status;

    v.Rsw = kRsw;
    v.ho = keepDouble(static_cast<Ext>(v.hf) - kCover);
    return {};
}

template <class P> void showBars(P& page, const BdsValues& v, std::string_view separator)
{
    page.show(BarArea, v.Asusv, separator);
    page.show(BarCount, v.br, separator);
}

// Steps 5 to 8 shared by both checks: the check and its writes.
template <class P> FloatStatus checkAndWrite(P& page, BdsValues& v, std::string_view separator)
{
    bdsResistances(v);
    page.show(RequiredAsw, v.Asw, separator);
    page.show(Fbmax, v.Fbmax, separator);
    page.show(AlphaFb, v.aFb, separator);
    page.show(Fb, v.Fb, separator);
    TraceSink* const trace = page.trace();
    if (trace)
        traceBdsResistances(*trace, v, separator);

    bdsMinimumArea(v);
    page.show(Asmin, v.Asmin, separator);
    if (trace)
        traceBdsMinimumArea(*trace, v, separator);

    const BdsVerdicts verdicts = bdsVerdicts(v);
    if (trace)
        traceBdsVerdicts(*trace, v, verdicts, separator);
    if (!verdicts.barsNeeded) {
        page.writeCheckText(BarsVerdict, checkWording(CheckText::NoBarsNeeded));
    } else {
        page.writeCheckText(BarsVerdict, checkWording(CheckText::BarsNeeded));
        if (FloatStatus status = page.read(BarDiameter, separator, v.d); status.failed())
            return status;
        bdsBarCount(v);
        showBars(page, v, separator);
        if (trace)
            traceBdsBarCount(*trace, v, separator);
    }
    page.writeCheckText(
        LimitVerdict,
        checkWording(verdicts.withinLimit ? CheckText::WithinLimit : CheckText::LimitExceeded));
    return {};
}

// The handlers' sequences, returning a field's fault; the public functions
// below throw it.
template <class P> FloatStatus calculate(P& page, BdsValues& v, std::string_view separator)
{
    if (FloatStatus status = readInputs(page, v, separator); status.failed())
        return status;

    const int scheme = page.index(Scheme);
    v.Um = keepDouble(bdsPerimeter(scheme, v.b, v.h, v.ho));
    page.show(Perimeter, v.Um, separator);
    if (TraceSink* const trace = page.trace())
        traceBdsPerimeter(*trace, v, scheme, separator);
    const bool round = scheme == static_cast<int>(BdsScheme::Round);
    page.writeCheckText(WidthCaption,
                        checkWording(round ? CheckText::DiameterCaption : CheckText::SideCaption));
    page.setVisible(LengthCaption, !round);
    page.setVisible(LengthUnit, !round);
    page.setVisible(ColumnH, !round);

    return checkAndWrite(page, v, separator);
}

template <class P>
FloatStatus calculateTypedPerimeter(P& page, BdsValues& v, std::string_view separator)
{
    if (page.text(Perimeter).empty())
        return {};
    if (FloatStatus status = readInputs(page, v, separator); status.failed())
        return status;
    if (FloatStatus status = page.read(Perimeter, separator, v.Um); status.failed())
        return status;
    page.setState(Perimeter, FieldState::Typed);
    if (TraceSink* const trace = page.trace())
        traceBdsTypedPerimeter(*trace, v, separator);
    return checkAndWrite(page, v, separator);
}

template <class P> FloatStatus diameterChange(P& page, BdsValues& v, std::string_view separator)
{
    if (FloatStatus status = page.read(BarDiameter, separator, v.d); status.failed())
        return status;
    bdsBarCount(v);
    showBars(page, v, separator);
    return {};
}

} // namespace

std::span<const FieldInfo> bdsFields()
{
    return kFields;
}

std::string bdsStartText(BdsField field, bool usesDecimalPoint)
{
    return startText(kFields[slot(field)], usesDecimalPoint);
}

std::string bdsConcreteText(int position, bool usesDecimalPoint)
{
    return std::string(lookUp(kConcreteTable, kConcretePointTable, position, usesDecimalPoint));
}

std::string bdsSteelText(int position, bool usesDecimalPoint)
{
    return std::string(lookUp(kSteelTable, kSteelPointTable, position, usesDecimalPoint));
}

Ext bdsPerimeter(int scheme, double b, double h, double ho)
{
    const Ext B = b, H = h, Ho = ho;
    switch (static_cast<BdsScheme>(scheme)) {
    case BdsScheme::Internal: return (B + H + 2 * Ho) * 2;
    case BdsScheme::EdgeLong: return 2 * B + H + 3 * Ho;
    case BdsScheme::EdgeShort: return 2 * H + B + 3 * Ho;
    case BdsScheme::Corner: return B + H + 2 * Ho;
    // The mean perimeter of the punching cone around a circle of diameter b:
    // the circle at ho/2 from the face, as the other schemes take it. Rounded
    // to hundredths of a centimetre, as page "EN" keeps its perimeters, so
    // that the field shows what the check uses.
    case BdsScheme::Round: return roundTo(kPi * (B + Ho), -2);
    }
    return 0;
}

void bdsResistances(BdsValues& v)
{
    v.Fb = keepDouble(roundTo(static_cast<Ext>(v.Um) * v.ho * v.alpha * v.Rbt, -2));
    const Ext s = angleSine(v.angle);
    v.aFb = keepDouble(
        roundTo(s * v.Asw_in * v.Rsw * kBarShare + kConcreteShare * static_cast<Ext>(v.Fb), -2));
    v.Fbmax = keepDouble(kLimitFactor * static_cast<Ext>(v.Fb));
    if (v.F > v.Fb) {
        const Ext t1 = divide(kConcreteShare * static_cast<Ext>(v.Fb),
                              s * (kBarsForConcrete * static_cast<Ext>(v.Rsw)));
        const Ext t2 = divide(v.F - kConcreteShare * static_cast<Ext>(v.Fb),
                              s * (kBarShare * static_cast<Ext>(v.Rsw)));
        v.Asw = keepDouble(roundTo(std::max(t1, t2), -2));
    } else {
        v.Asw = 0;
    }
}

void bdsMinimumArea(BdsValues& v)
{
    const Ext s = angleSine(v.angle);
    v.Asmin = keepDouble(roundTo(divide(kMinimumShare * static_cast<Ext>(v.Fb), s * v.Rsw), -2));
}

BdsVerdicts bdsVerdicts(const BdsValues& v)
{
    return {!(v.F < v.aFb), v.aFb < v.Fbmax};
}

BdsVerdicts bdsCheck(BdsValues& v)
{
    bdsResistances(v);
    bdsMinimumArea(v);
    return bdsVerdicts(v);
}

void bdsBarCount(BdsValues& v)
{
    const Ext area = static_cast<Ext>(v.d) * v.d * kPi / kBarAreaDivisor;
    // A diameter picked before any check finds both areas +0: no bars, and
    // none of the divisions need to run (0 / area is +0 for any finite
    // positive area, and so is everything after it).
    if (std::bit_cast<std::uint64_t>(v.Asmin) == 0 && std::bit_cast<std::uint64_t>(v.Asw) == 0 &&
        area > 0 && area <= std::numeric_limits<Ext>::max()) {
        v.br = 0;
        v.Asusv = 0;
        return;
    }
    const Ext n1 = ceiling(keepDouble(divide(v.Asmin, area)));
    const Ext n2 = ceiling(keepDouble(divide(v.Asw, area)));
    v.br = keepDouble(std::max(n1, n2));
    v.Asusv = keepDouble(roundTo(area * v.br, -2));
}

namespace {

template <class P> void concreteChange(P& page, bool usesDecimalPoint)
{
    const std::string_view text =
        lookUp(kConcreteTable, kConcretePointTable, page.index(ConcreteClass), usesDecimalPoint);
    if (!text.empty())
        page.setText(Rbt, text);
}

template <class P> void steelChange(P& page, bool usesDecimalPoint)
{
    const std::string_view text =
        lookUp(kSteelTable, kSteelPointTable, page.index(SteelClass), usesDecimalPoint);
    if (!text.empty())
        page.setText(Rs, text);
}

} // namespace

void bdsConcreteChange(PageControls<BdsField>& page, bool usesDecimalPoint)
{
    concreteChange(page, usesDecimalPoint);
}

void bdsSteelChange(PageControls<BdsField>& page, bool usesDecimalPoint)
{
    steelChange(page, usesDecimalPoint);
}

void bdsCalculate(PageControls<BdsField>& page, BdsValues& v, std::string_view separator)
{
    calculate(page, v, separator).raise();
}

void bdsCalculateTypedPerimeter(PageControls<BdsField>& page, BdsValues& v,
                                std::string_view separator)
{
    calculateTypedPerimeter(page, v, separator).raise();
}

void bdsDiameterChange(PageControls<BdsField>& page, BdsValues& v, std::string_view separator)
{
    diameterChange(page, v, separator).raise();
}

namespace {

// clang-format off
constexpr PickRule<BdsField, BdsValues> kPicks[] = {
    {ConcreteClass, handlers<BdsField, BdsValues>([](auto& p, BdsValues&, const NumberForms& f) { concreteChange(p, f.usesDecimalPoint); return FloatStatus{}; })},
    {SteelClass,    handlers<BdsField, BdsValues>([](auto& p, BdsValues&, const NumberForms& f) { steelChange(p, f.usesDecimalPoint); return FloatStatus{}; })},
    {Scheme,        {}, false, true, true},
    {BarDiameter,   handlers<BdsField, BdsValues>([](auto& p, BdsValues& v, const NumberForms& f) { return diameterChange(p, v, f.separator); })},
};

constexpr CheckVariant<BdsField, BdsValues> kChecks[] = {
    {"calculate",       "BitBtn8", handlers<BdsField, BdsValues>([](auto& p, BdsValues& v, const NumberForms& f) { return calculate(p, v, f.separator); })},
    {"typed-perimeter", "BitBtn4", handlers<BdsField, BdsValues>([](auto& p, BdsValues& v, const NumberForms& f) { return calculateTypedPerimeter(p, v, f.separator); }), Perimeter},
};
// clang-format on

// What each record field means, in record order: the batch tool's --fields
// and the manual pages list these.
constexpr FieldMeaning kMeanings[] = {
    {"concrete", FieldRole::Input, "", "Клас на бетона; изборът пише Rbt",
     "Concrete class; picking it writes Rbt"},
    {"steel", FieldRole::Input, "", "Клас на стоманата; изборът пише Rs",
     "Steel class; picking it writes Rs"},
    {"Rbt", FieldRole::Input, "kN/cm2", "Изчислително съпротивление на бетона на опън",
     "Design tensile strength of the concrete"},
    {"Rs", FieldRole::Input, "kN/cm2",
     "Изчислително съпротивление на стоманата; само се показва, кобилиците работят с Rsw = 30 "
     "kN/cm2",
     "Design strength of the steel class; shown only, the bent-up bars work at Rsw = 30 kN/cm2"},
    {"alpha", FieldRole::Input, "", "Коефициент α в Fb = α*ho*Um*Rbt",
     "Factor α in Fb = α*ho*Um*Rbt"},
    {"b", FieldRole::Input, "cm", "Страна b на колоната; диаметърът на кръгла колона",
     "Column side b; the diameter of a round column"},
    {"h", FieldRole::Input, "cm", "Страна h на колоната; не се ползва за кръгла колона",
     "Column side h; not used for a round column"},
    {"F", FieldRole::Input, "kN", "Продънваща сила", "Punching force"},
    {"hf", FieldRole::Input, "cm", "Дебелина на плочата; работната височина е ho = hf-3",
     "Slab thickness; the effective depth is ho = hf-3"},
    {"scheme", FieldRole::Input, "",
     "Схема на колоната: вътрешна, крайна (дългата или късата страна на ръба), ъглова, "
     "кръгла; дава Um",
     "Column scheme: internal, edge (long or short side at the edge), corner, round; gives "
     "Um"},
    {"angle", FieldRole::Input, "°", "Ъгъл на кобилиците спрямо равнината на плочата",
     "Angle of the bent-up bars to the plane of the slab"},
    {"Asw_in", FieldRole::Input, "cm2",
     "Площ на вече поставените кобилици, отчетена в α*Fb+Fsw; 0: няма",
     "Area of bent-up bars already provided, counted in α*Fb+Fsw; 0: none"},
    {"Um", FieldRole::Input, "cm",
     "Критичен периметър на ho/2 от колоната; празен: от схемата, даден: проверката го взема "
     "вместо нея (typed-perimeter)",
     "Critical perimeter at ho/2 from the column; empty: from the scheme, given: the check "
     "uses it instead (typed-perimeter)"},
    {"Fb", FieldRole::Result, "kN", "Носимоспособност на бетона α*ho*Um*Rbt",
     "Resistance of the concrete α*ho*Um*Rbt"},
    {"aFb", FieldRole::Result, "kN",
     "Носимоспособност с поставените кобилици 0.85*Fb+0.8*Rsw*Asw_in*sin(angle)",
     "Resistance with the bars provided 0.85*Fb+0.8*Rsw*Asw_in*sin(angle)"},
    {"Fbmax", FieldRole::Result, "kN", "Горна граница на носимоспособността 2*0.85*Fb",
     "Upper limit of the resistance 2*0.85*Fb"},
    {"Asw", FieldRole::Result, "cm2", "Необходима площ на кобилиците; 0 при F ≤ Fb",
     "Required area of bent-up bars; 0 when F ≤ Fb"},
    {"Asmin", FieldRole::Result, "cm2", "Минимална площ на кобилиците 0.5*0.85*Fb/(Rsw*sin(angle))",
     "Minimum area of bent-up bars 0.5*0.85*Fb/(Rsw*sin(angle))"},
    {"verdict1", FieldRole::Result, "", "Проверка 1: нужни ли са кобилици (F спрямо α*Fb+Fsw)",
     "Check 1: whether bent-up bars are needed (F against α*Fb+Fsw)"},
    {"verdict2", FieldRole::Result, "", "Проверка 2: α*Fb+Fsw под Fbmax",
     "Check 2: α*Fb+Fsw below Fbmax"},
    {"d", FieldRole::Input, "mm", "Диаметър на кобилиците", "Bar diameter of the bent-up bars"},
    {"br", FieldRole::Result, "", "Брой кобилици: по-голямото от Asmin и Asw през площта на прът",
     "Number of bent-up bars: the larger of Asmin and Asw over one bar's area"},
    {"Asusv", FieldRole::Result, "cm2", "Площ на избраните кобилици br*d*d*3.14159/400",
     "Area of the bars chosen br*d*d*3.14159/400"},
};

constexpr PageDescription<BdsField, BdsValues> kPage{"bds",        kFields,   kPicks,    kChecks,
                                                     bdsPageNotes, kMeanings, kBdsReport};

} // namespace

const PageDescription<BdsField, BdsValues>& bdsPage()
{
    return kPage;
}

} // namespace slabpunch
