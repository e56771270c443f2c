// SPDX-FileCopyrightText: 2026 The slabpunch developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "check_trace.h"

#include "bds.h"
#include "bds_formulas.h"
#include "check_texts.h"
#include "ec2.h"
#include "ec2_formulas.h"
#include "trace.h"

namespace slabpunch {

using namespace bds_formula;
using namespace ec2_formula;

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

} // namespace slabpunch
