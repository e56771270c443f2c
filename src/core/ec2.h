// SPDX-FileCopyrightText: 2026 The slabpunch developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Punching check of a flat slab at a column by Eurocode 2 (page "EN"): the
// concrete class table, the column position and shear reinforcement kind
// tables, the concrete family switch, and the four-stage check with the shear
// reinforcement as bent-up bars or stirrups.
//
// Units: lengths cm, bar diameters mm, forces kN, strengths fck, fcd and
// fydeff in MPa, stresses Vedmax, VRdmax, ved and vrdct in kN/cm2, areas cm2,
// reinforcement ratios in per cent, angles degrees.

#include "check_texts.h"
#include "column_placement.h"
#include "page.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace slabpunch {

// The controls of page "EN" that the sequences touch, named by meaning; the
// values index ec2Fields(). All of them are in the batch record, in its order.
enum class Ec2Field {
    ConcreteFamily, // "BG" / "EC": which classes the class list offers
    ConcreteClass,
    Fck,
    Gamaf,
    Fcd,
    ColumnC,
    ColumnC2,
    ColumnPosition,
    Beta,
    U0,
    U1,
    Ved,
    SlabThickness,
    Cover, // a: from the slab's face to the axis of the top bars
    EffectiveDepth,
    TopBarX,  // diameter of the top bars in x
    TopBarY,  // diameter of the top bars in y
    SpacingX, // spacing of the top bars in x
    SpacingY, // spacing of the top bars in y
    RatioX,
    RatioY,
    Vedmax,
    VRdmax,
    ThicknessVerdict,
    SizeFactor, // k
    Ratio,
    ControlStress, // ved
    Vrdct,
    ReinforcementVerdict,
    ReinforcementKind, // bent-up bars or stirrups
    BarAngle,
    StirrupSpacing, // Sr1
    Spacing,        // Sr
    SpacingVerdict, // a caption
    SpacingLimit,   // 0.75 d
    Fydeff,
    Asw,
    BarCount,
    BarDiameter, // of the shear reinforcement
    ChosenBars,
    Uout,
    OuterDistance,  // R
    ReinforcedZone, // O
    Count
};

// Every control of Ec2Field in order, with its batch name, items and starting
// text.
std::span<const FieldInfo> ec2Fields();

// The starting text of a field; Ec2Field::Gamaf and Ec2Field::Beta in the full-stop or
// the comma form.
//   (Ec2Field::Gamaf, true) -> "1.5"   (Ec2Field::Gamaf, false) -> "1,5"
//   (Ec2Field::Ved, *) -> "431"        (Ec2Field::SpacingVerdict, *) -> "<" (Ec2Field::SizeFactor,
//   *) -> ""
std::string ec2StartText(Ec2Field field, bool usesDecimalPoint);

// One row of the concrete class table: the whole text of the class list and
// the characteristic strength in MPa.
struct Ec2ClassRow {
    std::string_view text;
    double fck;
};

// The ten classes, "B15" .. "B30" of the family "BG", then "C12/15" ..
// "C35/45" of the family "EC", in the order they are tested.
std::span<const Ec2ClassRow> ec2ClassTable();

// The six item texts of the class list for a family position (0 "BG", 1 "EC");
// the "BG" list ends with two empty items. Any other position gives no items.
//   0 -> "B15", "B20", "B25", "B30", "", ""
std::span<const std::string_view> ec2ClassItems(int family);

// The factor beta of a column position text of the list in `language`,
// compared exactly; no value for a text that is no position.
//   "ъглова" -> 1.5   "крайна" -> 1.4   "вътрешна" -> 1.15   "Ъглова" -> none
//   ("internal", English) -> 1.15   ("internal", Bulgarian) -> none
std::optional<double> ec2PositionBeta(std::string_view position,
                                      Language language = Language::Bulgarian);

// The angle text of a shear reinforcement kind position.
//   0 -> "45"   1 -> "90"   -1 -> "90"
std::string_view ec2KindAngleText(int kind);

