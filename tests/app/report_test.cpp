// SPDX-FileCopyrightText: 2026 The slabpunch developers
// SPDX-License-Identifier: GPL-3.0-or-later

// "Доклад" and Ctrl+P: the check runs as its "Изчисли" runs it and its report
// is written beside the sheet under the sheet's name with ".pdf", or through
// the report's dialog, or printed (Ctrl+P); the title block beside the object
// line goes into it; the report holds the page's texts; a check that stops
// shows its box, and on Yes to the question that follows is reported up to
// its error; a file that cannot be written is "Cannot create file ...".

#include "fixture.h"

#include "../report/pdf_tools.h"
#include "ec2.h"
#include "report_file.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPrinter>
#include <QTemporaryDir>

using namespace slabpunch;
using namespace slabpunch::app;
using namespace slabpunch::app::test;
using slabpunch::report::testing::firstOutOfOrder;
using slabpunch::report::testing::pdfFlatText;
using slabpunch::report::testing::pdfText;

class ReportTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void reportFileName_data();
    void reportFileName();
    void buttonStandsBetweenSaveAndAbout();
    void bgReportHoldsThePageTexts();
    void ctrlPPrintsPageEn();
    void titleBlockGoesIntoTheReport_data();
    void titleBlockGoesIntoTheReport();
    void typedPerimeterWhenItWasTheLastCheck();
    void checkThatStopsIsReportedAndShown();
    void dialogWhenAutomaticSavingIsOff();
    void unwritableFolder();

private:
    // The temporary folder's path with a closing slash, so report names can be appended directly.
    // useFolder types this same text into Edit1.
    QString folder() const { return m_dir->path() + QLatin1Char('/'); }
    // Edit1 holds the folder that reports are written into; init calls this, so every automatic
    // report lands in this test's own folder.
    void useFolder() { typeInto(control<QLineEdit>(*m_window, "Edit1"), folder()); }
    // BitBtn9 is the button whose text buttonStandsBetweenSaveAndAbout checks to be "Доклад".
    void press() { click(control<QPushButton>(*m_window, "BitBtn9")); }

    RecordingPresenter m_presenter;
    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<QTemporaryDir> m_dir;
    // Empty stands for a cancelled dialog: dialogWhenAutomaticSavingIsOff expects no file written
    // then.
    QString m_chosen; // the report dialog's answer
    // Counts the report dialog's showings, one per press while automatic saving is off.
    int m_dialogs = 0;
    QString m_printTo;                      // the print dialog's PDF file; empty: cancelled
    QStringList m_printJobs;                // the print jobs' names the dialog was shown for
    // nullopt stands for a cancelled dialog, which titleBlockGoesIntoTheReport expects to leave
    // the typed block unchanged.
    std::optional<TitleBlock> m_typedBlock; // the title block dialog's answer
};

void ReportTest::init()
{
    // Clears the boxes recorded by an earlier test function, so box counts start at zero.
    m_presenter.boxes.clear();
    // Answers No to the question box unless a test sets it to true.
    m_presenter.answer = false;
    // A fresh folder per test function, so directory listings see only this function's files.
    m_dir = std::make_unique<QTemporaryDir>();
    m_dialogs = 0;
    m_chosen.clear();
    MainWindowOptions options;
    options.presenter = &m_presenter;
    // A fixed comma separator makes the numbers compared below, such as "259,2" and "193,04",
    // independent of the machine's locale.
    options.systemSeparator = [] { return QStringLiteral(","); };
    // Replaces the report's file dialog: it counts the showing and answers with m_chosen.
    options.reportDialog = [this](QWidget&) {
        ++m_dialogs;
        return m_chosen;
    };
    m_printTo.clear();
    m_printJobs.clear();
    m_typedBlock.reset();
    // Replaces the print dialog. It records the document name the window gave the printer. With
    // m_printTo empty it cancels; otherwise it sends the printer to a PDF file at m_printTo and
    // accepts.
    options.printDialog = [this](QPrinter& printer, QWidget&) {
        m_printJobs << printer.docName();
        if (m_printTo.isEmpty())
            return false;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(m_printTo);
        return true;
    };
    options.titleBlockDialog = [this](QWidget&, const TitleBlock&) { return m_typedBlock; };
    m_window = std::make_unique<MainWindow>(std::move(options));
    m_window->show();
    // The clicks and key presses in the tests need a shown, exposed window.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    useFolder();
}

void ReportTest::cleanup()
{
    m_window.reset();
}

