// SPDX-FileCopyrightText: 2026 The slabpunch developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window in English: no Bulgarian word left in a caption, the captions
// within the room of the Bulgarian ones, the checks' verdicts and the boxes
// in English; and the choice of language: Bulgarian unless chosen, whatever
// the system's locale, remembered across a restart, switched live.
//
// The whole program runs on an English system locale (see CMakeLists.txt), so
// that a language taken from the locale would show.

#include "fixture.h"

#include "about.h"
#include "check_texts.h"
#include "ec2.h"
#include "translation.h"
#include "widgets.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QStyleOptionComboBox>
#include <QTimer>
#include <QToolButton>

using namespace slabpunch;
using namespace slabpunch::app;
using namespace slabpunch::app::test;

namespace {

// True when any UTF-16 unit of the text lies in the basic Cyrillic block, U+0400 to U+04FF; an
// empty text gives false. Characters of the Cyrillic supplement blocks are not counted.
bool hasCyrillic(const QString& text)
{
    for (QChar c : text)
        if (c.unicode() >= 0x0400 && c.unicode() <= 0x04FF)
            return true;
    return false;
}

// Unlike the fixture's makeWindow, the separator is fixed for the window's life and a language is
// passed through. With std::nullopt no language is given, and the tests below show the window then
// takes the saved choice: Bulgarian when none is saved.
std::unique_ptr<MainWindow> makeWindowIn(MessagePresenter* presenter,
                                         std::optional<Language> language,
                                         const QString& separator = QStringLiteral(","))
{
    MainWindowOptions options;
    options.presenter = presenter;
    // The lambda captures its own copy of the separator, so a temporary default argument can end
    // without leaving the callback dangling.
    options.systemSeparator = [separator] { return separator; };
    options.language = language;
    return showWindow(std::move(options));
}

// The widgets of one part of the window whose texts a user reads.
QList<QWidget*> partOf(MainWindow& w, const QString& part)
{
    // "About" gives the About form's direct children and "panel" the main window's own direct
    // children. Any other part is taken as the object name of a child of the window, such as "BG"
    // or "EN" from addPartRows, so it must name a child that exists. Only direct children are
    // returned; radio items inside a group box are reached through the group in shownTexts.
    if (part == QLatin1String("About"))
        return w.aboutForm()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    if (part == QLatin1String("panel"))
        return w.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    return w.findChild<QWidget*>(part)->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
}

// The widget whose rectangle bounds a part's controls, matching partOf case for case, so that
// englishCaptionsFitTheirRoom can check that each label stays inside it.
QWidget* container(MainWindow& w, const QString& part)
{
    if (part == QLatin1String("About"))
        return w.aboutForm();
    if (part == QLatin1String("panel"))
        return &w;
    return w.findChild<QWidget*>(part);
}

// Every text a part shows as a caption, button, label, list item or starting
// text, with the name of the control that shows it. The slab letters of the
// command panel and the sheet name built from them are data, not words.
QList<std::pair<QString, QString>> shownTexts(MainWindow& w, const QString& part)
{
    // Each entry pairs the control's object name with one text, so a failing check can name the
    // control. One control may give several entries: one for its accessible texts, then one per
    // caption, item or title.
    QList<std::pair<QString, QString>> texts;
    for (QWidget* c : partOf(w, part)) {
        const QString name = c->objectName();
        if (name == QLatin1String("ComboBox2") || name == QLatin1String("Edit2"))
            continue;
        // The language switch names each language in its own words, so that a
        // reader of either finds it.
        if (name == QLatin1String("LanguageList"))
            continue;
        // What a screen reader says of it.
        texts.append({name, c->accessibleName() + QLatin1Char(' ') + c->accessibleDescription()});
        // The chain takes only one branch because a check box or radio button is also a
        // QAbstractButton. For an edit, its text and placeholder are joined by a space, so
        // Cyrillic in either one counts.
        if (auto* label = qobject_cast<QLabel*>(c))
            texts.append({name, label->text()});
        else if (auto* button = qobject_cast<QAbstractButton*>(c))
            texts.append({name, button->text()});
        else if (auto* edit = qobject_cast<QLineEdit*>(c))
            texts.append({name, edit->text() + QLatin1Char(' ') + edit->placeholderText()});
        else if (auto* list = qobject_cast<QComboBox*>(c))
            for (int i = 0; i < list->count(); ++i)
                texts.append({name, list->itemText(i)});
        // Group boxes are handled apart from the chain. Their radio items are children of the
        // group, not of the part, so partOf's direct-child search would miss them; findChildren on
        // the group searches all depths.
        if (auto* group = qobject_cast<QGroupBox*>(c)) {
            texts.append({name, group->title()});
            for (QRadioButton* item : group->findChildren<QRadioButton*>())
                texts.append({name, item->text()});
        }
    }
    // Empty only when the part has no named direct children other than those skipped.
    return texts;
}

// One row for each part partOf knows: the two pages by object name, the command panel and the
// About form. Both the Cyrillic test and the room test run over these four rows.
void addPartRows()
{
    QTest::addColumn<QString>("part");
    for (const char* part : {"BG", "EN", "panel", "About"})
        QTest::addRow("%s", part) << QString::fromLatin1(part);
}

} // namespace

