// SPDX-FileCopyrightText: 2026 The slabpunch developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the window writes, and whether it is true. A page whose results do not
// belong to its inputs (an input changed after its check, or its check
// stopped) asks before "Запис", "Доклад" and Ctrl+P write, No by default;
// a sheet saved anyway records its check as "stale" and opens without one.
// The bottom line names the file written for a few seconds; an opened
// sheet's report goes beside it; opening starts in the sheets' folder, from
// Ctrl+O or from "Отвори".

#include "fixture.h"

#include "jpeg_comments.h"
#include "record.h"
#include "widgets.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QPrinter>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include <functional>

using namespace slabpunch;
using namespace slabpunch::app;
using namespace slabpunch::app::test;

namespace {

using Step = std::function<void(MainWindow&)>;

SheetRecord recordIn(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    const QByteArray bytes = file.readAll();
    return readSheetRecord(std::span(reinterpret_cast<const unsigned char*>(bytes.constData()),
                                     std::size_t(bytes.size())));
}

// The user's actions on the window, by name.
void calculateBg(MainWindow& w)
{
    click(bgPage(w).calculate);
}
void calculateEn(MainWindow& w)
{
    click(control<QWidget>(w, "BitBtn6"));
    click(enPage(w).calculate);
}
void typeLoad(MainWindow& w, const char* text)
{
    typeInto(edit(w, BdsField::Load), QString::fromLatin1(text));
}
void save(MainWindow& w)
{
    click(control<QWidget>(w, "BitBtn1"));
}
void clickReport(MainWindow& w)
{
    click(control<QWidget>(w, "BitBtn9"));
}
void printKey(MainWindow& w)
{
    QTest::keyClick(&w, Qt::Key_P, Qt::ControlModifier);
}

const QString kSheetQuestion =
    QStringLiteral("Резултатите не отговарят на въведените данни. Да се запише ли листът?");
const QString kReportQuestion =
    QStringLiteral("Резултатите не отговарят на въведените данни. Да се създаде ли докладът?");

} // namespace

Q_DECLARE_METATYPE(Step)
Q_DECLARE_METATYPE(slabpunch::Language)

class WritingTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void staleResultsAsk_data();
    void staleResultsAsk();
    void belongingResultsAskNothing_data();
    void belongingResultsAskNothing();
    void questionInEnglish();
    void theBoxAnswersNoToEnter();
    void staleSheetOpensWithoutACheck();
    void bottomLineNamesTheFile_data();
    void bottomLineNamesTheFile();
    void bottomLineGoesAndIsNoPartOfTheSheet();
    void longPathGivesWayInTheMiddle();
    void reportBesideTheOpenedSheet();
    void openingStartsInTheSheetsFolder();
    void openButtonInThePanel();

private:
    std::unique_ptr<MainWindow> makeWindow(Language language = Language::Bulgarian,
                                           MessagePresenter* presenter = nullptr);
    QString folder() const { return m_dir->path() + QLatin1Char('/'); }
    QStringList written() const { return QDir(m_dir->path()).entryList(QDir::Files); }
    QList<RecordingPresenter::Box> boxesOf(const char* kind) const;

    RecordingPresenter m_presenter;
    std::unique_ptr<QTemporaryDir> m_dir;
    // The open dialog's folder at each call, and its answer.
    QStringList m_openedIn;
    QString m_openAnswer;
};

void WritingTest::init()
{
    m_presenter.boxes.clear();
    m_presenter.answer = false;
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_openedIn.clear();
    m_openAnswer.clear();
}

void WritingTest::cleanup()
{
    m_dir.reset();
}

std::unique_ptr<MainWindow> WritingTest::makeWindow(Language language, MessagePresenter* presenter)
{
    MainWindowOptions options;
    options.presenter = presenter ? presenter : &m_presenter;
    options.systemSeparator = [] { return QStringLiteral(","); };
    options.language = language;
    options.openDialog = [this](QWidget&, const QString& folder) {
        m_openedIn << folder;
        return m_openAnswer;
    };
    // Ctrl+P prints to a PDF file in the folder under the print job's name.
    options.printDialog = [this](QPrinter& printer, QWidget&) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(folder() + printer.docName() + QStringLiteral(".pdf"));
        return true;
    };
    auto w = showWindow(std::move(options));
    control<QLineEdit>(*w, "Edit1")->setText(folder());
    return w;
}

