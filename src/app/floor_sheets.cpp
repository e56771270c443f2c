#include "floor_sheets.h"

#include "csv.h"
#include "main_window.h"
#include "messages.h"
#include "sheet.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QIcon>
#include <QLineEdit>
#include <QPainter>
#include <QSaveFile>
#include <QWidget>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <map>
#include <ostream>
#include <stdexcept>

namespace slabpunch::app {
namespace {

constexpr std::string_view kPages[] = {"bds", "ec2"};

// The columns of a floor file besides the pages' fields.
enum class Extra { None, Page, Check, Slab, Column, Object };

Extra extraOf(std::string_view name)
{
    if (name == "page")
        return Extra::Page;
    if (name == "check")
        return Extra::Check;
    if (name == "slab")
        return Extra::Slab;
    if (name == "column")
        return Extra::Column;
    if (name == "object")
        return Extra::Object;
    return Extra::None;
}

int fieldNamed(std::span<const FieldInfo> fields, std::string_view name)
{
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (!fields[i].name.empty() && fields[i].name == name)
            return static_cast<int>(i);
    return -1;
}

bool isOneCharacter(const std::string& text)
{
    if (text.empty())
        return false;
    const auto lead = static_cast<unsigned char>(text[0]);
    const std::size_t length = lead < 0x80    ? 1
                               : lead >= 0xF0 ? 4
                               : lead >= 0xE0 ? 3
                               : lead >= 0xC0 ? 2
                                              : 0;
    return length == text.size();
}

// The row's record from its cells; the reason in row.error where the row
// cannot be opened.
void fillRecord(FloorRow& row, const std::vector<std::string>& header,
                const std::vector<std::string>& cells, std::string_view page,
                std::string_view separator)
{
    SheetRecord& record = row.record;
    record.separator = std::string(separator);
    record.slab = std::string(slabMarks().front());
    record.column = "K1";
    record.object = "Обект:";
    record.page = std::string(page);
    const std::string* check = nullptr;
    for (std::size_t c = 0; c < header.size(); ++c) {
        switch (extraOf(header[c])) {
        case Extra::Page:
            if (!cells[c].empty())
                record.page = cells[c];
            break;
        case Extra::Check:
            if (!cells[c].empty())
                check = &cells[c];
            break;
        case Extra::Slab:
            if (!cells[c].empty())
                record.slab = cells[c];
            break;
        case Extra::Column:
            if (!cells[c].empty())
                record.column = cells[c];
            break;
        case Extra::Object: record.object = cells[c]; break;
        case Extra::None: break;
        }
    }
    const auto fields = recordPageFields(record.page);
    if (fields.empty()) {
        row.error =
            record.page.empty() ? "the row names no page" : "'" + record.page + "' is not a page";
        return;
    }
    record.texts.assign(fields.size(), std::nullopt);
    for (std::size_t c = 0; c < header.size(); ++c)
        if (extraOf(header[c]) == Extra::None)
            if (const int field = fieldNamed(fields, header[c]); field >= 0)
                record.texts[static_cast<std::size_t>(field)] = cells[c];

    const auto marks = slabMarks();
    if (std::find(marks.begin(), marks.end(), record.slab) == marks.end()) {
        row.error = "'" + record.slab + "' is not an item of slab";
        return;
    }
    if (!isColumnMark(record.column)) {
        row.error = "'" + record.column + "' is not an item of column";
        return;
    }
    if (check) {
        // A floor row is checked as its sheet is made: it cannot be stale.
        const auto kind = recordCheckOf(*check);
        if (!kind || *kind == RecordCheck::Stale ||
            (*kind == RecordCheck::TypedPerimeter && record.page != "bds")) {
            row.error = "'" + *check + "' is not a check of page " + record.page;
            return;
        }
        record.check = *kind;
    } else {
        // The batch tool's rule: a typed perimeter selects its check.
        const int um = fieldNamed(fields, "Um");
        const bool typed = record.page == "bds" && um >= 0 &&
                           record.texts[static_cast<std::size_t>(um)] &&
                           !record.texts[static_cast<std::size_t>(um)]->empty();
        record.check = typed ? RecordCheck::TypedPerimeter : RecordCheck::Calculate;
    }
}

QString sheetPrefix(std::string_view page)
{
    return page == "ec2" ? "EC2-" : "BDS-";
}

void progress(std::ostream& errors, bool terminal, std::size_t done, std::size_t total, bool last)
{
    if (terminal) {
        constexpr std::size_t width = 30;
        const std::size_t filled = total ? done * width / total : width;
        errors << "\r[" << std::string(filled, '#') << std::string(width - filled, ' ') << "] "
               << done << '/' << total << " sheets";
        if (last)
            errors << '\n';
    } else {
        errors << done << '/' << total << " sheets written\n";
    }
    errors.flush();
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

QString floorSheetName(const SheetRecord& record)
{
    return sheetPrefix(record.page) + QString::fromStdString(record.slab) + QLatin1Char('-') +
           QString::fromStdString(record.column) + QStringLiteral(".jpg");
}

std::vector<FloorRow> readFloor(const QString& path, std::string_view page,
                                std::string_view separator)
{
    std::ifstream file(QFile::encodeName(path).toStdString(), std::ios::binary);
    if (!file)
        throw std::runtime_error("cannot open '" + path.toStdString() + "'");
    try {
        CsvReader reader(file);
        std::vector<std::string> header;
        if (!reader.readHeader(header))
            throw CsvError("the file holds no header line");
        const bool pageColumn =
            std::find(header.begin(), header.end(), std::string("page")) != header.end();
        for (std::size_t c = 0; c < header.size(); ++c) {
            const std::string& name = header[c];
            for (std::size_t other = 0; other < c; ++other)
                if (header[other] == name)
                    throw CsvError("line 1: column '" + name + "' appears twice");
            if (extraOf(name) != Extra::None)
                continue;
            // Without a page column every row is of the --page page; with one,
            // a column may belong to either page (a floor of both standards).
            bool known = false;
            for (std::string_view candidate : kPages)
                if (pageColumn || candidate == page)
                    known = known || fieldNamed(recordPageFields(candidate), name) >= 0;
            if (!known)
                throw std::runtime_error("unknown column '" + name + "'");
        }
        if (page.empty() && !pageColumn)
            throw std::runtime_error("the floor file has no page column: give --page bds|ec2");

        std::vector<FloorRow> rows;
        std::vector<std::string> cells;
        while (reader.next(cells)) {
            FloorRow& row = rows.emplace_back();
            row.number = rows.size();
            row.line = reader.lineNumber();
            if (cells.size() != header.size()) {
                row.error = "the row has " + std::to_string(cells.size()) + " cells, the header " +
                            std::to_string(header.size());
                continue;
            }
            fillRecord(row, header, cells, page, separator);
        }
        return rows;
    } catch (const CsvError& error) {
        throw std::runtime_error(std::string("not a readable CSV file: ") + error.what());
    }
}

FloorSheetsOptions parseFloorSheetsArguments(const QStringList& arguments,
                                             const std::string& regionalSeparator,
                                             std::string& usage)
{
    FloorSheetsOptions options;
    options.separator = regionalSeparator.empty() ? std::string(".") : regionalSeparator;
    const auto refuse = [&](const std::string& why) {
        usage = why;
        return FloorSheetsOptions{};
    };
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        const auto value = [&](const char* option, QString& into) {
            if (argument == QLatin1String(option)) {
                if (i + 1 == arguments.size())
                    return false;
                into = arguments[++i];
                return true;
            }
            into = argument.mid(qsizetype(std::strlen(option)) + 1);
            return true;
        };
        QString text;
        const auto is = [&](const char* option) {
            return argument == QLatin1String(option) ||
                   argument.startsWith(QLatin1String(option) + QLatin1Char('='));
        };
        if (is("--sheets")) {
            if (!value("--sheets", text))
                return refuse("--sheets needs a floor file");
            options.floor = text;
        } else if (is("--folder")) {
            if (!value("--folder", text))
                return refuse("--folder needs a folder");
            options.folder = text;
        } else if (is("--page")) {
            if (!value("--page", text))
                return refuse("--page needs bds or ec2");
            if (text != QLatin1String("bds") && text != QLatin1String("ec2"))
                return refuse("unknown page '" + text.toStdString() + "'");
            options.page = text.toStdString();
        } else if (is("--decimal-separator")) {
            if (!value("--decimal-separator", text))
                return refuse("--decimal-separator needs a character");
            options.separator = text.toStdString();
            if (!isOneCharacter(options.separator))
                return refuse("the decimal separator must be one character");
        } else {
            return refuse("unexpected argument '" + argument.toStdString() + "'");
        }
    }
    if (options.floor.isEmpty())
        return refuse("--sheets needs a floor file");
    if (options.folder.isEmpty())
        return refuse("--sheets needs --folder");
    return options;
}

int writeFloorSheets(const FloorSheetsOptions& options, const SheetMaker& make,
                     std::ostream& errors, bool terminal)
{
    constexpr std::string_view me = "slabpunch: ";
    std::vector<FloorRow> rows;
    try {
        rows = readFloor(options.floor, options.page, options.separator);
    } catch (const std::runtime_error& error) {
        errors << me << options.floor.toStdString() << ": " << error.what() << '\n';
        return 2;
    }

    // The later of two rows with the same sheet wins; the earlier is not drawn.
    std::map<QString, std::size_t> lastOf;
    std::vector<bool> superseded(rows.size(), false);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (!rows[i].error.empty())
            continue;
        const QString name = floorSheetName(rows[i].record);
        const auto [at, fresh] = lastOf.try_emplace(name, i);
        if (!fresh) {
            errors << me << "warning: rows " << rows[at->second].number << " and " << rows[i].number
                   << " both give " << name.toStdString() << "; row " << rows[i].number
                   << " wins\n";
            superseded[at->second] = true;
            at->second = i;
        }
    }