void ReportTest::reportFileName_data()
{
    // Rows: a final ".jpg" in any letter case becomes ".pdf". A name without it gets ".pdf"
    // appended. A ".jpg" that is not at the end stays, and ".pdf" follows ".png".
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<QString>("report");
    QTest::newRow("automatic") << QStringLiteral("BDS-А-K1.jpg") << QStringLiteral("BDS-А-K1.pdf");
    QTest::newRow("letter case") << QStringLiteral("EC2-Ф-K100.JPG")
                                 << QStringLiteral("EC2-Ф-K100.pdf");
    QTest::newRow("typed without .jpg") << QStringLiteral("plan") << QStringLiteral("plan.pdf");
    QTest::newRow("jpg inside") << QStringLiteral("a.jpg.png") << QStringLiteral("a.jpg.png.pdf");
}

void ReportTest::reportFileName()
{
    QFETCH(QString, sheet);
    QFETCH(QString, report);
    QCOMPARE(app::reportFileName(sheet), report);
}

void ReportTest::buttonStandsBetweenSaveAndAbout()
{
    auto* report = control<QPushButton>(*m_window, "BitBtn9");
    QCOMPARE(report->text(), QStringLiteral("Доклад"));
    QVERIFY(!report->icon().isNull());
    const QRect save = control<QWidget>(*m_window, "BitBtn1")->geometry();
    const QRect about = control<QWidget>(*m_window, "BitBtn3")->geometry();
    // The report button must lie wholly between BitBtn1 and BitBtn3, aligned with BitBtn1 in left
    // edge and width.
    QVERIFY(report->geometry().top() > save.bottom());
    QVERIFY(report->geometry().bottom() < about.top());
    QCOMPARE(report->geometry().left(), save.left());
    QCOMPARE(report->geometry().width(), save.width());
}

void ReportTest::bgReportHoldsThePageTexts()
{
    // With load 400, slab В and column K8, the page's check gives Fb = 1,2*15*160*0,09 = 259,2.
    // The 160 is Um = (25+25+2*15)*2 = 80*2.
    typeInto(edit(*m_window, BdsField::Load), QStringLiteral("400"));
    // Typed keys are Latin-1 only in Qt Test: the object text is set.
    control<QLineEdit>(*m_window, "Edit3")->setText(QStringLiteral("Обект: Блок 7"));
    // Slab items carry a trailing tab as they stand in the list; the report shows "Плоча: В"
    // without it.
    pick(control<QComboBox>(*m_window, "ComboBox2"), QStringLiteral("В\t"));
    pick(control<QComboBox>(*m_window, "ComboBox1"), QStringLiteral("K8"));
    press();
    // No box: the check passed and the file was written.
    QCOMPARE(m_presenter.boxes.size(), 0);
    // The check ran as "Изчисли" runs it.
    QCOMPARE(text(*m_window, BdsField::Fb), QStringLiteral("259,2"));

    // The automatic name is the "BDS-" prefix, the slab, a dash and the column, with ".pdf" in
    // place of ".jpg".
    const QString path = folder() + QStringLiteral("BDS-В-K8.pdf");
    QVERIFY(QFile::exists(path));
    const QString report = pdfFlatText(path);
    // Every string must appear in the report's flat text after the one before it; an empty result
    // from firstOutOfOrder is what passes. The header comes first, then the inputs, the perimeter
    // line and the results, each as the page shows it.
    QStringList order{QStringLiteral("Обект: Блок 7"), QStringLiteral("Плоча: В"),
                      QStringLiteral("Колона: K8"), QStringLiteral("slabpunch")};
    for (BdsField f :
         {BdsField::ConcreteClass, BdsField::SteelClass, BdsField::Rbt, BdsField::Rs,
          BdsField::Alpha, BdsField::ColumnB, BdsField::ColumnH, BdsField::Load,
          BdsField::SlabThickness, BdsField::Scheme, BdsField::BarAngle, BdsField::ProvidedAsw})
        order << text(*m_window, f);
    // The perimeter line shows the formula with its numbers, then the perimeter field's own text.
    order << QStringLiteral("Um = (b+h+2*ho)*2 = (25+25+2*15)*2 = ") +
                 text(*m_window, BdsField::Perimeter);
    for (BdsField f :
         {BdsField::Fb, BdsField::AlphaFb, BdsField::Fbmax, BdsField::RequiredAsw, BdsField::Asmin,
          BdsField::BarsVerdict, BdsField::LimitVerdict, BdsField::BarCount, BdsField::BarArea})
        order << text(*m_window, f);
    QCOMPARE(firstOutOfOrder(report, order), QString());
    // Fb is α*ho*Um*Rbt with the page's numbers: 1,2*15*160*0,09 = 259,2.
    QVERIFY(report.contains(QStringLiteral("Fb = α*ho*Um*Rbt = 1,2*15*160*0,09 = 259,2 kN")));
}