// QtTest runs each private slot as a test. It calls initTestCase once before all of them and init
// before each one, and a slot's _data twin fills the rows it runs over.
class LanguageTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void englishShowsNoCyrillic_data() { addPartRows(); }
    void englishShowsNoCyrillic();
    void englishCaptionsFitTheirRoom_data() { addPartRows(); }
    void englishCaptionsFitTheirRoom();
    void bdsVerdictsInEnglish_data();
    void bdsVerdictsInEnglish();
    void ec2VerdictsInEnglish();
    void errorAndQuestionInEnglish();
    void conversionErrorNamesTheField_data();
    void conversionErrorNamesTheField();
    void fbmaxCaptionInEachLanguage_data();
    void fbmaxCaptionInEachLanguage();
    void yesAndNoInTheWindowsLanguage_data();
    void yesAndNoInTheWindowsLanguage();
    void toolkitWordsInTheWindowsLanguage_data();
    void toolkitWordsInTheWindowsLanguage();
    void bulgarianWithoutAChoice();
    void choiceRememberedAcrossRestart();
    void switchKeepsInputsAndTranslatesResults();
    void switchRewritesOnlyWhatTheCheckWrote_data();
    void switchRewritesOnlyWhatTheCheckWrote();
    void picturesWithLetteringInEnglish();
    void separatorFollowsTheRegion_data();
    void separatorFollowsTheRegion();

private:
    // Every window of these tests gets this presenter, so message boxes are recorded rather than
    // shown and no test waits on a click.
    RecordingPresenter m_boxes;
};

void LanguageTest::initTestCase()
{
    // The premise of the tests of the default: the system speaks English.
    QCOMPARE(QLocale::system().language(), QLocale::English);
}

void LanguageTest::init()
{
    // A fresh presenter empties the recorded boxes and sets the answer back to false, so each test
    // counts its boxes from zero.
    m_boxes = RecordingPresenter();
    // Clears the user-scope store named slabpunch/slabpunch before each test, so a language saved
    // by one test cannot reach the next. bulgarianWithoutAChoice depends on this, since it expects
    // no saved choice.
    QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("slabpunch"),
              QStringLiteral("slabpunch"))
        .clear();
}

void LanguageTest::englishShowsNoCyrillic()
{
    QFETCH(QString, part);
    auto w = makeWindowIn(&m_boxes, Language::English);
    const auto texts = shownTexts(*w, part);
    // More than five texts are required so that a part yielding almost nothing cannot pass the
    // loop by having nothing to check.
    QVERIFY(texts.size() > 5);
    for (const auto& [name, text] : texts)
        QVERIFY2(!hasCyrillic(text), qPrintable(name + QStringLiteral(": ") + text));
    QVERIFY(!hasCyrillic(w->windowTitle()));
    QVERIFY(!hasCyrillic(w->aboutForm()->windowTitle()));
    // The English window is destroyed before the Bulgarian one is made, so the two windows never
    // exist at once.
    w.reset();
    // The Bulgarian window shows its own words in the same places.
    auto bg = makeWindowIn(&m_boxes, Language::Bulgarian);
    // The reverse check: at least one text of the same part carries Cyrillic in Bulgarian. This
    // shows the gathered texts really change with the language.
    bool bulgarian = false;
    for (const auto& [name, text] : shownTexts(*bg, part))
        bulgarian = bulgarian || hasCyrillic(text);
    QVERIFY(bulgarian);
}

