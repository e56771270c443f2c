// SPDX-FileCopyrightText: 2026 The slabpunch developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ec2_notes.h"

#include "check_texts.h"
#include "note_values.h"

#include <cmath>
#include <string>
#include <utility>

namespace slabpunch {
namespace {

// Recommended values of EN 1992-1-1; a National Annex may set others.
constexpr Ext kVRdMaxFactor = 0.4L;   // vRd,max = 0.4 nu fcd, 6.4.5(3)
constexpr Ext kNuFactor = 0.6L;       // nu = 0.6 (1 - fck/250), 6.6N
constexpr Ext kCRdcNumerator = 0.18L; // CRd,c = 0.18 / gamma_c, 6.4.4(1)
constexpr Ext kVMinFactor = 0.035L;   // vmin = 0.035 k^1.5 fck^0.5, 6.47N
constexpr Ext kRhoLMaxPercent = 2;    // rhoL <= 0.02
// fywd of B500 with gamma_s = 1.15: the cap of fywd,ef in 6.4.5(1).
constexpr Ext kFyk = 500;
constexpr Ext kGammaS = 1.15L;

using Writer = NoteWriter;

std::string u0Formula(const Ec2CodeCheck& v, Ec2Position position, const Writer& w)
{
    switch (position) {
    case Ec2Position::Corner:
        return "u0 = min(3·d; c + c2) = min(3·" + w(v.d) + "; " + w(v.c) + " + " + w(v.c2) + ")";
    case Ec2Position::Edge:
        return "u0 = min(c2 + 3·d; c2 + 2·c) = min(" + w(v.c2) + " + 3·" + w(v.d) + "; " + w(v.c2) +
               " + 2·" + w(v.c) + ")";
    case Ec2Position::Internal: break;
    }
    return "u0 = 2·(c + c2) = 2·(" + w(v.c) + " + " + w(v.c2) + ")";
}

// vEd at u1 against vRd,c with the code's relation, values put in.
std::string controlFormula(const Ec2CodeCheck& v, const Writer& w)
{
    return "vEd = β·VEd/(u1·d) = " + w(v.beta) + "·" + w(v.Ved) + "/(" + w(v.u1) + "·" + w(v.d) +
           ")·10 = " + w(v.vEd) + " MPa " + (v.codeNeedsReinforcement ? ">" : "≤") +
           " vRd,c = " + w(v.vRdc) + " MPa";
}

} // namespace

Ec2NoteTexts ec2NoteTexts(const PageControls<Ec2Field>& page, std::string error)
{
    Ec2NoteTexts t;
    t.beta = page.text(Ec2Field::Beta);
    t.Ved = page.text(Ec2Field::Ved);
    t.c = page.text(Ec2Field::ColumnC);
    t.c2 = page.text(Ec2Field::ColumnC2);
    t.position = page.text(Ec2Field::ColumnPosition);
    t.gamaf = page.text(Ec2Field::Gamaf);
    t.fck = page.text(Ec2Field::Fck);
    t.fcd = page.text(Ec2Field::Fcd);
    t.d = page.text(Ec2Field::EffectiveDepth);
    t.u1 = page.text(Ec2Field::U1);
    t.k = page.text(Ec2Field::SizeFactor);
    t.ro = page.text(Ec2Field::Ratio);
    t.vrdct = page.text(Ec2Field::Vrdct);
    t.fydeff = page.text(Ec2Field::Fydeff);
    t.Asw = page.text(Ec2Field::Asw);
    t.Vedmax = page.text(Ec2Field::Vedmax);
    t.VRdmax = page.text(Ec2Field::VRdmax);
    t.verdict1 = page.text(Ec2Field::ThicknessVerdict);
    t.verdict2 = page.text(Ec2Field::ReinforcementVerdict);
    t.error = std::move(error);
    t.language = page.language();
    return t;
}

std::vector<PageNote> ec2PageNotes(const PageControls<Ec2Field>& page, std::string error,
                                   std::string_view separator)
{
    return ec2Notes(ec2NoteTexts(page, std::move(error)), separator);
}

std::optional<Ec2CodeCheck> ec2CodeCheck(const Ec2NoteTexts& page, std::string_view separator)
{
    if (!page.error.empty())
        return std::nullopt;
    const std::optional<Ec2Position> position = ec2Position(page.position, page.language);
    const Ec2Texts& texts = ec2Texts(page.language);
    const std::optional<bool> thick =
        noteVerdict(page.verdict1, texts.slabThickEnough, texts.slabTooThin);
    const std::optional<bool> needed =
        noteVerdict(page.verdict2, texts.reinforcementNeeded, texts.noReinforcementNeeded);
    if (!position || !thick || !needed)
        return std::nullopt;

    const auto read = [separator](const std::string& text) { return noteNumber(text, separator); };
    const std::optional<Ext> beta = read(page.beta), Ved = read(page.Ved), c = read(page.c),
                             c2 = read(page.c2), gamaf = read(page.gamaf), fck = read(page.fck),
                             fcd = read(page.fcd), d = read(page.d), u1 = read(page.u1),
                             k = read(page.k), ro = read(page.ro), vrdct = read(page.vrdct),
                             fydeff = read(page.fydeff), Asw = read(page.Asw);
    if (!beta || !Ved || !c || !c2 || !gamaf || !fck || !fcd || !d || !u1 || !k || !ro || !vrdct ||
        !fydeff || !Asw)
        return std::nullopt;
    // A check that ran to its end leaves these above 0; anything else is a
    // page that stopped early or was typed over.
    for (const Ext positive : {*d, *fck, *fcd, *k, *u1, *vrdct, *gamaf})
        if (!(positive > 0))
            return std::nullopt;

    Ec2CodeCheck v{};
    v.beta = *beta;
    v.Ved = *Ved;
    v.c = *c;
    v.c2 = *c2;
    v.gamaf = *gamaf;
    v.fck = *fck;
    v.fcd = *fcd;
    v.d = *d;
    v.u1 = *u1;
    v.k = *k;
    v.ro = *ro;
    v.fydeff = *fydeff;
    v.Asw = *Asw;
    v.slabThickEnough = *thick;
    v.reinforcementNeeded = *needed;

    // 6.4.5(3): u0 at the column face. At an edge column (c across the edge,
    // c2 along it) and at a corner the code limits it to the part that really
    // carries the load.
    switch (*position) {
    case Ec2Position::Corner: v.u0 = std::fmin(3 * v.d, v.c + v.c2); break;
    case Ec2Position::Edge: v.u0 = std::fmin(v.c2 + 3 * v.d, v.c2 + 2 * v.c); break;
    case Ec2Position::Internal: v.u0 = 2 * (v.c + v.c2); break;
    }
    v.vEd0 = v.u0 > 0 ? v.beta * v.Ved * 10 / (v.u0 * v.d) : 0;
    v.nu = kNuFactor * (1 - v.fck / 250);
    v.vRdMax = kVRdMaxFactor * v.nu * v.fcd;

    // 6.4.4(1): vRd,c with rhoL at most 0.02, never below vmin; vEd at u1 as
    // it is, not rounded to 0.01 kN/cm2.
    const Ext rhoPercent = std::fmin(v.ro, kRhoLMaxPercent);
    v.rhoL = rhoPercent / 100;
    v.CRdc = kCRdcNumerator / v.gamaf;
    v.vRdcFormula = v.CRdc * v.k * std::cbrt(rhoPercent * v.fck);
    v.vMin = kVMinFactor * std::pow(v.k, 1.5L) * std::sqrt(v.fck);
    v.vRdc = std::fmax(v.vRdcFormula, v.vMin);
    v.vEd = v.beta * v.Ved * 10 / (v.u1 * v.d);
    v.codeNeedsReinforcement = v.vEd > v.vRdc;

    // 6.4.5(1): fywd,ef = 250 + 0.25 d <= fywd; Asw grows as fywd,ef falls.
    v.fywd = kFyk / kGammaS;
    v.AswCapped = v.Asw * v.fydeff / v.fywd;
    return v;
}

std::vector<Ec2Note> ec2Notes(const Ec2NoteTexts& page, std::string_view separator)
{
    std::vector<Ec2Note> notes;
    const std::optional<Ec2CodeCheck> check = ec2CodeCheck(page, separator);
    if (!check)
        return notes;
    const Ec2CodeCheck& v = *check;
    const Writer w(separator);
    const std::optional<Ec2Position> position = ec2Position(page.position, page.language);
    // The sentences in the page's language; the formulas are the code's own.
    const bool english = page.language == Language::English;

    if (!v.slabThickEnough) {
        // Check 1 failed: shear reinforcement cannot raise vRd,max, yet the
        // page goes on to size Asw and bars from the classic formula.
        const std::string stresses = "VEd,max = " + page.Vedmax + " > VRd,max = " + page.VRdmax;
        addNote(notes, kNoteTooThin,
                english
                    ? "check 1 finds the slab not thick enough (" + stresses +
                          " kN/cm²); no shear reinforcement makes it adequate, so Asw and the "
                          "reinforcement proposed below do not make the slab adequate: thicken "
                          "the slab or enlarge the column."
                    : "проверка 1 намира, че дебелината на плочата не е достатъчна (" + stresses +
                          " kN/cm²); никаква напречна армировка не я прави достатъчна, така че "
                          "Asw и предложената по-долу армировка не правят плочата годна: "
                          "увеличете дебелината на плочата или размера на колоната.",
                stresses + " kN/cm²");
    }

    if (v.slabThickEnough && v.u0 > 0 && v.vEd0 > v.vRdMax) {
        const std::string u0 = u0Formula(v, *position, w) + " = " + w(v.u0) + " cm";
        addNote(notes, kNoteVRdMax,
                english ? "with u0 = " + w(v.u0) +
                              " cm, by EN 1992-1-1 the stress at the column vEd,0 = " + w(v.vEd0) +
                              " MPa exceeds vRd,max = " + w.constant(kVRdMaxFactor) +
                              "·ν·fcd = " + w(v.vRdMax) + " MPa (ν = " + w(v.nu) +
                              ", the recommended value; utilisation " + w(v.vEd0 / v.vRdMax) +
                              "), so by the code the slab is not thick enough."
                        : "с u0 = " + w(v.u0) +
                              " cm по EN 1992-1-1 напрежението при колоната vEd,0 = " + w(v.vEd0) +
                              " MPa надвишава vRd,max = " + w.constant(kVRdMaxFactor) +
                              "·ν·fcd = " + w(v.vRdMax) + " MPa (ν = " + w(v.nu) +
                              ", препоръчителната стойност; използване " + w(v.vEd0 / v.vRdMax) +
                              "), така че по кодекса дебелината на плочата не е достатъчна.",
                "vEd,0 = β·VEd/(u0·d) = " + w(v.beta) + "·" + w(v.Ved) + "/(" + w(v.u0) + "·" +
                    w(v.d) + ")·10 = " + w(v.vEd0) +
                    " MPa > vRd,max = " + w.constant(kVRdMaxFactor) +
                    "·ν·fcd = " + w.constant(kVRdMaxFactor) + "·" + w(v.nu) + "·" + w(v.fcd) +
                    " = " + w(v.vRdMax) + " MPa; ν = " + w.constant(kNuFactor) +
                    "·(1 − fck/250) = " + w.constant(kNuFactor) + "·(1 − " + w(v.fck) +
                    "/250) = " + w(v.nu) + "; " + u0,
                "verdict1");
    }

    if (v.ro > kRhoLMaxPercent) {
        addNote(notes, kNoteRhoL,
                english ? "ρ = " + w(v.ro) + " % is above 2 %, and EN 1992-1-1 takes ρl at most " +
                              w.constant(0.02L) + ", so vRd,c by the code is computed with ρl = " +
                              w.constant(0.02L) + "."
                        : "ρ = " + w(v.ro) + " % е над 2 %, а EN 1992-1-1 взема ρl най-много " +
                              w.constant(0.02L) + ", така че vRd,c по кодекса е изчислено с ρl = " +
                              w.constant(0.02L) + ".",
                "ρl = min(ρ/100; " + w.constant(0.02L) + ") = min(" + w(v.ro) + "/100; " +
                    w.constant(0.02L) + ") = " + w.constant(0.02L));
    }

    if (v.codeNeedsReinforcement != v.reinforcementNeeded) {
        const std::string conclusion =
            english ? (v.codeNeedsReinforcement
                           ? " MPa, so punching shear reinforcement is needed, contrary to check 2."
                           : " MPa, so no punching shear reinforcement is needed, contrary to "
                             "check 2.")
                    : (v.codeNeedsReinforcement
                           ? " MPa, така че напречна армировка е необходима, обратно на проверка 2."
                           : " MPa, така че напречна армировка не е необходима, обратно на "
                             "проверка 2.");
        const std::string exceeds = english
                                        ? (v.codeNeedsReinforcement ? "exceeds" : "does not exceed")
                                        : (v.codeNeedsReinforcement ? "надвишава" : "не надвишава");
        addNote(notes, kNoteVRdc,
                (english ? "by EN 1992-1-1 the unrounded vEd = " + w(v.vEd) + " MPa at u1 "
                         : "по EN 1992-1-1 незакръгленото vEd = " + w(v.vEd) + " MPa при u1 ") +
                    exceeds + " vRd,c = " + w(v.vRdc) + conclusion,
                controlFormula(v, w) + "; vRd,c = max(CRd,c·k·(100·ρl·fck)^(1/3); vmin) = max(" +
                    w(v.CRdc) + "·" + w(v.k) + "·(" + w(v.rhoL * 100) + "·" + w(v.fck) +
                    ")^(1/3); " + w(v.vMin) + ") = max(" + w(v.vRdcFormula) + "; " + w(v.vMin) +
                    "); CRd,c = " + w.constant(kCRdcNumerator) +
                    "/γ = " + w.constant(kCRdcNumerator) + "/" + w(v.gamaf) +
                    "; vmin = " + w.constant(kVMinFactor) + "·k^" + w.constant(1.5L) + "·fck^" +
                    w.constant(0.5L) + " = " + w.constant(kVMinFactor) + "·" + w(v.k) + "^" +
                    w.constant(1.5L) + "·" + w(v.fck) + "^" + w.constant(0.5L),
                v.codeNeedsReinforcement ? "verdict2" : "");
    }

    if (!v.reinforcementNeeded) {
        addNote(notes, kNoteAsw,
                english
                    ? "check 2 needs no shear reinforcement, so Asw = " + w(v.Asw) +
                          " cm², the number of bars and the chosen reinforcement below are only "
                          "arithmetic of the classic formula, not a requirement of EN 1992-1-1."
                    : "проверка 2 не изисква напречна армировка, затова Asw = " + w(v.Asw) +
                          " cm², броят и избраната армировка по-долу са само аритметика на "
                          "класическата формула, а не изискване на EN 1992-1-1.",
                controlFormula(v, w) + "; Asw = " + w(v.Asw) +
                    (english ? " cm² is arithmetic of the classic formula"
                             : " cm² е аритметика на класическата формула"));
    }

    if (v.fydeff > v.fywd) {
        addNote(
            notes, kNoteFywdEf,
            english
                ? "fyd,eff = " + w(v.fydeff) + " MPa is above fywd = 500/" + w.constant(kGammaS) +
                      " = " + w(v.fywd) + " MPa (B500, γs = " + w.constant(kGammaS) +
                      "), and EN 1992-1-1 limits fywd,ef to fywd, so with " + w(v.fywd) +
                      " MPa Asw = " + w(v.AswCapped) + " cm² instead of " + w(v.Asw) + " cm²."
                : "fyd,eff = " + w(v.fydeff) + " MPa е над fywd = 500/" + w.constant(kGammaS) +
                      " = " + w(v.fywd) + " MPa (B500, γs = " + w.constant(kGammaS) +
                      "), а EN 1992-1-1 ограничава fywd,ef до fywd, така че с " + w(v.fywd) +
                      " MPa Asw = " + w(v.AswCapped) + " cm² вместо " + w(v.Asw) + " cm².",
            "fywd,ef = min(250 + " + w.constant(0.25L) + "·d; fywd) = min(" + w(v.fydeff) +
                "; 500/" + w.constant(kGammaS) + ") = " + w(v.fywd) + " MPa; Asw = " + w(v.Asw) +
                "·" + w(v.fydeff) + "/" + w(v.fywd) + " = " + w(v.AswCapped) + " cm²");
    }
    return notes;
}

std::string joinNotes(const std::vector<Ec2Note>& notes, std::string_view between)
{
    std::string joined;
    for (const Ec2Note& note : notes) {
        if (!joined.empty())
            joined += between;
        joined += note.text;
    }
    return joined;
}

} // namespace slabpunch
