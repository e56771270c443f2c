// SPDX-FileCopyrightText: 2026 The slabpunch developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The language a page speaks: the captions of the window, the list items that
// are words ("Вътрешна", "кобилици") and the texts a check writes (verdicts,
// captions it changes). Numbers and their rules do not depend on it.

#include <optional>
#include <string_view>

namespace slabpunch {

enum class Language { Bulgarian, English };

// The language of a short name, as the command lines take it; no value for
// any other text.
//   "bg" -> Bulgarian   "en" -> English   "EN" -> none   "" -> none
constexpr std::optional<Language> languageFromCode(std::string_view code)
{
    if (code == "bg")
        return Language::Bulgarian;
    if (code == "en")
        return Language::English;
    return std::nullopt;
}

// The short name of a language.   Bulgarian -> "bg"   English -> "en"
constexpr std::string_view languageCode(Language language)
{
    return language == Language::English ? "en" : "bg";
}

} // namespace slabpunch
