// SPDX-FileCopyrightText: 2026 The slabpunch developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window driven through its widgets: starting state under both
// decimal separators, the BDS check typed and clicked through page "BG",
// errors, material picks, page switch, exit, Enter, arrows, Tab order,
// geometry and accessible names.

#include "fixture.h"

#include "about.h"
#include "layout.h"
#include "page_bg.h"
#include "pages.h"
#include "sheet.h"
#include "widgets.h"

#include <QAccessible>
#include <QCheckBox>
#include <QFile>
#include <QFontInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QToolButton>

#include <stdexcept>

using namespace slabpunch;
using namespace slabpunch::app;
using namespace slabpunch::app::test;

namespace {

// Gives the radio button at one position of the scheme group. The static_cast holds because the
// Scheme field is built as a RadioGroup. In these tests position 0 is the starting scheme
// (perimeter 160) and position 4 is the round column.
QRadioButton* scheme(const MainWindow& w, int position)
{
    return static_cast<RadioGroup*>(field(w, BdsField::Scheme))->button(position);
}

// qobject_cast returns null if the field is not a QLabel, so callers use this only for the caption
// and unit fields (WidthCaption and the like).
QLabel* label(const MainWindow& w, BdsField id)
{
    return qobject_cast<QLabel*>(field(w, id));
}

// The texts of every result field of page "BG".
QStringList results(const MainWindow& w)
{
    // The order is fixed: index 0 is the perimeter, 8 the bar count and 9 the bar area.
    // unreadableField writes before[8] and before[9] by position, and
    // typedPerimeterEmptyDoesNothing drops the first entry, so reordering this list breaks them.
    QStringList texts;
    for (BdsField f : {BdsField::Perimeter, BdsField::Fb, BdsField::AlphaFb, BdsField::Fbmax,
                       BdsField::RequiredAsw, BdsField::Asmin, BdsField::BarsVerdict,
                       BdsField::LimitVerdict, BdsField::BarCount, BdsField::BarArea})
        texts << text(w, f);
    return texts;
}

} // namespace

// Each slot builds its own window through makeWindow, with m_boxes as the presenter. Message boxes
// are recorded rather than shown, so a test asserts on m_boxes.boxes (kind, caption, text) and can
// script the answer to a question.
class WindowTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls init before every test function and before every data row. Resetting here
    // clears the recorded boxes and any answer an earlier row set, so checks such as boxes.size()
    // == 1 count only the boxes of the current row.
    void init() { m_boxes = RecordingPresenter(); }
    void freshStart_data();
    void freshStart();
    void commandPanelLists();
    void windowFont();
    void startingCheck_data() { addSeparatorRows(); }
    void startingCheck();
    void forceNeedsBars_data() { addSeparatorRows(); }
    void forceNeedsBars();
    void typedPerimeter_data() { addSeparatorRows(); }
    void typedPerimeter();
    void typedPerimeterEmptyDoesNothing();
    void roundColumn();
    void diameterBeforeAnyCheck();
    void unreadableField_data();
    void unreadableField();
    void unreadableTypedPerimeter();
    void sqrtDomainBox();
    void errorBoxText_data();
    void errorBoxText();
    void applicationTitle_data();
    void applicationTitle();
    void materialPick_data();
    void materialPick();
    void inputsChangeNoResult();
    void localeChange();
    void pageSwitch();
    void pagesFollowRegistry_data();
    void pagesFollowRegistry();
    void exitQuestion_data();
    void exitQuestion();
    void closeBoxClosesAtOnce();
    void fixedSize_data();
    void fixedSize();
    void enterKey_data();
    void enterKey();
    void upDown_data();
    void upDown();
    void tabOrder();
    void controlsInsidePage();
    void noControlsOverlap();
    void labelsBeforeFields();
    void captionsFit();
    void accessibleNames_data();
    void accessibleNames();
    void accessibleDescriptionFollowsCaption();
    void everyFieldIsDescribed();
    void schemePickRunsTheCheck();
    void listsGiveTheirItemAsText();

private:
    // Shared by every slot. Only one slot at a time uses it, because init replaces it before each
    // run.
    RecordingPresenter m_boxes;
};

void WindowTest::freshStart_data()
{
    // separator is what makeWindow is given as the locale's decimal separator. point says whether
    // the window should read and write numbers with a full stop (true) or a comma (false).
    QTest::addColumn<QString>("separator");
    QTest::addColumn<bool>("point");
    QTest::addRow("comma") << QStringLiteral(",") << false;
    QTest::addRow("full stop") << QStringLiteral(".") << true;
    QTest::addRow("semicolon") << QStringLiteral(";") << false;
    QTest::addRow("none given") << QString() << true;                // read as "."
    QTest::addRow("two characters") << QStringLiteral(".,") << true; // the first counts
}

void WindowTest::freshStart()
{
    QFETCH(QString, separator);
    QFETCH(bool, point);
    // The window reads the separator once at start-up. The forms of the numbers checked below
    // follow from that reading.
    const auto w = makeWindow(&m_boxes, separator);

    QCOMPARE(w->notebook()->currentWidget()->objectName(), QStringLiteral("BG"));
    QCOMPARE(w->filePrefix(), QStringLiteral("BDS-"));
    // Only the first character counts. A full stop, an empty string or ".," all give "."; ","
    // gives ","; ";" gives ";". Even so, the semicolon row has point false, so its numbers below
    // are written with a comma.
    QCOMPARE(QString::fromStdString(w->localeDecimalSeparator()), point ? "." : separator.left(1));
    QCOMPARE(control<QComboBox>(*w, "ComboBox1")->currentText(), QStringLiteral("K1"));
    QCOMPARE(control<QComboBox>(*w, "ComboBox2")->currentText(), QStringLiteral("А\t"));
    QVERIFY(control<QCheckBox>(*w, "CheckBox1")->isChecked());
    // The user's pictures folder (or home), writable, with its separator.
    QCOMPARE(control<QLineEdit>(*w, "Edit1")->text(), startingSheetFolder());
    QCOMPARE(control<QLineEdit>(*w, "Edit2")->text(), QStringLiteral("BDS-А-K1.jpg"));
    // The object line starts empty, its caption beside it.
    QCOMPARE(control<QLineEdit>(*w, "Edit3")->text(), QString());
    QCOMPARE(control<QLabel>(*w, "Label40")->text(), QStringLiteral("Обект:"));

    // The starting material values (B20 and AIII) are written in the separator's form, e.g. 0,09
    // under a comma and 0.09 under a full stop.
    QCOMPARE(text(*w, BdsField::Rbt), point ? "0.09" : "0,09");
    QCOMPARE(text(*w, BdsField::Rs), point ? "37.5" : "37,5");
    QCOMPARE(text(*w, BdsField::Alpha), point ? "1.2" : "1,2");
    // Text fields, lists and captions whose starting text does not depend on the separator. The
    // scheme group reports its picked item as text.
    const std::pair<BdsField, const char*> starts[] = {
        {BdsField::ColumnB, "25"},      {BdsField::ColumnH, "25"},
        {BdsField::Load, "100"},        {BdsField::SlabThickness, "18"},
        {BdsField::ProvidedAsw, "0"},   {BdsField::ConcreteClass, "B20"},
        {BdsField::SteelClass, "AIII"}, {BdsField::BarAngle, "45"},
        {BdsField::BarDiameter, "14"},  {BdsField::Scheme, "Вътрешна"},
        {BdsField::WidthCaption, "b="}, {BdsField::LengthCaption, "h="},
        {BdsField::LengthUnit, "[cm]"},
    };
    for (auto [f, start] : starts)
        QCOMPARE(text(*w, f), QString::fromUtf8(start));
    // No check has run yet, so all ten result fields start empty, not blank (" ").
    QCOMPARE(results(*w), QStringList(10, QString()));

    // The six inputs a user types start with the green base colour. Read-only results and the
    // material values keep the window colour, as the next loop checks.
    for (BdsField f : {BdsField::Alpha, BdsField::ColumnB, BdsField::ColumnH, BdsField::Load,
                       BdsField::SlabThickness, BdsField::ProvidedAsw})
        QCOMPARE(base(field(*w, f)), kGreen);
    for (BdsField f : {BdsField::Rbt, BdsField::Rs, BdsField::Perimeter, BdsField::Fb,
                       BdsField::BarsVerdict, BdsField::BarArea})
        QCOMPARE(base(field(*w, f)), windowColour(field(*w, f)));
    QCOMPARE(edit(*w, BdsField::Alpha)->placeholderText(), QStringLiteral("0,8/1/1,2"));
    QCOMPARE(edit(*w, BdsField::ColumnB)->placeholderText(), QStringLiteral("ширина/диаметър"));
    QCOMPARE(edit(*w, BdsField::ColumnH)->placeholderText(), QStringLiteral("дължина"));
    // Every line edit on page "BG" is centred. The object name in the message tells which edit
    // failed.
    for (QLineEdit* e : bgPage(*w).page->findChildren<QLineEdit*>())
        QVERIFY2(e->alignment() & Qt::AlignHCenter, qPrintable(e->objectName()));
    // The arrow controls start at 25, the same value b and h show, so the first arrow click steps
    // from 25 (see upDown).
    QCOMPARE(bgPage(*w).upDownB->position(), 25.0);
    QCOMPARE(bgPage(*w).upDownH->position(), 25.0);
    // The formula memo is read only. Its text is compared in full because it documents the
    // expressions the check uses.
    QVERIFY(control<QPlainTextEdit>(*w, "Memo1")->isReadOnly());
    QCOMPARE(control<QPlainTextEdit>(*w, "Memo1")->toPlainText(),
             QStringLiteral("Asw=max( (F-0.85*Fb)/(0.8*Rsw*sin(angle*3.14159/180)) , "
                            "(0.85*Fb)/(2*Rsw*sin(angle*3.14159/180)))\n"
                            "Asmin=(0.5*0.85*Fb)/(Rsw*sin(angle*3.14159/180))"));
    // Building the window and reading the starting state must raise no box.
    QVERIFY(m_boxes.boxes.isEmpty());
}

