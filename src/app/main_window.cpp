// SPDX-FileCopyrightText: 2026 The slabpunch developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "main_window.h"

#include "about.h"
#include "accessibility.h"
#include "captions.h"
#include "messages.h"
#include "notes_sign.h"
#include "page_report.h"
#include "page_start.h"
#include "report_file.h"
#include "report_writer.h"
#include "section_trace.h"
#include "sheet.h"
#include "translation.h"
#include "widget_controls.h"
#include "widgets.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFontMetrics>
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

#include <type_traits>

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
    // The third standard in the free band under the column and slab lists.
    {Button,    "BitBtn11", 831, 191, 144,  32, QT_TRANSLATE_NOOP("MainWindow", "EN 2023"),            {},          Plain, "flag_eu.svg"},
    {Label,     "Label1",   839, 148,   0,   0, QT_TRANSLATE_NOOP("MainWindow", "Колона"),             "ComboBox1"},
    {Label,     "Label2",   918, 148,   0,   0, QT_TRANSLATE_NOOP("MainWindow", "Плоча"),              "ComboBox2"},
    {List,      "ComboBox1",839, 167,  57,  21},
    {List,      "ComboBox2",918, 167,  57,  21},
    {CheckBox,  "CheckBox1",849, 227, 122,  17, QT_TRANSLATE_NOOP("MainWindow", "Автоматичен запис")},
    {Edit,      "Edit1",    852, 250,  97,  21},
    {Edit,      "Edit2",    852, 277,  97,  21},
    {Button,    "BitBtn1",  831, 304, 144,  37, QT_TRANSLATE_NOOP("MainWindow", "Запис"),              {},          Plain, "btn_save.svg"},
    // The band between "Запис" and "За програмата": the report and opening a
    // sheet, the files' buttons together; the interface language below
    // "За програмата".
    {Button,    "BitBtn9",  831, 350, 144,  41, QT_TRANSLATE_NOOP("MainWindow", "Доклад"),             {},          Plain, "btn_report.svg"},
    {Button,    "BitBtn10", 831, 400, 144,  41, QT_TRANSLATE_NOOP("MainWindow", "Отвори"),             {},          Plain, "btn_open.svg"},
    {Button,    "BitBtn3",  831, 455, 144,  41, QT_TRANSLATE_NOOP("MainWindow", "За програмата"),      {},          Plain, "btn_home.svg"},
    {List,      "LanguageList", 852, 502, 97, 21},
    {Button,    "BitBtn2",  831, 530, 144,  41, QT_TRANSLATE_NOOP("MainWindow", "Изход"),              {},          Plain, "btn_exit.svg"},
    // Bottom line
    {Label,     "Label39",    8, 558, 249,  13, "© 2026 slabpunch"},
    {Edit,      "Edit3",    356, 554, 469,  21},
};

// The command panel's Tab order after the notebook's pages.
constexpr std::string_view kPanelTabOrder[] = {
    "BitBtn2", "BitBtn3", "CheckBox1", "BitBtn1", "BitBtn9", "BitBtn10", "Edit1", "Edit2",
    "ComboBox1", "ComboBox2", "BitBtn5", "BitBtn6", "BitBtn11", "Edit3", "LanguageList",
};
// The bottom line's message about a file just written stands over the owner
// line, up to the object field.
constexpr QRect kStatusPlace(8, 554, 342, 21);
// clang-format on

constexpr const char* kTitle =
    QT_TRANSLATE_NOOP("MainWindow", "Оразмеряване на продънване на стоманобетонна плоча");
constexpr const char* kExitQuestion = QT_TRANSLATE_NOOP("MainWindow", "Изход?");
// The starting text of the object field, which the user types after.
constexpr const char* kObjectStart = QT_TRANSLATE_NOOP("MainWindow", "Обект:");
// Before writing results that do not belong to the inputs shown.
constexpr const char* kStaleSheetQuestion = QT_TRANSLATE_NOOP(
    "MainWindow", "Резултатите не отговарят на въведените данни. Да се запише ли листът?");
constexpr const char* kStaleReportQuestion = QT_TRANSLATE_NOOP(
    "MainWindow", "Резултатите не отговарят на въведените данни. Да се създаде ли докладът?");
