// SPDX-FileCopyrightText: 2026 The slabpunch developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Punching check of a flat slab at a column by BDS (page "BG"): the material
// tables, the critical perimeter of five column schemes, the resistances and
// areas of bent-up bars, and the bar count for a chosen diameter.
//
// Units: lengths cm, bar diameters mm, forces kN, strengths kN/cm2, areas cm2,
// angles degrees.

#include "check_texts.h"
#include "page.h"

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace slabpunch {

// The controls of page "BG" that the sequences touch; the values index
// bdsFields(). Named by meaning; the window's object names are data of the
// field table.
enum class BdsField {
    ConcreteClass,
    SteelClass,
    Rbt,
    Rs,
    Alpha,
    ColumnB,
    ColumnH,
    Load,
    SlabThickness,
    Scheme,
    BarAngle,
    ProvidedAsw,
    Perimeter,
    Fb,
    AlphaFb,
    Fbmax,
    RequiredAsw,
    Asmin,
    BarsVerdict,
    LimitVerdict,
    BarDiameter,
    BarCount,
    BarArea,
    WidthCaption,
    LengthCaption,
    LengthUnit,
    Count
};

// Every control of BdsField in order, with its batch name, items and starting
// text. The fields with a batch name come first, in the batch record's order.
std::span<const FieldInfo> bdsFields();

// The starting text of a field, in the full-stop or the comma form.
std::string bdsStartText(BdsField field, bool usesDecimalPoint);

// Concrete class position -> Rbt text; steel class position -> Rs text.
// Positions without a row give an empty view.
//   (2, true) -> "0.105"   (2, false) -> "0,105"   (1, *) for steel -> "50"
std::string bdsConcreteText(int position, bool usesDecimalPoint);
std::string bdsSteelText(int position, bool usesDecimalPoint);

// The values of the last check; all 0 at start, overwritten one by one as a
// check proceeds, so a check that stops keeps what it had assigned.
struct BdsValues {
    double Rbt = 0, Rs = 0, Rsw = 0, b = 0, h = 0, alpha = 0, hf = 0, ho = 0, F = 0;
    double Asw_in = 0, angle = 0, Um = 0, Fb = 0, aFb = 0, Fbmax = 0, Asw = 0, Asmin = 0;
    double d = 0, br = 0, Asusv = 0;
};

enum class BdsScheme { Internal = 0, EdgeLong = 1, EdgeShort = 2, Corner = 3, Round = 4 };

// Critical perimeter in cm, extended: at ho/2 from the column's faces,
// unrounded but for the round column's, which is kept to hundredths.
//   Internal (b + h + 2ho)*2; EdgeLong 2b + h + 3ho; EdgeShort 2h + b + 3ho;
//   Corner b + h + 2ho; Round kPi (b + ho) (b is the diameter).
//   b = h = 25, ho = 15: 160, 120, 120, 80, 125.66
Ext bdsPerimeter(int scheme, double b, double h, double ho);

// Fb, aFb, Fbmax and Asw from Rbt, alpha, ho, F, Asw_in, angle and Um, with
// Rsw = 30 (the design strength of bent-up bars for every steel class).
void bdsResistances(BdsValues& v);
// Asmin from Fb and the angle.
void bdsMinimumArea(BdsValues& v);

struct BdsVerdicts {
    bool barsNeeded;  // F >= aFb
    bool withinLimit; // aFb < Fbmax
};
// The verdicts of a check's values. Bars are judged against aFb, the shown
// resistance with the provided bars, not against Fb.
BdsVerdicts bdsVerdicts(const BdsValues& v);
// The whole check: bdsResistances, bdsMinimumArea and the two verdicts.
BdsVerdicts bdsCheck(BdsValues& v);

// Number of bars of diameter d (mm) covering both Asmin and Asw, and their area.
//   d = 14, Asmin 5.19, Asw 10.59 -> br 7, Asusv 10.78
void bdsBarCount(BdsValues& v);

// The handlers' sequences. `separator` is the decimal separator in force;
// `usesDecimalPoint` is the start-up test that picks the form of table texts.
// A field that is not a number throws FloatError at its read; what was
// written and assigned before stays.
void bdsConcreteChange(PageControls<BdsField>& page,
                       bool usesDecimalPoint);                            // concrete class -> Rbt
void bdsSteelChange(PageControls<BdsField>& page, bool usesDecimalPoint); // steel class -> Rs
void bdsCalculate(PageControls<BdsField>& page, BdsValues& v,
                  std::string_view separator); // "Изчисли"
// The check with the perimeter typed into Um; does nothing when it is empty.
void bdsCalculateTypedPerimeter(PageControls<BdsField>& page, BdsValues& v,
                                std::string_view separator);
void bdsDiameterChange(PageControls<BdsField>& page, BdsValues& v, std::string_view separator);

// What the check records while it runs (check_trace.h): each step of its
// formulas into a listening sink, right after the formula.
void traceBdsPerimeter(TraceSink& sink, const BdsValues& v, int scheme, std::string_view sep);
void traceBdsTypedPerimeter(TraceSink& sink, const BdsValues& v, std::string_view sep);
void traceBdsResistances(TraceSink& sink, const BdsValues& v, std::string_view sep);
void traceBdsMinimumArea(TraceSink& sink, const BdsValues& v, std::string_view sep);
void traceBdsVerdicts(TraceSink& sink, const BdsValues& v, const BdsVerdicts& verdicts,
                      std::string_view sep);
void traceBdsBarCount(TraceSink& sink, const BdsValues& v, std::string_view sep);

// The notes on the page's results (bds_notes.h), from the texts it shows and
// what the error box showed (empty when the check ran to its end).
std::vector<PageNote> bdsPageNotes(const PageControls<BdsField>& page, std::string error,
                                   std::string_view separator);

// Page "BG" as a whole: its fields; the concrete, steel and diameter picks
// run their handlers (the scheme and the angle are only read by a check);
// the check "calculate" (BitBtn8) with the scheme's perimeter and
// "typed-perimeter" (BitBtn4), which a row selects by typing Um; the notes
// (bdsPageNotes).
const PageDescription<BdsField, BdsValues>& bdsPage();

} // namespace slabpunch