QList<RecordingPresenter::Box> WritingTest::boxesOf(const char* kind) const
{
    QList<RecordingPresenter::Box> found;
    for (const RecordingPresenter::Box& box : m_presenter.boxes)
        if (box.kind == QLatin1String(kind))
            found << box;
    return found;
}

// Each way of leaving results that do not belong, then "Запис", "Доклад" or
// Ctrl+P: one question; No writes nothing, Yes writes the file (a sheet's
// record says "stale"). The report runs its check first, so it asks only
// where that check stops or does nothing.
void WritingTest::staleResultsAsk_data()
{
    QTest::addColumn<Step>("makeStale");
    QTest::addColumn<Step>("write");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("question");
    const QString sheet = QStringLiteral("BDS-А-K1.jpg");
    const QString enSheet = QStringLiteral("EC2-А-K1.jpg");
    const QString pdf = QStringLiteral("BDS-А-K1.pdf");
    const QString enPdf = QStringLiteral("EC2-А-K1.pdf");
    const struct {
        const char* name;
        Step makeStale;
        Step write;
        QString file;
        QString question;
    } rows[] = {
        {"edit after the check, save",
         [](MainWindow& w) {
             calculateBg(w);
             typeLoad(w, "250");
         },
         save, sheet, kSheetQuestion},
        {"check stopped, save",
         [](MainWindow& w) {
             typeLoad(w, "1o0");
             calculateBg(w);
         },
         save, sheet, kSheetQuestion},
        {"arrows after the check, save",
         [](MainWindow& w) {
             calculateBg(w);
             click(bgPage(w).upDownB->upButton());
         },
         save, sheet, kSheetQuestion},
        {"list pick after the check, save",
         [](MainWindow& w) {
             calculateBg(w);
             pick(list(w, BdsField::ConcreteClass), QStringLiteral("B25"));
         },
         save, sheet, kSheetQuestion},
        {"page EN, radio pick after the check, save",
         [](MainWindow& w) {
             calculateEn(w);
             click(static_cast<RadioGroup*>(field(w, Ec2Field::ConcreteFamily))->button(0));
         },
         save, enSheet, kSheetQuestion},
        {"page EN, edit after the check, save",
         [](MainWindow& w) {
             calculateEn(w);
             typeInto(edit(w, Ec2Field::Ved), QStringLiteral("500"));
         },
         save, enSheet, kSheetQuestion},
        {"check stopped, report",
         [](MainWindow& w) {
             calculateBg(w);
             typeLoad(w, "1o0");
         },
         clickReport, pdf, kReportQuestion},
        {"typed perimeter emptied after its check, Ctrl+P",
         [](MainWindow& w) {
             typeInto(edit(w, BdsField::Perimeter), QStringLiteral("200"));
             click(bgPage(w).button("BitBtn4"));
             typeInto(edit(w, BdsField::Perimeter), QString());
         },
         printKey, pdf, kReportQuestion},
        {"page EN, check stopped, Ctrl+P",
         [](MainWindow& w) {
             calculateEn(w);
             typeInto(edit(w, Ec2Field::Ved), QStringLiteral("abc"));
         },
         printKey, enPdf, kReportQuestion},
    };
    for (const auto& row : rows)
        QTest::addRow("%s", row.name) << row.makeStale << row.write << row.file << row.question;
}

