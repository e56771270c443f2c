#include "main_window.h"

#include "about.h"
#include "accessibility.h"
#include "captions.h"
#include "messages.h"
#include "page_report.h"
#include "page_start.h"
#include "qt_page.h"
#include "report_file.h"
#include "report_writer.h"
#include "section_trace.h"
#include "sheet.h"
#include "translation.h"
#include "widgets.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QEvent>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShortcut>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>

namespace slabpunch::app {
namespace {

using enum Kind;

// clang-format off
// Client pixels of the window (983 x 579): the command panel from 831 to the
// right edge, the bottom line under the notebook.
constexpr Control kLayout[] = {
    // kind     name         x    y    w    h   text                  for          style  picture
    {TopButton, "BitBtn5",  831,   8, 144,  57, QT_TRANSLATE_NOOP("MainWindow", "БДС"),                {},          Plain, "flag_bg.svg"},
    {TopButton, "BitBtn6",  831,  71, 144,  57, QT_TRANSLATE_NOOP("MainWindow", "Euro Code 2"),        {},          Plain, "flag_eu.svg"},
    {Label,     "Label1",   839, 148,   0,   0, QT_TRANSLATE_NOOP("MainWindow", "Колона"),             "ComboBox1"},
    {Label,     "Label2",   918, 148,   0,   0, QT_TRANSLATE_NOOP("MainWindow", "Плоча"),              "ComboBox2"},
    {List,      "ComboBox1",839, 167,  57,  21},
    {List,      "ComboBox2",918, 167,  57,  21},
    {CheckBox,  "CheckBox1",849, 227, 122,  17, QT_TRANSLATE_NOOP("MainWindow", "Автоматичен запис")},
    {Edit,      "Edit1",    852, 250,  97,  21},
    {Edit,      "Edit2",    852, 277,  97,  21},
    {Button,    "BitBtn1",  831, 304, 144,  37, QT_TRANSLATE_NOOP("MainWindow", "Запис"),              {},          Plain, "btn_save.svg"},
    // The free band between "Запис" and "За програмата": the report, then the
    // interface language.
    {Button,    "BitBtn9",  831, 350, 144,  41, QT_TRANSLATE_NOOP("MainWindow", "Доклад"),             {},          Plain, "btn_report.svg"},
    {List,      "LanguageList", 852, 417, 97, 21},
    {Button,    "BitBtn3",  831, 455, 144,  41, QT_TRANSLATE_NOOP("MainWindow", "За програмата"),      {},          Plain, "btn_home.svg"},
    {Button,    "BitBtn2",  831, 530, 144,  41, QT_TRANSLATE_NOOP("MainWindow", "Изход"),              {},          Plain, "btn_exit.svg"},
    // Bottom line
    {Label,     "Label39",    8, 558, 249,  13, "© 2026 slabpunch"},
    {Edit,      "Edit3",    356, 554, 469,  21},
};

// The command panel's Tab order after the notebook's pages.
constexpr std::string_view kPanelTabOrder[] = {
    "BitBtn2", "BitBtn3", "CheckBox1", "BitBtn1", "BitBtn9", "Edit1", "Edit2",
    "ComboBox1", "ComboBox2", "BitBtn5", "BitBtn6", "Edit3", "LanguageList",
};
// clang-format on

constexpr const char* kTitle =
    QT_TRANSLATE_NOOP("MainWindow", "Оразмеряване на продънване на стоманобетонна плоча");
constexpr const char* kExitQuestion = QT_TRANSLATE_NOOP("MainWindow", "Изход?");
// The starting text of the object field, which the user types after.
constexpr const char* kObjectStart = QT_TRANSLATE_NOOP("MainWindow", "Обект:");

// The languages of the switch, each named in its own language, so that a
// reader of either finds it; in the order of Language.
constexpr const char16_t* kLanguageNames[] = {u"Български", u"English"};

// Slab marks: Cyrillic capitals without Й, each but the last followed by a tab.
constexpr std::u16string_view kSlabLetters = u"АБВГДЕЖЗИКЛМНОПРСТУФ";

constexpr int kColumnMarks = 100; // "K1" .. "K100"

// The client area, fixed: the layouts are drawn in its pixels.
constexpr QSize kClientSize(983, 579);

QString firstCharacter(const QString& separator)
{
    if (separator.isEmpty())
        return QStringLiteral(".");
    return separator.left(separator.at(0).isHighSurrogate() ? 2 : 1);
}

QIcon programIcon()
{
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128, 256}) {
        const QPixmap pixmap = picture("icon.svg", QSize(size, size));
        if (!pixmap.isNull())
            icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace

QString systemDecimalSeparator()
{
    return firstCharacter(QLocale::system().decimalPoint());
}

MainWindow::MainWindow(Options options)
    : QWidget(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      m_language(options.language.value_or(savedLanguage())),
      m_presenter(options.presenter ? options.presenter : &boxPresenter()),
      m_systemSeparator(options.systemSeparator ? std::move(options.systemSeparator)
                                                : std::function<QString()>(systemDecimalSeparator)),
      m_openDialog(std::move(options.openDialog)),
      m_saveDialog(options.saveDialog ? std::move(options.saveDialog)
                                      : std::function<QString(QWidget&)>(chooseSheetFile)),
      m_reportDialog(options.reportDialog ? std::move(options.reportDialog)
                                          : std::function<QString(QWidget&)>(chooseReportFile))
{
    // The language first: every caption is written in it.
    applyLanguage(m_language);

    // The separator in force from program start.
    m_decimalSeparator = firstCharacter(m_systemSeparator()).toStdString();
    // The separator for the starting texts, read once while the window is
    // built; it picks their full-stop or comma form.
    m_localeDecimalSeparator = firstCharacter(m_systemSeparator()).toStdString();
    const bool point = usesDecimalPoint();

    // Form1 from its design: every control with its design-time properties.
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(translated("MainWindow", kTitle));
    setWindowIcon(programIcon());
    setFixedSize(kClientSize);

    m_notebook = new QStackedWidget(this);
    m_notebook->setObjectName(QStringLiteral("Notebook1"));
    m_notebook->setGeometry(QRect(QPoint(8, 8), kPageSize));
    m_bg = buildBgPage(m_notebook, point, m_language);
    m_en = buildEnPage(m_notebook, point, m_language);
    m_notebook->addWidget(m_bg.page);
    m_notebook->addWidget(m_en.page);
    m_notebook->setCurrentWidget(m_bg.page);
    // The page shows at start: its pictures are drawn while the window is built.
    for (Picture* image : m_bg.page->findChildren<Picture*>())
        image->drawNow();
    buildCommandPanel();
    chainTabOrder();
    describeUncaptionedFields(this);

    // The square root's own box, on either page: the program file's name as
    // caption.
    const auto showMessage = [this](const QString& text) {
        m_presenter->error(messageParent(this), programFileName(), text);
    };
    m_bgFields = std::make_unique<QtPage<BdsField>>(m_bg.fields, showMessage);
    m_enFields = std::make_unique<QtPage<Ec2Field>>(m_en.fields, showMessage);
    m_bgFields->setLanguage(m_language);
    m_enFields->setLanguage(m_language);
    wirePage(*m_bgFields, m_bg, bdsPage(), m_bdsValues);
    wirePage(*m_enFields, m_en, ec2Page(), m_ec2Values,
             [this](bool checkRan) { showEc2NotesAfterCheck(checkRan); });
    const auto separatorInForce = [this] { return m_decimalSeparator; };
    m_bg.upDownB->setSeparatorSource(separatorInForce);
    m_bg.upDownH->setSeparatorSource(separatorInForce);

    m_filePrefix = QStringLiteral("BDS-");

    // The About dialog, hidden until asked for; it serves every showing.
    m_about = new AboutForm(this);

    // Sheets open from Ctrl+O and from files dropped on the window, each page
    // from its start.
    prepareSheetOpening();

    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

MainWindow::~MainWindow() = default;

void MainWindow::prepareToShow()
{
    ensurePolished();
    for (QWidget* child : findChildren<QWidget*>())
        child->ensurePolished();
    QImage piece(256, 256, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < height(); y += piece.height())
        for (int x = 0; x < width(); x += piece.width())
            render(&piece, QPoint(), QRegion(x, y, piece.width(), piece.height()));
    winId();
}

void MainWindow::buildCommandPanel()
{
    m_panel = buildControls(this, kLayout);
    applyCaptions(m_panel, kLayout, "MainWindow");
    const auto panel = [this](const char* name) { return m_panel.value(QLatin1String(name)); };

    auto* columns = static_cast<QComboBox*>(panel("ComboBox1"));
    for (int k = 1; k <= kColumnMarks; ++k)
        columns->addItem(QStringLiteral("K%1").arg(k));
    columns->setCurrentIndex(0);

    auto* slabs = static_cast<QComboBox*>(panel("ComboBox2"));
    for (std::size_t i = 0; i < kSlabLetters.size(); ++i) {
        QString item(QChar(kSlabLetters[i]));
        if (i + 1 < kSlabLetters.size())
            item += QLatin1Char('\t');
        slabs->addItem(item);
    }
    slabs->setCurrentIndex(0);

    // The user's pictures folder, which an ordinary user can write to (the
    // root of the system drive, or a "c:\" that Linux lacks, is not).
    static_cast<QLineEdit*>(panel("Edit1"))->setText(startingSheetFolder());
    static_cast<QLineEdit*>(panel("Edit2"))->setText(QStringLiteral("BDS-А-K1.jpg"));
    static_cast<QLineEdit*>(panel("Edit3"))->setText(translated("MainWindow", kObjectStart));

    auto* languages = static_cast<QComboBox*>(panel("LanguageList"));
    for (const char16_t* name : kLanguageNames)
        languages->addItem(QString::fromUtf16(name));
    languages->setCurrentIndex(static_cast<int>(m_language));

    // Names shared with the sheet module and UI automation.
    const std::pair<const char*, const char*> names[] = {
        {"ComboBox1", "column"}, {"ComboBox2", "slab"}, {"Edit1", "folder"},
        {"Edit2", "fileName"},   {"Edit3", "object"},   {"LanguageList", "language"},
    };
    for (auto [control, name] : names)
        panel(control)->setAccessibleName(QLatin1String(name));

    const auto button = [&](const char* name) {
        return static_cast<QAbstractButton*>(panel(name));
    };
    connect(button("BitBtn5"), &QAbstractButton::clicked, this, &MainWindow::onBdsPage);
    connect(button("BitBtn6"), &QAbstractButton::clicked, this, &MainWindow::onEc2Page);
    connect(button("BitBtn3"), &QAbstractButton::clicked, this, &MainWindow::onAbout);
    connect(button("BitBtn2"), &QAbstractButton::clicked, this, &MainWindow::onExit);
    connect(button("BitBtn1"), &QAbstractButton::clicked, this, &MainWindow::onSave);
    connect(button("BitBtn9"), &QAbstractButton::clicked, this, &MainWindow::onReport);
    auto* print = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_P), this);
    print->setObjectName(QStringLiteral("ReportShortcut"));
    connect(print, &QShortcut::activated, this, &MainWindow::onReport);
    connect(columns, &QComboBox::activated, this, &MainWindow::onSheetNameChange);
    connect(slabs, &QComboBox::activated, this, &MainWindow::onSheetNameChange);
    connect(languages, &QComboBox::activated, this, &MainWindow::onLanguagePick);
}

void MainWindow::chainTabOrder()
{
    const QList<QWidget*> chain = m_bg.tabOrder + m_en.tabOrder + tabChain(m_panel, kPanelTabOrder);
    for (qsizetype i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
}

bool MainWindow::usesDecimalPoint() const
{
    return slabpunch::usesDecimalPoint(m_localeDecimalSeparator);
}

template <class Handler> bool MainWindow::guarded(Handler&& handler)
{
    try {
        handler();
        return true;
    } catch (...) {
        showCurrentException(*m_presenter, this);
        return false;
    }
}

NumberForms MainWindow::numberForms() const
{
    return {m_decimalSeparator, usesDecimalPoint()};
}

template <class Id, class Values>
void MainWindow::wirePage(QtPage<Id>& fields, const BuiltPage& built,
                          const PageDescription<Id, Values>& description, Values& values,
                          std::function<void(bool)> afterCheck)
{
    // A check as its button runs it: remembered as the last one, its error box
    // shown, then what follows a check on this page.
    const auto checkRunner = [this, &fields, &values, &description,
                              afterCheck](const CheckVariant<Id, Values>& variant) {
        return [this, &fields, &values, &description, afterCheck, run = variant.handler.onPage,
                name = variant.name] {
            noteCheck(description, name);
            const bool ran = guarded([&] { run(fields, values, numberForms()).raise(); });
            if (afterCheck)
                afterCheck(ran);
        };
    };
    for (const PickRule<Id, Values>& rule : description.picks) {
        const Id field = rule.field;
        QWidget* w = fields.widget(field);
        if (rule.checksInWindow) {
            // The page promises it: a pick that moves the selection runs the
            // check as its button does (a click on the item already picked
            // moves nothing).
            auto* group = qobject_cast<RadioGroup*>(w);
            if (!group)
                qFatal("a pick that runs the check must be a radio group");
            connect(group, &RadioGroup::clicked, this,
                    [group, check = checkRunner(description.checks.front())](int previous) {
                        if (group->index() != previous)
                            check();
                    });
        }
        if (!rule.handler.onPage)
            continue;
        const auto pick = [this, &fields, &description, &values, field](int previous) {
            guarded([&] { description.pick(fields, values, numberForms(), field, previous); });
        };
        if (auto* list = qobject_cast<QComboBox*>(w)) {
            // A list reports every pick; the rule needs no previous position.
            connect(list, &QComboBox::activated, this, [pick](int position) { pick(position); });
        } else if (auto* group = qobject_cast<RadioGroup*>(w)) {
            connect(group, &RadioGroup::clicked, this, pick);
        } else {
            qFatal("a pick rule names a field that is no list");
        }
    }
    for (const CheckVariant<Id, Values>& variant : description.checks)
        connect(built.button(variant.button), &QPushButton::clicked, this, checkRunner(variant));
}

void MainWindow::showEc2NotesAfterCheck(bool checkRan)
{
    // A check that stopped showed its error box and leaves no notes, whatever
    // the fields it wrote before.
    showEc2Notes(m_en, checkRan ? ec2Notes(ec2NoteTexts(*m_enFields, {}), m_decimalSeparator)
                                : std::vector<Ec2Note>{});
}

void MainWindow::selectPage(const QString& page, const QString& prefix)
{
    guarded([&] {
        if (QWidget* w = m_notebook->findChild<QWidget*>(page, Qt::FindDirectChildrenOnly))
            m_notebook->setCurrentWidget(w);
        m_filePrefix = prefix;
        static_cast<QLineEdit*>(m_panel.value(QStringLiteral("Edit2")))
            ->setText(prefix + QStringLiteral("А-K1.jpg"));
    });
}

void MainWindow::onBdsPage()
{
    selectPage(QStringLiteral("BG"), QStringLiteral("BDS-"));
}

void MainWindow::onEc2Page()
{
    selectPage(QStringLiteral("EN"), QStringLiteral("EC2-"));
}

void MainWindow::onAbout()
{
    guarded([&] { m_about->exec(); });
}

void MainWindow::onExit()
{
    guarded([&] {
        if (m_presenter->confirm(messageParent(this), QString::fromUtf16(kConfirmCaption),
                                 translated("MainWindow", kExitQuestion)))
            close();
    });
}

void MainWindow::onSave()
{
    guarded([&] {
        // The picture first, so the save dialog is never part of it.
        m_sheet.capture(*this, encodeRecord(pageRecord()));
        const auto text = [this](const char* name) {
            return static_cast<QLineEdit*>(m_panel.value(QLatin1String(name)))->text();
        };
        if (static_cast<QCheckBox*>(m_panel.value(QStringLiteral("CheckBox1")))->isChecked()) {
            refuseLinkOutOfFolder(text("Edit1"), text("Edit2"));
            m_sheet.jpeg().saveToFile(sheetPath(text("Edit1"), text("Edit2")));
            return;
        }
        const QString chosen = m_saveDialog(*this);
        if (!chosen.isEmpty())
            m_sheet.jpeg().saveToFile(chosen);
    });
}

template <class Id, class Values>
void MainWindow::noteCheck(const PageDescription<Id, Values>& description, std::string_view variant)
{
    if (&description == static_cast<const void*>(&bdsPage()))
        m_lastBdsCheck = variant;
    // The variant wrote the results, also when it stops at an error: the
    // sheet's record names it.
    lastCheck(description.name) = variant;
}

// Opening a sheet (main_window_record.cpp) notes the check it runs too.
template void MainWindow::noteCheck(const PageDescription<BdsField, BdsValues>&, std::string_view);
template void MainWindow::noteCheck(const PageDescription<Ec2Field, Ec2Values>&, std::string_view);

void MainWindow::onReport()
{
    guarded([&] {
        const auto text = [this](const char* name) {
            return static_cast<QLineEdit*>(m_panel.value(QLatin1String(name)))->text();
        };
        const auto list = [this](const char* name) {
            return static_cast<QComboBox*>(m_panel.value(QLatin1String(name)))->currentText();
        };
        const bool en = m_notebook->currentWidget() == m_en.page;

        // The check, as its button runs it, with a listener for its steps.
        report::Section steps;
        report::SectionTrace trace(steps);
        std::exception_ptr failure;
        QString error;
        try {
            if (en) {
                m_enFields->setTrace(&trace);
                ec2Page().checks.front().run(*m_enFields, m_ec2Values, numberForms()).raise();
            } else {
                m_bgFields->setTrace(&trace);
                bdsPage()
                    .check(m_lastBdsCheck)
                    ->run(*m_bgFields, m_bdsValues, numberForms())
                    .raise();
            }
        } catch (const std::exception& e) {
            error = QString::fromStdString(errorBoxText(e.what()));
            failure = std::current_exception();
        }
        m_enFields->setTrace(nullptr);
        m_bgFields->setTrace(nullptr);
        // The notes' sign of page "EN" follows the check, as after "Изчисли".
        if (en)
            showEc2NotesAfterCheck(!failure);

        QString slab = list("ComboBox2");
        while (!slab.isEmpty() && slab.back().unicode() <= 32)
            slab.chop(1);
        const report::ReportHeading heading{
            text("Edit3"), slab, list("ComboBox1"),
            QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")),
            report::programNameAndVersion()};
        const bool typed = m_lastBdsCheck == "typed-perimeter";
        report::Section section = en ? report::ec2ReportSection(*m_enFields, heading)
                                     : report::bdsReportSection(*m_bgFields, typed, heading);
        section.stages = std::move(steps.stages);
        section.error = error;
        if (en)
            report::finishEc2Section(section, *m_enFields, m_decimalSeparator);
        else
            report::finishBdsSection(section, *m_bgFields, m_bdsValues);

        // Beside the sheet, under its name with ".pdf", or where the dialog
        // points.
        QString path;
        if (static_cast<QCheckBox*>(m_panel.value(QStringLiteral("CheckBox1")))->isChecked()) {
            refuseLinkOutOfFolder(text("Edit1"), reportFileName(text("Edit2")));
            path = sheetPath(text("Edit1"), reportFileName(text("Edit2")));
        } else {
            path = m_reportDialog(*this);
        }
        if (!path.isEmpty())
            report::writeReport(path, section);
        // The check's own error box, as "Изчисли" shows it.
        if (failure)
            std::rethrow_exception(failure);
    });
}

void MainWindow::onSheetNameChange()
{
    guarded([&] {
        const auto list = [this](const char* name) {
            return static_cast<QComboBox*>(m_panel.value(QLatin1String(name)))->currentText();
        };
        static_cast<QLineEdit*>(m_panel.value(QStringLiteral("Edit2")))
            ->setText(sheetFileName(m_filePrefix, list("ComboBox2"), list("ComboBox1")));
    });
}

void MainWindow::onLanguagePick(int position)
{
    guarded([&] {
        const Language chosen = position == 1 ? Language::English : Language::Bulgarian;
        saveLanguage(chosen);
        setLanguage(chosen);
    });
}

void MainWindow::setLanguage(Language language)
{
    if (language == m_language)
        return;
    // The object field keeps what the user typed; its bare starting word
    // changes language.
    auto* object = static_cast<QLineEdit*>(m_panel.value(QStringLiteral("Edit3")));
    const bool objectUntouched = object->text() == translated("MainWindow", kObjectStart);
    m_language = language;
    applyLanguage(language);
    setWindowTitle(translated("MainWindow", kTitle));
    applyCaptions(m_panel, kLayout, "MainWindow");
    if (objectUntouched)
        object->setText(translated("MainWindow", kObjectStart));
    static_cast<QComboBox*>(m_panel.value(QStringLiteral("LanguageList")))
        ->setCurrentIndex(static_cast<int>(language));
    translatePage(m_bg, bgPageLayout(), language);
    translatePage(m_en, enPageLayout(), language);
    m_bgFields->setLanguage(language);
    m_enFields->setLanguage(language);
    m_about->translate();
    describeUncaptionedFields(this, true);
    // Notes on view belong to a check that ran to its end: the same notes,
    // now in the new language.
    if (!m_en.notes->isHidden())
        showEc2NotesAfterCheck(true);
}

void MainWindow::changeEvent(QEvent* event)
{
    // The window keeps its size: a window system that maximises it anyway
    // (one that ignores the fixed size) is answered by restoring it.
    if (event->type() == QEvent::WindowStateChange && (windowState() & Qt::WindowMaximized))
        QTimer::singleShot(0, this, [this] {
            setWindowState(windowState() & ~Qt::WindowMaximized);
            resize(kClientSize);
        });
    // The system's regional settings changed: conversions take the new
    // separator from now on; localeDecimalSeparator keeps the one of start-up.
    if (event->type() == QEvent::LocaleChange)
        m_decimalSeparator = firstCharacter(m_systemSeparator()).toStdString();
    QWidget::changeEvent(event);
}

void MainWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        QWidget* focus = QApplication::focusWidget();
        if (auto* button = qobject_cast<QPushButton*>(focus); button && button->isEnabled()) {
            button->click();
            return;
        }
        if (auto* button = qobject_cast<QToolButton*>(focus); button && button->isEnabled()) {
            button->click();
            return;
        }
        if (m_notebook->currentWidget() == m_bg.page && m_bg.calculate->isVisible() &&
            m_bg.calculate->isEnabled()) {
            m_bg.calculate->click();
            return;
        }
        if (m_notebook->currentWidget() == m_en.page && m_en.calculate->isVisible() &&
            m_en.calculate->isEnabled()) {
            m_en.calculate->click();
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

} // namespace slabpunch::app
