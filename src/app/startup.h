// SPDX-FileCopyrightText: 2026 The slabpunch developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the program sets up before its first window: the pictures of its
// resources, the accessible interface of its lists and the window font.

class QString;

namespace slabpunch::app {

// Registers the pictures and the lists' accessibility, and installs the
// window font. Call once, after the
// QApplication exists and before any window is built.
void prepareApplication();

// The family of the window font: Tahoma where it is installed (or found among
// the fonts of Wine, which carries a Tahoma face with Cyrillic), otherwise the
// system's sans face. Registers the Wine face on first use.
QString windowFontFamily();

} // namespace slabpunch::app
