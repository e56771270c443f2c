// SPDX-FileCopyrightText: 2026 The slabpunch developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ec2.h"

#include "check_texts.h"
#include "ec2_report.h"
#include "page_texts_store.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>

namespace slabpunch {
namespace {

using enum Ec2Field;

constexpr std::string_view kFamilyItems[] = {"BG", "EC"};
constexpr std::string_view kBgClassItems[] = {"B15", "B20", "B25", "B30", "", ""};
constexpr std::string_view kEcClassItems[] = {"C12/15", "C16/20", "C20/25",
                                              "C25/30", "C30/37", "C35/45"};
constexpr std::string_view kPositionItems[] = {"ъглова", "крайна", "вътрешна"};
constexpr std::string_view kEnglishPositionItems[] = {"corner", "edge", "internal"};
constexpr std::string_view kDiameterItems[] = {"10", "12", "14", "16", "18",
                                               "20", "22", "25", "32"};
constexpr std::string_view kSpacingItems[] = {"7",  "8",  "9",  "10", "11", "12", "13",
                                              "14", "15", "16", "17", "18", "19", "20"};
constexpr std::string_view kKindItems[] = {"кобилици", "стремена"};
// "bent-up bars" would not fit the list's 77 pixels.
constexpr std::string_view kEnglishKindItems[] = {"bent bars", "stirrups"};

// clang-format off
constexpr FieldInfo kFields[] = {
    radioField("RadioGroup3", "family", kFamilyItems, 1),
    listField("ComboBox3", "class", kEcClassItems, 0),
    editField("fck_Edit", "fck", "12"),
    editField("gamaf_Edit", "gamaf", "1,5"),
    editField("fcd_Edit", "fcd"),
    editField("c_Edit", "c", "30"),
    editField("c2_Edit", "c2", "30"),
    listField("ComboBox4", "position", kPositionItems, 1, kEnglishPositionItems),
    editField("beta_Edit", "beta", "1,4"),
    editField("uo_Edit", "uo"),
    editField("u1_Edit", "u1"),
    editField("Ved_Edit", "Ved", "431"),
    editField("hf1_Edit", "hf", "20"),
    editField("a_Edit", "a", "2"),
    editField("dd_Edit", "d"),
    listField("ComboBox5", "phix", kDiameterItems, 3),
    listField("ComboBox6", "phiy", kDiameterItems, 3),
    listField("ComboBox7", "asx", kSpacingItems, 6),
    listField("ComboBox8", "asy", kSpacingItems, 6),
    editField("rox_Edit", "rox"),
    editField("roy_Edit", "roy"),
    editField("Vedmax_Edit", "Vedmax"),
    editField("Vedmax1_Edit", "VRdmax"),
    editField("proverka1ec_Edit", "verdict1"),
    editField("k_Edit", "k"),
    editField("ro_Edit", "ro"),
    editField("ved1_Edit", "ved"),
    editField("vrdct_Edit", "vrdct"),
    editField("proverka2ec_Edit", "verdict2"),
    listField("ComboBox9", "kind", kKindItems, 0, kEnglishKindItems),
    editField("alphaec_Edit", "alpha", "45"),
    editField("Sr1_Edit", "Sr1", "12"),
    editField("Sr_Edit", "Sr"),
    {"Label97", "spacing", FieldKind::Label, "<"},  // a caption, yet part of the record
    editField("d75_Edit", "d75"),
    editField("fy_Edit", "fydeff"),
    editField("Aswec_Edit", "Asw"),
    editField("brec_Edit", "br"),
    listField("ComboBox10", "phisw", kDiameterItems, 2),
    editField("izbran_Edit", "chosen"),
    editField("Uout_Edit", "Uout"),
    editField("R_Edit", "R"),
    editField("O_Edit", "O"),
};
// clang-format on
static_assert(std::size(kFields) == slot(Count));

constexpr Ec2ClassRow kClassTable[] = {
    {"B15", 8.5},   {"B20", 11.5},  {"B25", 14.5},  {"B30", 17},    {"C12/15", 12},
    {"C16/20", 16}, {"C20/25", 20}, {"C25/30", 25}, {"C30/37", 30}, {"C35/45", 35},
};

// The positions of the list's items, in its order: corner, edge, internal.
constexpr Ec2Position kListPositions[] = {Ec2Position::Corner, Ec2Position::Edge,
                                          Ec2Position::Internal};
static_assert(std::size(kListPositions) == std::size(kPositionItems));

// The factor beta of each position, in the order of ColumnPlacement.
constexpr double kPositionBeta[] = {1.15, 1.4, 1.5};

// The exponent of the cube root in vrdct: the decimal the formula is written
// with, not one third.
constexpr double kCubeRootExponent = 0.33333;

// Applies the class table to the class list's text. Every row is tested, also
// after a match; a text that is no class changes nothing.
template <class P> void applyClassTable(P& page, Ec2Values& v, std::string_view separator)
{
    const std::string_view text = page.view(ConcreteClass);
    for (const Ec2ClassRow& row : kClassTable) {
        // The first and last bytes tell most classes apart without a call.
        if (text.size() == row.text.size() && !text.empty() && text.front() == row.text.front() &&
            text.back() == row.text.back() && text == row.text) {
            v.fck = row.fck;
            page.show(Fck, v.fck, separator);
        }
    }
}

Ext ext(double x)
{
    return x;
}

// Power(base, 0.33333) through the correctly rounded logarithm and exponential
// is the slowest step of the check, and a floor repeats a few classes and bar
// layouts: recent results are kept, keyed by the base's bits. A base that
// fails (negative, not a number) fails every time and is never kept.
Ext cubeRoot(double base)
{
    struct Entry {
        std::uint64_t bits = 0;
        Ext result = 0;
        bool used = false;
    };
    constexpr int kEntryBits = 8;
    thread_local std::array<Entry, std::size_t{1} << kEntryBits> cache{};
    const auto bits = std::bit_cast<std::uint64_t>(base);
    Entry& entry = cache[(bits * 0x9E3779B97F4A7C15ULL) >> (64 - kEntryBits)];
    if (entry.used && entry.bits == bits)
        return entry.result;
    const Ext result = power(base, kCubeRootExponent);
    entry = {bits, result, true};
    return result;
}

// 200 / (d 10), the argument of the square root in k, rounded to a double as
// the square root receives it.
double sizeFactorArgument(const Ec2Values& v)
{
    return keepDouble(divide(200, ext(v.d) * 10));
}

} // namespace

std::span<const FieldInfo> ec2Fields()
{
    return kFields;
}

std::string ec2StartText(Ec2Field field, bool usesDecimalPoint)
{
    return startText(kFields[slot(field)], usesDecimalPoint);
}

std::span<const Ec2ClassRow> ec2ClassTable()
{
    return kClassTable;
}

std::span<const std::string_view> ec2ClassItems(int family)
{
    switch (family) {
    case 0: return kBgClassItems;
    case 1: return kEcClassItems;
    default: return {};
    }
}

std::optional<Ec2Position> ec2Position(std::string_view text, Language language)
{
    const std::span<const std::string_view> items =
        itemsIn(kFields[slot(ColumnPosition)], language);
    for (std::size_t i = 0; i < items.size(); ++i)
        if (text == items[i])
            return kListPositions[i];
    return std::nullopt;
}

std::optional<double> ec2PositionBeta(std::string_view position, Language language)
{
    const std::optional<Ec2Position> found = ec2Position(position, language);
    if (!found)
        return std::nullopt;
    return kPositionBeta[static_cast<std::size_t>(*found)];
}

std::string_view ec2KindAngleText(int kind)
{
    return kind == 0 ? "45" : "90";
}

void ec2DesignStrength(Ec2Values& v)
{
    v.fcd = keepDouble(roundTo(divide(v.fck, v.gamaf), -2));
}

void ec2EffectiveDepth(Ec2Values& v)
{
    v.dx = keepDouble(ext(v.hf) - v.a - divide(divide(v.phix, 2), 10));
    v.dy = keepDouble(ext(v.dx) - divide(divide(v.phiy, 2), 10) - divide(divide(v.phix, 2), 10));
    v.d = keepDouble(divide(ext(v.dx) + v.dy, 2));
}

void ec2Perimeters(Ec2Values& v, std::optional<Ec2Position> position)
{
    if (!position)
        return;
    switch (*position) {
    case Ec2Position::Corner:
        v.uo = keepDouble(ext(v.c) + v.c2);
        v.u1 = keepDouble(roundTo(ext(v.c) + v.c2 + kPi * ext(v.d), -2));
        break;
    case Ec2Position::Edge:
        v.uo = keepDouble(2 * ext(v.c) + v.c2);
        v.u1 = keepDouble(roundTo(2 * ext(v.c) + v.c2 + kTwoPi * ext(v.d), -2));
        break;
    case Ec2Position::Internal:
        v.uo = keepDouble((ext(v.c) + v.c2) * 2);
        v.u1 = keepDouble(roundTo((ext(v.c) + v.c2) * 2 + kFourPi * ext(v.d), -2));
        break;
    }
}

void ec2Ratios(Ec2Values& v)
{
    v.rox = keepDouble(roundTo(divide(kPi * ext(v.phix) * v.phix, 4 * ext(v.asx) * v.d), -2));
    v.roy = keepDouble(roundTo(divide(kPi * ext(v.phiy) * v.phiy, 4 * ext(v.asy) * v.d), -2));
}

void ec2PunchingStress(Ec2Values& v)
{
    v.Vedmax = keepDouble(roundTo(divide(ext(v.beta) * v.Ved, ext(v.uo) * v.d), -3));
}

void ec2MaximumResistance(Ec2Values& v)
{
    v.VRdmax = keepDouble(roundTo(divide(0.3 * ext(v.fcd), 10), -3));
}

void ec2SizeFactor(Ec2Values& v, MessageSink& messages)
{
    // The bound is tested on the unrounded value, and below it the whole
    // expression is evaluated again, its square root included.
    const Ext uncapped = 1 + squareRoot(sizeFactorArgument(v), messages);
    if (uncapped > 2)
        v.k = 2;
    else
        v.k = keepDouble(1 + squareRoot(sizeFactorArgument(v), messages));
}

void ec2MeanRatio(Ec2Values& v, MessageSink& messages)
{
    v.ro = keepDouble(squareRoot(keepDouble(ext(v.rox) * v.roy), messages));
}

void ec2ControlStress(Ec2Values& v)
{
    v.ved = keepDouble(roundTo(divide(ext(v.beta) * v.Ved, ext(v.u1) * v.d), -2));
}

void ec2ConcreteResistance(Ec2Values& v)
{
    const Ext root = cubeRoot(keepDouble(ext(v.ro) * v.fck));
    v.vrdct = keepDouble(roundTo(divide(root * (0.12 * ext(v.k)), 10), -3));
}

void ec2Spacing(Ec2Values& v, bool bentUpBars)
{
    v.Sr = bentUpBars ? keepDouble(1.5 * ext(v.d)) : v.Sr1;
}

void ec2SpacingLimit(Ec2Values& v)
{
    v.d75 = keepDouble(0.75 * ext(v.d));
}

void ec2SteelStrength(Ec2Values& v)
{
    v.fydeff = keepDouble(roundTo(ext(v.d) * 10 * 0.25 + 250, -2));
}

void ec2ShearArea(Ec2Values& v)
{
    // The sine of the bars' angle: the angle goes to radians with kPi, and
    // the sine receives the radians rounded to a double.
    const Ext s = sine(keepDouble(divide(ext(v.alpha) * kPi, 180)));
    const Ext force = (ext(v.ved) - 0.75 * ext(v.vrdct)) * v.Sr * v.u1;
    const Ext resistance = (1.5 * s) * divide(v.fydeff, 10);
    v.Asw = keepDouble(roundTo(divide(force, resistance), -2));
}

void ec2BarCount(Ec2Values& v)
{
    // The area of one bar in cm2 stays extended inside the formula.
    const Ext area = divide(ext(v.phisw) * v.phisw * kPi, 400);
    v.br = keepDouble(ceiling(keepDouble(divide(v.Asw, area))));
}

void ec2OuterPerimeter(Ec2Values& v)
{
    v.Uout = keepDouble(roundTo(divide(ext(v.beta) * v.Ved, ext(v.vrdct) * v.d), -2));
}

void ec2OuterDistance(Ec2Values& v, std::optional<Ec2Position> position)
{
    if (!position)
        return;
    switch (*position) {
    case Ec2Position::Corner:
        v.R = keepDouble(roundTo(divide((ext(v.Uout) - v.c - v.c2) * 2, kPi), -2));
        break;
    case Ec2Position::Edge:
        v.R = keepDouble(roundTo(divide(ext(v.Uout) - 2 * ext(v.c) - v.c2, kPi), -2));
        break;
    case Ec2Position::Internal:
        v.R = keepDouble(roundTo(divide(ext(v.Uout) - 2 * ext(v.c) - 2 * ext(v.c2), kTwoPi), -2));
        break;
    }
}

void ec2ReinforcedZone(Ec2Values& v)
{
    v.O = keepDouble(roundTo(ext(v.R) - 1.5 * ext(v.d), -2));
}

bool ec2SlabTooThin(const Ec2Values& v)
{
    return v.Vedmax > v.VRdmax;
}

bool ec2ReinforcementNeeded(const Ec2Values& v)
{
    return v.ved > v.vrdct;
}

bool ec2SpacingTooWide(const Ec2Values& v)
{
    return ext(v.Sr) > 0.75 * ext(v.d);
}

namespace {

// The pick handlers' sequences, for either kind of page.
template <class P> void positionChange(P& page, std::string_view separator)
{
    if (const std::optional<double> beta =
            ec2PositionBeta(page.view(ColumnPosition), page.language()))
        page.show(Beta, *beta, separator);
}

template <class P> void kindChange(P& page)
{
    page.setText(BarAngle, ec2KindAngleText(page.index(ReinforcementKind)));
}

template <class P> void familyChange(P& page)
{
    const std::span<const std::string_view> items = ec2ClassItems(page.index(ConcreteFamily));
    for (std::size_t i = 0; i < items.size(); ++i)
        page.setItemText(ConcreteClass, static_cast<int>(i), items[i]);
}

} // namespace

void ec2ClassChange(PageControls<Ec2Field>& page, Ec2Values& v, std::string_view separator)
{
    applyClassTable(page, v, separator);
}

void ec2PositionChange(PageControls<Ec2Field>& page, std::string_view separator)
{
    positionChange(page, separator);
}

void ec2KindChange(PageControls<Ec2Field>& page)
{
    kindChange(page);
}

void ec2FamilyChange(PageControls<Ec2Field>& page)
{
    familyChange(page);
}

namespace {

// One run of the check on a page: the steps of its sequence in their fixed
// order. A step that reads a field returns false at a fault, kept in
// `status`; what was written before stays.
template <class P> struct Ec2Run {
    P& page;
    Ec2Values& v;
    std::string_view separator;
    TraceSink* const trace = page.trace();
    FloatStatus status = {};
    std::optional<Ec2Position> position = {};

    // Reads a field into a kept value; false, with `status` set, when it fails.
    bool read(Ec2Field field, double& value)
    {
        status = page.read(field, separator, value);
        return !status.failed();
    }

    // 1. Reset.
    void reset()
    {
        page.setText(EffectiveDepth, "0");
        page.setText(U0, "0");
        page.setText(U1, "0");
        v.d = 0;
        v.uo = 0;
        v.u1 = 0;
        page.setState(ThicknessVerdict, FieldState::Plain);
    }

    // 2, 3. Concrete; 4. the other inputs, in their fixed order.
    bool inputs()
    {
        applyClassTable(page, v, separator);
        if (!read(Gamaf, v.gamaf) || !read(Fck, v.fck))
            return false;
        ec2DesignStrength(v);
        page.show(Fcd, v.fcd, separator);
        if (trace)
            traceEc2Concrete(*trace, v, separator);
        return read(Beta, v.beta) && read(ColumnC, v.c) && read(ColumnC2, v.c2) &&
               read(Ved, v.Ved) && read(TopBarX, v.phix) && read(TopBarY, v.phiy) &&
               read(SpacingX, v.asx) && read(SpacingY, v.asy) && read(SlabThickness, v.hf) &&
               read(Cover, v.a);
    }

    // 5, 6. Effective depth and perimeters; 7. ratios of the top reinforcement.
    void geometry()
    {
        position = ec2Position(page.view(ColumnPosition), page.language());
        ec2EffectiveDepth(v);
        ec2Perimeters(v, position);
        page.show(EffectiveDepth, v.d, separator);
        page.show(U0, v.uo, separator);
        page.show(U1, v.u1, separator);
        if (trace)
            traceEc2Geometry(*trace, v, position, separator);
        ec2Ratios(v);
        page.show(RatioX, v.rox, separator);
        page.show(RatioY, v.roy, separator);
        if (trace)
            traceEc2Ratios(*trace, v, separator);
    }

    // 8. Stage 1: is the slab thick enough at the column face?
    void stage1()
    {
        ec2PunchingStress(v);
        page.show(Vedmax, v.Vedmax, separator);
        ec2MaximumResistance(v);
        page.show(VRdmax, v.VRdmax, separator);
        // A slab thick enough is shown without a mark, as a passing verdict
        // of this page always was.
        if (ec2SlabTooThin(v)) {
            page.writeCheckText(ThicknessVerdict, checkWording(CheckText::SlabTooThin));
            page.setState(ThicknessVerdict, FieldState::Fails);
        } else {
            page.writeCheckText(ThicknessVerdict, checkWording(CheckText::SlabThickEnough));
            page.setState(ThicknessVerdict, FieldState::Plain);
        }
        if (trace)
            traceEc2Stage1(*trace, v, separator);
    }

    // 9. Stage 2: the basic control perimeter at 2d.
    void stage2()
    {
        ec2SizeFactor(v, page);
        page.show(SizeFactor, v.k, separator);
        ec2MeanRatio(v, page);
        page.show(Ratio, v.ro, separator);
        ec2ControlStress(v);
        page.show(ControlStress, v.ved, separator);
        if (trace)
            traceEc2ControlStress(*trace, v, separator);
        ec2ConcreteResistance(v);
        page.show(Vrdct, v.vrdct, separator);
        page.writeCheckText(ReinforcementVerdict,
                            checkWording(ec2ReinforcementNeeded(v)
                                             ? CheckText::ReinforcementNeeded
                                             : CheckText::NoReinforcementNeeded));
        if (trace)
            traceEc2ConcreteResistance(*trace, v, separator);
    }

    // 10. Shear reinforcement, whatever stage 2 found.
    bool reinforcement()
    {
        if (!read(BarAngle, v.alpha))
            return false;
        const bool bentUpBars = page.index(ReinforcementKind) == 0;
        if (!bentUpBars && !read(StirrupSpacing, v.Sr1))
            return false;
        ec2Spacing(v, bentUpBars);
        if (!bentUpBars)
            page.writeCheckText(SpacingVerdict,
                                checkWording(ec2SpacingTooWide(v) ? CheckText::SpacingTooWide
                                                                  : CheckText::SpacingWithinLimit));
        page.show(Spacing, v.Sr, separator);
        ec2SpacingLimit(v);
        page.show(SpacingLimit, v.d75, separator);
        ec2SteelStrength(v);
        page.show(Fydeff, v.fydeff, separator);
        if (trace)
            traceEc2Spacing(*trace, v, bentUpBars, separator);
        ec2ShearArea(v);
        page.show(Asw, v.Asw, separator);
        if (trace)
            traceEc2ShearArea(*trace, v, separator);
        if (!read(BarDiameter, v.phisw))
            return false;
        ec2BarCount(v);
        page.show(BarCount, v.br, separator);
        if (trace)
            traceEc2BarCount(*trace, v, separator);
        return true;
    }

    // The chosen reinforcement joins the texts as the fields now show them.
    void chosenBars()
    {
        // Joined on the stack: the texts are a few bytes each.
        char joined[128];
        std::size_t size = 0;
        std::string longer;
        const auto append = [&](std::string_view part) {
            if (longer.empty() && size + part.size() <= sizeof joined) {
                std::memcpy(joined + size, part.data(), part.size());
                size += part.size();
                return;
            }
            if (longer.empty())
                longer.assign(joined, size);
            longer += part;
        };
        append(page.view(BarCount));
        append(" N ");
        append(page.view(BarDiameter));
        append(" / ");
        append(page.view(Spacing));
        append(" cm");
        page.setText(ChosenBars,
                     longer.empty() ? std::string_view(joined, size) : std::string_view(longer));
    }

    // 11. Stage 3: the outer perimeter that needs no reinforcement; 12. stage
    // 4: the zone that needs shear reinforcement.
    void outerStages()
    {
        ec2OuterPerimeter(v);
        page.show(Uout, v.Uout, separator);
        if (trace)
            traceEc2OuterPerimeter(*trace, v, separator);
        ec2OuterDistance(v, position);
        page.show(OuterDistance, v.R, separator);
        if (trace)
            traceEc2OuterDistance(*trace, v, position, separator);
        ec2ReinforcedZone(v);
        page.show(ReinforcedZone, v.O, separator);
        if (trace)
            traceEc2Stage4(*trace, v, separator);
    }
};

// The check's sequence, returning a field's fault; ec2Calculate throws it.
template <class P> FloatStatus calculate(P& page, Ec2Values& v, std::string_view separator)
{
    Ec2Run<P> run{page, v, separator};
    run.reset();
    if (!run.inputs())
        return std::move(run.status);
    run.geometry();
    run.stage1();
    run.stage2();
    if (!run.reinforcement())
        return std::move(run.status);
    run.chosenBars();
    run.outerStages();
    return {};
}

} // namespace

void ec2Calculate(PageControls<Ec2Field>& page, Ec2Values& v, std::string_view separator)
{
    calculate(page, v, separator).raise();
}

namespace {

// clang-format off
constexpr PickRule<Ec2Field, Ec2Values> kPicks[] = {
    {ConcreteFamily,    handlers<Ec2Field, Ec2Values>([](auto& p, Ec2Values&, const NumberForms&) { familyChange(p); return FloatStatus{}; }), true, true},
    {ConcreteClass,     handlers<Ec2Field, Ec2Values>([](auto& p, Ec2Values& v, const NumberForms& f) { applyClassTable(p, v, f.separator); return FloatStatus{}; })},
    {ColumnPosition,    handlers<Ec2Field, Ec2Values>([](auto& p, Ec2Values&, const NumberForms& f) { positionChange(p, f.separator); return FloatStatus{}; })},
    {ReinforcementKind, handlers<Ec2Field, Ec2Values>([](auto& p, Ec2Values&, const NumberForms&) { kindChange(p); return FloatStatus{}; }), false, true},
};

constexpr CheckVariant<Ec2Field, Ec2Values> kChecks[] = {
    {"calculate", "BitBtn7", handlers<Ec2Field, Ec2Values>([](auto& p, Ec2Values& v, const NumberForms& f) { return calculate(p, v, f.separator); })},
};
// clang-format on

// What each record field means, in record order: the batch tool's --fields
// and the manual pages list these.
constexpr FieldMeaning kMeanings[] = {
    {"family", FieldRole::Input, "",
     "Класовете на бетона в списъка: BG (B15…B30) или EC (C12/15…C35/45)",
     "The concrete classes listed: BG (B15…B30) or EC (C12/15…C35/45)"},
    {"class", FieldRole::Input, "", "Клас на бетона; изборът пише fck",
     "Concrete class; picking it writes fck"},
    {"fck", FieldRole::Input, "MPa", "Характеристична якост на бетона на натиск",
     "Characteristic compressive strength of the concrete"},
    {"gamaf", FieldRole::Input, "", "Частен коефициент за бетона γf; fcd = fck/γf",
     "Partial factor of the concrete γf; fcd = fck/γf"},
    {"fcd", FieldRole::Result, "MPa", "Изчислителна якост на бетона на натиск fck/γf",
     "Design compressive strength of the concrete fck/γf"},
    {"c", FieldRole::Input, "cm", "Страна c на колоната", "Column side c"},
    {"c2", FieldRole::Input, "cm", "Страна c2 на колоната", "Column side c2"},
    {"position", FieldRole::Input, "",
     "Положение на колоната: ъглова, крайна, вътрешна; изборът пише β",
     "Column position: corner, edge, internal; picking it writes β"},
    {"beta", FieldRole::Input, "",
     "Коефициент β за ексцентрицитета на товара (1,5 ъглова, 1,4 крайна, 1,15 вътрешна)",
     "Factor β for the eccentricity of the load (1.5 corner, 1.4 edge, 1.15 internal)"},
    {"uo", FieldRole::Result, "cm", "Периметър u0 на колоната, по положението ѝ",
     "Column perimeter u0, by its position"},
    {"u1", FieldRole::Result, "cm", "Основен контролен периметър u1 на 2d от колоната",
     "Basic control perimeter u1 at 2d from the column"},
    {"Ved", FieldRole::Input, "kN", "Изчислителна продънваща сила VEd",
     "Design punching force VEd"},
    {"hf", FieldRole::Input, "cm", "Дебелина на плочата", "Slab thickness"},
    {"a", FieldRole::Input, "cm", "Разстояние от лицето на плочата до оста на горната армировка",
     "Distance from the slab's face to the axis of the top bars"},
    {"d", FieldRole::Result, "cm", "Ефективна височина (dx+dy)/2", "Effective depth (dx+dy)/2"},
    {"phix", FieldRole::Input, "mm", "Диаметър на горната армировка по x",
     "Bar diameter of the top reinforcement in x"},
    {"phiy", FieldRole::Input, "mm", "Диаметър на горната армировка по y",
     "Bar diameter of the top reinforcement in y"},
    {"asx", FieldRole::Input, "cm", "Разстояние между горните пръти по x",
     "Spacing of the top bars in x"},
    {"asy", FieldRole::Input, "cm", "Разстояние между горните пръти по y",
     "Spacing of the top bars in y"},
    {"rox", FieldRole::Result, "%", "Коефициент на армиране по x", "Reinforcement ratio in x"},
    {"roy", FieldRole::Result, "%", "Коефициент на армиране по y", "Reinforcement ratio in y"},
    {"Vedmax", FieldRole::Result, "kN/cm2", "Напрежение при колоната β*Ved/(u0*d)",
     "Stress at the column face β*Ved/(u0*d)"},
    {"VRdmax", FieldRole::Result, "kN/cm2", "Най-голямото допустимо напрежение 0.3*fcd/10",
     "Largest stress allowed 0.3*fcd/10"},
    {"verdict1", FieldRole::Result, "",
     "Проверка 1: достатъчна ли е дебелината на плочата (Vedmax спрямо VRdmax)",
     "Check 1: whether the slab is thick enough (Vedmax against VRdmax)"},
    {"k", FieldRole::Result, "", "Коефициент на мащаба 1+sqrt(200/d) ≤ 2, d в mm",
     "Size factor 1+sqrt(200/d) ≤ 2, d in mm"},
    {"ro", FieldRole::Result, "%", "Коефициент на армиране sqrt(ρx*ρy)",
     "Reinforcement ratio sqrt(ρx*ρy)"},
    {"ved", FieldRole::Result, "kN/cm2", "Напрежение при u1: β*Ved/(u1*d)",
     "Stress at u1: β*Ved/(u1*d)"},
    {"vrdct", FieldRole::Result, "kN/cm2",
     "Носимоспособност без напречна армировка 0.12*k*(ρ*fck)^(1/3)/10",
     "Resistance without shear reinforcement 0.12*k*(ρ*fck)^(1/3)/10"},
    {"verdict2", FieldRole::Result, "",
     "Проверка 2: нужна ли е напречна армировка (ved спрямо vrdct)",
     "Check 2: whether shear reinforcement is needed (ved against vrdct)"},
    {"kind", FieldRole::Input, "", "Вид на напречната армировка: кобилици или стремена",
     "Kind of shear reinforcement: bent-up bars or stirrups"},
    {"alpha", FieldRole::Input, "°", "Ъгъл на напречната армировка спрямо равнината на плочата",
     "Angle of the shear reinforcement to the plane of the slab"},
    {"Sr1", FieldRole::Input, "cm",
     "Радиално разстояние между периметрите на стремената; само за стремена",
     "Radial spacing of the perimeters of stirrups; stirrups only"},
    {"Sr", FieldRole::Result, "cm",
     "Радиалното разстояние в изчислението: 1.5*d за кобилици, Sr1 за стремена",
     "Radial spacing the check uses: 1.5*d for bent-up bars, Sr1 for stirrups"},
    {"spacing", FieldRole::Result, "", "Sr спрямо 0.75*d: \"<\" в границата, \">\" грешка",
     "Sr against 0.75*d: \"<\" within, \">\" too wide"},
    {"d75", FieldRole::Result, "cm", "Най-голямото радиално разстояние 0.75*d",
     "Largest radial spacing 0.75*d"},
    {"fydeff", FieldRole::Result, "MPa",
     "Ефективна изчислителна якост на напречната армировка 250+0.25*d, d в mm",
     "Effective design strength of the shear reinforcement 250+0.25*d, d in mm"},
    {"Asw", FieldRole::Result, "cm2", "Необходима напречна армировка на един периметър",
     "Required shear reinforcement on one perimeter"},
    {"br", FieldRole::Result, "", "Брой пръти на един периметър: Asw през площта на прът",
     "Number of bars on one perimeter: Asw over one bar's area"},
    {"phisw", FieldRole::Input, "mm", "Диаметър на напречната армировка",
     "Bar diameter of the shear reinforcement"},
    {"chosen", FieldRole::Result, "",
     "Избраната армировка: брой пръти на периметър, диаметър и радиално разстояние, \"br N phisw / "
     "Sr cm\"",
     "The reinforcement chosen: bars on a perimeter, their diameter and the radial spacing, "
     "\"br N phisw / Sr cm\""},
    {"Uout", FieldRole::Result, "cm",
     "Периметър, извън който не е нужна напречна армировка β*Ved/(vrdct*d)",
     "Perimeter beyond which no shear reinforcement is needed β*Ved/(vrdct*d)"},
    {"R", FieldRole::Result, "cm", "Разстояние от колоната до Uout",
     "Distance from the column to Uout"},
    {"O", FieldRole::Result, "cm",
     "Разстояние от колоната, до което е нужна напречна армировка R-1.5*d",
     "Distance from the column within which shear reinforcement is needed R-1.5*d"},
};

constexpr PageDescription<Ec2Field, Ec2Values> kPage{"ec2",        kFields,   kPicks,    kChecks,
                                                     ec2PageNotes, kMeanings, kEc2Report};

} // namespace

const PageDescription<Ec2Field, Ec2Values>& ec2Page()
{
    return kPage;
}

} // namespace slabpunch