void WritingTest::staleResultsAsk()
{
    QFETCH(Step, makeStale);
    QFETCH(Step, write);
    QFETCH(QString, file);
    QFETCH(QString, question);
    for (const bool yes : {false, true}) {
        init();
        auto w = makeWindow();
        makeStale(*w);
        QVERIFY(w->resultsStale());
        m_presenter.boxes.clear();
        m_presenter.answer = yes;
        write(*w);
        const auto questions = boxesOf("question");
        QCOMPARE(questions.size(), 1);
        QCOMPARE(questions[0].text, question);
        QCOMPARE(questions[0].caption, QStringLiteral("Confirm"));
        if (!yes) {
            QCOMPARE(written(), QStringList());
            QCOMPARE(w->statusText(), QString());
            continue;
        }
        QCOMPARE(written(), QStringList{file});
        QCOMPARE(w->statusText(),
                 QStringLiteral("Записано: ") + QDir::toNativeSeparators(folder() + file));
        if (file.endsWith(QLatin1String(".jpg")))
            QCOMPARE(recordIn(folder() + file).check, RecordCheck::Stale);
    }
}

// Results that belong, or none at all: no question, and the record names the
// check that wrote them (none before any check).
void WritingTest::belongingResultsAskNothing_data()
{
    QTest::addColumn<Step>("steps");
    QTest::addColumn<QString>("check");
    QTest::addRow("no check yet, an edit")
        << Step([](MainWindow& w) { typeLoad(w, "250"); }) << QString();
    QTest::addRow("after the check") << Step(calculateBg) << QStringLiteral("calculate");
    QTest::addRow("an edit, then the check again") << Step([](MainWindow& w) {
        calculateBg(w);
        typeLoad(w, "250");
        calculateBg(w);
    }) << QStringLiteral("calculate");
    QTest::addRow("a check that stopped, mended and run again") << Step([](MainWindow& w) {
        typeLoad(w, "1o0");
        calculateBg(w);
        typeLoad(w, "100");
        calculateBg(w);
    }) << QStringLiteral("calculate");
    QTest::addRow("an edit, then a scheme, which runs the check") << Step([](MainWindow& w) {
        calculateBg(w);
        typeLoad(w, "250");
        click(static_cast<RadioGroup*>(field(w, BdsField::Scheme))->button(3));
    }) << QStringLiteral("calculate");
    QTest::addRow("an edit, then the report's own check") << Step([](MainWindow& w) {
        calculateBg(w);
        typeLoad(w, "250");
        clickReport(w);
    }) << QStringLiteral("calculate");
    QTest::addRow("the typed perimeter's check") << Step([](MainWindow& w) {
        calculateBg(w);
        typeInto(edit(w, BdsField::Perimeter), QStringLiteral("200"));
        click(bgPage(w).button("BitBtn4"));
    }) << QStringLiteral("typed-perimeter");
    // Bars needed: another diameter recounts them as the check would.
    QTest::addRow("a bar diameter after a check that needed bars") << Step([](MainWindow& w) {
        typeLoad(w, "400");
        calculateBg(w);
        pick(list(w, BdsField::BarDiameter), QStringLiteral("16"));
    }) << QStringLiteral("calculate");
}

void WritingTest::belongingResultsAskNothing()
{
    QFETCH(Step, steps);
    QFETCH(QString, check);
    auto w = makeWindow();
    steps(*w);
    QVERIFY(!w->resultsStale());
    m_presenter.boxes.clear();
    save(*w);
    QCOMPARE(boxesOf("question").size(), 0);
    const QString sheet = folder() + QStringLiteral("BDS-А-K1.jpg");
    QVERIFY(QFile::exists(sheet));
    QCOMPARE(QString::fromUtf8(recordCheckName(recordIn(sheet).check)), check);

    // Without bars a diameter writes a count the check would blank: stale.
    auto other = makeWindow();
    calculateBg(*other);
    QVERIFY(!other->resultsStale());
    pick(list(*other, BdsField::BarDiameter), QStringLiteral("16"));
    QVERIFY(other->resultsStale());
}

