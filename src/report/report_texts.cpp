// SPDX-FileCopyrightText: 2026 The slabpunch developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report_texts.h"

namespace slabpunch::report {
namespace {

constexpr Catalogue<ReportText> kReportTexts = {{
    {ReportText::Title,
     {{"Оразмеряване на продънване на стоманобетонна плоча",
       "Punching shear design of a reinforced concrete slab"}}},
    {ReportText::PageNumber, {{"стр. {page} от {pages}", "page {page} of {pages}"}}},
    {ReportText::Check, {{"Проверка: ", "Check: "}}},
    {ReportText::Row, {{"Ред: ", "Row: "}}},
    {ReportText::Date, {{"Дата: ", "Date: "}}},
    {ReportText::Slab, {{"Плоча: ", "Slab: "}}},
    {ReportText::Column, {{"Колона: ", "Column: "}}},
    {ReportText::Inputs, {{"Входни данни", "Inputs"}}},
    {ReportText::Calculation, {{"Изчисление", "Calculation"}}},
    {ReportText::Reinforcement, {{"Избрана армировка: ", "Chosen reinforcement: "}}},
    {ReportText::Stopped,
     {{"Изчислението спря с грешка: ", "The calculation stopped with an error: "}}},
    {ReportText::Object, {{"Обект: ", "Project: "}}},
    {ReportText::Engineer, {{"Проектант: ", "Engineer: "}}},
    {ReportText::Checker, {{"Проверил: ", "Checked by: "}}},
    {ReportText::Revision, {{"Ревизия: ", "Revision: "}}},
}};

} // namespace

QString reportText(ReportText text, Language language)
{
    const std::string_view said = kReportTexts(text, language);
    return QString::fromUtf8(said.data(), static_cast<qsizetype>(said.size()));
}

} // namespace slabpunch::report
