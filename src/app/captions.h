// SPDX-FileCopyrightText: 2026 The slabpunch developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The captions of a layout table in the interface language. The tables hold
// the Bulgarian texts, marked for Qt Linguist with QT_TRANSLATE_NOOP under the
// table's context; the English ones come from the translation installed by
// applyLanguage (translation.h).

#include "layout.h"

#include <QSet>
#include <QString>

#include <span>

namespace slabpunch::app {

// A table text in the current language: the translation under `context`, or
// the text itself.
QString translated(const char* context, std::string_view text);

// Writes the captions of `table` into its controls, in the current language:
// labels (a label sized to its caption is sized anew at its table place;
// a wrapped one keeps its width), cue texts, buttons (a wrapped caption is
// broken anew), check boxes, radio group titles, and the accessible texts
// that follow them (a button's name, a captioned field's description).
// The labels among `fields` are captions that the checks write; they keep
// their texts.
void applyCaptions(const Controls& controls, std::span<const Control> table, const char* context,
                   const QSet<const QWidget*>& fields = {});

} // namespace slabpunch::app