void WindowTest::commandPanelLists()
{
    const auto w = makeWindow(&m_boxes, QStringLiteral(","));
    auto* columns = control<QComboBox>(*w, "ComboBox1");
    // Exactly 100 column entries, K1 to K100, in order. For k = 0 the text is "K1".
    QCOMPARE(columns->count(), 100);
    for (int k = 0; k < columns->count(); ++k)
        QCOMPARE(columns->itemText(k), QLatin1String("K") + QString::number(k + 1));

    auto* slabs = control<QComboBox>(*w, "ComboBox2");
    const QString letters = QStringLiteral("АБВГДЕЖЗИКЛМНОПРСТУФ");
    QCOMPARE(slabs->count(), letters.size());
    for (int k = 0; k < slabs->count(); ++k) {
        // Every slab letter except the last carries a trailing tab. With 20 letters, items 0 to 18
        // end in "\t" and item 19 does not.
        const QString tail = k + 1 < slabs->count() ? QStringLiteral("\t") : QString();
        QCOMPARE(slabs->itemText(k), letters.at(k) + tail);
    }
    // The letter string leaves out Й, so no slab item starts with it.
    QCOMPARE(slabs->findText(QStringLiteral("Й"), Qt::MatchStartsWith), -1);

    // No combo box in the window accepts typed text. A value can only be picked, which keeps the
    // lists' texts readable by the check.
    for (QComboBox* box : w->findChildren<QComboBox*>())
        QVERIFY2(!box->isEditable(), qPrintable(box->objectName()));
    // Nine bar diameters are offered. Angle item 2 is 90, one of the angles the check takes in
    // degrees.
    QCOMPARE(list(*w, BdsField::BarDiameter)->count(), 9);
    QCOMPARE(list(*w, BdsField::BarAngle)->itemText(2), QStringLiteral("90"));
}

void WindowTest::windowFont()
{
    const QFontInfo font(QApplication::font());
    // The pixel size is checked on every system. The family is checked only where a Tahoma face
    // can be found.
    QCOMPARE(font.pixelSize(), 11);
    // The test is skipped only when the wine font file is absent and the family reported by
    // windowFontFamily is not Tahoma either.
    if (!QFile::exists(QStringLiteral("/usr/share/wine/fonts/tahoma.ttf")) &&
        windowFontFamily() != QLatin1String("Tahoma"))
        QSKIP("no Tahoma face on this system");
    QCOMPARE(font.family(), QStringLiteral("Tahoma"));
    // Its Cyrillic is its own, not a fallback face's.
    QVERIFY(QFontMetrics(QApplication::font()).inFont(QChar(u'Ъ')));
}

void WindowTest::startingCheck()
{
    QFETCH(QString, separator);
    const auto w = makeWindow(&m_boxes, separator);
    // Defaults traced (rectangle 25×25, hf 18, with ho taken as 15 as the perimeter shows): Um =
    // 2(25+15) + 2(25+15) = 160. Fb = 1.2·15·160·0.09 = 259.2. 0.85·Fb = 220.32, Fbmax = 440.64.
    // Asmin = 110.16/(30·sin 45°) = 5.19. F = 100 is below 220.32, so Asw is 0 and no bars are
    // counted.
    click(bgPage(*w).calculate);
    const QStringList expected = {
        "160",
        num("259.2", separator),
        num("220.32", separator),
        num("440.64", separator),
        "0",
        num("5.19", separator),
        "F < Fb няма нужда от кобилици",
        "Fb+Fsw<Fbmax",
        " ",
        " ",
    };
    // When no bars are needed, the count and area hold a single blank, not an empty string.
    // freshStart's empty results tell "never checked" apart from this.
    QCOMPARE(results(*w), expected);
    QVERIFY(m_boxes.boxes.isEmpty());
}

void WindowTest::forceNeedsBars()
{
    QFETCH(QString, separator);
    const auto w = makeWindow(&m_boxes, separator);
    // F = 400: Asw = max((400 − 220.32)/(0.8·30·0.7071), 220.32/(2·30·0.7071)) = max(10.59, 5.19)
    // = 10.59. Bars of 14 (1.539 cm² each) give 10.59/1.539 = 6.88, rounded up to 7, with 7·1.539
    // = 10.78.
    typeInto(edit(*w, BdsField::Load), QStringLiteral("400"));
    click(bgPage(*w).calculate);
    QCOMPARE(text(*w, BdsField::RequiredAsw), num("10.59", separator));
    QCOMPARE(text(*w, BdsField::BarsVerdict), QStringLiteral("F > Fb необходими са кобилици"));
    QCOMPARE(text(*w, BdsField::BarCount), QStringLiteral("7"));
    QCOMPARE(text(*w, BdsField::BarArea), num("10.78", separator));

    // Another diameter recounts from the areas of that check.
    pick(list(*w, BdsField::BarDiameter), QStringLiteral("20"));
    // With diameter 20 (3.142 cm² each), 10.59/3.142 = 3.37 rounds up to 4 bars, and 4·3.142 =
    // 12.57.
    QCOMPARE(text(*w, BdsField::BarCount), QStringLiteral("4"));
    QCOMPARE(text(*w, BdsField::BarArea), num("12.57", separator));
    // Picking the diameter shown again recounts too.
    typeInto(edit(*w, BdsField::BarCount), QStringLiteral("x"));
    pick(list(*w, BdsField::BarDiameter), QStringLiteral("20"));
    QCOMPARE(text(*w, BdsField::BarCount), QStringLiteral("4"));
    QVERIFY(m_boxes.boxes.isEmpty());
}

