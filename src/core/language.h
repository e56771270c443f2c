// SPDX-FileCopyrightText: 2026 The slabpunch developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The language a page speaks: the captions of the window, the list items that
// are words ("Вътрешна", "кобилици") and the texts a check writes (verdicts,
// captions it changes). Numbers and their rules do not depend on it.

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace slabpunch {

enum class Language { Bulgarian, English };

// The languages a catalogue or a table by language has a column for, in the
// order of Language.
inline constexpr std::size_t kLanguageCount = 2;

constexpr std::size_t languageColumn(Language language)
{
    return static_cast<std::size_t>(language);
}

// The languages' short names, by language column.
inline constexpr std::array<std::string_view, kLanguageCount> kLanguageCodes = {"bg", "en"};

// The language of a short name, as the command lines take it; no value for
// any other text.
//   "bg" -> Bulgarian   "en" -> English   "EN" -> none   "" -> none
constexpr std::optional<Language> languageFromCode(std::string_view code)
{
    for (std::size_t column = 0; column < kLanguageCount; ++column)
        if (kLanguageCodes[column] == code)
            return static_cast<Language>(column);
    return std::nullopt;
}

// The short name of a language.   Bulgarian -> "bg"   English -> "en"
constexpr std::string_view languageCode(Language language)
{
    return kLanguageCodes[languageColumn(language)];
}

} // namespace slabpunch