// The values of the last check; all 0 at start, overwritten one by one as a
// check proceeds, so a check that stops keeps what it had assigned.
struct Ec2Values {
    double fck = 0, gamaf = 0, fcd = 0, c = 0, c2 = 0, beta = 0, Ved = 0, hf = 0, a = 0;
    double phix = 0, phiy = 0, asx = 0, asy = 0;
    double dx = 0, dy = 0, d = 0, uo = 0, u1 = 0, rox = 0, roy = 0;
    double Vedmax = 0, VRdmax = 0, k = 0, ro = 0, ved = 0, vrdct = 0;
    double alpha = 0, Sr1 = 0, Sr = 0, d75 = 0, fydeff = 0, Asw = 0, phisw = 0, br = 0;
    double Uout = 0, R = 0, O = 0;
};

// The column positions; the list shows them as corner, edge, internal.
using Ec2Position = ColumnPlacement;

// The position of a text of the list in `language`, compared exactly; none
// for any other text.   ("крайна") -> Edge   ("edge", English) -> Edge
std::optional<Ec2Position> ec2Position(std::string_view text,
                                       Language language = Language::Bulgarian);

// The formulas, one kept value each (or a pair the page writes together),
// in the order of the check. Each is evaluated in extended precision from the
// fields set before it, left to right as written, and kept as a double; a
// division by zero throws FloatError at its formula.

// fcd = RoundTo(fck / gamaf, -2).   fck 12, gamaf 1.5 -> 8
void ec2DesignStrength(Ec2Values& v);
// dx = (hf - a) - phix/2/10; dy = (dx - phiy/2/10) - phix/2/10, the y bars
// lying on the x bars; d = (dx + dy)/2, all unrounded.
//   hf 20, a 2, phix = phiy = 16 -> dx 17.2, dy 15.6, d 16.4
void ec2EffectiveDepth(Ec2Values& v);
// uo (unrounded) and u1 (2 decimals) of a position; without one both stay.
//   Corner c + c2, c + c2 + kPi d; Edge 2c + c2, 2c + c2 + kTwoPi d;
//   Internal (c + c2)2, (c + c2)2 + kFourPi d.
//   Edge, c = c2 = 30, d 16.4 -> uo 90, u1 193.04
void ec2Perimeters(Ec2Values& v, std::optional<Ec2Position> position);
// rox = RoundTo(kPi phix phix / (4 asx d), -2), roy alike.
//   phi 16, as 13, d 16.4 -> 0.94
void ec2Ratios(Ec2Values& v);
// Vedmax = RoundTo(beta Ved / (uo d), -3).
void ec2PunchingStress(Ec2Values& v);
// VRdmax = RoundTo(0.3 fcd / 10, -3).   fcd 8 -> 0.24
void ec2MaximumResistance(Ec2Values& v);
// k = 1 + sqrt(200 / (d 10)), capped at 2. The uncapped value is compared
// with 2 and taken again below the cap, so a negative d reports
// "sqrt: DOMAIN error" twice to `messages` and leaves k not a number.
//   d 16.4 -> 2    d 21.4 -> 1.96673...
void ec2SizeFactor(Ec2Values& v, MessageSink& messages);
// ro = sqrt(rox roy), unrounded.
void ec2MeanRatio(Ec2Values& v, MessageSink& messages);
// ved = RoundTo(beta Ved / (u1 d), -2).
void ec2ControlStress(Ec2Values& v);
// vrdct = RoundTo(Power(ro fck, 0.33333) (0.12 k) / 10, -3); a negative
// ro fck is "Invalid floating point operation".
void ec2ConcreteResistance(Ec2Values& v);
// Sr: 1.5 d for bent-up bars, Sr1 for stirrups.
void ec2Spacing(Ec2Values& v, bool bentUpBars);
// d75 = 0.75 d, unrounded.
void ec2SpacingLimit(Ec2Values& v);
// fydeff = RoundTo(d 10 0.25 + 250, -2), no upper bound.   d 16.4 -> 291
void ec2SteelStrength(Ec2Values& v);
// Asw = RoundTo((ved - 0.75 vrdct) Sr u1 / ((1.5 sin alpha) (fydeff / 10)), -2).
void ec2ShearArea(Ec2Values& v);
// br = ceiling(Asw / bar area of phisw), a whole number.   Asw 23, phisw 14 -> 15
void ec2BarCount(Ec2Values& v);
// Uout = RoundTo(beta Ved / (vrdct d), -2).
void ec2OuterPerimeter(Ec2Values& v);
// R, the distance of Uout from the column (2 decimals): a quarter circle at a
// corner, a half circle at an edge, a full circle inside; without a position
// R stays.
void ec2OuterDistance(Ec2Values& v, std::optional<Ec2Position> position);
// O = RoundTo(R - 1.5 d, -2), the extent of the zone that needs shear
// reinforcement.
void ec2ReinforcedZone(Ec2Values& v);