// A caption in English stays within the room its Bulgarian one has: a label
// runs into no control it keeps clear of in Bulgarian and stays inside its
// window; a wrapped label keeps its height; a button, check box, radio item,
// group title, list item or starting text is not cut.
void LanguageTest::englishCaptionsFitTheirRoom()
{
    QFETCH(QString, part);
    auto bg = makeWindowIn(&m_boxes, Language::Bulgarian);
    // The Bulgarian window is a separate instance, so its controls' places are keyed by object
    // name and matched with the English controls by name.
    QHash<QString, QRect> bulgarian;
    for (QWidget* c : partOf(*bg, part))
        bulgarian.insert(c->objectName(), c->geometry());
    bg.reset();

    auto w = makeWindowIn(&m_boxes, Language::English);
    const QList<QWidget*> controls = partOf(*w, part);
    // Children's geometry is in their parent's coordinates, and every control of the part is a
    // direct child of the container, so its local rectangle is the right frame for contains().
    const QRect room = container(*w, part)->rect();
    int checked = 0;
    for (QWidget* c : controls) {
        // Hidden controls are skipped, and so are unnamed ones, which could not be matched with
        // their Bulgarian places.
        if (!c->isVisibleTo(container(*w, part)) || c->objectName().isEmpty())
            continue;
        const QString name = c->objectName();
        if (auto* label = qobject_cast<QLabel*>(c)) {
            ++checked;
            QVERIFY2(room.contains(label->geometry()), qPrintable(name));
            // A wrapped label must fit its text within its current height at its width. An
            // unwrapped one must have a width hint no greater than its width.
            if (label->wordWrap())
                QVERIFY2(label->heightForWidth(label->width()) <= label->height(),
                         qPrintable(name));
            else
                QVERIFY2(label->sizeHint().width() <= label->width(), qPrintable(name));
            for (QWidget* other : controls) {
                if (other == c || !other->isVisibleTo(container(*w, part)))
                    continue;
                // A pair that already overlapped in Bulgarian is exempt, so only an overlap new to
                // English fails. For a name not found, value() gives a null QRect, which
                // intersects nothing, so such a pair is always checked.
                const QRect was = bulgarian.value(other->objectName());
                if (was.intersects(bulgarian.value(name)))
                    continue;
                QVERIFY2(!label->geometry().intersects(other->geometry()),
                         qPrintable(name + QStringLiteral(" runs into ") + other->objectName()));
            }
        } else if (qobject_cast<QPushButton*>(c) || qobject_cast<QToolButton*>(c) ||
                   qobject_cast<QCheckBox*>(c)) {
            ++checked;
            // The width of the caption; its height where it is broken into
            // lines (a picture may make a button taller than its frame in
            // either language).
            const QSize need = c->sizeHint();
            // The height counts only when the caption has a line break. For example, a two-line
            // caption needing 40 pixels fails on a button 30 pixels high, while a one-line caption
            // is judged on width alone.
            const auto* button = qobject_cast<QAbstractButton*>(c);
            const bool lines = button && button->text().contains(QLatin1Char('\n'));
            QVERIFY2(need.width() <= c->width() && (!lines || need.height() <= c->height()),
                     qPrintable(name + QStringLiteral(" needs ") + QString::number(need.width()) +
                                QLatin1Char('x') + QString::number(need.height())));
        } else if (auto* group = qobject_cast<QGroupBox*>(c)) {
            ++checked;
            // The title's width plus 2 pixels must fit the group's width. Each radio item's width
            // hint must fit its own width.
            QVERIFY2(group->fontMetrics().horizontalAdvance(group->title()) + 2 <= group->width(),
                     qPrintable(name));
            for (QRadioButton* item : group->findChildren<QRadioButton*>())
                QVERIFY2(item->sizeHint().width() <= item->width(), qPrintable(item->text()));
        } else if (auto* list = qobject_cast<QComboBox*>(c)) {
            ++checked;
            // The room for an item's text is the edit-field sub-rectangle the style gives the box,
            // the part beside the drop-down arrow, rather than the whole box.
            QStyleOptionComboBox option;
            option.initFrom(list);
            const int field = list->style()
                                  ->subControlRect(QStyle::CC_ComboBox, &option,
                                                   QStyle::SC_ComboBoxEditField, list)
                                  .width();
            // A slab letter's tab is not drawn.
            for (int i = 0; i < list->count(); ++i)
                QVERIFY2(list->fontMetrics().horizontalAdvance(list->itemText(i).trimmed()) <=
                             field,
                         qPrintable(name + QStringLiteral(": ") + list->itemText(i)));
        } else if (auto* edit = qobject_cast<QLineEdit*>(c); edit && !edit->text().isEmpty() &&
                                                             name != QLatin1String("Edit1") &&
                                                             name != QLatin1String("Edit2")) {
            // Edits with text, other than Edit1 and Edit2, must show their whole text with more
            // than 4 pixels to spare: a text of 96 pixels fails in a 100-pixel edit.
            ++checked;
            QVERIFY2(edit->fontMetrics().horizontalAdvance(edit->text()) < edit->width() - 4,
                     qPrintable(name));
        }
    }
    // More than five checked controls guards against a part whose controls were all skipped.
    QVERIFY(checked > 5);
}

void LanguageTest::bdsVerdictsInEnglish_data()
{
    // Columns: the text typed into the load F, the provided area, the index of the scheme's radio
    // item, the two verdicts expected and the caption of the width field.
    QTest::addColumn<QString>("load");
    QTest::addColumn<QString>("provided");
    QTest::addColumn<int>("scheme");
    QTest::addColumn<QString>("verdict1");
    QTest::addColumn<QString>("verdict2");
    QTest::addColumn<QString>("widthCaption");
    // With load 100 and nothing provided, both verdicts pass; at 400 only the first changes, to
    // bars needed.
    QTest::addRow("starting inputs") << "100"
                                     << "0" << 0 << "F < Fb no bent-up bars needed"
                                     << "Fb+Fsw<Fbmax"
                                     << "b=";
    QTest::addRow("bars needed") << "400"
                                 << "0" << 0 << "F > Fb bent-up bars needed"
                                 << "Fb+Fsw<Fbmax"
                                 << "b=";
    // Only the provided area differs from the first row, and only the second verdict turns to an
    // error.
    QTest::addRow("limit exceeded") << "100"
                                    << "20" << 0 << "F < Fb no bent-up bars needed"
                                    << "!!! Error"
                                    << "b=";
    // Fb 203,57 for Um = 3.14159 (25 + 15) = 125,66: 400 needs bars.
    QTest::addRow("round column") << "400"
                                  << "0" << 4 << "F > Fb bent-up bars needed"
                                  << "Fb+Fsw<Fbmax"
                                  << "Ø=";
}

