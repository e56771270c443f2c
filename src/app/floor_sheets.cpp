#include "floor_sheets.h"

#include "csv.h"
#include "main_window.h"
#include "messages.h"
#include "sheet.h"
#include "visible.h"

#include <QDir>
#include <QIcon>
#include <QLineEdit>
#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <fstream>
#include <ostream>
#include <stdexcept>

namespace slabpunch::app {
namespace {

// The floor file's rows, opened from its name as the user gave it.
std::vector<FloorRow> readFloor(const QString& path, std::string_view page,
                                std::string_view separator)
{
    std::ifstream file(QFile::encodeName(path).toStdString(), std::ios::binary);
    if (!file)
        throw std::runtime_error("cannot open '" + path.toStdString() + "'");
    try {
        return readFloorRows(file, page, separator);
    } catch (const CsvError& error) {
        throw std::runtime_error(std::string("not a readable CSV file: ") + error.what());
    }
}

} // namespace

QImage drawDesktopSheet(QWidget& window)
{
    const QSize client = window.size();
    const QRect clientOnScreen(QPoint(kDesktopBorder, kDesktopBorder + kDesktopTitleBand), client);
    const QRect frame(0, 0, client.width() + 2 * kDesktopBorder,
                      client.height() + kDesktopTitleBand + 2 * kDesktopBorder);
    const QRect rectangle = sheetRectangle(frame, clientOnScreen);

    QImage image(rectangle.size(), QImage::Format_RGB32);
    image.fill(window.palette().color(QPalette::Dark));
    {
        QPainter painter(&image);
        painter.translate(-rectangle.topLeft());
        const QPalette palette = window.palette();
        painter.fillRect(frame, palette.color(QPalette::Active, QPalette::Highlight));
        const QRect band(frame.left() + kDesktopBorder, frame.top() + kDesktopBorder,
                         client.width(), kDesktopTitleBand);
        const QIcon icon = window.windowIcon();
        const int iconSize = 16;
        const QRect iconPlace(band.left() + 4, band.top() + (band.height() - iconSize) / 2,
                              iconSize, iconSize);
        if (!icon.isNull())
            icon.paint(&painter, iconPlace);
        painter.setPen(palette.color(QPalette::Active, QPalette::HighlightedText));
        QFont font = window.font();
        font.setBold(true);
        painter.setFont(font);
        painter.drawText(band.adjusted(iconPlace.right() + 6 - band.left(), 0, 0, 0),
                         Qt::AlignLeft | Qt::AlignVCenter, window.windowTitle());
    }
    window.render(&image, clientOnScreen.topLeft() - rectangle.topLeft(), QRegion(),
                  QWidget::DrawWindowBackground | QWidget::DrawChildren);
    return image;
}

FloorSheetsOptions floorSheetsOptions(const command_line::WindowCommand& command,
                                      const std::string& regionalSeparator)
{
    FloorSheetsOptions options;
    options.floor = QFile::decodeName(QByteArray::fromStdString(command.floor));
    options.folder = QFile::decodeName(QByteArray::fromStdString(command.folder));
    options.page = command.page;
    options.separator = command.separator.value_or(regionalSeparator.empty() ? std::string(".")
                                                                             : regionalSeparator);
    return options;
}

int writeFloorSheets(const FloorSheetsOptions& options, const SheetMaker& make,
                     std::ostream& errors, bool terminal)
{
    std::vector<FloorRow> rows;
    try {
        rows = readFloor(options.floor, options.page, options.separator);
    } catch (const std::runtime_error& error) {
        errors << "slabpunch: " << visibleText(options.floor.toStdString()) << ": "
               << visibleText(error.what()) << '\n';
        return 2;
    }
    QDir().mkpath(options.folder);
    const QDir folder(options.folder);
    const FloorSheetSaver save = [&folder](const std::string& name,
                                           std::span<const unsigned char> bytes) {
        saveSheetFile(folder.filePath(QString::fromStdString(name)), bytes);
    };
    return slabpunch::writeFloorSheets(rows, make, save, errors, terminal);
}

namespace {

// The boxes a check would show, kept as the row's error text.
class CollectingPresenter final : public MessagePresenter {
public:
    void error(QWidget*, const QString&, const QString& text) override { add(text); }
    bool confirm(QWidget*, const QString&, const QString&) override { return false; }
    void information(QWidget*, const QString&, const QString&) override {}

    std::string take() { return std::exchange(m_text, {}); }

private:
    void add(const QString& text)
    {
        if (!m_text.empty())
            m_text += " | ";
        m_text += text.toStdString();
    }
    std::string m_text;
};

} // namespace

int floorSheetsMain(const QStringList& arguments, std::ostream& errors, bool terminal)
{
    std::vector<std::string> texts;
    for (const QString& argument : arguments)
        texts.push_back(QFile::encodeName(argument).toStdString());
    const std::vector<std::string_view> views(texts.begin(), texts.end());
    const auto reading = command_line::readSheetsCommandLine(views);
    if (!reading.command) {
        errors << reading.usageError;
        return 2;
    }
    return floorSheetsMain(*reading.command, errors, terminal);
}

int floorSheetsMain(const command_line::WindowCommand& command, std::ostream& errors, bool terminal)
{
    const FloorSheetsOptions options =
        floorSheetsOptions(command, systemDecimalSeparator().toStdString());

    CollectingPresenter presenter;
    MainWindowOptions windowOptions;
    windowOptions.presenter = &presenter;
    // The sheets are Bulgarian; a floor file may name its list items in
    // either language (the window reads them as the batch tool does).
    windowOptions.language = Language::Bulgarian;
    const QString separator = QString::fromStdString(options.separator);
    windowOptions.systemSeparator = [separator] { return separator; };
    MainWindow window(std::move(windowOptions));
    window.show();
    // The folder the sheets go to stands in the command panel, as after an
    // automatic save there.
    QString folder = QDir::toNativeSeparators(QDir(options.folder).absolutePath());
    if (!folder.endsWith(QDir::separator()))
        folder += QDir::separator();
    if (auto* edit = window.findChild<QLineEdit*>(QStringLiteral("Edit1")))
        edit->setText(folder);

    const SheetMaker make = [&](const FloorRow& row, std::string& checkError) {
        presenter.take();
        window.openRecord(row.record);
        checkError = presenter.take();
        SheetJpeg& jpeg = window.sheet().jpeg();
        jpeg.compress(drawDesktopSheet(window), encodeRecord(window.pageRecord()));
        return jpeg.data();
    };
    return writeFloorSheets(options, make, errors, terminal);
}

} // namespace slabpunch::app