void WritingTest::questionInEnglish()
{
    auto w = makeWindow(Language::English);
    calculateBg(*w);
    typeLoad(*w, "1o0");
    save(*w);
    clickReport(*w);
    const auto questions = boxesOf("question");
    QCOMPARE(questions.size(), 2);
    QCOMPARE(
        questions[0].text,
        QStringLiteral("The results do not belong to the inputs shown. Save the sheet anyway?"));
    QCOMPARE(questions[1].text, QStringLiteral("The results do not belong to the inputs shown. "
                                               "Write the report anyway?"));
    QCOMPARE(written(), QStringList());
}

// The real box: a question, Yes and No, No the default, so Enter writes
// nothing.
void WritingTest::theBoxAnswersNoToEnter()
{
    auto w = makeWindow(Language::Bulgarian, &boxPresenter());
    calculateBg(*w);
    typeLoad(*w, "250");
    QString text;
    bool noIsDefault = false;
    ModalAnswer answer([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (!box)
            return;
        text = box->text();
        noIsDefault = box->defaultButton() == box->button(QMessageBox::No) &&
                      box->button(QMessageBox::Yes) != nullptr;
        QTest::keyClick(box, Qt::Key_Return);
    });
    save(*w);
    QCOMPARE(answer.answered(), 1);
    QCOMPARE(text, kSheetQuestion);
    QVERIFY(noIsDefault);
    QCOMPARE(written(), QStringList());
}

// A sheet saved with stale results opens with its texts as recorded, runs no
// check (the typed "1o0" would stop one), says so, and stays stale.
void WritingTest::staleSheetOpensWithoutACheck()
{
    auto w = makeWindow();
    calculateBg(*w);
    const QString verdict = text(*w, BdsField::BarsVerdict);
    const QString fb = text(*w, BdsField::Fb);
    typeLoad(*w, "1o0");
    m_presenter.answer = true;
    save(*w);
    const QString sheet = folder() + QStringLiteral("BDS-А-K1.jpg");
    QVERIFY(QFile::exists(sheet));
    w.reset();

    for (const Language language : {Language::Bulgarian, Language::English}) {
        m_presenter.boxes.clear();
        auto opened = makeWindow(language);
        QVERIFY(opened->openSheet(sheet));
        QCOMPARE(boxesOf("error").size(), 0);
        const auto information = boxesOf("information");
        QCOMPARE(information.size(), 1);
        QCOMPARE(information[0].text,
                 language == Language::Bulgarian
                     ? QStringLiteral("Листът \"BDS-А-K1.jpg\" е записан с резултати, които не "
                                      "отговарят на въведените данни. Проверка не е изпълнена.")
                     : QStringLiteral("The sheet \"BDS-А-K1.jpg\" was saved with results that "
                                      "did not belong to its inputs. No check was run."));
        QCOMPARE(text(*opened, BdsField::Load), QStringLiteral("1o0"));
        QCOMPARE(text(*opened, BdsField::Fb), fb);
        if (language == Language::Bulgarian)
            QCOMPARE(text(*opened, BdsField::BarsVerdict), verdict);
        QVERIFY(opened->resultsStale());
        QCOMPARE(opened->pageRecord().check, RecordCheck::Stale);

        // Still stale after a check that stops; a mended input and a check
        // make the results belong.
        calculateBg(*opened);
        QVERIFY(opened->resultsStale());
        typeLoad(*opened, "100");
        calculateBg(*opened);
        QVERIFY(!opened->resultsStale());
        QCOMPARE(opened->pageRecord().check, RecordCheck::Calculate);
    }
}

void WritingTest::bottomLineNamesTheFile_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("replaced");
    QTest::addRow("Bulgarian") << Language::Bulgarian << QStringLiteral("Записано: ")
                               << QStringLiteral(", заменен предишен файл");
    QTest::addRow("English") << Language::English << QStringLiteral("Saved: ")
                             << QStringLiteral(", replaced an older file");
}

