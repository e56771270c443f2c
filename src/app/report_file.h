// SPDX-FileCopyrightText: 2026 The slabpunch developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Where "Доклад" writes the calculation report: beside the result sheet,
// under the sheet's automatic name with ".pdf" in place of ".jpg", or where
// the report's save dialog points.

#include <QString>

class QWidget;

namespace slabpunch::app {

// The report's name for a sheet name: its ".jpg" (in any letter case)
// replaced by ".pdf", or ".pdf" added to a name without it.
//   "BDS-А-K1.jpg" -> "BDS-А-K1.pdf"   "plan" -> "plan.pdf"   "a.JPG" -> "a.pdf"
QString reportFileName(const QString& sheetName);

// The report's save dialog of `window` (created the first time, then kept so
// it remembers the last name), shown modally: one filter "pdf (*.pdf)", the
// extension "pdf" added to a name typed without one, no question before
// replacing a file. The chosen file's full name, or an empty text when the
// user cancels.
QString chooseReportFile(QWidget& window);

} // namespace slabpunch::app