void WindowTest::typedPerimeter()
{
    QFETCH(QString, separator);
    const auto w = makeWindow(&m_boxes, separator);
    // Perimeter 200 typed: Fb = 1.2·15·200·0.09 = 324. 0.85·Fb = 275.4, Fbmax = 550.8. Asmin =
    // 137.7/21.21 = 6.49.
    typeInto(edit(*w, BdsField::Perimeter), QStringLiteral("200"));
    click(bgPage(*w).typedPerimeter);
    QCOMPARE(text(*w, BdsField::Fb), QStringLiteral("324"));
    QCOMPARE(text(*w, BdsField::AlphaFb), num("275.4", separator));
    QCOMPARE(text(*w, BdsField::Fbmax), num("550.8", separator));
    QCOMPARE(text(*w, BdsField::Asmin), num("6.49", separator));
    QCOMPARE(text(*w, BdsField::Perimeter), QStringLiteral("200"));
    // A perimeter taken from the user is shown green, like the other typed inputs.
    QCOMPARE(base(field(*w, BdsField::Perimeter)), kGreen);

    // The scheme's check overwrites the typed perimeter and its colour.
    click(bgPage(*w).calculate);
    // A scheme check always computes its own perimeter, here 160 for the starting rectangle, and
    // writes over the typed 200.
    QCOMPARE(text(*w, BdsField::Perimeter), QStringLiteral("160"));
    QCOMPARE(base(field(*w, BdsField::Perimeter)), windowColour(field(*w, BdsField::Perimeter)));
    QVERIFY(m_boxes.boxes.isEmpty());
}

void WindowTest::typedPerimeterEmptyDoesNothing()
{
    const auto w = makeWindow(&m_boxes, QStringLiteral(","));
    typeInto(edit(*w, BdsField::Load), QStringLiteral("400"));
    click(bgPage(*w).calculate);
    // The results of a full check with F = 400, so the bar fields hold numbers that could be
    // blanked.
    const QStringList before = results(*w);
    typeInto(edit(*w, BdsField::Perimeter), QString());
    click(bgPage(*w).typedPerimeter);
    QStringList after = results(*w);
    // Only the perimeter field changes: it keeps the empty text typed into it. The typed-perimeter
    // button then does nothing with the other results.
    QCOMPARE(after.takeFirst(), QString());
    QCOMPARE(after, before.mid(1)); // not even the bar fields are blanked
    QVERIFY(m_boxes.boxes.isEmpty());
}

void WindowTest::roundColumn()
{
    const auto w = makeWindow(&m_boxes, QStringLiteral(","));
    // Position 4 is the round column. Clicking it both checks the button and runs the check.
    click(scheme(*w, 4));
    QVERIFY(scheme(*w, 4)->isChecked());
    // The pick runs the check: Um = 3.14159 (25 + 15) to hundredths.
    QCOMPARE(text(*w, BdsField::Perimeter), QStringLiteral("125,66"));
    // For a round column the width caption becomes the diameter sign, and the length caption,
    // field, unit and arrows are hidden. Only b and its arrows stay.
    QCOMPARE(label(*w, BdsField::WidthCaption)->text(), QStringLiteral("Ф="));
    for (BdsField f : {BdsField::LengthCaption, BdsField::ColumnH, BdsField::LengthUnit})
        QVERIFY(!field(*w, f)->isVisible());
    QVERIFY(!bgPage(*w).upDownH->isVisible());
    QVERIFY(bgPage(*w).upDownB->isVisible());

    // Back to position 0: the rectangle perimeter returns and every hidden length control shows
    // again.
    click(scheme(*w, 0));
    QCOMPARE(text(*w, BdsField::Perimeter), QStringLiteral("160"));
    QCOMPARE(label(*w, BdsField::WidthCaption)->text(), QStringLiteral("b="));
    for (BdsField f : {BdsField::LengthCaption, BdsField::ColumnH, BdsField::LengthUnit})
        QVERIFY(field(*w, f)->isVisible());
    QVERIFY(bgPage(*w).upDownH->isVisible());
}

void WindowTest::diameterBeforeAnyCheck()
{
    const auto w = makeWindow(&m_boxes, QStringLiteral(","));
    pick(list(*w, BdsField::BarDiameter), QStringLiteral("20"));
    // Before any check there is no required area to cover, so picking a diameter writes 0 bars and
    // area 0 rather than leaving the fields empty.
    QCOMPARE(text(*w, BdsField::BarCount), QStringLiteral("0"));
    QCOMPARE(text(*w, BdsField::BarArea), QStringLiteral("0"));
}

void WindowTest::unreadableField_data()
{
    // The field is carried as an int and cast back to BdsField in the test, so the data table
    // needs only built-in column types.
    QTest::addColumn<int>("bad");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::addRow("letters in h") << int(BdsField::ColumnH) << QStringLiteral("abc")
                                  << QStringLiteral("h: 'abc' не е число.");
    QTest::addRow("empty Rbt") << int(BdsField::Rbt) << QString()
                               << QStringLiteral("Rbt: '' не е число.");
    // Under a comma separator a full stop is not a decimal point, so "1.2" fails to read as alpha.
    QTest::addRow("full stop under comma") << int(BdsField::Alpha) << QStringLiteral("1.2")
                                           << QStringLiteral("alpha: '1.2' не е число.");
    QTest::addRow("blanks only") << int(BdsField::ProvidedAsw) << QStringLiteral("  ")
                                 << QStringLiteral("Asw_in: '  ' не е число.");
    QTest::addRow("unit typed") << int(BdsField::SlabThickness) << QStringLiteral("18 cm")
                                << QStringLiteral("hf: '18 cm' не е число.");
    // A value that reads as a number but overflows gives a message without the field's name or
    // typed text.
    QTest::addRow("too large") << int(BdsField::Load) << QStringLiteral("1E999")
                               << QStringLiteral("Floating point overflow.");
}

void WindowTest::unreadableField()
{
    QFETCH(int, bad);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    const auto w = makeWindow(&m_boxes, QStringLiteral(","));
    // A check with a typed perimeter fills the results and greens BdsField::Perimeter.
    typeInto(edit(*w, BdsField::Load), QStringLiteral("400"));
    typeInto(edit(*w, BdsField::Perimeter), QStringLiteral("200"));
    click(bgPage(*w).typedPerimeter);
    QStringList before = results(*w);
    // Fb 324, aFb 275.4: Asw = (400 - 275.4)/(0.8*30*sin 45°) = 7.34, five bars of 14.
    QCOMPARE(before.at(8), QStringLiteral("5"));
    QCOMPARE(base(field(*w, BdsField::Perimeter)), kGreen);

    // One field is spoiled after a successful check, so the assertions below can tell what the
    // failed check undid from what it left alone.
    typeInto(edit(*w, static_cast<BdsField>(bad)), typed);
    click(bgPage(*w).calculate);

    // Exactly one error box is raised, captioned with the application title, and the check stops
    // at the first unreadable field.
    QCOMPARE(m_boxes.boxes.size(), 1);
    QCOMPARE(m_boxes.boxes[0].kind, QStringLiteral("error"));
    QCOMPARE(m_boxes.boxes[0].caption, QStringLiteral("App_window_test"));
    QCOMPARE(m_boxes.boxes[0].text, message);
    // What the check did before the bad read stays: the blanked bar fields
    // and BdsField::Perimeter back in the window colour; no result was written.
    before[8] = before[9] = QStringLiteral(" ");
    QCOMPARE(results(*w), before);
    QCOMPARE(base(field(*w, BdsField::Perimeter)), windowColour(field(*w, BdsField::Perimeter)));
    // The bar count and diameter kept with the window's values are zeroed by the failed check. Um
    // stays at the value the previous check stored, since reading stopped before a new one was
    // written.
    QCOMPARE(bdsValues(*w).br, 0.0);
    QCOMPARE(bdsValues(*w).d, 0.0);
    QCOMPARE(bdsValues(*w).Um, 200.0); // the perimeter of the previous check
}