    QDir().mkpath(options.folder);
    std::size_t total = 0;
    for (std::size_t i = 0; i < rows.size(); ++i)
        total += superseded[i] ? 0 : 1;
    std::size_t written = 0;
    bool failed = false;
    QElapsedTimer sinceCount;
    sinceCount.start();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (superseded[i])
            continue;
        const FloorRow& row = rows[i];
        const auto rowError = [&](const std::string& what) {
            if (terminal)
                errors << '\n';
            errors << me << "row " << row.number << " (line " << row.line << "): " << what << '\n';
        };
        if (!row.error.empty()) {
            rowError(row.error);
            failed = true;
            continue;
        }
        try {
            std::string checkError;
            const auto data = make(row, checkError);
            if (!checkError.empty())
                rowError(checkError);
            saveSheetFile(QDir(options.folder).filePath(floorSheetName(row.record)), data);
            ++written;
        } catch (const std::exception& error) {
            rowError(error.what());
            failed = true;
        }
        // On a terminal the bar follows every sheet; elsewhere a count now and
        // then, so that a log does not fill with one line a sheet.
        if (terminal) {
            progress(errors, true, written, total, false);
        } else if (sinceCount.elapsed() >= 1000) {
            progress(errors, false, written, total, false);
            sinceCount.restart();
        }
    }
    // The bar stands complete on a terminal; elsewhere the count's last line.
    if (terminal && total > 0)
        errors << '\n';
    else
        progress(errors, terminal, written, total, true);
    return failed ? 1 : 0;
}

namespace {

// The boxes a check would show, kept as the row's error text.
class CollectingPresenter final : public MessagePresenter {
public:
    void error(QWidget*, const QString&, const QString& text) override { add(text); }
    bool confirm(QWidget*, const QString&, const QString&) override { return false; }
    bool question(QWidget*, const QString&, const QString&) override { return false; }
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
    constexpr const char* usageLine =
        "usage: slabpunch --sheets FLOOR.csv --folder DIR [--page bds|ec2] "
        "[--decimal-separator C]\n";
    std::string usage;
    const FloorSheetsOptions options =
        parseFloorSheetsArguments(arguments, systemDecimalSeparator().toStdString(), usage);
    if (options.floor.isEmpty()) {
        errors << "slabpunch: " << usage << '\n' << usageLine;
        return 2;
    }

    CollectingPresenter presenter;
    MainWindowOptions windowOptions;
    windowOptions.presenter = &presenter;
    // A floor file names the list items as the batch tool reads them.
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