// The bottom line after a file is written.
constexpr const char* kWrittenStatus = QT_TRANSLATE_NOOP("MainWindow", "Записано: %1");
constexpr const char* kReplacedStatus = QT_TRANSLATE_NOOP("MainWindow", ", заменен предишен файл");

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
    m_en23 = buildEn2023Page(m_notebook, point, m_language);
    m_notebook->addWidget(m_bg.page);
    m_notebook->addWidget(m_en.page);
    m_notebook->addWidget(m_en23.page);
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
    m_bgFields = std::make_unique<WidgetControls<BdsField>>(m_bg.fields, showMessage);
    m_enFields = std::make_unique<WidgetControls<Ec2Field>>(m_en.fields, showMessage);
    m_bgFields->setLanguage(m_language);
    m_enFields->setLanguage(m_language);
    m_en23Fields = std::make_unique<WidgetControls<En2023Field>>(m_en23.fields, showMessage);
    m_en23Fields->setLanguage(m_language);
    m_bgFields->setFieldTable(bdsPage().fields);
    m_enFields->setFieldTable(ec2Page().fields);
    m_en23Fields->setFieldTable(en2023Page().fields);
    wirePage(*m_bgFields, m_bg, bdsPage(), m_bdsValues,
             [this](bool checkRan) { showNotesAfterCheck(bdsPage().name, checkRan); });
    wirePage(*m_enFields, m_en, ec2Page(), m_ec2Values,
             [this](bool checkRan) { showNotesAfterCheck(ec2Page().name, checkRan); });
    wirePage(*m_en23Fields, m_en23, en2023Page(), m_en2023Values,
             [this](bool checkRan) { showNotesAfterCheck(en2023Page().name, checkRan); });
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
    connect(button("BitBtn11"), &QAbstractButton::clicked, this, &MainWindow::onEn2023Page);
    connect(button("BitBtn3"), &QAbstractButton::clicked, this, &MainWindow::onAbout);
    connect(button("BitBtn2"), &QAbstractButton::clicked, this, &MainWindow::onExit);
    connect(button("BitBtn1"), &QAbstractButton::clicked, this, &MainWindow::onSave);
    connect(button("BitBtn9"), &QAbstractButton::clicked, this, &MainWindow::onReport);
    connect(button("BitBtn10"), &QAbstractButton::clicked, this, &MainWindow::onOpen);
    auto* print = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_P), this);
    print->setObjectName(QStringLiteral("ReportShortcut"));
    connect(print, &QShortcut::activated, this, &MainWindow::onReport);
    connect(columns, &QComboBox::activated, this, &MainWindow::onSheetNameChange);
    connect(slabs, &QComboBox::activated, this, &MainWindow::onSheetNameChange);
    connect(languages, &QComboBox::activated, this, &MainWindow::onLanguagePick);
    // Another folder or name: the report no longer follows an opened sheet.
    for (const char* name : {"Edit1", "Edit2"})
        connect(static_cast<QLineEdit*>(panel(name)), &QLineEdit::textEdited, this,
                [this] { m_openedSheet.clear(); });

    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("StatusLine"));
    m_status->setGeometry(kStatusPlace);
    m_status->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_status->hide();
    m_statusTimer = new QTimer(this);
    m_statusTimer->setObjectName(QStringLiteral("StatusTimer"));
    m_statusTimer->setSingleShot(true);
    m_statusTimer->setInterval(kStatusTime);
    connect(m_statusTimer, &QTimer::timeout, this, &MainWindow::clearStatus);
}

QString MainWindow::panelText(const char* name) const
{
    QWidget* w = m_panel.value(QLatin1String(name));
    if (auto* list = qobject_cast<QComboBox*>(w))
        return list->currentText();
    return static_cast<QLineEdit*>(w)->text();
}

QString MainWindow::slabMark() const
{
    QString slab = panelText("ComboBox2");
    while (!slab.isEmpty() && slab.back().unicode() <= 32)
        slab.chop(1);
    return slab;
}

