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
#include "visible.h"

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

#include <algorithm>
#include <new>
#include <stdexcept>

namespace slabpunch::app {
namespace {

QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// After a sheet saved with stale results opens.
constexpr const char* kStaleSheetOpened =
    QT_TRANSLATE_NOOP("MainWindow", "Листът \"%1\" е записан с резултати, които не отговарят на "
                                    "въведените данни. Проверка не е изпълнена.");

std::string toUtf8(const QString& text)
{
    return text.toStdString();
}

// The object of a record: older sheets stored the object line's starting
// caption ("Обект:", in English "Project:") as the object when nothing was
// typed after it. The caption now stands beside the line, which starts empty;
// what was typed after the caption stays as typed.
//   "Обект:" -> ""   "Project: " -> ""   "Обект: блок 3" -> "Обект: блок 3"
QString objectWithoutCaption(const QString& object)
{
    const QString bare = object.trimmed();
    for (const char* caption : {"Обект:", "Project:"})
        if (bare == QString::fromUtf8(caption))
            return {};
    return object;
}

std::string capitalised(std::string text)
{
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z')
        text[0] = static_cast<char>(text[0] - 'a' + 'A');
    return text;
}

} // namespace

void MainWindow::prepareSheetOpening()
{
    auto* open = new QShortcut(QKeySequence::Open, this);
    connect(open, &QShortcut::activated, this, &MainWindow::onOpen);
    setAcceptDrops(true);
}

SheetRecord MainWindow::pageRecord() const
{
    SheetRecord record;
    record.separator = m_decimalSeparator;
    record.slab = slabMark().toStdString();
    record.column = panelText("ComboBox1").toStdString();
    record.object = panelText("Edit3").toStdString();
    record.engineer = toUtf8(m_titleBlock.engineer);
    record.checker = toUtf8(m_titleBlock.checker);
    record.revision = toUtf8(m_titleBlock.revision);
    currentPage().fillRecord(record);
    return record;
}

void MainWindow::startPage(std::string_view id)
{
    page(id).start();
}

std::vector<std::string> MainWindow::openRecord(const SheetRecord& record)
{
    const auto found = std::find_if(m_pages.begin(), m_pages.end(), [&](const auto& page) {
        return page->entry().id == record.page;
    });
    if (found == m_pages.end())
        throw RecordError(RecordFault::BadText,
                          "'" + record.page + "' is not a page of the record");
    WindowPage& shown = **found;
    // A text longer than its box holds would be cut by the box without a
    // word, and the sheet written again would carry the cut text: the record
    // is refused instead, before anything on the window changes.
    refuseOverlong(m_panel.value(QStringLiteral("Edit3")), record.object, "object");
    shown.checkRecord(record);

    // The page as its button shows it, then the marks as the lists' picks
    // name the sheet, then the object line, then the page's own texts.
    showPage(shown);
    applyMarks(record);
    return shown.applyRecord(record);
}

void MainWindow::applyMarks(const SheetRecord& record)
{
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
        ->setText(objectWithoutCaption(fromUtf8(record.object)));
    // A sheet with a title block brings it; one without keeps the session's.
    const TitleBlock block{fromUtf8(record.engineer), fromUtf8(record.checker),
                           fromUtf8(record.revision)};
    if (!block.isEmpty())
        m_titleBlock = block;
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