void WindowTest::unreadableTypedPerimeter()
{
    const auto w = makeWindow(&m_boxes, QStringLiteral(","));
    // Asw_in is set to 3, so the stored value shows that this input was read before the bad
    // perimeter.
    typeInto(edit(*w, BdsField::ProvidedAsw), QStringLiteral("3"));
    typeInto(edit(*w, BdsField::Perimeter), QStringLiteral("x"));
    click(bgPage(*w).typedPerimeter);
    QCOMPARE(m_boxes.boxes.size(), 1);
    QCOMPARE(m_boxes.boxes[0].text, QStringLiteral("Um: 'x' не е число."));
    // Every other input was read before the perimeter.
    QCOMPARE(bdsValues(*w).Asw_in, 3.0);
    QCOMPARE(bdsValues(*w).angle, 45.0);
    // As with a scheme check, the failed typed-perimeter check reverts the perimeter's colour and
    // blanks the bar count, even though its own read failed.
    QCOMPARE(base(field(*w, BdsField::Perimeter)), windowColour(field(*w, BdsField::Perimeter)));
    QCOMPARE(text(*w, BdsField::BarCount), QStringLiteral(" "));
}

void WindowTest::sqrtDomainBox()
{
    const auto w = makeWindow(&m_boxes, QStringLiteral(","));
    // The message is sent straight to the page's message function, without any exception, and it
    // reaches the presenter as one error box with the text unchanged.
    bgFields(*w).message("sqrt: DOMAIN error");
    QCOMPARE(m_boxes.boxes.size(), 1);
    QCOMPARE(m_boxes.boxes[0].kind, QStringLiteral("error"));
    QCOMPARE(m_boxes.boxes[0].caption, QStringLiteral("app_window_test"));
    QCOMPARE(m_boxes.boxes[0].text, QStringLiteral("sqrt: DOMAIN error"));
}

void WindowTest::errorBoxText_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    // kind 0 throws CheckError, whose text gains a closing full stop. kind 1 throws
    // std::runtime_error, shown as given. kind 2 throws an int, which is not a std::exception and
    // gives an empty text.
    QTest::addRow("conversion") << 0 << "'abc' is not a valid floating point value"
                                << "'abc' is not a valid floating point value.";
    QTest::addRow("division") << 0 << "Floating point division by zero"
                              << "Floating point division by zero.";
    QTest::addRow("ends in a full stop") << 1 << "done."
                                         << "done.";
    QTest::addRow("ends below the full stop") << 1 << "wrong!"
                                              << "wrong!";
    QTest::addRow("empty") << 1 << ""
                           << "";
    QTest::addRow("not a std::exception") << 2 << ""
                                          << "";
}

void WindowTest::errorBoxText()
{
    QFETCH(int, kind);
    QFETCH(QString, message);
    QFETCH(QString, shown);
    // showCurrentException is called inside the catch(...) handler, where the exception being
    // handled is still the current one. Called outside a handler, it would have no exception to
    // report.
    try {
        switch (kind) {
        case 0: throw CheckError(message.toStdString());
        case 1: throw std::runtime_error(message.toStdString());
        default: throw 42;
        }
    } catch (...) {
        showCurrentException(m_boxes, nullptr);
    }
    QCOMPARE(m_boxes.boxes.size(), 1);
    QCOMPARE(m_boxes.boxes[0].text, shown);
    // The caption is the application title made from the test program's name, as applicationTitle
    // does with a file name.
    QCOMPARE(m_boxes.boxes[0].caption, QStringLiteral("App_window_test"));
}

void WindowTest::applicationTitle_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("title");
    // The title is the file name up to its first dot, with the first letter upper case and the
    // rest lower case. "my.tool.exe" gives "My", and an empty name gives an empty title.
    QTest::addRow("plain") << "slabpunch"
                           << "Slabpunch";
    QTest::addRow("upper case with extension") << "SLABPUNCH.EXE"
                                               << "Slabpunch";
    QTest::addRow("several dots") << "my.tool.exe"
                                  << "My";
    QTest::addRow("mixed case") << "SlabPunch-Test"
                                << "Slabpunch-test";
    QTest::addRow("empty") << ""
                           << "";
}

void WindowTest::applicationTitle()
{
    QFETCH(QString, file);
    QFETCH(QString, title);
    QCOMPARE(app::applicationTitle(file), title);
}

void WindowTest::materialPick_data()
{
    QTest::addColumn<QString>("separator");
    QTest::addColumn<int>("list");
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("target");
    QTest::addColumn<QString>("written");
    // The lists and target fields are carried as ints, like unreadableField's rows.
    const int concrete = int(BdsField::ConcreteClass), steel = int(BdsField::SteelClass);
    QTest::addRow("B25 comma") << "," << concrete << "B25" << int(BdsField::Rbt) << "0,105";
    QTest::addRow("B25 full stop") << "." << concrete << "B25" << int(BdsField::Rbt) << "0.105";
    QTest::addRow("B15 comma") << "," << concrete << "B15" << int(BdsField::Rbt) << "0,075";
    QTest::addRow("B15 full stop") << "." << concrete << "B15" << int(BdsField::Rbt) << "0.075";
    // A semicolon separator writes the comma form, as freshStart shows for the starting values.
    QTest::addRow("B30 semicolon") << ";" << concrete << "B30" << int(BdsField::Rbt) << "0,12";
    QTest::addRow("B20 again over typed")
        << "," << concrete << "B20" << int(BdsField::Rbt) << "0,09";
    QTest::addRow("S500 comma") << "," << steel << "S500" << int(BdsField::Rs) << "50";
    QTest::addRow("S500 full stop") << "." << steel << "S500" << int(BdsField::Rs) << "50";
    QTest::addRow("AIII again comma") << "," << steel << "AIII" << int(BdsField::Rs) << "37,5";
    QTest::addRow("AIII again full stop") << "." << steel << "AIII" << int(BdsField::Rs) << "37.5";
}

void WindowTest::materialPick()
{
    QFETCH(QString, separator);
    QFETCH(int, list);
    QFETCH(QString, item);
    QFETCH(int, target);
    QFETCH(QString, written);
    const auto w = makeWindow(&m_boxes, separator);
    // A typed value survives until a class is picked, which overwrites it.
    typeInto(edit(*w, static_cast<BdsField>(target)), QStringLiteral("7"));
    // The other material field is the one the pick must not touch: Rs for a concrete pick, Rbt for
    // a steel pick.
    const int other = target == int(BdsField::Rbt) ? int(BdsField::Rs) : int(BdsField::Rbt);
    const QString otherBefore = text(*w, static_cast<BdsField>(other));
    pick(app::test::list(*w, static_cast<BdsField>(list)), item);
    QCOMPARE(text(*w, static_cast<BdsField>(target)), written);
    QCOMPARE(text(*w, static_cast<BdsField>(other)), otherBefore);
    // Picking a material only writes its value. It runs no check, so the results stay empty.
    QCOMPARE(results(*w), QStringList(10, QString()));
}

void WindowTest::inputsChangeNoResult()
{
    // After a check, typing inputs and picking an angle leave the results as they were. Results
    // change only when a check runs.
    const auto w = makeWindow(&m_boxes, QStringLiteral(","));
    click(bgPage(*w).calculate);
    const QStringList before = results(*w);
    typeInto(edit(*w, BdsField::Rbt), QStringLiteral("0,2"));
    pick(list(*w, BdsField::BarAngle), QStringLiteral("60"));
    typeInto(edit(*w, BdsField::Load), QStringLiteral("500"));
    QCOMPARE(results(*w), before);
    QCOMPARE(text(*w, BdsField::Rbt), QStringLiteral("0,2"));
    QCOMPARE(label(*w, BdsField::WidthCaption)->text(), QStringLiteral("b="));
}

