// SPDX-FileCopyrightText: 2026 The slabpunch developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Accessible names of the drop-down lists. Qt on Linux reports a combo box's
// current item as its name; the window's lists carry names of their own
// (`d`, `concrete`, `column`, ...) that screen readers, UI automation and the
// batch files share, so a list reports its accessible name as its name and
// its current item as its value. A caption that a check writes and that has a
// field name of its own (`spacing`) reports that name and its caption as its
// value. Both also give that value as their text (the text interface, as an
// edit gives what it holds): a screen reader reads a field's text, not its
// value.

class QWidget;

namespace slabpunch::app {

// Installs the accessible interfaces of the lists and the named captions.
// Call once after the QApplication exists.
void installListAccessibility();

// Gives the fields of `window` that have no caption of their own an
// accessible description: a verdict its stage's heading, any other field a
// few words of what it holds, in the interface language. A field with a
// caption is described by the caption (see buildControls) and left as it
// is; `anew` (after a change of language) writes over the descriptions this
// gave before.
void describeUncaptionedFields(QWidget* window, bool anew = false);

} // namespace slabpunch::app