void LanguageTest::bdsVerdictsInEnglish()
{
    QFETCH(QString, load);
    QFETCH(QString, provided);
    QFETCH(int, scheme);
    QFETCH(QString, verdict1);
    QFETCH(QString, verdict2);
    QFETCH(QString, widthCaption);
    auto w = makeWindowIn(&m_boxes, Language::English);
    typeInto(edit(*w, BdsField::Load), load);
    typeInto(edit(*w, BdsField::ProvidedAsw), provided);
    // The scheme field is a RadioGroup whose items are reached by index; index 4 is the round
    // column of the last row.
    auto* schemes = static_cast<RadioGroup*>(field(*w, BdsField::Scheme));
    // A non-empty caption for the index shows the row's scheme exists before its button is
    // clicked.
    QCOMPARE(schemes->itemText(scheme).isEmpty(), false);
    click(schemes->button(scheme));
    // "BitBtn8" runs page BG's check, as the rows of conversionErrorNamesTheField also show.
    click(control(*w, "BitBtn8"));
    // No box means every input converted to a number.
    QCOMPARE(m_boxes.boxes.size(), 0);
    QCOMPARE(text(*w, BdsField::BarsVerdict), verdict1);
    QCOMPARE(text(*w, BdsField::LimitVerdict), verdict2);
    QCOMPARE(text(*w, BdsField::WidthCaption), widthCaption);
    // The numbers are those of the Bulgarian window.
    QCOMPARE(text(*w, BdsField::Asmin).isEmpty(), false);
}

void LanguageTest::ec2VerdictsInEnglish()
{
    auto w = makeWindowIn(&m_boxes, Language::English);
    const auto& page = enFields(*w);
    const auto enEdit = [&](Ec2Field f) { return qobject_cast<QLineEdit*>(page.widget(f)); };
    const auto enText = [&](Ec2Field f) { return QString::fromStdString(page.text(f)); };
    auto* kind = qobject_cast<QComboBox*>(page.widget(Ec2Field::ReinforcementKind));
    auto* position = qobject_cast<QComboBox*>(page.widget(Ec2Field::ColumnPosition));
    // Before any check, the lists already read in English: the position starts at "edge" and the
    // first kind is "bent bars".
    QCOMPARE(position->itemText(position->currentIndex()), QStringLiteral("edge"));
    QCOMPARE(kind->itemText(0), QStringLiteral("bent bars"));

    // The page's starting inputs: too thin, reinforcement needed.
    click(control(*w, "BitBtn6"));
    click(control(*w, "BitBtn7"));
    QCOMPARE(enText(Ec2Field::ThicknessVerdict),
             QStringLiteral("> the slab is not thick enough !!!"));
    QCOMPARE(enText(Ec2Field::ReinforcementVerdict),
             QStringLiteral("> punching shear reinforcement required by calculation"));
    // U1 is written with a comma even in English, because the window's separator here is
    // makeWindowIn's default comma.
    QCOMPARE(enText(Ec2Field::U1), QStringLiteral("193,04"));

    // A light load, stirrups at 12 against 0.75 d = 12.3, an internal column
    // picked by its English name.
    pick(position, QStringLiteral("internal"));
    QCOMPARE(enText(Ec2Field::Beta), QStringLiteral("1,15"));
    pick(kind, QStringLiteral("stirrups"));
    QCOMPARE(enText(Ec2Field::BarAngle), QStringLiteral("90"));
    typeInto(enEdit(Ec2Field::Ved), QStringLiteral("50"));
    click(control(*w, "BitBtn7"));
    QCOMPARE(enText(Ec2Field::ThicknessVerdict), QStringLiteral("< the slab is thick enough"));
    QCOMPARE(enText(Ec2Field::ReinforcementVerdict),
             QStringLiteral("< no stirrups or bent-up bars needed"));
    // With the spacing at 12 the verdict is "<". Typing 13, above 12.3, turns the next check's
    // verdict to "> error".
    QCOMPARE(enText(Ec2Field::SpacingVerdict), QStringLiteral("< 0,75.d="));
    typeInto(enEdit(Ec2Field::StirrupSpacing), QStringLiteral("13"));
    click(control(*w, "BitBtn7"));
    QCOMPARE(enText(Ec2Field::SpacingVerdict), QStringLiteral("> error"));
    // No box appears, so every result of both checks is written into fields.
    QCOMPARE(m_boxes.boxes.size(), 0);
}