void MainWindow::chainTabOrder()
{
    const QList<QWidget*> chain =
        m_bg.tabOrder + m_en.tabOrder + m_en23.tabOrder + tabChain(m_panel, kPanelTabOrder);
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
void MainWindow::watchInputs(WidgetControls<Id>& fields, const BuiltPage& built,
                             const PageDescription<Id, Values>& description)
{
    const std::string_view page = description.name;
    // Before any check the page has no results to make stale.
    const auto changed = [this, page] {
        if (!lastCheck(page).empty())
            stale(page) = true;
    };
    for (std::size_t f = 0; f < description.fields.size(); ++f) {
        const auto field = static_cast<Id>(f);
        QWidget* w = fields.widget(field);
        if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            connect(edit, &QLineEdit::textEdited, this, changed);
        } else if (auto* list = qobject_cast<QComboBox*>(w)) {
            // A list reports every pick, and even the item already shown
            // writes its table text again over what was typed.
            connect(list, &QComboBox::activated, this, [this, field, changed] {
                // After a check that needed bars, another bar diameter only
                // recounts the bars for the same areas, as a check would.
                if constexpr (std::is_same_v<Id, BdsField>)
                    if (field == BdsField::BarDiameter && bdsVerdicts(m_bdsValues).barsNeeded)
                        return;
                changed();
            });
        } else if (auto* group = qobject_cast<RadioGroup*>(w)) {
            connect(group, &RadioGroup::clicked, this, [group, changed](int previous) {
                if (group->index() != previous)
                    changed();
            });
        }
    }
    for (UpDown* arrows : built.page->findChildren<UpDown*>())
        connect(arrows, &UpDown::stepped, this, changed);
}

template <class Id, class Values>
void MainWindow::checkEnded(const WidgetControls<Id>& fields,
                            const CheckVariant<Id, Values>& variant, std::string_view page,
                            bool ran)
{
    // The typed perimeter's check with Um empty did nothing.
    if (variant.selectedBy && fields.text(*variant.selectedBy).empty())
        return;
    stale(page) = !ran;
}

// Opening a sheet (main_window_record.cpp) ends its check here too.
template void MainWindow::checkEnded(const WidgetControls<BdsField>&,
                                     const CheckVariant<BdsField, BdsValues>&, std::string_view,
                                     bool);
template void MainWindow::checkEnded(const WidgetControls<Ec2Field>&,
                                     const CheckVariant<Ec2Field, Ec2Values>&, std::string_view,
                                     bool);
template void MainWindow::checkEnded(const WidgetControls<En2023Field>&,
                                     const CheckVariant<En2023Field, En2023Values>&,
                                     std::string_view, bool);

bool& MainWindow::stale(std::string_view page)
{
    if (page == en2023Page().name)
        return m_en2023Stale;
    return page == ec2Page().name ? m_ec2Stale : m_bdsStale;
}

bool MainWindow::resultsStale() const
{
    if (m_notebook->currentWidget() == m_en23.page)
        return m_en2023Stale;
    return m_notebook->currentWidget() == m_en.page ? m_ec2Stale : m_bdsStale;
}

bool MainWindow::writeStaleAnyway(const char* question)
{
    return m_presenter->question(messageParent(this), QString::fromUtf16(kConfirmCaption),
                                 translated("MainWindow", question));
}

QString MainWindow::statusText() const
{
    return m_statusText;
}

void MainWindow::showWritten(const QString& path, bool replaced)
{
    const QString shown = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
    const QString words = translated("MainWindow", kWrittenStatus);
    const QString tail = replaced ? translated("MainWindow", kReplacedStatus) : QString();
    m_statusText = words.arg(shown) + tail;

    // A path too long for the line gives way in the middle of its folder; the
    // words and the file's name stay whole.
    const QFontMetrics metrics(m_status->font());
    const int room = m_status->width() - metrics.horizontalAdvance(words.arg(QString()) + tail);
    QString fitted = shown;
    if (metrics.horizontalAdvance(shown) > room) {
        const QString name = QFileInfo(path).fileName();
        const int folderRoom = room - metrics.horizontalAdvance(name);
        fitted =
            folderRoom > metrics.horizontalAdvance(QStringLiteral("…/"))
                ? metrics.elidedText(shown.chopped(name.size()), Qt::ElideMiddle, folderRoom) + name
                : metrics.elidedText(shown, Qt::ElideMiddle, room);
    }
    m_status->setText(words.arg(fitted) + tail);
    m_status->setToolTip(m_statusText);
    m_status->setAccessibleName(m_statusText);
    m_panel.value(QStringLiteral("Label39"))->hide();
    m_status->show();
    m_statusTimer->start();
}

