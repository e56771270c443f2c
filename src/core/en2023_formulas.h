// SPDX-FileCopyrightText: 2026 The slabpunch developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The formulas of page "EN 2023" (EN 1992-1-1:2023), each once with its
// clause and equation number: the trace and the report read them.

#include "formula.h"

namespace slabpunch::en2023_formula {

#define SLABPUNCH_EN2023_CLAUSE "EN 1992-1-1:2023 "
inline constexpr Formula kEn23Dx{"dx", "hf-a-φx/20", "%-%-%/20", "cm",
                                 SLABPUNCH_EN2023_CLAUSE "8.4.2 (2)"};
inline constexpr Formula kEn23Dy{"dy", "dx-φx/20-φy/20", "%-%/20-%/20", "cm",
                                 SLABPUNCH_EN2023_CLAUSE "8.4.2 (2)"};
inline constexpr Formula kEn23Dv{"dv", "(dx+dy)/2", "(%+%)/2", "cm",
                                 SLABPUNCH_EN2023_CLAUSE "8.4.2 (2), (8.91)"};
inline constexpr Formula kEn23Rhox{"ρx", "π*φx²/400/(sx*dx)*100", "π*%²/400/(%*%)*100", "%",
                                   SLABPUNCH_EN2023_CLAUSE "8.4.3 (2), (8.95)"};
inline constexpr Formula kEn23Rhoy{"ρy", "π*φy²/400/(sy*dy)*100", "π*%²/400/(%*%)*100", "%",
                                   SLABPUNCH_EN2023_CLAUSE "8.4.3 (2), (8.95)"};
inline constexpr Formula kEn23Rhol{"ρl", "sqrt(ρx*ρy)", "sqrt(%*%)", "%",
                                   SLABPUNCH_EN2023_CLAUSE "8.4.3 (2), (8.95)"};
inline constexpr Formula kEn23Ddg{"ddg", "16+Dlower ≤ 40", "16+% ≤ 40", "mm",
                                  SLABPUNCH_EN2023_CLAUSE "8.2.1 (4)"};
inline constexpr Formula kEn23DdgHigh{"ddg", "16+Dlower*(60/fck)² ≤ 40", "16+%*(60/%)² ≤ 40", "mm",
                                      SLABPUNCH_EN2023_CLAUSE "8.2.1 (4)"};
// The perimeters at the face and at 0.5 dv: internal, edge, corner, circular.
inline constexpr Formula kEn23B0[] = {
    {"b0", "2*(c1+c2)", "2*(%+%)", "cm", SLABPUNCH_EN2023_CLAUSE "8.4.3 (2)"},
    {"b0", "2*c1+c2", "2*%+%", "cm", SLABPUNCH_EN2023_CLAUSE "8.4.3 (2)"},
    {"b0", "c1+c2", "%+%", "cm", SLABPUNCH_EN2023_CLAUSE "8.4.3 (2)"},
    {"b0", "π*D", "π*%", "cm", SLABPUNCH_EN2023_CLAUSE "8.4.3 (2)"},
};
inline constexpr Formula kEn23B05[] = {
    {"b0,5", "2*(c1+c2)+π*dv", "2*(%+%)+π*%", "cm", SLABPUNCH_EN2023_CLAUSE "8.4.2 (3)"},
    {"b0,5", "2*c1+c2+π*dv/2", "2*%+%+π*%/2", "cm", SLABPUNCH_EN2023_CLAUSE "8.4.2 (3)"},
    {"b0,5", "c1+c2+π*dv/4", "%+%+π*%/4", "cm", SLABPUNCH_EN2023_CLAUSE "8.4.2 (3)"},
    {"b0,5", "π*(D+dv)", "π*(%+%)", "cm", SLABPUNCH_EN2023_CLAUSE "8.4.2 (3)"},
};
inline constexpr Formula kEn23BetaTable{"βe", "", "", "",
                                        SLABPUNCH_EN2023_CLAUSE "8.4.2 (6), Table 8.3"};
inline constexpr Formula kEn23BetaTyped{"βe", "", "", "", SLABPUNCH_EN2023_CLAUSE "8.4.2 (6)"};
inline constexpr Formula kEn23BetaMoments{
    "βe", "max(1.05; 1+1.1*sqrt((|My|/VEd)²+(|Mx|/VEd)²)*100/sqrt((c1+dv)*(c2+dv)))",
    "max(1.05; 1+1.1*sqrt((%/%)²+(%/%)²)*100/sqrt((%+%)*(%+%)))", "",
    SLABPUNCH_EN2023_CLAUSE "Table 8.3"};
inline constexpr Formula kEn23BetaMomentsRound{
    "βe", "max(1.05; 1+1.1*sqrt((|My|/VEd)²+(|Mx|/VEd)²)*100/(D+dv))",
    "max(1.05; 1+1.1*sqrt((%/%)²+(%/%)²)*100/(%+%))", "", SLABPUNCH_EN2023_CLAUSE "Table 8.3"};
inline constexpr Formula kEn23TauEd{"τEd", "βe*VEd/(b0,5*dv)*10", "%*%/(%*%)*10", "MPa",
                                    SLABPUNCH_EN2023_CLAUSE "8.4.2 (5), (8.92)"};
inline constexpr Formula kEn23Kpb{"kpb", "3.6*sqrt(1-b0/b0,5), 1 ≤ kpb ≤ 2.5", "3.6*sqrt(1-%/%)",
                                  "", SLABPUNCH_EN2023_CLAUSE "8.4.3 (2), (8.96)"};
inline constexpr Formula kEn23TauRdc{"τRd,c",
                                     "0.6/γV*kpb*(ρl*fck*ddg/(dv*10))^(1/3) ≤ 0.5/γV*sqrt(fck)",
                                     "0.6/%*%*(%*%*%/(%*10))^(1/3) ≤ 0.5/%*sqrt(%)", "MPa",
                                     SLABPUNCH_EN2023_CLAUSE "8.4.3 (2), (8.94)"};
inline constexpr Formula kEn23TauRdcMin{"τRdc,min", "11/γV*sqrt(fck/(fyk/γS)*ddg/(dv*10))",
                                        "11/%*sqrt(%/(%/%)*%/(%*10))", "MPa",
                                        SLABPUNCH_EN2023_CLAUSE "8.2.1 (2), (8.20)"};
inline constexpr Formula kEn23EtaSys[] = {
    {"ηsys", "max(1; 0.70+0.63*(b0/dv)^(1/4))", "max(1; 0.70+0.63*(%/%)^(1/4))", "",
     SLABPUNCH_EN2023_CLAUSE "8.4.4 (1), (8.110)"},
    {"ηsys", "max(1; 0.50+0.63*(b0/dv)^(1/4))", "max(1; 0.50+0.63*(%/%)^(1/4))", "",
     SLABPUNCH_EN2023_CLAUSE "8.4.4 (1), (8.111)"},
};
inline constexpr Formula kEn23TauRdMax{"τRd,max", "ηsys*τRd,c", "%*%", "MPa",
                                       SLABPUNCH_EN2023_CLAUSE "8.4.4 (1), (8.109)"};
inline constexpr Formula kEn23EtaC{"ηc", "τRd,c/τEd", "%/%", "",
                                   SLABPUNCH_EN2023_CLAUSE "8.4.4 (1), (8.105)"};
inline constexpr Formula kEn23EtaS{"ηs",
                                   "dv*10/(150*φw)+sqrt(15*ddg/(dv*10))*(ηc*kpb)^(-3/2) ≤ 0.8",
                                   "%*10/(150*%)+sqrt(15*%/(%*10))*(%*%)^(-3/2)", "",
                                   SLABPUNCH_EN2023_CLAUSE "8.4.4 (1), (8.106)"};
inline constexpr Formula kEn23Fywd{"fywd", "fyk/γS", "%/%", "MPa",
                                   SLABPUNCH_EN2023_CLAUSE "8.4.4 (1)"};
inline constexpr Formula kEn23Rhow{"ρw", "π*φw²/400/(sr*st)*100", "π*%²/400/(%*%)*100", "%",
                                   SLABPUNCH_EN2023_CLAUSE "8.4.4 (1), (8.107)"};
inline constexpr Formula kEn23TauRdcs{"τRd,cs", "max(ηc*τRd,c+ηs*ρw/100*fywd; ρw/100*fywd)",
                                      "max(%*%+%*%/100*%; %/100*%)", "MPa",
                                      SLABPUNCH_EN2023_CLAUSE "8.4.4 (1), (8.104)"};
inline constexpr Formula kEn23RhowReq{"ρw,req", "min((τEd-ηc*τRd,c)/(ηs*fywd); τEd/fywd)*100",
                                      "min((%-%*%)/(%*%); %/%)*100", "%",
                                      SLABPUNCH_EN2023_CLAUSE "8.4.4 (1), (8.104)"};
inline constexpr Formula kEn23StMax{"st,max", "π*φw²/400/(sr*ρw,req/100)", "π*%²/400/(%*%/100)",
                                    "cm", SLABPUNCH_EN2023_CLAUSE "8.4.4 (1), (8.107)"};
inline constexpr Formula kEn23DvOut{"dv,out", "dv-cv", "%-%", "cm",
                                    SLABPUNCH_EN2023_CLAUSE "8.4.4 (2), (8.108)"};
inline constexpr Formula kEn23B05Out{"b0,5,out", "b0,5*(dv/(dv,out*ηc))²", "%*(%/(%*%))²", "cm",
                                     SLABPUNCH_EN2023_CLAUSE "8.4.4 (2), (8.112)"};
// The distance to the outermost reinforcement: internal, edge, corner.
inline constexpr Formula kEn23ROut[] = {
    {"rout", "(b0,5,out-b0)/(2*π)-dv,out/2", "(%-%)/(2*π)-%/2", "cm",
     SLABPUNCH_EN2023_CLAUSE "8.4.4 (2), (8.112)"},
    {"rout", "(b0,5,out-b0)/π-dv,out/2", "(%-%)/π-%/2", "cm",
     SLABPUNCH_EN2023_CLAUSE "8.4.4 (2), (8.112)"},
    {"rout", "(b0,5,out-b0)/(π/2)-dv,out/2", "(%-%)/(π/2)-%/2", "cm",
     SLABPUNCH_EN2023_CLAUSE "8.4.4 (2), (8.112)"},
};
#undef SLABPUNCH_EN2023_CLAUSE

} // namespace slabpunch::en2023_formula
