// SPDX-FileCopyrightText: 2026 The slabpunch developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "check_trace.h"

#include "bds.h"
#include "check_texts.h"
#include "ec2.h"
#include "en2023_page.h"
#include "trace.h"

#include <cmath>

namespace slabpunch {
namespace {

// --- Page "BG" ---------------------------------------------------------------

constexpr TraceFormula kHo{"ho", "hf-3", "%-3", "cm", "БДС: ho"};
constexpr TraceFormula kRsw{"Rsw", "", "", "kN/cm2", "БДС: Rsw"};
// The critical perimeter of each scheme, in the order of the scheme list.
constexpr TraceFormula kUm[] = {
    {"Um", "(b+h+2*ho)*2", "(%+%+2*%)*2", "cm", "БДС: Um, вътрешна колона"},
    {"Um", "2*b+h+3*ho", "2*%+%+3*%", "cm", "БДС: Um, крайна колона"},
    {"Um", "2*h+b+3*ho", "2*%+%+3*%", "cm", "БДС: Um, крайна колона"},
    {"Um", "b+h+2*ho", "%+%+2*%", "cm", "БДС: Um, ъглова колона"},
    {"Um", "3.14159*(Ф+ho)", "3.14159*(%+%)", "cm", "БДС: Um, кръгла колона"},
};
constexpr TraceFormula kUmTyped{"Um", "", "", "cm", "БДС: Um"};
constexpr TraceFormula kFb{"Fb", "α*ho*Um*Rbt", "%*%*%*%", "kN", "БДС: Fb"};
constexpr TraceFormula kAFb{"α*Fb+Fsw", "0.85*Fb+0.8*Rsw*Asw*sin(angle*3.14159/180)",
                            "0.85*%+0.8*%*%*sin(%*3.14159/180)", "kN", "БДС: Fb, Fsw"};
constexpr TraceFormula kFbmax{"Fbmax", "2*0.85*Fb", "2*0.85*%", "kN", "БДС: Fbmax"};
constexpr TraceFormula kAsw{
    "Asw",
    "max( (F-0.85*Fb)/(0.8*Rsw*sin(angle*3.14159/180)) , (0.85*Fb)/(2*Rsw*sin(angle*3.14159/180)))",
    "max( (%-0.85*%)/(0.8*%*sin(%*3.14159/180)) , (0.85*%)/(2*%*sin(%*3.14159/180)))", "cm2",
    "БДС: Asw"};
constexpr TraceFormula kAswNone{"Asw", "0, F ≤ Fb", "% ≤ %", "cm2", "БДС: Asw"};
constexpr TraceFormula kAsmin{"Asmin", "(0.5*0.85*Fb)/(Rsw*sin(angle*3.14159/180))",
                              "(0.5*0.85*%)/(%*sin(%*3.14159/180))", "cm2", "БДС: Asmin"};
constexpr TraceFormula kBars{
    "брой", "max(ceil(Asmin/(d*d*3.14159/400)), ceil(Asw/(d*d*3.14159/400)))",
    "max(ceil(%/(%*%*3.14159/400)), ceil(%/(%*%*3.14159/400)))", "", "БДС: брой"};
constexpr TraceFormula kAsusv{"As usv", "брой*d*d*3.14159/400", "%*%*%*3.14159/400", "cm2",
                              "БДС: As usv"};

// --- Page "EN" ---------------------------------------------------------------

#define EN "EN 1992-1-1:2004 "
constexpr TraceFormula kFcd{"fcd", "fck/γf", "%/%", "MPa", EN "3.1.6 (1)"};
constexpr TraceFormula kDx{"dx", "hf-a-Фx/2/10", "%-%-%/2/10", "cm", EN "6.4.2 (1)"};
constexpr TraceFormula kDy{"dy", "dx-Фy/2/10-Фx/2/10", "%-%/2/10-%/2/10", "cm", EN "6.4.2 (1)"};
constexpr TraceFormula kD{"d", "(dx+dy)/2", "(%+%)/2", "cm", EN "6.4.2 (1), (6.32)"};
// Column and control perimeters of each position, in the order of the list.
constexpr TraceFormula kUo[] = {
    {"Uo", "c+c2", "%+%", "cm", EN "6.4.5 (3)"},
    {"Uo", "2*c+c2", "2*%+%", "cm", EN "6.4.5 (3)"},
    {"Uo", "(c+c2)*2", "(%+%)*2", "cm", EN "6.4.5 (3)"},
};
constexpr TraceFormula kU1[] = {
    {"U1", "c+c2+3.14159*d", "%+%+3.14159*%", "cm", EN "6.4.2 (1)"},
    {"U1", "2*c+c2+6.28318*d", "2*%+%+6.28318*%", "cm", EN "6.4.2 (1)"},
    {"U1", "(c+c2)*2+12.56636*d", "(%+%)*2+12.56636*%", "cm", EN "6.4.2 (1)"},
};
constexpr TraceFormula kRox{"ρx", "3.14159*Фx*Фx/(4*asx*d)", "3.14159*%*%/(4*%*%)", "%",
                            EN "6.4.4 (1)"};
constexpr TraceFormula kRoy{"ρy", "3.14159*Фy*Фy/(4*asy*d)", "3.14159*%*%/(4*%*%)", "%",
                            EN "6.4.4 (1)"};
constexpr TraceFormula kVedmax{"Ved max", "β*Ved/(Uo*d)", "%*%/(%*%)", "kN/cm2",
                               EN "6.4.3 (2), 6.4.5 (3)"};
constexpr TraceFormula kVRdmax{"VRd max", "0.3*fcd/10", "0.3*%/10", "kN/cm2", EN "6.4.5 (3)"};
constexpr TraceFormula kK{"k", "1+sqrt(200/(d*10)) ≤ 2", "1+sqrt(200/(%*10))", "", EN "6.4.4 (1)"};
constexpr TraceFormula kRo{"ρ", "sqrt(ρx*ρy)", "sqrt(%*%)", "%", EN "6.4.4 (1)"};
constexpr TraceFormula kVed{"v ed", "β*Ved/(U1*d)", "%*%/(%*%)", "kN/cm2", EN "6.4.3 (3), (6.38)"};
constexpr TraceFormula kVrdct{"Vrd,ct", "0.12*k*(ρ*fck)^0.33333/10", "0.12*%*(%*%)^0.33333/10",
                              "kN/cm2", EN "6.4.4 (1), (6.47)"};
constexpr TraceFormula kSrBent{"Sr", "1.5*d", "1.5*%", "cm", EN "6.4.5 (1)"};
constexpr TraceFormula kSrTyped{"Sr", "", "", "cm", EN "6.4.5 (1)"};
constexpr TraceFormula kD75{"0,75.d", "0.75*d", "0.75*%", "cm", EN "6.4.5 (1)"};
constexpr TraceFormula kFydeff{"fyd,eff", "250+0.25*d*10", "250+0.25*%*10", "MPa", EN "6.4.5 (1)"};
constexpr TraceFormula kAswEn{"Asw", "(v ed-0.75*Vrd,ct)*Sr*U1/(1.5*sin(α*3.14159/180)*fyd,eff/10)",
                              "(%-0.75*%)*%*%/(1.5*sin(%*3.14159/180)*%/10)", "cm2",
                              EN "6.4.5 (1), (6.52)"};
constexpr TraceFormula kBrEn{"брой", "ceil(Asw/(Ф*Ф*3.14159/400))", "ceil(%/(%*%*3.14159/400))", "",
                             EN "6.4.5 (1)"};
constexpr TraceFormula kUout{"Uout", "β*Ved/(Vrd,ct*d)", "%*%/(%*%)", "cm", EN "6.4.5 (4), (6.54)"};
constexpr TraceFormula kR[] = {
    {"R", "(Uout-c-c2)*2/3.14159", "(%-%-%)*2/3.14159", "cm", EN "6.4.5 (4)"},
    {"R", "(Uout-2*c-c2)/3.14159", "(%-2*%-%)/3.14159", "cm", EN "6.4.5 (4)"},
    {"R", "(Uout-2*c-2*c2)/6.28318", "(%-2*%-2*%)/6.28318", "cm", EN "6.4.5 (4)"},
};
constexpr TraceFormula kO{"O", "R-1.5*d", "%-1.5*%", "cm", EN "6.4.5 (4)"};
#undef EN

// --- Page "EN 2023" ----------------------------------------------------------

#define EN23 "EN 1992-1-1:2023 "
constexpr TraceFormula kEn23Dx{"dx", "hf-a-φx/20", "%-%-%/20", "cm", EN23 "8.4.2 (2)"};
constexpr TraceFormula kEn23Dy{"dy", "dx-φx/20-φy/20", "%-%/20-%/20", "cm", EN23 "8.4.2 (2)"};
constexpr TraceFormula kEn23Dv{"dv", "(dx+dy)/2", "(%+%)/2", "cm", EN23 "8.4.2 (2), (8.91)"};
constexpr TraceFormula kEn23Rhox{"ρx", "π*φx²/400/(sx*dx)*100", "π*%²/400/(%*%)*100", "%",
                                 EN23 "8.4.3 (2), (8.95)"};
constexpr TraceFormula kEn23Rhoy{"ρy", "π*φy²/400/(sy*dy)*100", "π*%²/400/(%*%)*100", "%",
                                 EN23 "8.4.3 (2), (8.95)"};
constexpr TraceFormula kEn23Rhol{"ρl", "sqrt(ρx*ρy)", "sqrt(%*%)", "%", EN23 "8.4.3 (2), (8.95)"};
constexpr TraceFormula kEn23Ddg{"ddg", "16+Dlower ≤ 40", "16+% ≤ 40", "mm", EN23 "8.2.1 (4)"};
constexpr TraceFormula kEn23DdgHigh{"ddg", "16+Dlower*(60/fck)² ≤ 40", "16+%*(60/%)² ≤ 40", "mm",
                                    EN23 "8.2.1 (4)"};
// The perimeters at the face and at 0.5 dv: internal, edge, corner, circular.
constexpr TraceFormula kEn23B0[] = {
    {"b0", "2*(c1+c2)", "2*(%+%)", "cm", EN23 "8.4.3 (2)"},
    {"b0", "2*c1+c2", "2*%+%", "cm", EN23 "8.4.3 (2)"},
    {"b0", "c1+c2", "%+%", "cm", EN23 "8.4.3 (2)"},
    {"b0", "π*D", "π*%", "cm", EN23 "8.4.3 (2)"},
};
constexpr TraceFormula kEn23B05[] = {
    {"b0,5", "2*(c1+c2)+π*dv", "2*(%+%)+π*%", "cm", EN23 "8.4.2 (3)"},
    {"b0,5", "2*c1+c2+π*dv/2", "2*%+%+π*%/2", "cm", EN23 "8.4.2 (3)"},
    {"b0,5", "c1+c2+π*dv/4", "%+%+π*%/4", "cm", EN23 "8.4.2 (3)"},
    {"b0,5", "π*(D+dv)", "π*(%+%)", "cm", EN23 "8.4.2 (3)"},
};
constexpr TraceFormula kEn23BetaTable{"βe", "", "", "", EN23 "8.4.2 (6), Table 8.3"};
constexpr TraceFormula kEn23BetaTyped{"βe", "", "", "", EN23 "8.4.2 (6)"};
constexpr TraceFormula kEn23BetaMoments{
    "βe", "max(1.05; 1+1.1*sqrt((|My|/VEd)²+(|Mx|/VEd)²)*100/sqrt((c1+dv)*(c2+dv)))",
    "max(1.05; 1+1.1*sqrt((%/%)²+(%/%)²)*100/sqrt((%+%)*(%+%)))", "", EN23 "Table 8.3"};
constexpr TraceFormula kEn23BetaMomentsRound{
    "βe", "max(1.05; 1+1.1*sqrt((|My|/VEd)²+(|Mx|/VEd)²)*100/(D+dv))",
    "max(1.05; 1+1.1*sqrt((%/%)²+(%/%)²)*100/(%+%))", "", EN23 "Table 8.3"};
constexpr TraceFormula kEn23TauEd{"τEd", "βe*VEd/(b0,5*dv)*10", "%*%/(%*%)*10", "MPa",
                                  EN23 "8.4.2 (5), (8.92)"};
constexpr TraceFormula kEn23Kpb{"kpb", "3.6*sqrt(1-b0/b0,5), 1 ≤ kpb ≤ 2.5", "3.6*sqrt(1-%/%)", "",
                                EN23 "8.4.3 (2), (8.96)"};
constexpr TraceFormula kEn23TauRdc{
    "τRd,c", "0.6/γV*kpb*(ρl*fck*ddg/(dv*10))^(1/3) ≤ 0.5/γV*sqrt(fck)",
    "0.6/%*%*(%*%*%/(%*10))^(1/3) ≤ 0.5/%*sqrt(%)", "MPa", EN23 "8.4.3 (2), (8.94)"};
constexpr TraceFormula kEn23TauRdcMin{"τRdc,min", "11/γV*sqrt(fck/(fyk/γS)*ddg/(dv*10))",
                                      "11/%*sqrt(%/(%/%)*%/(%*10))", "MPa",
                                      EN23 "8.2.1 (2), (8.20)"};
constexpr TraceFormula kEn23EtaSys[] = {
    {"ηsys", "max(1; 0.70+0.63*(b0/dv)^(1/4))", "max(1; 0.70+0.63*(%/%)^(1/4))", "",
     EN23 "8.4.4 (1), (8.110)"},
    {"ηsys", "max(1; 0.50+0.63*(b0/dv)^(1/4))", "max(1; 0.50+0.63*(%/%)^(1/4))", "",
     EN23 "8.4.4 (1), (8.111)"},
};
constexpr TraceFormula kEn23TauRdMax{"τRd,max", "ηsys*τRd,c", "%*%", "MPa",
                                     EN23 "8.4.4 (1), (8.109)"};
constexpr TraceFormula kEn23EtaC{"ηc", "τRd,c/τEd", "%/%", "", EN23 "8.4.4 (1), (8.105)"};
constexpr TraceFormula kEn23EtaS{"ηs", "dv*10/(150*φw)+sqrt(15*ddg/(dv*10))*(ηc*kpb)^(-3/2) ≤ 0.8",
                                 "%*10/(150*%)+sqrt(15*%/(%*10))*(%*%)^(-3/2)", "",
                                 EN23 "8.4.4 (1), (8.106)"};
constexpr TraceFormula kEn23Fywd{"fywd", "fyk/γS", "%/%", "MPa", EN23 "8.4.4 (1)"};
constexpr TraceFormula kEn23Rhow{"ρw", "π*φw²/400/(sr*st)*100", "π*%²/400/(%*%)*100", "%",
                                 EN23 "8.4.4 (1), (8.107)"};
constexpr TraceFormula kEn23TauRdcs{"τRd,cs", "max(ηc*τRd,c+ηs*ρw/100*fywd; ρw/100*fywd)",
                                    "max(%*%+%*%/100*%; %/100*%)", "MPa",
                                    EN23 "8.4.4 (1), (8.104)"};
constexpr TraceFormula kEn23RhowReq{"ρw,req", "min((τEd-ηc*τRd,c)/(ηs*fywd); τEd/fywd)*100",
                                    "min((%-%*%)/(%*%); %/%)*100", "%", EN23 "8.4.4 (1), (8.104)"};
constexpr TraceFormula kEn23StMax{"st,max", "π*φw²/400/(sr*ρw,req/100)", "π*%²/400/(%*%/100)", "cm",
                                  EN23 "8.4.4 (1), (8.107)"};
constexpr TraceFormula kEn23DvOut{"dv,out", "dv-cv", "%-%", "cm", EN23 "8.4.4 (2), (8.108)"};
constexpr TraceFormula kEn23B05Out{"b0,5,out", "b0,5*(dv/(dv,out*ηc))²", "%*(%/(%*%))²", "cm",
                                   EN23 "8.4.4 (2), (8.112)"};
// The distance to the outermost reinforcement: internal, edge, corner.
constexpr TraceFormula kEn23ROut[] = {
    {"rout", "(b0,5,out-b0)/(2*π)-dv,out/2", "(%-%)/(2*π)-%/2", "cm", EN23 "8.4.4 (2), (8.112)"},
    {"rout", "(b0,5,out-b0)/π-dv,out/2", "(%-%)/π-%/2", "cm", EN23 "8.4.4 (2), (8.112)"},
    {"rout", "(b0,5,out-b0)/(π/2)-dv,out/2", "(%-%)/(π/2)-%/2", "cm", EN23 "8.4.4 (2), (8.112)"},
};
#undef EN23

} // namespace

void traceBdsPerimeter(TraceSink& sink, const BdsValues& v, int scheme, std::string_view sep)
{
    sink.stage(kBdsSchemeHeading);
    traceStep(&sink, kHo, sep, {v.hf}, v.ho);
    if (scheme < 0 || scheme >= static_cast<int>(std::size(kUm)))
        return;
    const TraceFormula& um = kUm[scheme];
    if (scheme == static_cast<int>(BdsScheme::Round))
        traceStep(&sink, um, sep, {v.b, v.ho}, v.Um);
    else if (scheme == static_cast<int>(BdsScheme::EdgeShort))
        traceStep(&sink, um, sep, {v.h, v.b, v.ho}, v.Um);
    else
        traceStep(&sink, um, sep, {v.b, v.h, v.ho}, v.Um);
}

void traceBdsTypedPerimeter(TraceSink& sink, const BdsValues& v, std::string_view sep)
{
    sink.stage(kBdsTypedHeading);
    traceStep(&sink, kHo, sep, {v.hf}, v.ho);
    traceStep(&sink, kUmTyped, sep, {}, v.Um);
}

void traceBdsResistances(TraceSink& sink, const BdsValues& v, std::string_view sep)
{
    sink.stage(kBdsResistanceHeading);
    traceStep(&sink, kRsw, sep, {}, v.Rsw);
    traceStep(&sink, kFb, sep, {v.alpha, v.ho, v.Um, v.Rbt}, v.Fb);
    traceStep(&sink, kAFb, sep, {v.Fb, v.Rsw, v.Asw_in, v.angle}, v.aFb);
    traceStep(&sink, kFbmax, sep, {v.Fb}, v.Fbmax);
    if (v.F > v.Fb)
        traceStep(&sink, kAsw, sep, {v.F, v.Fb, v.Rsw, v.angle, v.Fb, v.Rsw, v.angle}, v.Asw);
    else
        traceStep(&sink, kAswNone, sep, {v.F, v.Fb}, v.Asw);
}

void traceBdsMinimumArea(TraceSink& sink, const BdsValues& v, std::string_view sep)
{
    traceStep(&sink, kAsmin, sep, {v.Fb, v.Rsw, v.angle}, v.Asmin);
}

void traceBdsVerdicts(TraceSink& sink, const BdsValues& v, const BdsVerdicts& verdicts,
                      std::string_view sep)
{
    sink.verdict(
        verdicts.barsNeeded ? kBarsNeeded : kNoBarsNeeded, verdicts.barsNeeded,
        traceComparison("F", v.F, verdicts.barsNeeded ? "≥" : "<", "α*Fb+Fsw", v.aFb, sep));
    sink.verdict(verdicts.withinLimit ? kWithinLimit : kLimitExceeded, !verdicts.withinLimit,
                 traceComparison("α*Fb+Fsw", v.aFb, verdicts.withinLimit ? "<" : "≥", "Fbmax",
                                 v.Fbmax, sep));
}

void traceBdsBarCount(TraceSink& sink, const BdsValues& v, std::string_view sep)
{
    sink.stage(kBdsBarsHeading);
    traceStep(&sink, kBars, sep, {v.Asmin, v.d, v.d, v.Asw, v.d, v.d}, v.br);
    traceStep(&sink, kAsusv, sep, {v.br, v.d, v.d}, v.Asusv);
}

void traceEc2Concrete(TraceSink& sink, const Ec2Values& v, std::string_view sep)
{
    sink.stage(kEc2InputsHeading);
    traceStep(&sink, kFcd, sep, {v.fck, v.gamaf}, v.fcd);
}

void traceEc2Geometry(TraceSink& sink, const Ec2Values& v, std::optional<Ec2Position> position,
                      std::string_view sep)
{
    traceStep(&sink, kDx, sep, {v.hf, v.a, v.phix}, v.dx);
    traceStep(&sink, kDy, sep, {v.dx, v.phiy, v.phix}, v.dy);
    traceStep(&sink, kD, sep, {v.dx, v.dy}, v.d);
    if (!position)
        return;
    const auto p = static_cast<std::size_t>(*position);
    traceStep(&sink, kUo[p], sep, {v.c, v.c2}, v.uo);
    traceStep(&sink, kU1[p], sep, {v.c, v.c2, v.d}, v.u1);
}

void traceEc2Ratios(TraceSink& sink, const Ec2Values& v, std::string_view sep)
{
    traceStep(&sink, kRox, sep, {v.phix, v.phix, v.asx, v.d}, v.rox);
    traceStep(&sink, kRoy, sep, {v.phiy, v.phiy, v.asy, v.d}, v.roy);
}

void traceEc2Stage1(TraceSink& sink, const Ec2Values& v, std::string_view sep)
{
    sink.stage(kEc2Stage1);
    traceStep(&sink, kVedmax, sep, {v.beta, v.Ved, v.uo, v.d}, v.Vedmax);
    traceStep(&sink, kVRdmax, sep, {v.fcd}, v.VRdmax);
    const bool thin = ec2SlabTooThin(v);
    sink.verdict(thin ? kSlabTooThin : kSlabThickEnough, thin,
                 traceComparison("Ved max", v.Vedmax, thin ? ">" : "≤", "VRd max", v.VRdmax, sep));
}

void traceEc2ControlStress(TraceSink& sink, const Ec2Values& v, std::string_view sep)
{
    sink.stage(kEc2Stage2);
    traceStep(&sink, kK, sep, {v.d}, v.k);
    traceStep(&sink, kRo, sep, {v.rox, v.roy}, v.ro);
    traceStep(&sink, kVed, sep, {v.beta, v.Ved, v.u1, v.d}, v.ved);
}

void traceEc2ConcreteResistance(TraceSink& sink, const Ec2Values& v, std::string_view sep)
{
    traceStep(&sink, kVrdct, sep, {v.k, v.ro, v.fck}, v.vrdct);
    const bool needed = ec2ReinforcementNeeded(v);
    sink.verdict(needed ? kReinforcementNeeded : kNoReinforcementNeeded, needed,
                 traceComparison("v ed", v.ved, needed ? ">" : "≤", "Vrd,ct", v.vrdct, sep));
}

void traceEc2Spacing(TraceSink& sink, const Ec2Values& v, bool bentUpBars, std::string_view sep)
{
    sink.stage(kEc2ReinforcementHeading);
    if (bentUpBars)
        traceStep(&sink, kSrBent, sep, {v.d}, v.Sr);
    else
        traceStep(&sink, kSrTyped, sep, {}, v.Sr);
    traceStep(&sink, kD75, sep, {v.d}, v.d75);
    if (!bentUpBars) {
        const bool wide = ec2SpacingTooWide(v);
        sink.verdict(wide ? kSpacingTooWide : kSpacingWithinLimit, wide,
                     traceComparison("Sr", v.Sr, wide ? ">" : "≤", "0,75.d", v.d75, sep));
    }
    traceStep(&sink, kFydeff, sep, {v.d}, v.fydeff);
}

void traceEc2ShearArea(TraceSink& sink, const Ec2Values& v, std::string_view sep)
{
    traceStep(&sink, kAswEn, sep, {v.ved, v.vrdct, v.Sr, v.u1, v.alpha, v.fydeff}, v.Asw);
}

void traceEc2BarCount(TraceSink& sink, const Ec2Values& v, std::string_view sep)
{
    traceStep(&sink, kBrEn, sep, {v.Asw, v.phisw, v.phisw}, v.br);
}

void traceEc2OuterPerimeter(TraceSink& sink, const Ec2Values& v, std::string_view sep)
{
    sink.stage(kEc2Stage3);
    traceStep(&sink, kUout, sep, {v.beta, v.Ved, v.vrdct, v.d}, v.Uout);
}

void traceEc2OuterDistance(TraceSink& sink, const Ec2Values& v, std::optional<Ec2Position> position,
                           std::string_view sep)
{
    if (position)
        traceStep(&sink, kR[static_cast<std::size_t>(*position)], sep, {v.Uout, v.c, v.c2}, v.R);
}

void traceEc2Stage4(TraceSink& sink, const Ec2Values& v, std::string_view sep)
{
    sink.stage(kEc2Stage4);
    traceStep(&sink, kO, sep, {v.R, v.d}, v.O);
}

void traceEn2023(TraceSink& sink, const En2023Values& v, std::string_view sep, Language language)
{
    const En2023Headings& headings = kEn2023Headings[language == Language::English ? 1 : 0];
    const En2023Input& in = v.input;
    const En2023Result& r = v.result;
    // Each value as the page shows it: lengths and ratios to 2 decimals,
    // stresses and factors to 3.
    const auto two = [](double x) { return en2023Shown(x, -2); };
    const auto three = [](double x) { return en2023Shown(x, -3); };

    sink.stage(headings.inputs);
    traceStep(&sink, kEn23Dx, sep, {in.hf, in.a, in.phix}, two(r.dx));
    traceStep(&sink, kEn23Dy, sep, {two(r.dx), in.phix, in.phiy}, two(r.dy));
    traceStep(&sink, kEn23Dv, sep, {two(r.dx), two(r.dy)}, two(r.dv));
    traceStep(&sink, kEn23Rhox, sep, {in.phix, in.sx, two(r.dx)}, two(r.rhox));
    traceStep(&sink, kEn23Rhoy, sep, {in.phiy, in.sy, two(r.dy)}, two(r.rhoy));
    traceStep(&sink, kEn23Rhol, sep, {two(r.rhox), two(r.rhoy)}, two(r.rhol));
    if (in.fck > 60)
        traceStep(&sink, kEn23DdgHigh, sep, {in.dLower, in.fck}, two(r.ddg));
    else
        traceStep(&sink, kEn23Ddg, sep, {in.dLower}, two(r.ddg));
    const bool circular = in.shape == En2023Shape::Circular;
    const std::size_t at = circular ? 3 : static_cast<std::size_t>(in.position);
    if (circular) {
        traceStep(&sink, kEn23B0[at], sep, {in.diameter}, two(r.b0));
        traceStep(&sink, kEn23B05[at], sep, {in.diameter, two(r.dv)}, two(r.b05));
    } else {
        traceStep(&sink, kEn23B0[at], sep, {in.c1, in.c2}, two(r.b0));
        traceStep(&sink, kEn23B05[at], sep, {in.c1, in.c2, two(r.dv)}, two(r.b05));
    }
    double betae = in.betaeTyped;
    if (r.betae)
        betae = *r.betae;
    switch (in.betaSource) {
    case En2023BetaSource::Table: traceStep(&sink, kEn23BetaTable, sep, {}, three(betae)); break;
    case En2023BetaSource::Typed: traceStep(&sink, kEn23BetaTyped, sep, {}, betae); break;
    case En2023BetaSource::Moments:
        if (circular)
            traceStep(&sink, kEn23BetaMomentsRound, sep,
                      {std::fabs(in.My), in.VEd, std::fabs(in.Mx), in.VEd, in.diameter, two(r.dv)},
                      three(betae));
        else
            traceStep(&sink, kEn23BetaMoments, sep,
                      {std::fabs(in.My), in.VEd, std::fabs(in.Mx), in.VEd, in.c1, two(r.dv), in.c2,
                       two(r.dv)},
                      three(betae));
        break;
    }

    sink.stage(headings.stage1);
    traceStep(&sink, kEn23TauEd, sep, {three(betae), in.VEd, two(r.b05), two(r.dv)},
              three(r.tauEd));
    traceStep(&sink, kEn23Kpb, sep, {two(r.b0), two(r.b05)}, three(r.kpb));
    traceStep(
        &sink, kEn23TauRdc, sep,
        {in.gammaV, three(r.kpb), two(r.rhol), in.fck, two(r.ddg), two(r.dv), in.gammaV, in.fck},
        three(r.tauRdc));
    traceStep(&sink, kEn23TauRdcMin, sep,
              {in.gammaV, in.fck, in.fyk, in.gammaS, two(r.ddg), two(r.dv)}, three(r.tauRdcMin));
    const En2023Texts& texts = en2023Texts(language);
    sink.verdict(r.concreteSuffices ? texts.concreteSuffices : texts.reinforcementNeeded,
                 !r.concreteSuffices,
                 traceComparison("τEd", three(r.tauEd), r.concreteSuffices ? "≤" : ">", "τRd,c",
                                 three(r.tauRdc), sep));

    sink.stage(headings.stage2);
    traceStep(&sink, kEn23EtaSys[in.kind == En2023Kind::Links ? 1 : 0], sep, {two(r.b0), two(r.dv)},
              three(r.etaSys));
    traceStep(&sink, kEn23TauRdMax, sep, {three(r.etaSys), three(r.tauRdc)}, three(r.tauRdMax));
    sink.verdict(r.thickEnough ? texts.thickEnough : texts.tooThin, !r.thickEnough,
                 traceComparison("τEd", three(r.tauEd), r.thickEnough ? "≤" : ">", "τRd,max",
                                 three(r.tauRdMax), sep));
    if (!r.reinforcementSuffices)
        return;

    sink.stage(headings.stage3);
    traceStep(&sink, kEn23EtaC, sep, {three(r.tauRdc), three(r.tauEd)}, three(*r.etaC));
    traceStep(&sink, kEn23EtaS, sep,
              {two(r.dv), in.phiw, two(r.ddg), two(r.dv), three(*r.etaC), three(r.kpb)},
              three(*r.etaS));
    traceStep(&sink, kEn23Fywd, sep, {in.fyk, in.gammaS}, three(*r.fywd));
    traceStep(&sink, kEn23Rhow, sep, {in.phiw, in.sr, in.st}, two(*r.rhow));
    traceStep(&sink, kEn23TauRdcs, sep,
              {three(*r.etaC), three(r.tauRdc), three(*r.etaS), two(*r.rhow), three(*r.fywd),
               two(*r.rhow), three(*r.fywd)},
              three(*r.tauRdcs));
    traceStep(&sink, kEn23RhowReq, sep,
              {three(r.tauEd), three(*r.etaC), three(r.tauRdc), three(*r.etaS), three(*r.fywd),
               three(r.tauEd), three(*r.fywd)},
              two(*r.rhowRequired));
    traceStep(&sink, kEn23StMax, sep, {in.phiw, in.sr, two(*r.rhowRequired)}, two(*r.stMax));
    const bool suffices = *r.reinforcementSuffices;
    sink.verdict(suffices ? texts.reinforcementSuffices : texts.reinforcementShort, !suffices,
                 traceComparison("τEd", three(r.tauEd), suffices ? "≤" : ">", "τRd,cs",
                                 three(*r.tauRdcs), sep));

    sink.stage(headings.stage4);
    traceStep(&sink, kEn23DvOut, sep, {two(r.dv), in.cv}, two(*r.dvOut));
    traceStep(&sink, kEn23B05Out, sep, {two(r.b05), two(r.dv), two(*r.dvOut), three(*r.etaC)},
              two(*r.b05Out));
    traceStep(&sink, kEn23ROut[static_cast<std::size_t>(in.position)], sep,
              {two(*r.b05Out), two(r.b0), two(*r.dvOut)}, two(*r.rOut));
}

} // namespace slabpunch