// Ctrl+P: the print dialog (cancelled: nothing printed), then the page's
// report printed, here to a PDF file: the same document "Доклад" writes.
void ReportTest::ctrlPPrintsPageEn()
{
    auto* print = control<QAction>(*m_window, "PrintAction");
    QCOMPARE(print->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
    // BitBtn6 switches to the EC2 page, so the print job's name becomes "EC2-А-K1".
    click(control<QWidget>(*m_window, "BitBtn6"));
    // This press finds m_printTo empty, so the dialog cancels: its job name is recorded and the
    // folder stays empty.
    QTest::keyClick(m_window.get(), Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(m_printJobs, QStringList{QStringLiteral("EC2-А-K1")});
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList());
    m_printTo = folder() + QStringLiteral("printed.pdf");
    // Now the dialog accepts with printed.pdf, so the report is printed into that file and the
    // status line names it.
    QTest::keyClick(m_window.get(), Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(m_printJobs.size(), 2);
    QCOMPARE(m_presenter.boxes.size(), 0);
    QCOMPARE(m_window->statusText(), QStringLiteral("Записано: ") + m_printTo);
    // "Доклад" still writes the file beside the sheet.
    press();
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files),
             (QStringList{QStringLiteral("EC2-А-K1.pdf"), QStringLiteral("printed.pdf")}));
    // Printing and "Доклад" must produce the same text.
    QCOMPARE(pdfText(m_printTo), pdfText(folder() + QStringLiteral("EC2-А-K1.pdf")));
    const WidgetControls<Ec2Field>& en = enFields(*m_window);
    // The EC2 page shows its results in fields read through enFields; U1 is checked for its value
    // before the report's order is checked.
    QCOMPARE(QString::fromStdString(en.text(Ec2Field::U1)), QStringLiteral("193,04"));
    const QString path = m_printTo;
    QVERIFY(QFile::exists(path));
    const QString report = pdfFlatText(path);
    // The EC2 report opens with the standard's name and then lists the page's results in this
    // order.
    QStringList order{QStringLiteral("EN 1992-1-1:2004")};
    for (Ec2Field f : {Ec2Field::Fcd,
                       Ec2Field::EffectiveDepth,
                       Ec2Field::U0,
                       Ec2Field::U1,
                       Ec2Field::RatioX,
                       Ec2Field::RatioY,
                       Ec2Field::Vedmax,
                       Ec2Field::VRdmax,
                       Ec2Field::ThicknessVerdict,
                       Ec2Field::SizeFactor,
                       Ec2Field::Ratio,
                       Ec2Field::ControlStress,
                       Ec2Field::Vrdct,
                       Ec2Field::ReinforcementVerdict,
                       Ec2Field::Spacing,
                       Ec2Field::SpacingLimit,
                       Ec2Field::Fydeff,
                       Ec2Field::Asw,
                       Ec2Field::BarCount,
                       Ec2Field::Uout,
                       Ec2Field::OuterDistance,
                       Ec2Field::ReinforcedZone,
                       Ec2Field::ChosenBars})
        order << QString::fromStdString(en.text(f));
    QCOMPARE(firstOutOfOrder(report, order), QString());
}

void ReportTest::titleBlockGoesIntoTheReport_data()
{
    // Each row pairs a language with the captions that must precede the object and title block
    // values in the report.
    QTest::addColumn<Language>("language");
    QTest::addColumn<QStringList>("expected");
    QTest::addRow("Bulgarian") << Language::Bulgarian
                               << QStringList{QStringLiteral("Обект: Блок 7"),
                                              QStringLiteral("Проектант: инж. П. Петров"),
                                              QStringLiteral("Проверил: инж. Т. Иванова"),
                                              QStringLiteral("Ревизия: 2")};
    QTest::addRow("English") << Language::English
                             << QStringList{QStringLiteral("Project: Блок 7"),
                                            QStringLiteral("Engineer: инж. П. Петров"),
                                            QStringLiteral("Checked by: инж. Т. Иванова"),
                                            QStringLiteral("Revision: 2")};
}

