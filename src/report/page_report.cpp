// SPDX-FileCopyrightText: 2026 The slabpunch developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "page_report.h"

#include "bds_notes.h"
#include "ec2_notes.h"
#include "section_trace.h"

#include <array>
#include <cmath>
#include <initializer_list>
#include <span>

namespace slabpunch::report {
namespace {

template <class Id> struct InputField {
    Id field;
    const char* label;        // as the page labels the field
    const char* englishLabel; // as the English page labels it
    const char* unit;
};

constexpr InputField<BdsField> kBdsInputs[] = {
    {BdsField::ConcreteClass, "Бетон", "Concrete", ""},
    {BdsField::SteelClass, "Стомана", "Steel", ""},
    {BdsField::Rbt, "Rbt=", "Rbt=", "[kN/cm2]"},
    {BdsField::Rs, "Rs=", "Rs=", "[kN/cm2]"},
    {BdsField::Alpha, "alpha=", "alpha=", ""},
    {BdsField::ColumnB, "b=", "b=", "[cm]"},
    {BdsField::ColumnH, "h=", "h=", "[cm]"},
    {BdsField::Load, "F=", "F=", "kN"},
    {BdsField::SlabThickness, "hf=", "hf=", "[cm]"},
    {BdsField::Scheme, "Избор на схема", "Column scheme", ""},
    {BdsField::BarAngle, "α=", "α=", "[gradus]"},
    {BdsField::ProvidedAsw, "Asw=", "Asw=", "[cm2]"},
    {BdsField::BarDiameter, "диаметър", "diameter", "[mm]"},
};

constexpr InputField<Ec2Field> kEc2Inputs[] = {
    {Ec2Field::ConcreteFamily, "Бетон", "Concrete", ""},
    {Ec2Field::ConcreteClass, "Клас", "Class", ""},
    {Ec2Field::Fck, "fck=", "fck=", "[MPa]"},
    {Ec2Field::Gamaf, "γf=", "γf=", ""},
    {Ec2Field::ColumnC, "c=", "c=", "[cm]"},
    {Ec2Field::ColumnC2, "c2=", "c2=", "[cm]"},
    {Ec2Field::ColumnPosition, "Колона", "Column", ""},
    {Ec2Field::Beta, "β=", "β=", ""},
    {Ec2Field::Ved, "Ved=", "Ved=", "[kN]"},
    {Ec2Field::SlabThickness, "hf=", "hf=", "[cm]"},
    {Ec2Field::Cover, "a=", "a=", "[cm]"},
    {Ec2Field::TopBarX, "Ф x", "Ø x", "[mm]"},
    {Ec2Field::TopBarY, "Ф y", "Ø y", "[mm]"},
    {Ec2Field::SpacingX, "as= x", "as= x", "[cm]"},
    {Ec2Field::SpacingY, "as= y", "as= y", "[cm]"},
    {Ec2Field::ReinforcementKind, "Напречна армировка", "Punching shear reinforcement", ""},
    {Ec2Field::BarAngle, "α=", "α=", "[gradus]"},
    {Ec2Field::StirrupSpacing, "Sr=", "Sr=", "[cm]"},
    {Ec2Field::BarDiameter, "Ф", "Ø", "[mm]"},
};

constexpr InputField<En2023Field> kEn2023Inputs[] = {
    {En2023Field::ConcreteClass, "Бетон", "Concrete", ""},
    {En2023Field::Fck, "fck=", "fck=", "[MPa]"},
    {En2023Field::GammaV, "γV=", "γV=", ""},
    {En2023Field::GammaS, "γS=", "γS=", ""},
    {En2023Field::Fyk, "fyk=", "fyk=", "[MPa]"},
    {En2023Field::DLower, "Dlower=", "Dlower=", "[mm]"},
    {En2023Field::Position, "Колона", "Column", ""},
    {En2023Field::Shape, "Сечение", "Section", ""},
    {En2023Field::C1, "c1=", "c1=", "[cm]"},
    {En2023Field::C2, "c2=", "c2=", "[cm]"},
    {En2023Field::Ved, "VEd=", "VEd=", "[kN]"},
    {En2023Field::SlabThickness, "hf=", "hf=", "[cm]"},
    {En2023Field::Cover, "a=", "a=", "[cm]"},
    {En2023Field::TopBarX, "φx=", "φx=", "[mm]"},
    {En2023Field::TopBarY, "φy=", "φy=", "[mm]"},
    {En2023Field::SpacingX, "sx=", "sx=", "[cm]"},
    {En2023Field::SpacingY, "sy=", "sy=", "[cm]"},
    {En2023Field::BetaSource, "βe", "βe", ""},
    {En2023Field::Mx, "Mx=", "Mx=", "[kNm]"},
    {En2023Field::My, "My=", "My=", "[kNm]"},
    {En2023Field::Kind, "Напречна армировка", "Shear reinforcement", ""},
    {En2023Field::LinkDiameter, "φw=", "φw=", "[mm]"},
    {En2023Field::RadialSpacing, "sr=", "sr=", "[cm]"},
    {En2023Field::TangentialSpacing, "st=", "st=", "[cm]"},
    {En2023Field::LinkCover, "cv=", "cv=", "[cm]"},
};
// A text of the report in its language: the Bulgarian one, or the English.
QString say(Language language, const char* bulgarian, const char* english)
{
    return QString::fromUtf8(language == Language::English ? english : bulgarian);
}

QString title(Language language)
{
    return say(language, "Оразмеряване на продънване на стоманобетонна плоча",
               "Punching shear design of a reinforced concrete slab");
}

template <class Id> QString pageText(const PageControls<Id>& page, Id field)
{
    return QString::fromStdString(page.text(field));
}

template <class Id>
void addInputs(Section& section, const PageControls<Id>& page,
               std::span<const InputField<Id>> fields)
{
    const Language language = page.language();
    for (const InputField<Id>& f : fields)
        section.inputs.append({say(language, f.label, f.englishLabel), pageText(page, f.field),
                               unitIn(QString::fromUtf8(f.unit), language)});
}

void addHeading(Section& section, const ReportHeading& heading)
{
    section.object = heading.object;
    section.slab = heading.slab;
    section.column = heading.column;
    section.date = heading.date;
    section.program = heading.program;
}

// A summary line's first cells, none red: the row's name, the column's
// position, its two sides, the slab and the load, as the page shows them.
template <class Id>
SummaryLine summaryHead(const QString& name, const PageControls<Id>& page, Id position, Id side,
                        Id otherSide, Id slab, Id load, const QString& error)
{
    SummaryLine line;
    line.cells = {name, pageText(page, position),
                  pageText(page, side) + QStringLiteral(" / ") + pageText(page, otherSide),
                  pageText(page, slab), pageText(page, load)};
    line.red = {false, false, false, false, false};
    line.error = error;
    return line;
}

bool isBlank(const QString& text)
{
    return text.trimmed().isEmpty();
}

// The notes after the steps, each with the code's formula and the page's
// values on a line of its own.
void addNotes(Section& section, const QString& heading, const std::vector<PageNote>& notes)
{
    if (notes.empty())
        return;
    section.notesHeading = heading;
    for (const PageNote& note : notes) {
        QString text = QString::fromStdString(note.text);
        if (!note.formula.empty())
            text += QChar(QChar::LineSeparator) + QString::fromStdString(note.formula);
        section.notes << text;
    }
}

} // namespace

QString unitIn(const QString& unit, Language language)
{
    if (language == Language::English && unit == QStringLiteral("[gradus]"))
        return QStringLiteral("[deg]");
    return unit;
}

QString programNameAndVersion()
{
    return QStringLiteral("slabpunch " SLABPUNCH_VERSION);
}

QString ratioText(double a, double b, std::string_view separator)
{
    if (b == 0 || std::isnan(a) || std::isnan(b))
        return {};
    return QString::fromStdString(
        showNumber(keepDouble(roundTo(static_cast<Ext>(a) / b, -2)), separator));
}

Section bdsReportSection(const PageControls<BdsField>& page, bool typedPerimeter,
                         const ReportHeading& heading)
{
    Section s;
    s.language = page.language();
    s.standard = say(s.language, "БДС", "BDS");
    s.title = title(s.language);
    addHeading(s, heading);
    addInputs<BdsField>(s, page, kBdsInputs);
    if (typedPerimeter)
        s.inputs.append(
            {QStringLiteral("Um="), pageText(page, BdsField::Perimeter), QStringLiteral("[cm]")});
    s.picture = {QStringLiteral(":/report/schemes_bg.svg"), 5,
                 typedPerimeter ? -1 : page.index(BdsField::Scheme)};
    return s;
}

Section ec2ReportSection(const PageControls<Ec2Field>& page, const ReportHeading& heading)
{
    Section s;
    s.language = page.language();
    s.standard = say(s.language, "Euro Code 2, EN 1992-1-1:2004", "Eurocode 2, EN 1992-1-1:2004");
    s.title = title(s.language);
    addHeading(s, heading);
    addInputs<Ec2Field>(s, page, kEc2Inputs);
    s.picture = {QStringLiteral(":/report/perimeters_en.svg"), 5, -1};
    return s;
}

Section en2023ReportSection(const PageControls<En2023Field>& page, const ReportHeading& heading)
{
    Section s;
    s.language = page.language();
    s.standard = QStringLiteral("EN 1992-1-1:2023, 8.4");
    s.title = title(s.language);
    addHeading(s, heading);
    addInputs<En2023Field>(s, page, kEn2023Inputs);
    s.picture = {QStringLiteral(":/report/perimeters_en2023.svg"), 4, -1};
    return s;
}

void finishBdsSection(Section& section, const PageControls<BdsField>& page, const BdsValues& values,
                      std::string_view separator)
{
    // Bars are counted only when the first verdict asks for them; the bar
    // fields then hold their count and area.
    const QString count = pageText(page, BdsField::BarCount);
    if (section.error.isEmpty() && values.br != 0 && !isBlank(count))
        section.reinforcement = say(page.language(), "брой %1, диаметър %2 mm, As usv = %3 cm2",
                                    "bars %1, diameter %2 mm, As prov = %3 cm2")
                                    .arg(count, pageText(page, BdsField::BarDiameter),
                                         pageText(page, BdsField::BarArea));
    addNotes(section, say(page.language(), "Бележки", "Notes"),
             bdsNotes(bdsNoteTexts(page, section.error.toStdString()), separator));
}

void finishEc2Section(Section& section, const PageControls<Ec2Field>& page,
                      std::string_view separator)
{
    if (section.error.isEmpty())
        section.reinforcement = pageText(page, Ec2Field::ChosenBars);
    addNotes(section, say(page.language(), "Бележки по EN 1992-1-1", "Notes on EN 1992-1-1"),
             ec2Notes(ec2NoteTexts(page, section.error.toStdString()), separator));
}

void finishEn2023Section(Section& section, const PageControls<En2023Field>& page,
                         std::string_view separator)
{
    // Reinforcement only where the concrete alone does not suffice: its
    // fields are empty otherwise.
    if (section.error.isEmpty() && !isBlank(pageText(page, En2023Field::Rhow)))
        section.reinforcement =
            QStringLiteral("φw %1 mm, sr %2 cm, st %3 cm: ρw = %4 %, ρw,req = %5 %, st,max = %6 cm")
                .arg(pageText(page, En2023Field::LinkDiameter),
                     pageText(page, En2023Field::RadialSpacing),
                     pageText(page, En2023Field::TangentialSpacing),
                     pageText(page, En2023Field::Rhow), pageText(page, En2023Field::RhowRequired),
                     pageText(page, En2023Field::StMax));
    addNotes(section,
             say(page.language(), "Бележки по EN 1992-1-1:2023", "Notes on EN 1992-1-1:2023"),
             en2023PageNotes(page, section.error.toStdString(), separator));
}

namespace {

// A text in both languages.
struct Words {
    const char* bulgarian;
    const char* english;
};

// A floor summary's layout: the row's name, the page's own column `second`,
// three columns of inputs, the page's verdicts and its ratios, in `weights`.
SummaryLayout summaryLayout(Language language, Words title, Words second,
                            std::array<const char*, 3> inputs,
                            std::initializer_list<Words> verdicts,
                            std::initializer_list<const char*> ratios, QList<qreal> weights)
{
    const auto t = [language](Words words) {
        return say(language, words.bulgarian, words.english);
    };
    QStringList headings{t({"Колона", "Column"}), t(second)};
    for (const char* input : inputs)
        headings << QString::fromUtf8(input);
    for (const Words& verdict : verdicts)
        headings << t(verdict);
    for (const char* ratio : ratios)
        headings << QString::fromUtf8(ratio);
    return {t(title), headings, 5, std::move(weights), language};
}

} // namespace

SummaryLayout bdsSummaryLayout(Language language)
{
    return summaryLayout(language, {"БДС — обобщение", "BDS — summary"}, {"Схема", "Scheme"},
                         {"b / h [cm]", "hf [cm]", "F [kN]"},
                         {{"Проверка 1", "Check 1"}, {"Проверка 2", "Check 2"}},
                         {"F / Fb", "F / Fbmax"}, {1.3, 1.4, 1, 0.8, 0.8, 2.2, 1.5, 0.9, 0.9});
}

SummaryLayout ec2SummaryLayout(Language language)
{
    return summaryLayout(language, {"Euro Code 2 — обобщение", "Eurocode 2 — summary"},
                         {"Позиция", "Position"}, {"c / c2 [cm]", "hf [cm]", "Ved [kN]"},
                         {{"Проверка 1", "Check 1"}, {"Проверка 2", "Check 2"}},
                         {"vEd / vRd,max", "EN vEd,0 / vRd,max", "vEd / vRd,c", "EN vEd / vRd,c"},
                         {1.1, 1.05, 0.95, 0.7, 0.7, 2.1, 2.1, 1.1, 1.1, 0.9, 0.9});
}

SummaryLayout en2023SummaryLayout(Language language)
{
    return summaryLayout(
        language, {"EN 1992-1-1:2023 — обобщение", "EN 1992-1-1:2023 — summary"},
        {"Позиция", "Position"}, {"c1 / c2 [cm]", "hf [cm]", "VEd [kN]"},
        {{"Проверка 1", "Check 1"}, {"Проверка 2", "Check 2"}, {"Проверка 3", "Check 3"}},
        {"τEd / τRd,c", "τEd / τRd,max"}, {1.1, 1, 1, 0.7, 0.7, 2, 2, 2, 0.9, 0.9});
}

SummaryLine en2023SummaryLine(const QString& name, const PageControls<En2023Field>& page,
                              const En2023Values& v, const QString& error,
                              std::string_view separator)
{
    SummaryLine line =
        summaryHead(name, page, En2023Field::Position, En2023Field::C1, En2023Field::C2,
                    En2023Field::SlabThickness, En2023Field::Ved, error);
    if (!error.isEmpty() || !v.checked)
        return line;
    const En2023Result& r = v.result;
    line.cells << pageText(page, En2023Field::ConcreteVerdict)
               << pageText(page, En2023Field::ThicknessVerdict)
               << pageText(page, En2023Field::ReinforcementVerdict)
               << ratioText(r.tauEd, r.tauRdc, separator)
               << ratioText(r.tauEd, r.tauRdMax, separator);
    line.red << !r.concreteSuffices << !r.thickEnough
             << (r.reinforcementSuffices && !*r.reinforcementSuffices) << !r.concreteSuffices
             << !r.thickEnough;
    return line;
}

SummaryLine bdsSummaryLine(const QString& name, const PageControls<BdsField>& page,
                           const BdsValues& v, const QString& error, std::string_view separator)
{
    SummaryLine line =
        summaryHead(name, page, BdsField::Scheme, BdsField::ColumnB, BdsField::ColumnH,
                    BdsField::SlabThickness, BdsField::Load, error);
    if (!error.isEmpty())
        return line;
    const BdsVerdicts verdicts = bdsVerdicts(v);
    const QString fb = ratioText(v.F, v.Fb, separator);
    const QString fbmax = ratioText(v.F, v.Fbmax, separator);
    line.cells << pageText(page, BdsField::BarsVerdict) << pageText(page, BdsField::LimitVerdict)
               << fb << fbmax;
    line.red << verdicts.barsNeeded << !verdicts.withinLimit << (v.F > v.Fb && v.Fb > 0)
             << (v.F > v.Fbmax && v.Fbmax > 0);
    return line;
}

SummaryLine ec2SummaryLine(const QString& name, const PageControls<Ec2Field>& page,
                           const Ec2Values& v, const QString& error, std::string_view separator)
{
    SummaryLine line =
        summaryHead(name, page, Ec2Field::ColumnPosition, Ec2Field::ColumnC, Ec2Field::ColumnC2,
                    Ec2Field::SlabThickness, Ec2Field::Ved, error);
    if (!error.isEmpty())
        return line;
    // The code's values from the texts the page shows, as its notes take them;
    // none for a page the notes cannot read (the cells stay empty).
    const std::optional<Ec2CodeCheck> code =
        ec2CodeCheck(ec2NoteTexts(page, error.toStdString()), separator);
    const auto codeRatio = [&](Ext a, Ext b) {
        return code ? ratioText(static_cast<double>(a), static_cast<double>(b), separator)
                    : QString();
    };
    const QString codeMax = code && code->u0 > 0 ? codeRatio(code->vEd0, code->vRdMax) : QString();
    const QString codeC = code ? codeRatio(code->vEd, code->vRdc) : QString();
    line.cells << pageText(page, Ec2Field::ThicknessVerdict)
               << pageText(page, Ec2Field::ReinforcementVerdict)
               << ratioText(v.Vedmax, v.VRdmax, separator) << codeMax
               << ratioText(v.ved, v.vrdct, separator) << codeC;
    line.red << ec2SlabTooThin(v) << ec2ReinforcementNeeded(v)
             << (v.VRdmax > 0 && v.Vedmax > v.VRdmax)
             << (code && code->u0 > 0 && code->vEd0 > code->vRdMax)
             << (v.vrdct > 0 && v.ved > v.vrdct) << (code && code->vEd > code->vRdc);
    return line;
}

namespace {

class BdsRowReport final : public RowReport {
public:
    BdsRowReport(const RowPage& row, const PageTexts<BdsField>& page, const BdsValues& values)
        : m_row(row), m_page(page), m_values(values)
    {
    }
    SummaryLayout layout() const override { return bdsSummaryLayout(m_page.language()); }
    void row(Section& section, SummaryLine& line, const QString& name, const RowViews& cells,
             const QString& error, std::string_view separator) const override
    {
        const bool typed = m_row.variantFor(cells) == "typed-perimeter";
        Section built = bdsReportSection(m_page, typed, {});
        built.stages = std::move(section.stages);
        built.error = error;
        finishBdsSection(built, m_page, m_values, separator);
        section = std::move(built);
        line = bdsSummaryLine(name, m_page, m_values, error, separator);
    }

private:
    const RowPage& m_row;
    const PageTexts<BdsField>& m_page;
    const BdsValues& m_values;
};

class Ec2RowReport final : public RowReport {
public:
    Ec2RowReport(const PageTexts<Ec2Field>& page, const Ec2Values& values)
        : m_page(page), m_values(values)
    {
    }
    SummaryLayout layout() const override { return ec2SummaryLayout(m_page.language()); }
    void row(Section& section, SummaryLine& line, const QString& name, const RowViews&,
             const QString& error, std::string_view separator) const override
    {
        Section built = ec2ReportSection(m_page, {});
        built.stages = std::move(section.stages);
        built.error = error;
        finishEc2Section(built, m_page, separator);
        section = std::move(built);
        line = ec2SummaryLine(name, m_page, m_values, error, separator);
    }

private:
    const PageTexts<Ec2Field>& m_page;
    const Ec2Values& m_values;
};

class En2023RowReport final : public RowReport {
public:
    En2023RowReport(const PageTexts<En2023Field>& page, const En2023Values& values)
        : m_page(page), m_values(values)
    {
    }
    SummaryLayout layout() const override { return en2023SummaryLayout(m_page.language()); }
    void row(Section& section, SummaryLine& line, const QString& name, const RowViews&,
             const QString& error, std::string_view separator) const override
    {
        Section built = en2023ReportSection(m_page, {});
        built.stages = std::move(section.stages);
        built.error = error;
        finishEn2023Section(built, m_page, separator);
        section = std::move(built);
        line = en2023SummaryLine(name, m_page, m_values, error, separator);
    }

private:
    const PageTexts<En2023Field>& m_page;
    const En2023Values& m_values;
};

// The row report of the page's own standard, made as the page hands itself over.
class RowReportMaker final : public RowPageVisitor {
public:
    explicit RowReportMaker(const RowPage& row) : m_row(row) {}
    void visit(const PageTexts<BdsField>& page, const BdsValues& values) override
    {
        made = std::make_unique<BdsRowReport>(m_row, page, values);
    }
    void visit(const PageTexts<Ec2Field>& page, const Ec2Values& values) override
    {
        made = std::make_unique<Ec2RowReport>(page, values);
    }
    void visit(const PageTexts<En2023Field>& page, const En2023Values& values) override
    {
        made = std::make_unique<En2023RowReport>(page, values);
    }

    std::unique_ptr<RowReport> made;

private:
    const RowPage& m_row;
};

} // namespace

std::unique_ptr<RowReport> makeRowReport(const RowPage& page)
{
    RowReportMaker maker(page);
    page.visit(maker);
    return std::move(maker.made);
}

} // namespace slabpunch::report
