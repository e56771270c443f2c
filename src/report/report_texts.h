// SPDX-FileCopyrightText: 2026 The slabpunch developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The report's own words, whatever the page: its title, the headings of its
// parts, the labels of its heading block and the footer's page number. The
// pages' own texts (inputs, standards, summaries) are in the pages' report
// files in the core.

#include "catalogue.h"
#include "language.h"

#include <QString>

namespace slabpunch::report {

enum class ReportText {
    Title,
    PageNumber,
    Check,
    Row,
    Date,
    Slab,
    Column,
    Inputs,
    Calculation,
    Reinforcement,
    Stopped,
    Object,
    Engineer,
    Checker,
    Revision,
    Count
};

// A text of the report in `language`.
//   (Inputs, English) -> "Inputs"     (PageNumber, Bulgarian) -> "стр. {page} от {pages}"
QString reportText(ReportText text, Language language);

} // namespace slabpunch::report
