#pragma once

// What each check records while it runs: the steps of its formulas, from the
// values it has just kept, under the page's headings. The sequences call
// these right after the formulas they describe (before the next formula that
// can fail), and only when a sink listens; the texts of the values are those
// the page shows.

#include "bds.h"
#include "ec2.h"
#include "trace.h"

#include <optional>
#include <string_view>

namespace slabpunch {

// Page "BG".
void traceBdsPerimeter(TraceSink& sink, const BdsValues& v, int scheme, std::string_view sep);
void traceBdsTypedPerimeter(TraceSink& sink, const BdsValues& v, std::string_view sep);
void traceBdsResistances(TraceSink& sink, const BdsValues& v, std::string_view sep);
void traceBdsMinimumArea(TraceSink& sink, const BdsValues& v, std::string_view sep);
void traceBdsVerdicts(TraceSink& sink, const BdsValues& v, const BdsVerdicts& verdicts,
                      std::string_view sep);
void traceBdsBarCount(TraceSink& sink, const BdsValues& v, std::string_view sep);

// Page "EN", in the order of the check.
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

// The headings the steps stand under.
inline constexpr std::string_view kBdsSchemeHeading = "Избор на схема";
inline constexpr std::string_view kBdsTypedHeading = "при ръчно въведен периметър Um";
inline constexpr std::string_view kBdsResistanceHeading = "Продънване";
inline constexpr std::string_view kBdsBarsHeading = "Кобилици";
inline constexpr std::string_view kEc2InputsHeading = "Материали и геометрия";
inline constexpr std::string_view kEc2Stage1 = "1. Проверка за достатъчност на сечението";
inline constexpr std::string_view kEc2Stage2 =
    "2. Напрежение в базовото критично сечение на разстояние 2d от колоната";
inline constexpr std::string_view kEc2ReinforcementHeading = "Напречна армировка";
inline constexpr std::string_view kEc2Stage3 =
    "3. Най-външно сечение за което не е необходима армировка";
inline constexpr std::string_view kEc2Stage4 = "4. Област на задължителна напречна армировка";

} // namespace slabpunch