void LanguageTest::errorAndQuestionInEnglish()
{
    auto w = makeWindowIn(&m_boxes, Language::English);
    // "abc" in F fails to convert. The box names the field and repeats the text in quotes.
    typeInto(edit(*w, BdsField::Load), QStringLiteral("abc"));
    click(control(*w, "BitBtn8"));
    QCOMPARE(m_boxes.boxes.size(), 1);
    const auto& box = m_boxes.boxes.constFirst();
    QCOMPARE(box.kind, QStringLiteral("error"));
    QCOMPARE(box.text, QStringLiteral("F: 'abc' is not a number."));
    QVERIFY(!hasCyrillic(box.caption));

    // With the answer false, the exit question from "BitBtn2" is declined, so the window stays
    // shown.
    m_boxes.answer = false;
    click(control(*w, "BitBtn2"));
    QCOMPARE(m_boxes.boxes.size(), 2);
    QCOMPARE(m_boxes.boxes.constLast().kind, QStringLiteral("confirm"));
    QCOMPARE(m_boxes.boxes.constLast().text, QStringLiteral("Exit?"));
    QVERIFY(w->isVisible());
}

void LanguageTest::conversionErrorNamesTheField_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("page"); // the page's button
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("check");
    QTest::addColumn<QString>("error");
    // Each row pairs a page's button, a field's object name and that page's check button. "1o0"
    // holds the letter o, so it is not a number in either language.
    QTest::addRow("BG in Bulgarian") << Language::Bulgarian << "BitBtn5"
                                     << "F_Edit"
                                     << "BitBtn8" << QStringLiteral("F: '1o0' не е число.");
    QTest::addRow("BG in English") << Language::English << "BitBtn5"
                                   << "F_Edit"
                                   << "BitBtn8" << QStringLiteral("F: '1o0' is not a number.");
    QTest::addRow("EN in Bulgarian") << Language::Bulgarian << "BitBtn6"
                                     << "Ved_Edit"
                                     << "BitBtn7" << QStringLiteral("Ved: '1o0' не е число.");
    QTest::addRow("EN in English") << Language::English << "BitBtn6"
                                   << "Ved_Edit"
                                   << "BitBtn7" << QStringLiteral("Ved: '1o0' is not a number.");
}

// A field that is not a number: the error box names the field by its record
// name, in the window's language.
void LanguageTest::conversionErrorNamesTheField()
{
    QFETCH(Language, language);
    QFETCH(QString, page);
    QFETCH(QString, field);
    QFETCH(QString, check);
    QFETCH(QString, error);
    auto w = makeWindowIn(&m_boxes, language);
    // control() takes a char*, so the QString name is converted to Latin-1; the temporary byte
    // array lives until the end of the full expression, past the call.
    click(control(*w, page.toLatin1().constData()));
    typeInto(w->findChild<QLineEdit*>(field), QStringLiteral("1o0"));
    click(control(*w, check.toLatin1().constData()));
    QCOMPARE(m_boxes.boxes.size(), 1);
    QCOMPARE(m_boxes.boxes.constFirst().kind, QStringLiteral("error"));
    QCOMPARE(m_boxes.boxes.constFirst().text, error);
}

void LanguageTest::fbmaxCaptionInEachLanguage_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("caption");
    // The same factor, with a comma in Bulgarian and a point in English, whatever the window's
    // separator.
    QTest::addRow("Bulgarian") << Language::Bulgarian << QStringLiteral("Fbmax=2*0,85*Fb=");
    QTest::addRow("English") << Language::English << QStringLiteral("Fbmax=2*0.85*Fb=");
}

// The caption of Fbmax writes its factor as the page's language writes
// numbers: the Bulgarian one as it always has, the English with a point.
void LanguageTest::fbmaxCaptionInEachLanguage()
{
    QFETCH(Language, language);
    QFETCH(QString, caption);
    auto w = makeWindowIn(&m_boxes, language);
    // The caption is found by object name; QVERIFY stops the test before a null label is used.
    auto* label = w->findChild<QLabel*>(QStringLiteral("Label28"));
    QVERIFY(label);
    QCOMPARE(label->text(), caption);
}

void LanguageTest::yesAndNoInTheWindowsLanguage_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("yes");
    QTest::addColumn<QString>("no");
    QTest::addRow("Bulgarian") << Language::Bulgarian << QStringLiteral("Да")
                               << QStringLiteral("Не");
    QTest::addRow("English") << Language::English << QStringLiteral("Yes") << QStringLiteral("No");
}