// The bottom line names the sheet or report just written over the owner line,
// and says when it replaced a file.
void WritingTest::bottomLineNamesTheFile()
{
    QFETCH(Language, language);
    QFETCH(QString, written);
    QFETCH(QString, replaced);
    auto w = makeWindow(language);
    auto* line = control<QLabel>(*w, "StatusLine");
    auto* owner = control<QLabel>(*w, "Label39");
    QVERIFY(!line->isVisible());
    QVERIFY(owner->isVisible());
    QCOMPARE(w->statusText(), QString());

    const QString sheet = QStringLiteral("BDS-А-K1.jpg");
    const QString pdf = QStringLiteral("BDS-А-K1.pdf");
    const struct {
        Step write;
        QString file, tail;
    } steps[] = {
        {save, sheet, {}},
        {save, sheet, replaced},
        {clickReport, pdf, {}},
        {printKey, pdf, replaced},
    };
    for (const auto& step : steps) {
        step.write(*w);
        const QString expected =
            written + QDir::toNativeSeparators(folder() + step.file) + step.tail;
        QCOMPARE(w->statusText(), expected);
        QVERIFY(line->isVisible());
        QVERIFY(!owner->isVisible());
        QCOMPARE(line->toolTip(), expected);
        QCOMPARE(line->accessibleName(), expected);
        // Shown whole where it fits, else with the folder shortened.
        QVERIFY2(line->text().startsWith(written) &&
                     line->text().endsWith(QLatin1Char('/') + step.file + step.tail),
                 qPrintable(line->text()));
        QVERIFY(line->fontMetrics().horizontalAdvance(line->text()) <= line->width());
    }
    QCOMPARE(m_presenter.boxes.size(), 0);
}

// After kStatusTime the owner line is back; the word about a file is never
// part of the next sheet.
void WritingTest::bottomLineGoesAndIsNoPartOfTheSheet()
{
    auto w = makeWindow();
    auto* timer = w->findChild<QTimer*>(QStringLiteral("StatusTimer"));
    QVERIFY(timer);
    QCOMPARE(timer->interval(), MainWindow::kStatusTime);
    QCOMPARE(MainWindow::kStatusTime, 5000);

    save(*w);
    QVERIFY(timer->isActive());
    const QImage first = w->sheet().bitmap().copy();
    save(*w);
    QVERIFY(w->statusText().endsWith(QStringLiteral(", заменен предишен файл")));
    QCOMPARE(w->sheet().bitmap(), first);

    QTRY_VERIFY_WITH_TIMEOUT(w->statusText().isEmpty(), MainWindow::kStatusTime + 3000);
    QVERIFY(!control<QLabel>(*w, "StatusLine")->isVisible());
    QVERIFY(control<QLabel>(*w, "Label39")->isVisible());
}

// A path too long for the line gives way in the middle of its folder; the
// words and the file's name stay, and the whole path is in the tooltip.
void WritingTest::longPathGivesWayInTheMiddle()
{
    auto w = makeWindow();
    const QString deep = folder() + QStringLiteral("a folder with a rather long name/") +
                         QStringLiteral("and another one inside it/and a third/");
    QVERIFY(QDir().mkpath(deep));
    control<QLineEdit>(*w, "Edit1")->setText(deep);
    save(*w);
    const QString full =
        QStringLiteral("Записано: ") + QDir::toNativeSeparators(deep + "BDS-А-K1.jpg");
    QCOMPARE(w->statusText(), full);
    auto* line = control<QLabel>(*w, "StatusLine");
    QVERIFY(line->text() != full);
    QVERIFY(line->text().startsWith(QStringLiteral("Записано: ")));
    QVERIFY(line->text().endsWith(QStringLiteral("/BDS-А-K1.jpg")));
    QVERIFY(line->text().contains(QChar(0x2026)));
    QVERIFY(line->fontMetrics().horizontalAdvance(line->text()) <= line->width());
    QCOMPARE(line->toolTip(), full);
}