void WindowTest::localeChange()
{
    // The separator is shared, so the test can change what the window reads later without
    // rebuilding it.
    auto separator = std::make_shared<QString>(QStringLiteral(","));
    const auto w = makeWindow(&m_boxes, separator);
    *separator = QStringLiteral(".");
    // A LocaleChange event sent to the application makes the window read the separator again.
    // decimalSeparator follows the new "." while localeDecimalSeparator keeps the start-up ",".
    QEvent change(QEvent::LocaleChange);
    QApplication::sendEvent(qApp, &change);
    QCOMPARE(QString::fromStdString(w->decimalSeparator()), QStringLiteral("."));
    QCOMPARE(QString::fromStdString(w->localeDecimalSeparator()), QStringLiteral(","));

    // The class choice still writes the form of start-up, which the new
    // separator cannot read.
    pick(list(*w, BdsField::ConcreteClass), QStringLiteral("B25"));
    QCOMPARE(text(*w, BdsField::Rbt), QStringLiteral("0,105"));
    // The check now reads with the new full stop, so the comma-form Rbt written by the class pick
    // is unreadable and gives one error box.
    click(bgPage(*w).calculate);
    QCOMPARE(m_boxes.boxes.size(), 1);
    QCOMPARE(m_boxes.boxes[0].text, QStringLiteral("Rbt: '0,105' не е число."));

    typeInto(edit(*w, BdsField::Rbt), QStringLiteral("0.105"));
    typeInto(edit(*w, BdsField::Rs), QStringLiteral("37.5"));
    typeInto(edit(*w, BdsField::Alpha), QStringLiteral("1.2"));
    click(bgPage(*w).calculate);
    // Still exactly one box, so the retyped values raised none. Fb = 1.2·15·160·0.105 = 302.4, and
    // Asmin = 0.425·302.4/21.21 = 6.06, now written with a full stop.
    QCOMPARE(m_boxes.boxes.size(), 1);
    QCOMPARE(text(*w, BdsField::Fb), QStringLiteral("302.4"));
    QCOMPARE(text(*w, BdsField::Asmin), QStringLiteral("6.06"));
}

void WindowTest::pageSwitch()
{
    const auto w = makeWindow(&m_boxes, QStringLiteral(","));
    auto* columns = control<QComboBox>(*w, "ComboBox1");
    auto* slabs = control<QComboBox>(*w, "ComboBox2");
    auto* name = control<QLineEdit>(*w, "Edit2");
    typeInto(edit(*w, BdsField::Load), QStringLiteral("400"));
    click(bgPage(*w).calculate);
    const QStringList bgResults = results(*w);
    // Panel picks made on page "BG". The checks after the switch show they survive it.
    pick(columns, QStringLiteral("K7"));
    pick(slabs, QStringLiteral("В\t"));

    // BitBtn6 shows page "EN" and sets the prefix "EC2-". The file name is rebuilt with the new
    // prefix and reads "А-K1" even though K7 and В were picked.
    click(control(*w, "BitBtn6"));
    QCOMPARE(w->notebook()->currentWidget()->objectName(), QStringLiteral("EN"));
    QVERIFY(!bgPage(*w).page->isVisible());
    QCOMPARE(w->filePrefix(), QStringLiteral("EC2-"));
    QCOMPARE(name->text(), QStringLiteral("EC2-А-K1.jpg"));
    QCOMPARE(columns->currentText(), QStringLiteral("K7"));
    QCOMPARE(slabs->currentText(), QStringLiteral("В\t"));

    // A hand-typed file name is replaced when a page button is pressed.
    typeInto(name, QStringLiteral("other.jpg"));
    click(control(*w, "BitBtn5"));
    // Back on "BG", its inputs and results are kept from before the switch.
    QCOMPARE(w->notebook()->currentWidget()->objectName(), QStringLiteral("BG"));
    QCOMPARE(w->filePrefix(), QStringLiteral("BDS-"));
    QCOMPARE(name->text(), QStringLiteral("BDS-А-K1.jpg"));
    QCOMPARE(text(*w, BdsField::Load), QStringLiteral("400"));
    QCOMPARE(results(*w), bgResults);

    // The button of the page shown repeats its steps.
    typeInto(name, QStringLiteral("other.jpg"));
    click(control(*w, "BitBtn5"));
    QCOMPARE(name->text(), QStringLiteral("BDS-А-K1.jpg"));
    QVERIFY(m_boxes.boxes.isEmpty());
}

void WindowTest::pagesFollowRegistry_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("prefix");
    // Each row gives the panel button, the page's registry id, the notebook widget's object name
    // and the file prefix that page sets.
    QTest::addRow("BG") << "BitBtn5"
                        << "bds"
                        << "BG"
                        << "BDS-";
    QTest::addRow("EN") << "BitBtn6"
                        << "ec2"
                        << "EN"
                        << "EC2-";
    // A page without an older object name goes by its registry id.
    QTest::addRow("EN 2023") << "BitBtn11"
                             << "en2023"
                             << "en2023"
                             << "EN2023-";
}

// Each button shows its own page, in the core registry's order, and each page
// keeps its own "results belong" state while another is shown.
void WindowTest::pagesFollowRegistry()
{
    QFETCH(QString, button);
    QFETCH(QString, id);
    QFETCH(QString, object);
    QFETCH(QString, prefix);
    const auto w = makeWindow(&m_boxes, QStringLiteral(","));
    // The notebook holds one tab per registry entry, in registry order. widget(i) is the same
    // widget that page(id) returns for entry i.
    QCOMPARE(w->notebook()->count(), qsizetype(pages().size()));
    for (std::size_t i = 0; i < pages().size(); ++i)
        QCOMPARE(w->notebook()->widget(int(i)), w->page(pages()[i].id).widget());
    // page looks ids up exactly and throws std::invalid_argument for an unknown id. "EC2" is the
    // prefix form, not the id "ec2".
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, w->page("EC2"));

    // Page "BG" checked, then an input changed: its results no longer belong.
    click(bgPage(*w).calculate);
    typeInto(edit(*w, BdsField::Load), QStringLiteral("400"));
    QVERIFY(w->resultsStale());

    // K7 is picked before the switch. The file name below still reads "А-K1" after the prefix.
    pick(control<QComboBox>(*w, "ComboBox1"), QStringLiteral("K7"));
    // The row's button is found by its object name, as a Latin-1 C string.
    click(control(*w, button.toLatin1().constData()));
    const WindowPage& shown = w->currentPage();
    QCOMPARE(qs(shown.entry().id), id);
    // currentPage and page(id) return the same object, so a page's state is held once, not copied
    // per call.
    QCOMPARE(&shown, &w->page(id.toStdString()));
    QCOMPARE(w->notebook()->currentWidget()->objectName(), object);
    QCOMPARE(w->filePrefix(), prefix);
    QCOMPARE(control<QLineEdit>(*w, "Edit2")->text(), prefix + QStringLiteral("А-K1.jpg"));
    // The page record names the shown page. Its check state is Stale only for "bds", the page
    // whose input changed after its check.
    QCOMPARE(w->pageRecord().page, id.toStdString());
    // Only page "BG" has results that no longer belong.
    QCOMPARE(w->resultsStale(), id == QLatin1String("bds"));
    QCOMPARE(w->pageRecord().check,
             id == QLatin1String("bds") ? RecordCheck::Stale : RecordCheck::None);
    QVERIFY(m_boxes.boxes.isEmpty());
}

void WindowTest::exitQuestion_data()
{
    QTest::addColumn<bool>("yes");
    QTest::addRow("No keeps everything") << false;
    QTest::addRow("Yes closes") << true;
}

void WindowTest::exitQuestion()
{
    QFETCH(bool, yes);
    const auto w = makeWindow(&m_boxes, QStringLiteral(","));
    typeInto(edit(*w, BdsField::Load), QStringLiteral("400"));
    // The presenter answers the confirm question with this value, so no real dialog blocks the
    // test.
    m_boxes.answer = yes;
    // BitBtn2 asks before closing. The question is a "confirm" box.
    click(control(*w, "BitBtn2"));
    QCOMPARE(m_boxes.boxes.size(), 1);
    QCOMPARE(m_boxes.boxes[0].kind, QStringLiteral("confirm"));
    QCOMPARE(m_boxes.boxes[0].caption, QStringLiteral("Confirm"));
    QCOMPARE(m_boxes.boxes[0].text, QStringLiteral("Изход?"));
    // The window closes only on yes. On no it stays open and the typed load of 400 is still there.
    QCOMPARE(w->isVisible(), !yes);
    QCOMPARE(text(*w, BdsField::Load), QStringLiteral("400"));
}

void WindowTest::closeBoxClosesAtOnce()
{
    const auto w = makeWindow(&m_boxes, QStringLiteral(","));
    // The window's own close asks no question and raises no box, unlike BitBtn2.
    QVERIFY(w->close());
    QVERIFY(!w->isVisible());
    QVERIFY(m_boxes.boxes.isEmpty());
}