// The real question box: its buttons read in the window's language (the
// toolkit's own texts are English whatever the language), and No answers.
void LanguageTest::yesAndNoInTheWindowsLanguage()
{
    QFETCH(Language, language);
    QFETCH(QString, yes);
    QFETCH(QString, no);
    // The language is switched with no window made; the question below uses boxPresenter(), the
    // real presenter, not the recording one.
    applyLanguage(language);
    QStringList texts;
    // The zero-delay timer fires only once confirm's modal loop runs. It reads both buttons of the
    // active box and clicks No, which ends the blocking call; texts is captured by reference and
    // outlives the call.
    QTimer::singleShot(0, [&texts] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        texts << box->button(QMessageBox::Yes)->text() << box->button(QMessageBox::No)->text();
        box->button(QMessageBox::No)->click();
    });
    const bool answer =
        boxPresenter().confirm(nullptr, QStringLiteral("slabpunch"), QStringLiteral("?"));
    // Bulgarian is set back before the checks, so a failing comparison cannot leave English
    // applied for the tests that follow.
    applyLanguage(Language::Bulgarian);
    QVERIFY(!answer);
    QCOMPARE(texts, (QStringList{yes, no}));
}

void LanguageTest::toolkitWordsInTheWindowsLanguage_data()
{
    QTest::addColumn<Language>("start");
    QTest::addColumn<Language>("shown");
    QTest::addColumn<QStringList>("words");
    // The Bulgarian Yes and No carry "&" mnemonics, as the toolkit's own texts do.
    const QStringList bulgarian{QStringLiteral("Отваряне"), QStringLiteral("Отказ"),
                                QStringLiteral("&Да"), QStringLiteral("&Не")};
    const QStringList english{QStringLiteral("Open"), QStringLiteral("Cancel"),
                              QStringLiteral("&Yes"), QStringLiteral("&No")};
    // Two rows keep the starting language and two switch it in each direction on a live window.
    QTest::addRow("Bulgarian") << Language::Bulgarian << Language::Bulgarian << bulgarian;
    QTest::addRow("English") << Language::English << Language::English << english;
    QTest::addRow("Bulgarian switched to English")
        << Language::Bulgarian << Language::English << english;
    QTest::addRow("English switched to Bulgarian")
        << Language::English << Language::Bulgarian << bulgarian;
}

// Qt's own standard buttons (those of the file dialogs and boxes the program
// does not word itself) read in the window's language, also after a switch.
void LanguageTest::toolkitWordsInTheWindowsLanguage()
{
    QFETCH(Language, start);
    QFETCH(Language, shown);
    QFETCH(QStringList, words);
    auto w = makeWindowIn(&m_boxes, start);
    w->setLanguage(shown);
    // A button box made after the switch takes its standard texts from the translation active at
    // that moment.
    QDialogButtonBox buttons(QDialogButtonBox::Open | QDialogButtonBox::Cancel |
                             QDialogButtonBox::Yes | QDialogButtonBox::No);
    const QStringList texts{buttons.button(QDialogButtonBox::Open)->text(),
                            buttons.button(QDialogButtonBox::Cancel)->text(),
                            buttons.button(QDialogButtonBox::Yes)->text(),
                            buttons.button(QDialogButtonBox::No)->text()};
    // The window is destroyed and Bulgarian restored before the comparison, so a failure does not
    // carry English into the next test.
    w.reset();
    applyLanguage(Language::Bulgarian);
    QCOMPARE(texts, words);
}

void LanguageTest::bulgarianWithoutAChoice()
{
    // init cleared the settings, so nothing is saved yet, and the answer is Bulgarian although
    // initTestCase showed an English system locale.
    QCOMPARE(savedLanguage(), Language::Bulgarian);
    auto w = makeWindowIn(&m_boxes, std::nullopt);
    QCOMPARE(w->language(), Language::Bulgarian);
    QCOMPARE(w->windowTitle(),
             QStringLiteral("Оразмеряване на продънване на стоманобетонна плоча"));
    QCOMPARE(control<QPushButton>(*w, "BitBtn8")->text(), QStringLiteral("Изчисли"));
    QCOMPARE(control<QLabel>(*w, "Label5")->text(), QStringLiteral("Бетон"));
    click(control(*w, "BitBtn8"));
    QCOMPARE(text(*w, BdsField::BarsVerdict), QStringLiteral("F < Fb няма нужда от кобилици"));
    // Index 0 of the language list is Bulgarian.
    auto* language = control<QComboBox>(*w, "LanguageList");
    QCOMPARE(language->currentIndex(), 0);
}

