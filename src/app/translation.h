// SPDX-FileCopyrightText: 2026 The slabpunch developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The interface language of the window. Bulgarian unless the user chooses
// English, on the command line for one run or with the switch of the command
// panel, which is remembered in the user's settings. The system's locale
// never chooses it; the decimal separator still follows the regional settings
// whatever the language.

#include "language.h"

#include <QString>

namespace slabpunch::app {

// The language saved by the window's switch; Bulgarian when nothing (or
// something unknown) is saved.
Language savedLanguage();
void saveLanguage(Language language);

// Makes `language` the language of the window's texts: installs the English
// translation into the application, or removes it for Bulgarian; Qt's own
// words (file dialogs, standard buttons) follow from the system's Qt
// catalogue (qtbase_bg) in Bulgarian. Every widget then receives a
// QEvent::LanguageChange. The language last applied is
// currentLanguage(); Bulgarian before any.
void applyLanguage(Language language);
Language currentLanguage();

// The file of a picture in the current language: the English picture of one
// that carries lettering, where the resources hold one, else the picture
// itself.   "splash.svg" -> ":/pictures/en/splash.svg" in English
QString picturePath(const QString& file);

} // namespace slabpunch::app
