// SPDX-FileCopyrightText: 2026 The slabpunch developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bds_notes.h"

#include "catalogue.h"
#include "check_texts.h"
#include "note_values.h"

#include <optional>
#include <utility>

namespace slabpunch {
namespace {

// The notes' sentences; the formulas beside them are not translated.
enum class BdsNoteText { AboveFbmax, BarsBelowFb, Count };

constexpr Catalogue<BdsNoteText> kNoteTexts = {{
    {BdsNoteText::AboveFbmax,
     {"{load} надвишава {cap}, най-голямата носимоспособност на продънване, която кобилиците "
      "могат да дадат (използване F/Fbmax = {ratio}); никаква армировка не прави плочата годна: "
      "увеличете дебелината на плочата или размера на колоната.",
      "{load} exceeds {cap}, the greatest punching resistance that bent-up bars can give "
      "(utilisation F/Fbmax = {ratio}); no reinforcement makes the slab adequate: thicken the "
      "slab or enlarge the column."}},
    {BdsNoteText::BarsBelowFb,
     {"проверката сравнява {values} с {aFb} (показаната стойност), а не с {Fb}: необходими са "
      "кобилици, въпреки че F ≤ Fb.",
      "the check compares {values} with {aFb} (the value shown), not with {Fb}: bent-up bars are "
      "needed although F ≤ Fb."}},
}};

} // namespace

BdsNoteTexts bdsNoteTexts(const PageControls<BdsField>& page, std::string error)
{
    BdsNoteTexts t;
    t.F = page.text(BdsField::Load);
    t.Fb = page.text(BdsField::Fb);
    t.aFb = page.text(BdsField::AlphaFb);
    t.Fbmax = page.text(BdsField::Fbmax);
    t.verdict1 = page.checkText(BdsField::BarsVerdict);
    t.verdict2 = page.checkText(BdsField::LimitVerdict);
    t.error = std::move(error);
    t.language = page.language();
    return t;
}

std::vector<PageNote> bdsPageNotes(const PageControls<BdsField>& page, std::string error,
                                   std::string_view separator)
{
    return bdsNotes(bdsNoteTexts(page, std::move(error)), separator);
}

std::vector<PageNote> bdsNotes(const BdsNoteTexts& page, std::string_view separator)
{
    std::vector<PageNote> notes;
    if (!page.error.empty())
        return notes;
    const std::optional<bool> barsNeeded = noteVerdict(
        page.verdict1, checkWording(CheckText::BarsNeeded), checkWording(CheckText::NoBarsNeeded));
    const std::optional<bool> withinLimit =
        noteVerdict(page.verdict2, checkWording(CheckText::WithinLimit),
                    checkWording(CheckText::LimitExceeded));
    const std::optional<Ext> F = noteNumber(page.F, separator), Fb = noteNumber(page.Fb, separator),
                             aFb = noteNumber(page.aFb, separator),
                             Fbmax = noteNumber(page.Fbmax, separator);
    if (!barsNeeded || !withinLimit || !F || !Fb || !aFb || !Fbmax || !(*Fb > 0) || !(*Fbmax > 0))
        return notes;

    const NoteWriter w(separator);
    // Fbmax caps what bent-up bars can add to the concrete; the second
    // verdict compares it with aFb, the resistance with the provided bars,
    // never with the load.
    if (*F > *Fbmax) {
        const std::string ratio = w(*F / *Fbmax);
        addNote(notes, kNoteAboveFbmax,
                kNoteTexts.fill(
                    BdsNoteText::AboveFbmax, page.language,
                    {{"load", "F = " + w(*F) + " kN"},
                     {"cap", "Fbmax = 2·" + w.constant(0.85L) + "·Fb = " + w(*Fbmax) + " kN"},
                     {"ratio", ratio}}),
                "F/Fbmax = " + w(*F) + "/" + w(*Fbmax) + " = " + ratio + " > 1; Fbmax = 2·" +
                    w.constant(0.85L) + "·Fb = " + w.constant(1.7L) + "·" + w(*Fb) + " = " +
                    w(*Fbmax) + " kN",
                *withinLimit ? "verdict2" : "");
    }

    // The first verdict reads "F > Fb" whenever F reaches aFb, which with
    // little provided Asw lies below Fb.
    if (*barsNeeded && *F <= *Fb) {
        const std::string values = "F = " + w(*F) + " kN";
        const std::string aFbText = "α·Fb+Fsw = " + w(*aFb) + " kN";
        const std::string FbText = "Fb = " + w(*Fb) + " kN";
        addNote(notes, kNoteBarsBelowFb,
                kNoteTexts.fill(BdsNoteText::BarsBelowFb, page.language,
                                {{"values", values}, {"aFb", aFbText}, {"Fb", FbText}}),
                values + " ≥ " + aFbText + "; " + values + " ≤ " + FbText);
    }
    return notes;
}

} // namespace slabpunch