void LanguageTest::choiceRememberedAcrossRestart()
{
    {
        // Each block destroys its window before the saved language is read.
        auto w = makeWindowIn(&m_boxes, std::nullopt);
        // Picking a language in the list switches the window at once and saves the choice.
        pick(control<QComboBox>(*w, "LanguageList"), QStringLiteral("English"));
        QCOMPARE(w->language(), Language::English);
        QCOMPARE(control<QPushButton>(*w, "BitBtn8")->text(), QStringLiteral("Calculate"));
    }
    QCOMPARE(savedLanguage(), Language::English);
    {
        auto w = makeWindowIn(&m_boxes, std::nullopt);
        QCOMPARE(w->language(), Language::English);
        QCOMPARE(control<QLabel>(*w, "Label5")->text(), QStringLiteral("Concrete"));
        QCOMPARE(control<QComboBox>(*w, "LanguageList")->currentText(), QStringLiteral("English"));
    }
    {
        // A language given for one run (the command line) is not saved.
        auto once = makeWindowIn(&m_boxes, Language::Bulgarian);
        QCOMPARE(once->language(), Language::Bulgarian);
    }
    QCOMPARE(savedLanguage(), Language::English);
    {
        auto w = makeWindowIn(&m_boxes, std::nullopt);
        // Picking "Български" saves Bulgarian again, and a new window with no language given opens
        // in it.
        pick(control<QComboBox>(*w, "LanguageList"), QStringLiteral("Български"));
    }
    QCOMPARE(savedLanguage(), Language::Bulgarian);
    auto w = makeWindowIn(&m_boxes, std::nullopt);
    QCOMPARE(control<QLabel>(*w, "Label5")->text(), QStringLiteral("Бетон"));
}

void LanguageTest::switchKeepsInputsAndTranslatesResults()
{
    auto w = makeWindowIn(&m_boxes, Language::Bulgarian);
    // The window's size must survive the switch, so captions are translated in place without a new
    // layout.
    const QSize size = w->size();
    typeInto(edit(*w, BdsField::Load), QStringLiteral("400"));
    // Round scheme with load 400: bars are needed, as in the last row of bdsVerdictsInEnglish.
    click(static_cast<RadioGroup*>(field(*w, BdsField::Scheme))->button(4));
    click(control(*w, "BitBtn8"));
    const QString area = text(*w, BdsField::RequiredAsw);
    QCOMPARE(text(*w, BdsField::BarsVerdict), QStringLiteral("F > Fb необходими са кобилици"));

    // The switch keeps the typed load and the computed area, and rewrites the verdict, the width
    // caption, the scheme's name and the title.
    pick(control<QComboBox>(*w, "LanguageList"), QStringLiteral("English"));
    QCOMPARE(w->size(), size);
    QCOMPARE(text(*w, BdsField::Load), QStringLiteral("400"));
    QCOMPARE(text(*w, BdsField::RequiredAsw), area);
    QCOMPARE(text(*w, BdsField::BarsVerdict), QStringLiteral("F > Fb bent-up bars needed"));
    QCOMPARE(text(*w, BdsField::WidthCaption), QStringLiteral("Ø="));
    QCOMPARE(text(*w, BdsField::Scheme), QStringLiteral("Round"));
    QCOMPARE(w->windowTitle(),
             QStringLiteral("Punching shear design of a reinforced concrete slab"));
    QCOMPARE(control<QPushButton>(*w, "BitBtn2")->text(), QStringLiteral("Exit"));

    // Page "EN": its lists' words and its verdicts, the selections kept.
    const auto& en = enFields(*w);
    const auto enText = [&](Ec2Field f) { return QString::fromStdString(en.text(f)); };
    click(control(*w, "BitBtn6"));
    pick(qobject_cast<QComboBox*>(en.widget(Ec2Field::ReinforcementKind)),
         QStringLiteral("stirrups"));
    click(control(*w, "BitBtn7"));
    // The selection made before the switch is kept, with its text given in the new language.
    QCOMPARE(enText(Ec2Field::ColumnPosition), QStringLiteral("edge"));
    QCOMPARE(enText(Ec2Field::ThicknessVerdict),
             QStringLiteral("> the slab is not thick enough !!!"));

    pick(control<QComboBox>(*w, "LanguageList"), QStringLiteral("Български"));
    QCOMPARE(enText(Ec2Field::ColumnPosition), QStringLiteral("крайна"));
    QCOMPARE(enText(Ec2Field::ReinforcementKind), QStringLiteral("стремена"));
    QCOMPARE(enText(Ec2Field::ThicknessVerdict),
             QStringLiteral("> дебелината на плочата не е достатъчна !!!"));
    // Numbers are not touched by the switch: U1 keeps its comma form.
    QCOMPARE(enText(Ec2Field::U1), QStringLiteral("193,04"));
    // A check after the switch writes in the new language.
    click(control(*w, "BitBtn7"));
    QCOMPARE(enText(Ec2Field::SpacingVerdict), QStringLiteral("< 0,75.d="));
    QCOMPARE(enText(Ec2Field::ReinforcementVerdict),
             QStringLiteral("> необходима е напречна армировка по изчисление"));
    QCOMPARE(text(*w, BdsField::BarsVerdict), QStringLiteral("F > Fb необходими са кобилици"));
    QCOMPARE(text(*w, BdsField::WidthCaption), QStringLiteral("Ф="));
    QCOMPARE(text(*w, BdsField::Scheme), QStringLiteral("Кръгла"));
}