// The object line holds the object only, its caption beside it; the title
// block typed in its dialog (kept when the dialog is cancelled) goes into
// each report with it.
void ReportTest::titleBlockGoesIntoTheReport()
{
    QFETCH(Language, language);
    QFETCH(QStringList, expected);
    m_window->setLanguage(language);
    // Label40 is the object line's caption, and it follows the language; Edit3 then holds the
    // object name alone.
    QCOMPARE(control<QLabel>(*m_window, "Label40")->text(),
             language == Language::English ? QStringLiteral("Project:") : QStringLiteral("Обект:"));
    control<QLineEdit>(*m_window, "Edit3")->setText(QStringLiteral("Блок 7"));
    const TitleBlock typed{QStringLiteral("инж. П. Петров"), QStringLiteral("инж. Т. Иванова"),
                           QStringLiteral("2")};
    m_typedBlock = typed;
    // BitBtn12 opens the title block dialog. The first click answers with the typed block, the
    // second cancels.
    click(control<QWidget>(*m_window, "BitBtn12"));
    m_typedBlock.reset(); // cancelled: the block stays
    click(control<QWidget>(*m_window, "BitBtn12"));
    QCOMPARE(m_window->titleBlock(), typed);
    press();
    const QString report = pdfFlatText(folder() + QStringLiteral("BDS-А-K1.pdf"));
    QCOMPARE(firstOutOfOrder(report, expected), QString());
    // The object name appears once, in the captioned line only.
    QCOMPARE(report.count(QStringLiteral("Блок 7")), 1);
    // One page: "1 of 1" in the report's language.
    QVERIFY(report.contains(language == Language::English ? QStringLiteral("page 1 of 1")
                                                          : QStringLiteral("стр. 1 от 1")));
    // The sheet carries it, and a fresh window takes it from the sheet.
    const SheetRecord record = m_window->pageRecord();
    QCOMPARE(record.object, std::string("Блок 7"));
    QCOMPARE(QString::fromStdString(record.engineer), typed.engineer);
    QCOMPARE(QString::fromStdString(record.checker), typed.checker);
    QCOMPARE(QString::fromStdString(record.revision), typed.revision);
}

void ReportTest::typedPerimeterWhenItWasTheLastCheck()
{
    // Typing 200 into the perimeter field and pressing BitBtn4 makes the typed perimeter the last
    // check. The report then says so and uses Um = 200: 1,2*15*200*0,09 = 324.
    typeInto(edit(*m_window, BdsField::Perimeter), QStringLiteral("200"));
    click(bgPage(*m_window).button("BitBtn4"));
    press();
    const QString report = pdfFlatText(folder() + QStringLiteral("BDS-А-K1.pdf"));
    QCOMPARE(firstOutOfOrder(report, {QStringLiteral("при ръчно въведен периметър Um"),
                                      QStringLiteral("Um = 200 cm"),
                                      QStringLiteral("Fb = α*ho*Um*Rbt = 1,2*15*200*0,09 = 324")}),
             QString());
    // "Изчисли" makes the scheme's perimeter the last check again.
    click(bgPage(*m_window).calculate);
    press();
    // After "Изчисли", the report again derives Um from b, h and ho.
    QVERIFY(pdfFlatText(folder() + QStringLiteral("BDS-А-K1.pdf"))
                .contains(QStringLiteral("Um = (b+h+2*ho)*2")));
}

void ReportTest::checkThatStopsIsReportedAndShown()
{
    // A load that is not a number stops the check with "F: 'abc' не е число.".
    typeInto(edit(*m_window, BdsField::Load), QStringLiteral("abc"));
    // Its results do not belong: the report is written only on Yes.
    m_presenter.answer = true;
    press();
    // The check's own error box, as "Изчисли" shows it, then the question.
    QCOMPARE(m_presenter.boxes.size(), 2);
    const QString error = m_presenter.boxes[0].text;
    QCOMPARE(error, QStringLiteral("F: 'abc' не е число."));
    QCOMPARE(m_presenter.boxes[1].kind, QStringLiteral("question"));
    // On Yes the file is still written. It holds the stop message with the error's text and no Fb
    // formula.
    const QString report = pdfFlatText(folder() + QStringLiteral("BDS-А-K1.pdf"));
    QVERIFY(report.contains(QStringLiteral("Изчислението спря с грешка: ") + error));
    QVERIFY(!report.contains(QStringLiteral("Fb = ")));
}

void ReportTest::dialogWhenAutomaticSavingIsOff()
{
    // With CheckBox1 cleared, the automatic name is not used: each press asks the report dialog
    // instead.
    control<QCheckBox>(*m_window, "CheckBox1")->setChecked(false);
    press(); // cancelled
    QCOMPARE(m_dialogs, 1);
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList());
    // The second press gets a path, and only that file is written.
    m_chosen = folder() + QStringLiteral("chosen.pdf");
    press();
    QCOMPARE(m_dialogs, 2);
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList{QStringLiteral("chosen.pdf")});
    QCOMPARE(m_presenter.boxes.size(), 0);
}

void ReportTest::unwritableFolder()
{
    // The folder does not exist, so the report cannot be written and the window shows one box.
    const QString missing = folder() + QStringLiteral("missing/");
    typeInto(control<QLineEdit>(*m_window, "Edit1"), missing);
    press();
    QCOMPARE(m_presenter.boxes.size(), 1);
    // The box begins with "Cannot create file", the quoted path and ". "; the rest depends on the
    // system's error, so only this start is checked, and the whole text is printed on failure.
    QVERIFY2(m_presenter.boxes[0].text.startsWith(QStringLiteral("Cannot create file \"") +
                                                  missing + QStringLiteral("BDS-А-K1.pdf\". ")),
             qPrintable(m_presenter.boxes[0].text));
}

SLABPUNCH_APP_TEST_MAIN(ReportTest)
#include "report_test.moc"
