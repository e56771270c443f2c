#include "page_report.h"

#include "section_trace.h"

#include <cmath>
#include <span>

namespace slabpunch::report {
namespace {

struct InputField {
    FieldId field;
    const char* label; // as the page labels the field
    const char* unit;
};

constexpr InputField kBdsInputs[] = {
    {Beton_ComboBox, "Бетон", ""},
    {Stomana_ComboBox, "Стомана", ""},
    {Rbt_Edit, "Rbt=", "[kN/cm2]"},
    {Rs_Edit, "Rs=", "[kN/cm2]"},
    {alpha_Edit, "alpha=", ""},
    {b_Edit, "b=", "[cm]"},
    {h_Edit, "h=", "[cm]"},
    {F_Edit, "F=", "kN"},
    {hf_Edit, "hf=", "[cm]"},
    {RadioGroup2, "Избор на схема", ""},
    {angle_ComboBox, "α=", "[gradus]"},
    {Asw_in_Edit, "Asw=", "[cm2]"},
    {d_ComboBox, "диаметър", "[mm]"},
};

constexpr InputField kEc2Inputs[] = {
    {RadioGroup3, "Бетон", ""},       {ComboBox3, "Клас", ""},
    {fck_Edit, "fck=", "[MPa]"},      {gamaf_Edit, "γf=", ""},
    {c_Edit, "c=", "[cm]"},           {c2_Edit, "c2=", "[cm]"},
    {ComboBox4, "Колона", ""},        {beta_Edit, "β=", ""},
    {Ved_Edit, "Ved=", "[kN]"},       {hf1_Edit, "hf=", "[cm]"},
    {a_Edit, "a=", "[cm]"},           {ComboBox5, "Ф x", "[mm]"},
    {ComboBox6, "Ф y", "[mm]"},       {ComboBox7, "as= x", "[cm]"},
    {ComboBox8, "as= y", "[cm]"},     {ComboBox9, "Напречна армировка", ""},
    {alphaec_Edit, "α=", "[gradus]"}, {Sr1_Edit, "Sr=", "[cm]"},
    {ComboBox10, "Ф", "[mm]"},
};

const QString kTitle = QStringLiteral("Оразмеряване на продънване на стоманобетонна плоча");

QString pageText(const Page& page, FieldId field)
{
    return QString::fromStdString(page.text(field));
}

void addInputs(Section& section, const Page& page, std::span<const InputField> fields)
{
    for (const InputField& f : fields)
        section.inputs.append(
            {QString::fromUtf8(f.label), pageText(page, f.field), QString::fromUtf8(f.unit)});
}

void addHeading(Section& section, const ReportHeading& heading)
{
    section.object = heading.object;
    section.slab = heading.slab;
    section.column = heading.column;
    section.date = heading.date;
    section.program = heading.program;
}

bool isBlank(const QString& text)
{
    return text.trimmed().isEmpty();
}

} // namespace

QString programNameAndVersion() { return QStringLiteral("slabpunch " SLABPUNCH_VERSION); }

QString ratioText(double a, double b, std::string_view separator)
{
    if (b == 0 || std::isnan(a) || std::isnan(b))
        return {};
    return QString::fromStdString(
        showNumber(keepDouble(roundTo(static_cast<Ext>(a) / b, -2)), separator));
}

Section bdsReportSection(const Page& page, bool typedPerimeter, const ReportHeading& heading)
{
    Section s;
    s.standard = QStringLiteral("БДС");
    s.title = kTitle;
    addHeading(s, heading);
    addInputs(s, page, kBdsInputs);
    if (typedPerimeter)
        s.inputs.append({QStringLiteral("Um="), pageText(page, Um_Edit), QStringLiteral("[cm]")});
    s.picture = {QStringLiteral(":/report/schemes_bg.svg"), 5,
                 typedPerimeter ? -1 : page.index(RadioGroup2)};
    return s;
}

Section ec2ReportSection(const Page& page, const ReportHeading& heading)
{
    Section s;
    s.standard = QStringLiteral("Euro Code 2, EN 1992-1-1:2004");
    s.title = kTitle;
    addHeading(s, heading);
    addInputs(s, page, kEc2Inputs);
    s.picture = {QStringLiteral(":/report/perimeters_en.svg"), 5, -1};
    return s;
}

void finishBdsSection(Section& section, const Page& page, const BdsValues& values)
{
    // Bars are counted only when the first verdict asks for them; the bar
    // fields then hold their count and area.
    const QString count = pageText(page, br_Edit);
    if (section.error.isEmpty() && values.br != 0 && !isBlank(count))
        section.reinforcement =
            QStringLiteral("брой %1, диаметър %2 mm, As usv = %3 cm2")
                .arg(count, pageText(page, d_ComboBox), pageText(page, Asusv_Edit));
}

void finishEc2Section(Section& section, const Page& page)
{
    if (section.error.isEmpty())
        section.reinforcement = pageText(page, izbran_Edit);
}

void addEc2Notes(Section& section, const QStringList& notes)
{
    if (notes.isEmpty())
        return;
    section.notesHeading = QStringLiteral("Бележки по EN 1992-1-1");
    section.notes += notes;
}

SummaryLayout bdsSummaryLayout()
{
    return {QStringLiteral("БДС — обобщение"),
            {QStringLiteral("Колона"), QStringLiteral("Схема"), QStringLiteral("b / h [cm]"),
             QStringLiteral("hf [cm]"), QStringLiteral("F [kN]"), QStringLiteral("Проверка 1"),
             QStringLiteral("Проверка 2"), QStringLiteral("F / Fb"), QStringLiteral("F / Fbmax")},
            5,
            {1.3, 1.4, 1, 0.8, 0.8, 2.2, 1.5, 0.9, 0.9}};
}

SummaryLayout ec2SummaryLayout()
{
    return {QStringLiteral("Euro Code 2 — обобщение"),
            {QStringLiteral("Колона"), QStringLiteral("Позиция"), QStringLiteral("c / c2 [cm]"),
             QStringLiteral("hf [cm]"), QStringLiteral("Ved [kN]"), QStringLiteral("Проверка 1"),
             QStringLiteral("Проверка 2"), QStringLiteral("vEd / vRd,max"),
             QStringLiteral("vEd / vRd,c")},
            5,
            {1.2, 1.1, 1, 0.8, 0.8, 2.4, 2.4, 1, 1}};
}

SummaryLine bdsSummaryLine(const QString& name, const Page& page, const BdsValues& v,
                           const QString& error, std::string_view separator)
{
    SummaryLine line;
    line.cells = {name, pageText(page, RadioGroup2),
                  pageText(page, b_Edit) + QStringLiteral(" / ") + pageText(page, h_Edit),
                  pageText(page, hf_Edit), pageText(page, F_Edit)};
    line.red = {false, false, false, false, false};
    line.error = error;
    if (!error.isEmpty())
        return line;
    const BdsVerdicts verdicts = bdsVerdicts(v);
    const QString fb = ratioText(v.F, v.Fb, separator);
    const QString fbmax = ratioText(v.F, v.Fbmax, separator);
    line.cells << pageText(page, proverka1_Edit) << pageText(page, proverka2_Edit) << fb << fbmax;
    line.red << verdicts.barsNeeded << !verdicts.withinLimit << (v.F > v.Fb && v.Fb > 0)
             << (v.F > v.Fbmax && v.Fbmax > 0);
    return line;
}

SummaryLine ec2SummaryLine(const QString& name, const Page& page, const Ec2Values& v,
                           const QString& error, std::string_view separator)
{
    SummaryLine line;
    line.cells = {name, pageText(page, ComboBox4),
                  pageText(page, c_Edit) + QStringLiteral(" / ") + pageText(page, c2_Edit),
                  pageText(page, hf1_Edit), pageText(page, Ved_Edit)};
    line.red = {false, false, false, false, false};
    line.error = error;
    if (!error.isEmpty())
        return line;
    line.cells << pageText(page, proverka1ec_Edit) << pageText(page, proverka2ec_Edit)
               << ratioText(v.Vedmax, v.VRdmax, separator) << ratioText(v.ved, v.vrdct, separator);
    line.red << ec2SlabTooThin(v) << ec2ReinforcementNeeded(v)
             << (v.VRdmax > 0 && v.Vedmax > v.VRdmax) << (v.vrdct > 0 && v.ved > v.vrdct);
    return line;
}

} // namespace slabpunch::report