void LanguageTest::switchRewritesOnlyWhatTheCheckWrote_data()
{
    // A verdict field after a check, typed over (or not) with words some
    // check writes; the switch rewrites the check's own verdict only.
    QTest::addColumn<QString>("typed");
    // A null typed text leaves the check's verdict as written; otherwise it replaces the verdict
    // before the switch.
    QTest::addColumn<QString>("english");
    QTest::addRow("as written") << QString() << QStringLiteral("F > Fb bent-up bars needed");
    // Words of the limit verdict's error, though typed into the bars verdict, are not rewritten.
    QTest::addRow("another verdict's words")
        << QStringLiteral("!!! Грешка") << QStringLiteral("!!! Грешка");
    // The field's other verdict, which the check did not write this time, stays in Bulgarian.
    QTest::addRow("the other verdict of the field")
        << QStringLiteral("F < Fb няма нужда от кобилици")
        << QStringLiteral("F < Fb няма нужда от кобилици");
    // Text equal to what the check wrote is rewritten, so the switch matches by text, not by
    // whether the user typed it.
    QTest::addRow("retyped as written") << QStringLiteral("F > Fb необходими са кобилици")
                                        << QStringLiteral("F > Fb bent-up bars needed");
}

void LanguageTest::switchRewritesOnlyWhatTheCheckWrote()
{
    QFETCH(QString, typed);
    QFETCH(QString, english);
    auto w = makeWindowIn(&m_boxes, Language::Bulgarian);
    typeInto(edit(*w, BdsField::Load), QStringLiteral("400"));
    click(control(*w, "BitBtn8"));
    QCOMPARE(text(*w, BdsField::BarsVerdict), QStringLiteral("F > Fb необходими са кобилици"));
    QCOMPARE(text(*w, BdsField::LimitVerdict), QStringLiteral("Fb+Fsw<Fbmax"));
    // Cyrillic has no keys for the test's typing: the edit takes the text
    // as a paste would give it.
    if (!typed.isNull())
        edit(*w, BdsField::BarsVerdict)->setText(typed);

    pick(control<QComboBox>(*w, "LanguageList"), QStringLiteral("English"));
    QCOMPARE(text(*w, BdsField::BarsVerdict), english);
    QCOMPARE(text(*w, BdsField::LimitVerdict), QStringLiteral("Fb+Fsw<Fbmax"));
    // Back again: the check's verdict returns to its Bulgarian words.
    pick(control<QComboBox>(*w, "LanguageList"), QStringLiteral("Български"));
    // Switching back returns the check's own verdict to Bulgarian and leaves any other typed text
    // as it was.
    QCOMPARE(text(*w, BdsField::BarsVerdict),
             typed.isNull() ? QStringLiteral("F > Fb необходими са кобилици") : typed);
}

void LanguageTest::picturesWithLetteringInEnglish()
{
    applyLanguage(Language::English);
    // Pictures with lettering come from the en folder in English, while the icon keeps its shared
    // path.
    QCOMPARE(picturePath(QStringLiteral("splash.svg")), QStringLiteral(":/pictures/en/splash.svg"));
    QCOMPARE(picturePath(QStringLiteral("schemes_bg.svg")),
             QStringLiteral(":/pictures/en/schemes_bg.svg"));
    QCOMPARE(picturePath(QStringLiteral("icon.svg")), QStringLiteral(":/pictures/icon.svg"));
    // Bulgarian is restored and confirmed, so later tests start from the default language.
    applyLanguage(Language::Bulgarian);
    QCOMPARE(picturePath(QStringLiteral("splash.svg")), QStringLiteral(":/pictures/splash.svg"));
    QCOMPARE(currentLanguage(), Language::Bulgarian);
}

void LanguageTest::separatorFollowsTheRegion_data()
{
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("rbt");
    // Rbt is already shown when the window opens, before any check, in the region's separator.
    QTest::addRow("comma") << ","
                           << "0,09";
    QTest::addRow("full stop") << "."
                               << "0.09";
}

void LanguageTest::separatorFollowsTheRegion()
{
    QFETCH(QString, separator);
    QFETCH(QString, rbt);
    auto w = makeWindowIn(&m_boxes, Language::English, separator);
    QCOMPARE(text(*w, BdsField::Rbt), rbt);
    click(control(*w, "BitBtn8"));
    // The check's Fb follows the region too, although the language is English: 259.2 is expected
    // as "259,2" under a comma.
    QCOMPARE(text(*w, BdsField::Fb), QString(QStringLiteral("259.2")).replace('.', separator));
}

// Defines main(): it sets up the environment before QApplication exists, runs the program's own
// preparations, then runs every test of LanguageTest.
SLABPUNCH_APP_TEST_MAIN(LanguageTest)
#include "language_test.moc"