void WindowTest::fixedSize_data()
{
    QTest::addColumn<int>("how");
    QTest::addRow("resize") << 0;
    QTest::addRow("set geometry") << 1;
    QTest::addRow("maximise") << 2;
    QTest::addRow("smaller") << 3;
}

void WindowTest::fixedSize()
{
    QFETCH(int, how);
    const auto w = makeWindow(&m_boxes, QStringLiteral(","));
    // Four ways to ask for another size: larger, full screen, maximised and smaller.
    switch (how) {
    case 0: w->resize(1200, 800); break;
    case 1: w->setGeometry(0, 0, 1280, 1024); break;
    case 2: w->showMaximized(); break;
    default: w->resize(400, 300); break;
    }
    // The short wait lets the window system apply or refuse the request before the size is read.
    QTest::qWait(20);
    // Every request ends at 983×579, and no maximise button is offered.
    QCOMPARE(w->size(), QSize(983, 579));
    const Qt::WindowFlags flags = w->windowFlags();
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(flags & Qt::WindowSystemMenuHint);
}

void WindowTest::enterKey_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<bool>("pageEn");
    QTest::addColumn<QString>("perimeter");
    // Enter runs the check (perimeter 160) wherever focus is, except on another button, which
    // Enter presses instead, or while page "EN" is shown. In those two cases the perimeter stays
    // empty.
    QTest::addRow("in an input field") << "alpha_Edit" << false << "160";
    QTest::addRow("in a list") << "d_ComboBox" << false << "160";
    QTest::addRow("on the check box") << "CheckBox1" << false << "160";
    QTest::addRow("in the panel's edit") << "Edit1" << false << "160";
    QTest::addRow("on another button") << "BitBtn4" << false << ""; // presses BitBtn4
    QTest::addRow("page EN shown") << "Edit1" << true << "";
}

void WindowTest::enterKey()
{
    QFETCH(QString, focus);
    QFETCH(bool, pageEn);
    QFETCH(QString, perimeter);
    const auto w = makeWindow(&m_boxes, QStringLiteral(","));
    // Key events reach the focus widget only in the active window, so the test waits until the
    // window is active.
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    if (pageEn)
        click(control(*w, "BitBtn6"));
    // Focus is set in code, and the compare confirms it landed before Enter is sent.
    QWidget* target = control(*w, focus.toLatin1().constData());
    target->setFocus(Qt::OtherFocusReason);
    QCOMPARE(QApplication::focusWidget(), target);
    QTest::keyClick(target, Qt::Key_Return);
    QCOMPARE(text(*w, BdsField::Perimeter), perimeter);
    QVERIFY(m_boxes.boxes.isEmpty());
}

void WindowTest::upDown_data()
{
    QTest::addColumn<QString>("editName");
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("how");   // 0 arrow button, 1 arrow key in the field
    QTest::addColumn<int>("steps"); // positive up, negative down
    QTest::addColumn<QString>("shown");
    QTest::addRow("up once") << "b_Edit"
                             << "25" << 0 << 1 << "30";
    QTest::addRow("down once") << "b_Edit"
                               << "25" << 0 << -1 << "20";
    QTest::addRow("stops at 100") << "b_Edit"
                                  << "95" << 0 << 3 << "100";
    QTest::addRow("stops at 0") << "h_Edit"
                                << "10" << 0 << -5 << "0";
    QTest::addRow("typed value is the base") << "h_Edit"
                                             << "22" << 0 << 1 << "27";
    QTest::addRow("typed decimal") << "b_Edit"
                                   << "22,5" << 0 << -1 << "17,5";
    QTest::addRow("above range comes down to 100") << "b_Edit"
                                                   << "120" << 0 << -1 << "100";
    QTest::addRow("text steps the position") << "b_Edit"
                                             << "abc" << 0 << 1 << "30";
    QTest::addRow("empty steps the position") << "h_Edit"
                                              << "" << 0 << -1 << "20";
    QTest::addRow("Up key") << "b_Edit"
                            << "25" << 1 << 1 << "30";
    QTest::addRow("Down key twice") << "h_Edit"
                                    << "25" << 1 << -2 << "15";
}

void WindowTest::upDown()
{
    QFETCH(QString, editName);
    QFETCH(QString, start);
    QFETCH(int, how);
    QFETCH(int, steps);
    QFETCH(QString, shown);
    const auto w = makeWindow(&m_boxes, QStringLiteral(","));
    auto* e = control<QLineEdit>(*w, editName.toLatin1().constData());
    // Each edit has its own arrows. The buddy compare proves the arrows step the edit under test.
    UpDown* arrows = e == edit(*w, BdsField::ColumnB) ? bgPage(*w).upDownB : bgPage(*w).upDownH;
    QCOMPARE(arrows->buddy(), e);
    typeInto(e, start);
    // Each step is one click on the up or down button, or one arrow key in the field. With steps =
    // −2, Down is pressed twice: 25 → 20 → 15.
    for (int i = 0; i < std::abs(steps); ++i) {
        if (how == 0)
            click(steps > 0 ? arrows->upButton() : arrows->downButton());
        else
            QTest::keyClick(e, steps > 0 ? Qt::Key_Up : Qt::Key_Down);
    }
    // Steps are 5 and clamped to 0..100. A readable value is the base (22,5 − 5 = 17,5, and 120 −
    // 5 is clamped to 100). Unreadable or empty text steps from the arrows' own position of 25.
    QCOMPARE(e->text(), shown);
}

void WindowTest::tabOrder()
{
    const auto w = makeWindow(&m_boxes, QStringLiteral(","));
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    QStringList visited;
    // tabRound presses Tab from the concrete list, at most 60 times, and records the names it
    // reaches. Rbt_Edit and Rs_Edit are not in the expected order, so Tab passes them by, and only
    // the scheme group's RadioGroup2_0 is reached.
    tabRound(field(*w, BdsField::ConcreteClass), 60, visited);
    const QStringList expected = {
        "Beton_ComboBox", "Stomana_ComboBox",
        "alpha_Edit",     "b_Edit",
        "h_Edit",         "F_Edit",
        "angle_ComboBox", "Um_Edit",
        "hf_Edit",        "Asw_in_Edit",
        "Asw_Edit",       "aFb_Edit",
        "Fbmax_Edit",     "Fb_Edit",
        "Asmin_Edit",     "proverka1_Edit",
        "proverka2_Edit", "br_Edit",
        "d_ComboBox",     "Asusv_Edit",
        "BitBtn4",        "RadioGroup2_0",
        "Memo1",          "BitBtn8",
        "BitBtn2",        "BitBtn3",
        "CheckBox1",      "BitBtn1",
        "BitBtn9",        "BitBtn10",
        "Edit1",          "Edit2",
        "ComboBox1",      "ComboBox2",
        "BitBtn5",        "BitBtn6",
        "BitBtn11",       "Edit3",
        "BitBtn12",       "LanguageList",
    };
    QCOMPARE(visited, expected);
}

void WindowTest::controlsInsidePage()
{
    const auto w = makeWindow(&m_boxes, QStringLiteral(","));
    // Both pages fill the same 817×540 area inside the notebook, which sits 8 pixels in from the
    // window's corner.
    const QRect page(0, 0, 817, 540);
    QCOMPARE(w->notebook()->geometry(), QRect(8, 8, 817, 540));
    QCOMPARE(bgPage(*w).page->geometry(), page);
    QCOMPARE(enPage(*w).page->geometry(), page);
    const auto children = bgPage(*w).page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    // The page's direct children are exactly the controls bgPageLayout lists, so a control added
    // to one but not the other changes this count.
    QCOMPARE(children.size(), qsizetype(bgPageLayout().controls.size()));
    for (QWidget* c : children)
        QVERIFY2(page.contains(c->geometry()), qPrintable(c->objectName()));

    // The command panel: from 831 to the right edge, 144 pixels wide or less.
    const QRect client(0, 0, 983, 579);
    for (const char* name : {"BitBtn5", "BitBtn6", "BitBtn11", "Label1", "Label2", "ComboBox1",
                             "ComboBox2", "CheckBox1", "Edit1", "Edit2", "BitBtn1", "BitBtn9",
                             "BitBtn10", "BitBtn3", "LanguageList", "BitBtn2"}) {
        // The object name is the failure message, naming the control that leaves the panel's band.
        const QRect g = control(*w, name)->geometry();
        QVERIFY2(g.left() >= 831 && g.width() <= 144 && client.contains(g), name);
    }
    // The bottom line: left of the panel, between 554 and 575.
    for (const char* name : {"Label39", "Label40", "Edit3", "BitBtn12"}) {
        const QRect g = control(*w, name)->geometry();
        QVERIFY2(g.top() >= 554 && g.bottom() < 575 && g.right() < 831, name);
    }
}

