// SPDX-FileCopyrightText: 2026 The slabpunch developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What each check records: the steps of its formulas that the check reached,
// from its inputs and results, under the page's headings. The sequences call
// these after the check, and only when a sink listens; the texts of the
// values are those the page shows. Each page declares its recording function
// beside its check (traceBds in bds.h, traceEc2 in ec2.h; a newer page in its
// own files); this header holds the headings and words they share.

#include "catalogue.h"
#include "language.h"

#include <string_view>

namespace slabpunch {

// The headings the steps stand under, in each language. The steps record the
// Bulgarian ones; a report in another language finds them here.
enum class TraceHeading {
    BdsScheme,
    BdsTyped,
    BdsResistance,
    BdsBars,
    Ec2Inputs,
    Ec2Stage1,
    Ec2Stage2,
    Ec2Reinforcement,
    Ec2Stage3,
    Ec2Stage4,
    Count
};

inline constexpr Catalogue<TraceHeading> kTraceHeadings = {{
    {TraceHeading::BdsScheme, {"Избор на схема", "Column scheme"}},
    {TraceHeading::BdsTyped, {"при ръчно въведен периметър Um", "with a typed perimeter Um"}},
    {TraceHeading::BdsResistance, {"Продънване", "Punching"}},
    {TraceHeading::BdsBars, {"Кобилици", "Bent-up bars"}},
    {TraceHeading::Ec2Inputs, {"Материали и геометрия", "Materials and geometry"}},
    {TraceHeading::Ec2Stage1,
     {"1. Проверка за достатъчност на сечението", "1. Adequacy of the slab section"}},
    {TraceHeading::Ec2Stage2,
     {"2. Напрежение в базовото критично сечение на разстояние 2d от колоната",
      "2. Stress at the basic control perimeter u1 at 2d from the column"}},
    {TraceHeading::Ec2Reinforcement, {"Напречна армировка", "Punching shear reinforcement"}},
    {TraceHeading::Ec2Stage3,
     {"3. Най-външно сечение за което не е необходима армировка",
      "3. Outer perimeter uout beyond which no shear reinforcement is needed"}},
    {TraceHeading::Ec2Stage4,
     {"4. Област на задължителна напречна армировка",
      "4. Zone where shear reinforcement is required"}},
}};

constexpr std::string_view bulgarianHeading(TraceHeading heading)
{
    return kTraceHeadings(heading, Language::Bulgarian);
}

inline constexpr std::string_view kBdsSchemeHeading = bulgarianHeading(TraceHeading::BdsScheme);
inline constexpr std::string_view kBdsTypedHeading = bulgarianHeading(TraceHeading::BdsTyped);
inline constexpr std::string_view kBdsResistanceHeading =
    bulgarianHeading(TraceHeading::BdsResistance);
inline constexpr std::string_view kBdsBarsHeading = bulgarianHeading(TraceHeading::BdsBars);
inline constexpr std::string_view kEc2InputsHeading = bulgarianHeading(TraceHeading::Ec2Inputs);
inline constexpr std::string_view kEc2Stage1 = bulgarianHeading(TraceHeading::Ec2Stage1);
inline constexpr std::string_view kEc2Stage2 = bulgarianHeading(TraceHeading::Ec2Stage2);
inline constexpr std::string_view kEc2ReinforcementHeading =
    bulgarianHeading(TraceHeading::Ec2Reinforcement);
inline constexpr std::string_view kEc2Stage3 = bulgarianHeading(TraceHeading::Ec2Stage3);
inline constexpr std::string_view kEc2Stage4 = bulgarianHeading(TraceHeading::Ec2Stage4);

// Words inside the recorded symbols, formulas and clauses of pages "BG" and
// "EN", in each language; a report in another language puts its own word for
// each, the longer first.
enum class TraceWord {
    InternalColumn,
    EdgeColumn,
    CornerColumn,
    RoundColumn,
    Bds,
    BarCount, // "брой", the number of bars
    ProvidedArea,
    Diameter,
    Count
};

inline constexpr Catalogue<TraceWord> kTraceWords = {{
    {TraceWord::InternalColumn, {"вътрешна колона", "internal column"}},
    {TraceWord::EdgeColumn, {"крайна колона", "edge column"}},
    {TraceWord::CornerColumn, {"ъглова колона", "corner column"}},
    {TraceWord::RoundColumn, {"кръгла колона", "round column"}},
    {TraceWord::Bds, {"БДС", "BDS"}},
    {TraceWord::BarCount, {"брой", "bars"}},
    {TraceWord::ProvidedArea, {"As usv", "As prov"}},
    {TraceWord::Diameter, {"Ф", "Ø"}},
}};

} // namespace slabpunch