void MainWindow::clearStatus()
{
    m_statusTimer->stop();
    m_statusText.clear();
    m_status->hide();
    m_status->clear();
    m_status->setToolTip({});
    m_status->setAccessibleName({});
    m_panel.value(QStringLiteral("Label39"))->show();
}

template <class Id, class Values>
void MainWindow::wirePage(WidgetControls<Id>& fields, const BuiltPage& built,
                          const PageDescription<Id, Values>& description, Values& values,
                          std::function<void(bool)> afterCheck)
{
    // First, so that a pick that runs the check makes the results stale
    // before the check decides.
    watchInputs(fields, built, description);
    // A check as its button runs it: remembered as the last one, its error box
    // shown, then what follows a check on this page.
    const auto checkRunner = [this, &fields, &values, &description,
                              afterCheck](const CheckVariant<Id, Values>& variant) {
        return [this, &fields, &values, &description, afterCheck, &variant,
                run = variant.handler.onControls, name = variant.name] {
            noteCheck(description, name);
            const bool ran = guarded([&] { run(fields, values, numberForms()).raise(); });
            checkEnded(fields, variant, description.name, ran);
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
        if (!rule.handler.onControls)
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

void MainWindow::showNotesAfterCheck(std::string_view page, bool checkRan)
{
    // A check that stopped showed its error box and leaves no notes, whatever
    // the fields it wrote before.
    const auto show = [&](const BuiltPage& built, const auto& fields, const auto& description) {
        showNotes(built, description.fields,
                  checkRan ? description.notes(fields, {}, m_decimalSeparator)
                           : std::vector<PageNote>{});
    };
    if (page == ec2Page().name)
        show(m_en, *m_enFields, ec2Page());
    else if (page == en2023Page().name)
        show(m_en23, *m_en23Fields, en2023Page());
    else
        show(m_bg, *m_bgFields, bdsPage());
}

void MainWindow::selectPage(const QString& page, const QString& prefix)
{
    guarded([&] {
        if (QWidget* w = m_notebook->findChild<QWidget*>(page, Qt::FindDirectChildrenOnly))
            m_notebook->setCurrentWidget(w);
        m_filePrefix = prefix;
        static_cast<QLineEdit*>(m_panel.value(QStringLiteral("Edit2")))
            ->setText(prefix + QStringLiteral("А-K1.jpg"));
        m_openedSheet.clear();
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

void MainWindow::onEn2023Page()
{
    selectPage(QStringLiteral("EN2023"), QStringLiteral("EN2023-"));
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
        // The picture first, so that neither the question nor the save dialog
        // is part of it, nor the bottom line's word about an earlier file.
        clearStatus();
        m_sheet.capture(*this, encodeRecord(pageRecord()));
        if (resultsStale() && !writeStaleAnyway(kStaleSheetQuestion))
            return;
        const bool automatic =
            static_cast<QCheckBox*>(m_panel.value(QStringLiteral("CheckBox1")))->isChecked();
        if (automatic)
            refuseLinkOutOfFolder(panelText("Edit1"), panelText("Edit2"));
        const QString path =
            automatic ? sheetPath(panelText("Edit1"), panelText("Edit2")) : m_saveDialog(*this);
        if (path.isEmpty())
            return;
        const bool replaced = QFileInfo::exists(path);
        m_sheet.jpeg().saveToFile(path);
        // The page now stands in this sheet: its report goes where "Запис"
        // and the panel point.
        m_openedSheet.clear();
        showWritten(path, replaced);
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
template void MainWindow::noteCheck(const PageDescription<En2023Field, En2023Values>&,
                                    std::string_view);

void MainWindow::onReport()
{
    guarded([&] {
        const bool en = m_notebook->currentWidget() == m_en.page;
        const bool en23 = m_notebook->currentWidget() == m_en23.page;

        // The check, as its button runs it, with a listener for its steps.
        report::Section steps;
        report::SectionTrace trace(steps);
        std::exception_ptr failure;
        QString error;
        const auto check = [&](auto& fields, const auto& description, auto& values,
                               const auto& variant) {
            noteCheck(description, variant.name);
            fields.setTrace(&trace);
            try {
                variant.run(fields, values, numberForms()).raise();
            } catch (const std::exception& e) {
                error = QString::fromStdString(errorBoxText(e.what()));
                failure = std::current_exception();
            }
            fields.setTrace(nullptr);
            checkEnded(fields, variant, description.name, !failure);
        };
        if (en23)
            check(*m_en23Fields, en2023Page(), m_en2023Values, en2023Page().checks.front());
        else if (en)
            check(*m_enFields, ec2Page(), m_ec2Values, ec2Page().checks.front());
        else
            check(*m_bgFields, bdsPage(), m_bdsValues, *bdsPage().check(m_lastBdsCheck));
        // The notes follow the check, as after "Изчисли".
        showNotesAfterCheck(en23 ? en2023Page().name
                            : en ? ec2Page().name
                                 : bdsPage().name,
                            !failure);

        const report::ReportHeading heading{
            panelText("Edit3"), slabMark(), panelText("ComboBox1"),
            QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")),
            report::programNameAndVersion()};
        const bool typed = m_lastBdsCheck == "typed-perimeter";
        report::Section section = en23 ? report::en2023ReportSection(*m_en23Fields, heading)
                                  : en ? report::ec2ReportSection(*m_enFields, heading)
                                       : report::bdsReportSection(*m_bgFields, typed, heading);
        section.stages = std::move(steps.stages);
        section.error = error;
        if (en23)
            report::finishEn2023Section(section, *m_en23Fields, m_decimalSeparator);
        else if (en)
            report::finishEc2Section(section, *m_enFields, m_decimalSeparator);
        else
            report::finishBdsSection(section, *m_bgFields, m_bdsValues, m_decimalSeparator);

        // The check's own error box, as "Изчисли" shows it, then the question
        // whether its results, which do not belong, go into a report.
        if (failure) {
            try {
                std::rethrow_exception(failure);
            } catch (...) {
                showCurrentException(*m_presenter, this);
            }
        }
        if (resultsStale() && !writeStaleAnyway(kStaleReportQuestion))
            return;

        // Beside the sheet, under its name with ".pdf" (beside the sheet the
        // page was opened from, under that sheet's name), or where the dialog
        // points.
        QString path;
        if (!static_cast<QCheckBox*>(m_panel.value(QStringLiteral("CheckBox1")))->isChecked()) {
            path = m_reportDialog(*this);
        } else if (!m_openedSheet.isEmpty()) {
            const QFileInfo sheet(m_openedSheet);
            path = sheet.dir().filePath(sheet.completeBaseName() + QStringLiteral(".pdf"));
        } else {
            refuseLinkOutOfFolder(panelText("Edit1"), reportFileName(panelText("Edit2")));
            path = sheetPath(panelText("Edit1"), reportFileName(panelText("Edit2")));
        }
        if (path.isEmpty())
            return;
        const bool replaced = QFileInfo::exists(path);
        report::writeReport(path, section);
        showWritten(path, replaced);
    });
}

void MainWindow::onSheetNameChange()
{
    guarded([&] {
        static_cast<QLineEdit*>(m_panel.value(QStringLiteral("Edit2")))
            ->setText(sheetFileName(m_filePrefix, panelText("ComboBox2"), panelText("ComboBox1")));
        m_openedSheet.clear();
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
    translatePage(m_en23, en2023PageLayout(), language);
    m_bgFields->setLanguage(language);
    m_enFields->setLanguage(language);
    m_en23Fields->setLanguage(language);
    m_about->translate();
    describeUncaptionedFields(this, true);
    // Notes on view belong to a check that ran to its end: the same notes,
    // now in the new language.
    if (!m_en.notes->isHidden())
        showNotesAfterCheck(ec2Page().name, true);
    if (!m_bg.notes->isHidden())
        showNotesAfterCheck(bdsPage().name, true);
    if (!m_en23.notes->isHidden())
        showNotesAfterCheck(en2023Page().name, true);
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
        if (m_notebook->currentWidget() == m_en23.page && m_en23.calculate->isEnabled()) {
            m_en23.calculate->click();
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

} // namespace slabpunch::app
