// SPDX-FileCopyrightText: 2026 The slabpunch developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Reading a page's shown texts back and writing values into the notes'
// sentences, alike for every page's notes.

#include "catalogue.h"
#include "numbers.h"
#include "page.h"

#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace slabpunch {

// A field's number through the program's own reading; none when the text is
// no number or not finite.
inline std::optional<Ext> noteNumber(const std::string& text, std::string_view separator)
{
    try {
        const Ext x = readNumber(text, separator);
        if (!std::isfinite(x))
            return std::nullopt;
        return x;
    } catch (const CheckError&) {
        return std::nullopt;
    }
}

// Which of a verdict's two texts a check wrote into a field: true for `yes`,
// false for `no`, none for no check's text (a page that stopped before it, a
// verdict typed over). The texts are told apart by the catalogue text the
// check chose, never by their words.
inline std::optional<bool> noteVerdict(const Wording* written, const Wording& yes,
                                       const Wording& no)
{
    if (written == &yes)
        return true;
    if (written == &no)
        return false;
    return std::nullopt;
}

// A value as the notes write it: two decimals, the program's number text.
class NoteWriter {
public:
    explicit NoteWriter(std::string_view separator) : m_separator(separator) {}
    std::string operator()(Ext x) const
    {
        // Beyond any double the rounding has nothing to do (and could leave the
        // extended range): the number text shows INF.
        if (!std::isfinite(x) || std::fabs(x) > 1e300L)
            return showNumber(static_cast<double>(x), m_separator);
        return showNumber(static_cast<double>(roundTo(x, -2)), m_separator);
    }
    // A constant of the code as it is written there (0.035, 1.15), not rounded.
    std::string constant(Ext x) const { return showNumber(static_cast<double>(x), m_separator); }

private:
    std::string_view m_separator;
};

// Appends a note: "<tag>: <sentence>", the code's formula with the page's
// values, and the verdict it contradicts (record name; empty: none).
inline void addNote(std::vector<PageNote>& notes, std::string_view tag, const std::string& sentence,
                    std::string formula, std::string_view contradicts = {})
{
    notes.push_back({tag, std::string(tag) + ": " + sentence, std::move(formula), contradicts});
}

} // namespace slabpunch
