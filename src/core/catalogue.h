// SPDX-FileCopyrightText: 2026 The slabpunch developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Every sentence a user reads (verdicts, notes, messages, report headings)
// comes from a catalogue: a table of an area's texts keyed by an enum of its
// own, with one column per language. A third language is one more column in
// the tables, never a change of the code that shows them.
//
//     enum class ReportText { Title, Notes, Count };
//     constexpr Catalogue<ReportText> kReportTexts = {{
//         {ReportText::Title, {"Оразмеряване ...", "Punching shear design ..."}},
//         {ReportText::Notes, {"Бележки", "Notes"}},
//     }};
//     kReportTexts(ReportText::Notes, Language::English)        -> "Notes"
//     fillIn("F = {F} kN", {{"F", "300"}})                      -> "F = 300 kN"
//     kReportTexts.fill(id, language, {{"F", "300"}})           -> the text, filled in
//
// Placeholders are named, "{F}", "{count}": a translation may put them in
// another order. Texts are UTF-8.

#include "language.h"

#include <array>
#include <cstddef>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace slabpunch {

// A catalogue has a column per language: kLanguageCount and languageColumn
// (language.h).

// One text in every language: Bulgarian, English.
struct Wording {
    std::array<std::string_view, kLanguageCount> columns;

    constexpr std::string_view in(Language language) const
    {
        return columns[languageColumn(language)];
    }
};

// A named value to put into a text: "{name}" becomes `value`.
struct Placeholder {
    std::string_view name;
    std::string_view value;
};

// `pattern` with each "{name}" of `values` replaced by its value; a brace
// that opens no known name stays as it is.
//   ("{F} > {Fb}", {{"F", "300"}, {"Fb", "324"}}) -> "300 > 324"
//   ("{x}", {})                                   -> "{x}"
std::string fillIn(std::string_view pattern, std::initializer_list<Placeholder> values);

// An area's texts, indexed by its enum `Id`, whose last enumerator is Count.
// The rows are written in the enum's order; the constructor checks it, so a
// table out of order does not compile as a constant.
template <class Id> class Catalogue {
public:
    static constexpr std::size_t kSize = static_cast<std::size_t>(Id::Count);

    struct Row {
        Id id;
        Wording wording;
    };

    consteval Catalogue(const Row (&rows)[kSize])
    {
        for (std::size_t i = 0; i < kSize; ++i) {
            if (static_cast<std::size_t>(rows[i].id) != i)
                throw "a catalogue lists its texts in the order of its enum";
            for (std::string_view column : rows[i].wording.columns)
                if (column.empty())
                    throw "every text of a catalogue has every language";
            m_rows[i] = rows[i].wording;
        }
    }

    constexpr std::string_view operator()(Id id, Language language) const
    {
        return m_rows[static_cast<std::size_t>(id)].in(language);
    }
    constexpr const Wording& wording(Id id) const { return m_rows[static_cast<std::size_t>(id)]; }
    // Every text, in the enum's order.
    constexpr std::span<const Wording> wordings() const { return m_rows; }

    std::string fill(Id id, Language language, std::initializer_list<Placeholder> values) const
    {
        return fillIn((*this)(id, language), values);
    }

private:
    std::array<Wording, kSize> m_rows{};
};

} // namespace slabpunch