void WindowTest::noControlsOverlap()
{
    const auto w = makeWindow(&m_boxes, QStringLiteral(","));
    // Compares every pair once (j > i) and returns the names of the first overlapping pair, or an
    // empty string when none overlap.
    const auto pairwise = [](const QList<QWidget*>& widgets) {
        for (qsizetype i = 0; i < widgets.size(); ++i)
            for (qsizetype j = i + 1; j < widgets.size(); ++j)
                if (widgets[i]->geometry().intersects(widgets[j]->geometry()))
                    return widgets[i]->objectName() + " / " + widgets[j]->objectName();
        return QString();
    };
    const QString onPage =
        pairwise(bgPage(*w).page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
    QVERIFY2(onPage.isEmpty(), qPrintable(onPage));
    // The bottom line's word about a file written stands over the owner line
    // only while that is hidden: out of sight, it is not counted.
    QList<QWidget*> onWindow;
    // Only visible direct children that are not top-level windows are counted, so the hidden file
    // message does not count as overlapping the owner line.
    for (QWidget* c : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!c->isWindow() && c->isVisible())
            onWindow << c;
    // The notebook, the panel and the bottom line (the owner line, the
    // object's caption and line, the title block's button).
    QCOMPARE(onWindow.size(), 21);
    const QString clash = pairwise(onWindow);
    QVERIFY2(clash.isEmpty(), qPrintable(clash));
}

void WindowTest::labelsBeforeFields()
{
    // A label on the line of its field ends before the field starts; a label
    // over its field (a column caption) ends above it; a unit starts after
    // the field it follows.
    const auto w = makeWindow(&m_boxes, QStringLiteral(","));
    // Counts the labels that have a buddy. The final check guards against a layout where few
    // labels are tied to fields.
    int checked = 0;
    for (QLabel* l : w->findChildren<QLabel*>()) {
        QWidget* f = l->buddy();
        if (!f)
            continue;
        const QRect lg = l->geometry(), fg = f->geometry();
        // A label whose top lies within its field's height is on the same line and must end left
        // of it. Otherwise it must end above the field and start no more than 2 pixels left of it.
        if (lg.top() >= fg.top() && lg.top() < fg.bottom())
            QVERIFY2(lg.right() < fg.left(), qPrintable(l->objectName()));
        else
            QVERIFY2(lg.bottom() < fg.top() && lg.left() >= fg.left() - 2,
                     qPrintable(l->objectName()));
        ++checked;
    }
    QVERIFY(checked >= 20);
    // Unit labels paired with their fields. Each unit starts right of its field and its top lies
    // within the field's height.
    const std::pair<const char*, BdsField> units[] = {
        {"Label10", BdsField::Rbt},         {"Label11", BdsField::Rs},
        {"Label13", BdsField::Load},        {"Label21", BdsField::SlabThickness},
        {"Label17", BdsField::BarAngle},    {"Label23", BdsField::ProvidedAsw},
        {"Label19", BdsField::Perimeter},   {"Label31", BdsField::Fb},
        {"Label27", BdsField::AlphaFb},     {"Label29", BdsField::Fbmax},
        {"Label25", BdsField::RequiredAsw}, {"Label34", BdsField::Asmin},
        {"Label37", BdsField::BarArea},
    };
    for (auto [unit, f] : units) {
        const QRect ug = control(*w, unit)->geometry(), fg = field(*w, f)->geometry();
        QVERIFY2(ug.left() > fg.right() && ug.top() >= fg.top() && ug.top() < fg.bottom(), unit);
    }
    // The b and h units follow the arrows beside each field, not the edits themselves.
    for (auto [unit, arrows] :
         {std::pair{"Label14", bgPage(*w).upDownB}, std::pair{"Label15", bgPage(*w).upDownH}})
        QVERIFY2(control(*w, unit)->geometry().left() > arrows->geometry().right(), unit);
}

void WindowTest::captionsFit()
{
    // No caption is cut: every label and check box is at least as large as
    // its content asks, and a button's picture and caption lines fit inside
    // its frame.
    const auto w = makeWindow(&m_boxes, QStringLiteral(","));
    // The about form's widgets are included, so its captions are held to the same rules.
    QList<QWidget*> widgets = w->findChildren<QWidget*>();
    widgets << w->aboutForm()->findChildren<QWidget*>();
    int checked = 0;
    for (QWidget* c : widgets) {
        const QString what = c->objectName() + QLatin1Char(' ') + QString::number(c->width()) +
                             QLatin1Char('x') + QString::number(c->height());
        // A wrapping label needs its height at its current width, while a single-line label needs
        // its minimum size hint.
        if (auto* l = qobject_cast<QLabel*>(c); l && !l->text().isEmpty()) {
            const QSize need = l->wordWrap() ? QSize(l->width(), l->heightForWidth(l->width()))
                                             : l->minimumSizeHint();
            QVERIFY2(l->width() >= need.width() && l->height() >= need.height(), qPrintable(what));
            ++checked;
        } else if (qobject_cast<QCheckBox*>(c) || qobject_cast<QRadioButton*>(c)) {
            const QSize need = c->minimumSizeHint();
            QVERIFY2(c->width() >= need.width() && c->height() >= need.height(), qPrintable(what));
            ++checked;
        } else if (auto* b = qobject_cast<QAbstractButton*>(c); b && !b->text().isEmpty()) {
            const QFontMetrics metrics(b->font());
            const QSize text = metrics.size(0, b->text());
            const QSize icon = b->icon().isNull() ? QSize() : b->iconSize();
            const bool above = qobject_cast<QToolButton*>(b) != nullptr;
            const QSize need =
                above ? QSize(std::max(text.width(), icon.width()), text.height() + icon.height())
                      : QSize(text.width() + icon.width(), std::max(text.height(), icon.height()));
            // A frame of 2 pixels on each side.
            QVERIFY2(b->width() - 4 >= need.width() && b->height() - 4 >= need.height(),
                     qPrintable(what));
            ++checked;
        }
    }
    // More than 60 controls must be measured, so a search that finds few widgets cannot pass
    // unnoticed.
    QVERIFY(checked > 60);
}

void WindowTest::accessibleNames_data()
{
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    // Descriptions of the named fields of page "BG". addNamedFieldRows pairs them with the entries
    // of bdsFields to make one row per field.
    const std::pair<const char*, const char*> descriptions[] = {
        {"Beton_ComboBox", "Бетон"},
        {"Stomana_ComboBox", "Стомана"},
        {"Rbt_Edit", "Rbt="},
        {"Rs_Edit", "Rs="},
        {"alpha_Edit", "alpha="},
        {"b_Edit", "b="},
        {"h_Edit", "h="},
        {"F_Edit", "F="},
        {"hf_Edit", "hf="},
        {"RadioGroup2", "Избор на схема"},
        {"angle_ComboBox", "α="},
        {"Asw_in_Edit", "Asw="},
        {"Um_Edit", "Um="},
        {"Fb_Edit", "Fb=α*ho*Um*Rbt="},
        {"aFb_Edit", "α*Fb+Fsw="},
        {"Fbmax_Edit", "Fbmax=2*0,85*Fb="},
        {"Asw_Edit", "Asw="},
        {"Asmin_Edit", "Asmin="},
        {"proverka1_Edit", "Нужда от кобилици"},
        {"proverka2_Edit", "Проверка Fb+Fsw<Fbmax"},
        {"d_ComboBox", "диаметър"},
        {"br_Edit", "брой"},
        {"Asusv_Edit", "As usv"},
    };
    addNamedFieldRows(bdsFields(), descriptions);
    // Each panel row gives the object, its accessible name and its description. The buttons and
    // the check box have an empty description.
    const char* panel[][3] = {
        {"ComboBox1", "column", "Колона"},
        {"ComboBox2", "slab", "Плоча"},
        {"Edit1", "folder", "Папка за автоматичен запис"},
        {"Edit2", "fileName", "Име на файла за автоматичен запис"},
        {"Edit3", "object", "Обект"},
        {"BitBtn8", "Изчисли", ""},
        {"BitBtn4", "при ръчно въведен периметър Um", ""},
        {"BitBtn5", "БДС", ""},
        {"BitBtn6", "Euro Code 2", ""},
        {"BitBtn1", "Запис", ""},
        {"BitBtn9", "Доклад", ""},
        {"BitBtn3", "За програмата", ""},
        {"BitBtn2", "Изход", ""},
        {"CheckBox1", "Автоматичен запис", ""},
    };
    for (auto& row : panel)
        QTest::addRow("%s", row[0])
            << QString::fromUtf8(row[0]) << QString::fromUtf8(row[1]) << QString::fromUtf8(row[2]);
}

void WindowTest::accessibleNames()
{
    QFETCH(QString, object);
    QFETCH(QString, name);
    QFETCH(QString, description);
    const auto w = makeWindow(&m_boxes, QStringLiteral(","));
    QWidget* c = control(*w, object.toLatin1().constData());
    // The accessible interface is asked for, not the widget's own properties, so the test checks
    // what a screen reader receives.
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(c);
    QVERIFY(a);
    QCOMPARE(a->text(QAccessible::Name), name);
    QCOMPARE(a->text(QAccessible::Description), description);
}

void WindowTest::accessibleDescriptionFollowsCaption()
{
    const auto w = makeWindow(&m_boxes, QStringLiteral(","));
    // Picking the round column and checking changes the width caption. The b field's description
    // must follow it.
    click(scheme(*w, 4));
    click(bgPage(*w).calculate);
    QCOMPARE(field(*w, BdsField::ColumnB)->accessibleDescription(), QStringLiteral("Ф="));
}

// Every field of both pages and of the command panel says what it holds: a
// screen reader announces the description after the name.
void WindowTest::everyFieldIsDescribed()
{
    const auto w = makeWindow(&m_boxes, QStringLiteral(","));
    // The named fields (the batch tool's columns) of each page, then the panel.
    QList<std::pair<QWidget*, QString>> objects;
    // Only fields with a name count. The totals 23 and 43 are the named fields of the two pages,
    // and 5 is the panel's edits and lists.
    for (const FieldInfo& info : bdsFields())
        if (!info.name.empty())
            objects.append({bgPage(*w).page, qs(info.objectName)});
    for (const FieldInfo& info : ec2Fields())
        if (!info.name.empty())
            objects.append({enPage(*w).page, qs(info.objectName)});
    for (const char* name : {"ComboBox1", "ComboBox2", "Edit1", "Edit2", "Edit3"})
        objects.append({w.get(), QLatin1String(name)});
    QCOMPARE(objects.size(), 23 + 43 + 5);
    QStringList undescribed;
    for (const auto& [parent, object] : std::as_const(objects)) {
        // Each object is looked up under its own page, since names may repeat between pages.
        QWidget* c = parent->findChild<QWidget*>(object);
        QVERIFY2(c, qPrintable(object));
        if (QAccessible::queryAccessibleInterface(c)->text(QAccessible::Description).isEmpty())
            undescribed << object;
    }
    QVERIFY2(undescribed.isEmpty(), qPrintable(undescribed.join(QLatin1Char(' '))));
}

// A list gives its current item through the text interface, as an edit gives
// what it holds, and follows a pick; its name stays the field's name.
void WindowTest::listsGiveTheirItemAsText()
{
    const auto w = makeWindow(&m_boxes, QStringLiteral(","));
    int lists = 0;
    // Every combo box in the window, on both pages and the panel, must have a name and a text
    // interface giving its current item.
    for (QComboBox* box : w->findChildren<QComboBox*>()) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(box);
        QVERIFY(a);
        QVERIFY2(!a->text(QAccessible::Name).isEmpty(), qPrintable(box->objectName()));
        QAccessibleTextInterface* t = a->textInterface();
        QVERIFY2(t, qPrintable(box->objectName()));
        QCOMPARE(t->text(0, t->characterCount()), box->currentText());
        QCOMPARE(t->characterCount(), int(box->currentText().size()));
        ++lists;
    }
    // At least 12 lists are expected, so the checks cannot pass on a window with few lists.
    QVERIFY(lists >= 12);

    QComboBox* concrete = list(*w, BdsField::ConcreteClass);
    pick(concrete, QStringLiteral("B25"));
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(concrete);
    QCOMPARE(a->text(QAccessible::Name), QStringLiteral("concrete"));
    // text(0, −1) gives the whole item, (1, 3) gives "25", and an end past the item (99) is cut to
    // its length.
    QCOMPARE(a->textInterface()->text(0, -1), QStringLiteral("B25"));
    QCOMPARE(a->textInterface()->text(1, 3), QStringLiteral("25"));
    QCOMPARE(a->textInterface()->text(0, 99), QStringLiteral("B25"));
    int start = -1, end = -1;
    // The whole item is one line, and the list reports no selection.
    QCOMPARE(a->textInterface()->textAtOffset(0, QAccessible::LineBoundary, &start, &end),
             QStringLiteral("B25"));
    QCOMPARE(a->textInterface()->selectionCount(), 0);
}

