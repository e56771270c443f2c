// SPDX-FileCopyrightText: 2026 The slabpunch developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What a page's notes show in the window: the sign near the verdicts (its
// tooltip and accessible description the notes, one per line; accessible name
// "notes"), and, where a note finds that the code's check fails while the
// verdict beside it passes, that verdict field in amber with the note in its
// tooltip and accessible description. The field's amber is in its palette, so
// a sheet's picture of the page carries it too.

#include "page.h"
#include "page_builder.h"

#include <QColor>

#include <vector>

namespace slabpunch::app {

// The verdict that a note contradicts, behind its text.
inline const QColor kContradictedColor = QColor::fromRgb(0xFFC107);

// Shows `notes` on `page`, whose fields are `fields`: the sign, and every
// verdict a note contradicts in amber; a verdict no note contradicts any more
// gets its own colour, tooltip and description back. No notes: the sign
// hides.
void showNotes(const BuiltPage& page, std::span<const FieldInfo> fields,
               const std::vector<PageNote>& notes);

} // namespace slabpunch::app
