// SPDX-FileCopyrightText: 2026 The slabpunch developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The sheet's record in the window: what "Запис" writes into the sheet, and
// opening a sheet again (a file named on the command line, Ctrl+O, a file
// dropped on the window).

#include "main_window.h"

#include "captions.h"
#include "files.h"
#include "jpeg_comments.h"
#include "messages.h"
#include "page_start.h"
#include "row_page.h"
#include "visible.h"
#include "widget_controls.h"
#include "widgets.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeySequence>
#include <QLineEdit>
#include <QMimeData>
#include <QShortcut>
#include <QStackedWidget>

#include <new>
#include <stdexcept>
#include <type_traits>

namespace slabpunch::app {
namespace {

bool isPicked(FieldKind kind)
{
    return kind == FieldKind::List || kind == FieldKind::RadioGroup;
}

QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The record's texts as the cells of a row, by field position.
RowCells rowCells(const SheetRecord& record)
{
    RowCells cells(record.texts.size(), nullptr);
    for (std::size_t i = 0; i < record.texts.size(); ++i)
        if (record.texts[i])
            cells[i] = &*record.texts[i];
    return cells;
}

// The position a cell names in a list or radio group of the window, as the
// batch tool reads it: an item's text, else by itemPositionOtherwise (a
// position where the list accepts one, the item's text in the other language).
int windowPosition(const QWidget* w, const FieldInfo& info, const std::string& cell,
                   bool acceptsPosition, Language language)
{
    const QString text = fromUtf8(cell);
    int count = 0;
    if (auto* list = qobject_cast<const QComboBox*>(w)) {
        count = list->count();
        for (int i = 0; i < count; ++i)
            if (list->itemText(i) == text)
                return i;
    } else if (auto* group = qobject_cast<const RadioGroup*>(w)) {
        count = group->count();
        for (int i = 0; i < count; ++i)
            if (group->itemText(i) == text)
                return i;
    }
    return itemPositionOtherwise(info, cell, static_cast<std::size_t>(count), acceptsPosition,
                                 language);
}

void selectPosition(QWidget* w, int position)
{
    if (auto* list = qobject_cast<QComboBox*>(w))
        list->setCurrentIndex(position);
    else if (auto* group = qobject_cast<RadioGroup*>(w))
        group->setIndex(position);
}

// After a sheet saved with stale results opens.
constexpr const char* kStaleSheetOpened =
    QT_TRANSLATE_NOOP("MainWindow", "Листът \"%1\" е записан с резултати, които не отговарят на "
                                    "въведените данни. Проверка не е изпълнена.");

std::string capitalised(std::string text)
{
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z')
        text[0] = static_cast<char>(text[0] - 'a' + 'A');
    return text;
}

} // namespace

std::string& MainWindow::lastCheck(std::string_view page)
{
    if (page == en2023Page().name)
        return m_en2023Check;
    return page == ec2Page().name ? m_ec2Check : m_bdsCheck;
}

void MainWindow::prepareSheetOpening()
{
    m_bgStart = std::make_unique<PageStart>(m_bg.fields);
    m_enStart = std::make_unique<PageStart>(m_en.fields);
    m_en23Start = std::make_unique<PageStart>(m_en23.fields);
    auto* open = new QShortcut(QKeySequence::Open, this);
    connect(open, &QShortcut::activated, this, &MainWindow::onOpen);
    setAcceptDrops(true);
}

SheetRecord MainWindow::pageRecord() const
{
    SheetRecord record;
    const bool en = m_notebook->currentWidget() == m_en.page;
    const bool en23 = m_notebook->currentWidget() == m_en23.page;
    record.page = std::string(en23 ? en2023Page().name : en ? ec2Page().name : bdsPage().name);
    const std::string& check = en23 ? m_en2023Check : en ? m_ec2Check : m_bdsCheck;
    record.check =
        resultsStale() ? RecordCheck::Stale : recordCheckOf(check).value_or(RecordCheck::None);
    record.separator = m_decimalSeparator;
    record.slab = slabMark().toStdString();
    record.column = panelText("ComboBox1").toStdString();
    record.object = panelText("Edit3").toStdString();
    const auto fields = en23 ? en2023Fields() : en ? ec2Fields() : bdsFields();
    const std::vector<QWidget*>& widgets = en23 ? m_en23.fields : en ? m_en.fields : m_bg.fields;
    record.texts.resize(fields.size());
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (!fields[i].name.empty())
            record.texts[i] = widget_field::text(widgets[i]);
    return record;
}

void MainWindow::startPage(std::string_view page)
{
    if (page == en2023Page().name) {
        m_en23Start->restore();
        m_en2023Values = {};
        m_en2023Check.clear();
        m_en2023Stale = false;
        showNotesAfterCheck(page, false);
    } else if (page == ec2Page().name) {
        m_enStart->restore();
        m_ec2Values = {};
        m_ec2Check.clear();
        m_ec2Stale = false;
        showNotesAfterCheck(page, false); // no check has run: no notes
    } else {
        m_bgStart->restore();
        m_bdsValues = {};
        m_bdsCheck.clear();
        m_bdsStale = false;
        m_lastBdsCheck = bdsPage().checks.front().name;
        showNotesAfterCheck(page, false);
    }
}

template <class Id, class Values>
std::vector<std::string> MainWindow::applyRecord(WidgetControls<Id>& fields,
                                                 const PageDescription<Id, Values>& description,
                                                 Values& values, const SheetRecord& record)
{
    const auto infos = description.fields;
    const RowCells cells = rowCells(record);

    // A text longer than its box holds would be cut by the box without a
    // word, and the sheet written again would carry the cut text: the record
    // is refused instead, before anything on the window changes.
    const auto fits = [](const QWidget* w, const std::string& text, std::string_view name) {
        const auto* edit = qobject_cast<const QLineEdit*>(w);
        if (!edit)
            return;
        const qsizetype length = fromUtf8(text).size();
        if (length > edit->maxLength())
            throw RecordError(RecordFault::BadText,
                              "'" + std::string(name) + "' has " + std::to_string(length) +
                                  " characters, more than the " +
                                  std::to_string(edit->maxLength()) + " its box holds");
    };
    fits(m_panel.value(QStringLiteral("Edit3")), record.object, "object");
    for (std::size_t f = 0; f < infos.size(); ++f)
        if (cells[f] && !isPicked(infos[f].kind))
            fits(fields.widget(static_cast<Id>(f)), *cells[f], infos[f].name);

    // The picks first on a page without the window: a list text that is no
    // item of its list (as the items stand after the picks before it) refuses
    // the record before anything on the window changes.
    {
        RowPageOf<Id, Values> dryRun(description, m_decimalSeparator, m_language);
        dryRun.start();
        std::string error;
        try {
            error = dryRun.apply(cells);
        } catch (const FloatError&) {
            // A pick handler's error shows when the window runs it.
        }
        if (!error.empty())
            throw RecordError(RecordFault::BadText, error);
    }

    // The page as its button shows it, then the marks as the lists' picks
    // name the sheet, then the object line.
    if (record.page == en2023Page().name)
        onEn2023Page();
    else if (record.page == ec2Page().name)
        onEc2Page();
    else
        onBdsPage();
    const auto list = [this](const char* name) {
        return static_cast<QComboBox*>(m_panel.value(QLatin1String(name)));
    };
    // A floor's own column mark ("C7", "K200") joins the list, so that the
    // sheet is saved again under its name.
    const QString column = fromUtf8(record.column);
    if (list("ComboBox1")->findText(column, Qt::MatchExactly) < 0)
        list("ComboBox1")->addItem(column);
    list("ComboBox1")->setCurrentIndex(list("ComboBox1")->findText(column, Qt::MatchExactly));
    for (int i = 0; i < list("ComboBox2")->count(); ++i)
        if (list("ComboBox2")->itemText(i).trimmed() == fromUtf8(record.slab))
            list("ComboBox2")->setCurrentIndex(i);
    onSheetNameChange();
    static_cast<QLineEdit*>(m_panel.value(QStringLiteral("Edit3")))
        ->setText(fromUtf8(record.object));

    // The page from its start, as every row of the batch tool starts.
    startPage(description.name);
    const NumberForms forms = numberForms();
    // As a handler of the window runs: an error ends it and shows in the
    // error box, and opening goes on.
    const auto showingErrors = [this](auto&& handler) {
        try {
            handler();
            return true;
        } catch (...) {
            showCurrentException(*m_presenter, this);
            return false;
        }
    };
    for (std::size_t f = 0; f < infos.size(); ++f) {
        if (!cells[f] || !isPicked(infos[f].kind))
            continue;
        const auto field = static_cast<Id>(f);
        const PickRule<Id, Values>* rule = description.pickOf(field);
        const int position = windowPosition(fields.widget(field), infos[f], *cells[f],
                                            rule && rule->acceptsPosition, m_language);
        const int previous = fields.index(field);
        selectPosition(fields.widget(field), position);
        showingErrors([&] { description.pick(fields, values, forms, field, previous); });
    }
    for (std::size_t f = 0; f < infos.size(); ++f)
        if (cells[f] && !isPicked(infos[f].kind))
            fields.setText(static_cast<Id>(f), *cells[f]);

    if (record.check == RecordCheck::None)
        return {};
    // Saved with results that did not belong to its inputs: they are shown as
    // recorded, and stay stale until a check runs.
    if (record.check == RecordCheck::Stale) {
        stale(description.name) = true;
        return {};
    }
    const CheckVariant<Id, Values>* variant = description.check(recordCheckName(record.check));
    if (!variant)
        throw RecordError(RecordFault::BadText, "'" + std::string(recordCheckName(record.check)) +
                                                    "' is not a check of page " + record.page);
    noteCheck(description, variant->name);
    const bool ran = showingErrors([&] { variant->run(fields, values, numberForms()).raise(); });
    checkEnded(fields, *variant, description.name, ran);
    showNotesAfterCheck(description.name, ran);

    // The check rewrote what it computes; every other field still holds its
    // recorded text, so a difference is a field this check writes.
    std::vector<std::string> differing;
    for (std::size_t f = 0; f < infos.size(); ++f) {
        if (!cells[f] || infos[f].name.empty())
            continue;
        const std::string now = fields.text(static_cast<Id>(f));
        if (now != *cells[f])
            differing.push_back(std::string(infos[f].name) + ": " + *cells[f] + " -> " + now);
    }
    return differing;
}

std::vector<std::string> MainWindow::openRecord(const SheetRecord& record)
{
    if (record.page == en2023Page().name)
        return applyRecord(*m_en23Fields, en2023Page(), m_en2023Values, record);
    if (record.page == ec2Page().name)
        return applyRecord(*m_enFields, ec2Page(), m_ec2Values, record);
    if (record.page == bdsPage().name)
        return applyRecord(*m_bgFields, bdsPage(), m_bdsValues, record);
    throw RecordError(RecordFault::BadText, "'" + record.page + "' is not a page of the record");
}

bool MainWindow::openSheet(const QString& path)
{
    const QString shown = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
    const auto refuse = [&](const std::string& reason) {
        m_presenter->error(
            messageParent(this), applicationTitle(),
            QCoreApplication::translate("MainWindow", "Листът \"%1\" не може да се отвори. %2")
                    .arg(shown, fromUtf8(capitalised(visibleText(reason)))) +
                QLatin1Char('.'));
        return false;
    };
    std::vector<std::string> differing;
    bool staleSheet = false;
    try {
        // An ordinary file only: a FIFO would hold the window for ever, a
        // device such as /dev/zero never ends. A file too large for a sheet
        // is refused unread, and of a sheet only the comments are read.
        InputFile file(QFile::encodeName(path).toStdString());
        if (file.size() > kMaxSheetSize)
            throw RecordError(RecordFault::NotARecord, std::string(kSheetTooLarge));
        SheetRecord record = readSheetRecord(file);
        // A sheet made under another separator opens in the one in force,
        // and one made in the other language opens with this one's words.
        convertRecord(record, m_decimalSeparator);
        translateRecord(record, m_language);
        differing = openRecord(record);
        staleSheet = record.check == RecordCheck::Stale;
    } catch (const RecordError& error) {
        return refuse(error.what());
    } catch (const FileError& error) {
        return refuse(error.what());
    } catch (const std::bad_alloc&) {
        // No file the user picks ends the program: the window stays.
        return refuse("out of memory");
    }
    if (!differing.empty()) {
        QString text =
            QCoreApplication::translate(
                "MainWindow", "Преизчислените полета се различават от записаните в \"%1\":")
                .arg(QFileInfo(path).fileName());
        for (const std::string& line : differing)
            text += QLatin1Char('\n') + fromUtf8(line);
        m_presenter->information(messageParent(this), applicationTitle(), text);
    }
    if (staleSheet)
        m_presenter->information(
            messageParent(this), applicationTitle(),
            translated("MainWindow", kStaleSheetOpened).arg(QFileInfo(path).fileName()));
    // Its report goes beside it.
    m_openedSheet = QFileInfo(path).absoluteFilePath();
    return true;
}

void MainWindow::onOpen()
{
    // In the sheets' folder of the command panel, where "Запис" puts them.
    const QString folder = panelText("Edit1");
    QString path;
    if (m_openDialog)
        path = m_openDialog(*this, folder);
    else
        path = QFileDialog::getOpenFileName(this, {}, folder, QStringLiteral("jpg (*.jpg)"));
    if (!path.isEmpty())
        openSheet(path);
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event)
{
    const QMimeData* mime = event->mimeData();
    if (mime->hasUrls() && !mime->urls().isEmpty() && mime->urls().front().isLocalFile())
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.isEmpty() || !urls.front().isLocalFile())
        return;
    event->acceptProposedAction();
    openSheet(urls.front().toLocalFile());
}

} // namespace slabpunch::app
