// SPDX-FileCopyrightText: 2026 The slabpunch developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The formulas of page "BG", each once: the trace, the report, the page's
// formula captions and the record's field meanings read them. Pi is written as the arithmetic uses
// it.

#include "formula.h"

namespace slabpunch::bds_formula {

inline constexpr Formula kHo{"ho", "hf-3", "%-3", "cm", "БДС: ho"};
inline constexpr Formula kRsw{"Rsw", "", "", "kN/cm2", "БДС: Rsw"};
// The critical perimeter of each scheme, in the order of the scheme list.
inline constexpr Formula kUm[] = {
    {"Um", "(b+h+2*ho)*2", "(%+%+2*%)*2", "cm", "БДС: Um, вътрешна колона"},
    {"Um", "2*b+h+3*ho", "2*%+%+3*%", "cm", "БДС: Um, крайна колона"},
    {"Um", "2*h+b+3*ho", "2*%+%+3*%", "cm", "БДС: Um, крайна колона"},
    {"Um", "b+h+2*ho", "%+%+2*%", "cm", "БДС: Um, ъглова колона"},
    {"Um", "3.14159*(Ф+ho)", "3.14159*(%+%)", "cm", "БДС: Um, кръгла колона"},
};
inline constexpr Formula kUmTyped{"Um", "", "", "cm", "БДС: Um"};
inline constexpr Formula kFb{"Fb", "α*ho*Um*Rbt", "%*%*%*%", "kN", "БДС: Fb"};
inline constexpr Formula kAFb{"α*Fb+Fsw",
                              "0.85*Fb+0.8*Rsw*Asw*sin(angle*3.14159/180)",
                              "0.85*%+0.8*%*%*sin(%*3.14159/180)",
                              "kN",
                              "БДС: Fb, Fsw",
                              "0.85*Fb+0.8*Rsw*Asw_in*sin(angle)"};
inline constexpr Formula kFbmax{"Fbmax", "2*0.85*Fb", "2*0.85*%", "kN", "БДС: Fbmax"};
inline constexpr Formula kAsw{
    "Asw",
    "max( (F-0.85*Fb)/(0.8*Rsw*sin(angle*3.14159/180)) , (0.85*Fb)/(2*Rsw*sin(angle*3.14159/180)))",
    "max( (%-0.85*%)/(0.8*%*sin(%*3.14159/180)) , (0.85*%)/(2*%*sin(%*3.14159/180)))", "cm2",
    "БДС: Asw"};
inline constexpr Formula kAswNone{"Asw", "0, F ≤ Fb", "% ≤ %", "cm2", "БДС: Asw"};
inline constexpr Formula kAsmin{"Asmin",
                                "(0.5*0.85*Fb)/(Rsw*sin(angle*3.14159/180))",
                                "(0.5*0.85*%)/(%*sin(%*3.14159/180))",
                                "cm2",
                                "БДС: Asmin",
                                "0.5*0.85*Fb/(Rsw*sin(angle))"};
inline constexpr Formula kBars{
    "брой", "max(ceil(Asmin/(d*d*3.14159/400)), ceil(Asw/(d*d*3.14159/400)))",
    "max(ceil(%/(%*%*3.14159/400)), ceil(%/(%*%*3.14159/400)))", "", "БДС: брой"};
inline constexpr Formula kAsusv{"As usv", "брой*d*d*3.14159/400", "%*%*%*3.14159/400",
                                "cm2",    "БДС: As usv",          "br*d*d*3.14159/400"};

} // namespace slabpunch::bds_formula