// The verdicts; a strict comparison, so equality holds, and a comparison with
// a value that is not a number is false.
// Stage 1: Vedmax above VRdmax, the slab is too thin.
bool ec2SlabTooThin(const Ec2Values& v);
// Stage 2: ved above vrdct, shear reinforcement is needed.
bool ec2ReinforcementNeeded(const Ec2Values& v);
// Stirrups: Sr above the extended product 0.75 d (not the kept d75).
bool ec2SpacingTooWide(const Ec2Values& v);

// The handlers' sequences. `separator` is the decimal separator in force. A
// field that is not a number throws FloatError at its read; what was written
// and assigned before stays.
//
// ComboBox3Change: the class table applied to the class list's text; every
// row is tested, a match sets v.fck and shows it in Ec2Field::Fck.
//   "B25", "," -> fck 14.5, Ec2Field::Fck "14,5"     "" -> nothing changes
void ec2ClassChange(PageControls<Ec2Field>& page, Ec2Values& v, std::string_view separator);
// ComboBox4Change: beta of the position shown in Ec2Field::Beta.
//   "вътрешна", "," -> Ec2Field::Beta "1,15"
void ec2PositionChange(PageControls<Ec2Field>& page, std::string_view separator);
// ComboBox9Change: the angle of the kind written into Ec2Field::BarAngle.
void ec2KindChange(PageControls<Ec2Field>& page);
// RadioGroup3Click: the six class items replaced by those of the selected
// family; the class list keeps its selected position, fck is untouched.
void ec2FamilyChange(PageControls<Ec2Field>& page);
// BitBtn7Click: the whole check, "Изчисли".
void ec2Calculate(PageControls<Ec2Field>& page, Ec2Values& v, std::string_view separator);

// What the check records while it runs (check_trace.h): each step of its
// formulas into a listening sink, right after the formula, in the order of
// the check.
void traceEc2Concrete(TraceSink& sink, const Ec2Values& v, std::string_view sep);
void traceEc2Geometry(TraceSink& sink, const Ec2Values& v, std::optional<Ec2Position> position,
                      std::string_view sep);
void traceEc2Ratios(TraceSink& sink, const Ec2Values& v, std::string_view sep);
void traceEc2Stage1(TraceSink& sink, const Ec2Values& v, std::string_view sep);
void traceEc2ControlStress(TraceSink& sink, const Ec2Values& v, std::string_view sep);
void traceEc2ConcreteResistance(TraceSink& sink, const Ec2Values& v, std::string_view sep);
void traceEc2Spacing(TraceSink& sink, const Ec2Values& v, bool bentUpBars, std::string_view sep);
void traceEc2ShearArea(TraceSink& sink, const Ec2Values& v, std::string_view sep);
void traceEc2BarCount(TraceSink& sink, const Ec2Values& v, std::string_view sep);
void traceEc2OuterPerimeter(TraceSink& sink, const Ec2Values& v, std::string_view sep);
void traceEc2OuterDistance(TraceSink& sink, const Ec2Values& v, std::optional<Ec2Position> position,
                           std::string_view sep);
void traceEc2Stage4(TraceSink& sink, const Ec2Values& v, std::string_view sep);

// The notes of EN 1992-1-1 on the page's results after a check, as
// ec2_notes.h finds them (ec2Notes of ec2NoteTexts): the page description's
// notes hook. Defined with the notes, which read this page's texts.
std::vector<PageNote> ec2PageNotes(const PageControls<Ec2Field>& page, std::string error,
                                   std::string_view separator);

// Page "EN" as a whole: its fields; the family (only when its selection
// moves), class, position and kind picks run their handlers (the bar lists
// are only read by a check); the family and the kind also accept a position
// in a row; the check "calculate" (BitBtn7); the notes (ec2PageNotes).
const PageDescription<Ec2Field, Ec2Values>& ec2Page();

} // namespace slabpunch