// A pick that moves the scheme gives what "Изчисли" gives after the same pick,
// error box included; a click on the scheme already picked computes nothing.
void WindowTest::schemePickRunsTheCheck()
{
    // Two windows with separate presenters. In byButton the scheme is set through setIndex, which
    // does not run the check, and then the button computes.
    const auto byButton = makeWindow(&m_boxes, QStringLiteral(","));
    RecordingPresenter pickedBoxes;
    const auto byPick = makeWindow(&pickedBoxes, QStringLiteral(","));
    // The positions are visited in mixed order, so each pick moves the scheme and every scheme is
    // checked against the button.
    for (int position : {3, 1, 4, 2, 0}) {
        click(scheme(*byPick, position));
        static_cast<RadioGroup*>(field(*byButton, BdsField::Scheme))->setIndex(position);
        click(bgPage(*byButton).calculate);
        QCOMPARE(results(*byPick), results(*byButton));
        QCOMPARE(text(*byPick, BdsField::Perimeter), text(*byButton, BdsField::Perimeter));
    }
    // After the last pick at least one verdict is written, so the matching results are real
    // outputs, not two empty lists.
    QVERIFY(!text(*byPick, BdsField::BarsVerdict).trimmed().isEmpty());
    QVERIFY(pickedBoxes.boxes.isEmpty());
    QVERIFY(m_boxes.boxes.isEmpty());

    // Picking the scheme already shown: nothing runs, not even the blanking.
    typeInto(edit(*byPick, BdsField::Load), QStringLiteral("500"));
    const QStringList before = results(*byPick);
    click(scheme(*byPick, 0));
    QCOMPARE(results(*byPick), before);

    // An unreadable field shows its error box, as the button does.
    typeInto(edit(*byPick, BdsField::SlabThickness), QStringLiteral("x"));
    click(scheme(*byPick, 1));
    QCOMPARE(pickedBoxes.boxes.size(), 1);
    QCOMPARE(pickedBoxes.boxes.at(0).kind, QStringLiteral("error"));
    QCOMPARE(pickedBoxes.boxes.at(0).text, QStringLiteral("hf: 'x' не е число."));
}

// Expands to the test program's main function for this class. The moc include after it supplies
// the code for Q_OBJECT.
SLABPUNCH_APP_TEST_MAIN(WindowTest)
#include "window_test.moc"