// An opened sheet's report goes beside it under its name, whatever the
// folder field says, until another column is picked; "Запис" then writes
// where the panel points, and so does the next report.
void WritingTest::reportBesideTheOpenedSheet()
{
    QTemporaryDir sheets;
    auto w = makeWindow();
    control<QLineEdit>(*w, "Edit1")->setText(sheets.path() + QLatin1Char('/'));
    typeLoad(*w, "400");
    calculateBg(*w);
    save(*w);
    const QString plan = sheets.path() + QStringLiteral("/plan 3.jpg");
    QVERIFY(QFile::copy(sheets.path() + QStringLiteral("/BDS-А-K1.jpg"), plan));
    w.reset();

    auto opened = makeWindow();
    QVERIFY(opened->openSheet(plan));
    QCOMPARE(opened->openedSheet(), plan);
    QCOMPARE(control<QLineEdit>(*opened, "Edit1")->text(), folder());
    clickReport(*opened);
    QVERIFY(QFile::exists(sheets.path() + QStringLiteral("/plan 3.pdf")));
    QCOMPARE(written(), QStringList());
    QCOMPARE(opened->statusText(),
             QStringLiteral("Записано: ") +
                 QDir::toNativeSeparators(sheets.path() + QStringLiteral("/plan 3.pdf")));

    pick(control<QComboBox>(*opened, "ComboBox1"), QStringLiteral("K2"));
    QCOMPARE(opened->openedSheet(), QString());
    printKey(*opened);
    QCOMPARE(written(), QStringList{QStringLiteral("BDS-А-K2.pdf")});

    // Opened again: "Запис" writes under the panel's folder and name, and the
    // report follows the sheet just written.
    QVERIFY(opened->openSheet(plan));
    save(*opened);
    QCOMPARE(opened->openedSheet(), QString());
    clickReport(*opened);
    QCOMPARE(written(), (QStringList{QStringLiteral("BDS-А-K1.jpg"), QStringLiteral("BDS-А-K1.pdf"),
                                     QStringLiteral("BDS-А-K2.pdf")}));
    QCOMPARE(boxesOf("error").size(), 0);
}

// Ctrl+O and "Отвори" open the dialog in the folder field's folder.
void WritingTest::openingStartsInTheSheetsFolder()
{
    auto w = makeWindow();
    QTest::keyClick(w.get(), Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(m_openedIn, QStringList{folder()});

    QTemporaryDir other;
    typeInto(control<QLineEdit>(*w, "Edit1"), other.path());
    click(control<QPushButton>(*w, "BitBtn10"));
    QCOMPARE(m_openedIn, (QStringList{folder(), other.path()}));

    // The chosen sheet opens.
    typeLoad(*w, "250");
    control<QLineEdit>(*w, "Edit1")->setText(folder());
    save(*w);
    auto opener = makeWindow();
    m_openAnswer = folder() + QStringLiteral("BDS-А-K1.jpg");
    click(control<QPushButton>(*opener, "BitBtn10"));
    QCOMPARE(text(*opener, BdsField::Load), QStringLiteral("250"));
}

// "Отвори" stands in the command panel under "Доклад", of its size, clear of
// every other control, its caption whole in both languages.
void WritingTest::openButtonInThePanel()
{
    for (const Language language : {Language::Bulgarian, Language::English}) {
        auto w = makeWindow(language);
        auto* open = control<QPushButton>(*w, "BitBtn10");
        const QRect report = control<QWidget>(*w, "BitBtn9")->geometry();
        QCOMPARE(open->text(), language == Language::Bulgarian ? QStringLiteral("Отвори")
                                                               : QStringLiteral("Open"));
        QCOMPARE(open->accessibleName(), open->text());
        QVERIFY(!open->icon().isNull());
        QCOMPARE(open->size(), report.size());
        QCOMPARE(open->x(), report.x());
        QVERIFY(open->y() > report.bottom());
        QVERIFY(open->geometry().bottom() < control<QWidget>(*w, "BitBtn3")->y());
        QVERIFY2(open->sizeHint().width() <= open->width(),
                 qPrintable(QString::number(open->sizeHint().width())));
        QVERIFY(w->rect().contains(open->geometry()));
        for (QWidget* other : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (other != open && other->isVisible())
                QVERIFY2(!other->geometry().intersects(open->geometry()),
                         qPrintable(other->objectName()));
    }
}

SLABPUNCH_APP_TEST_MAIN(WritingTest)
#include "writing_test.moc"
