// SPDX-FileCopyrightText: 2026 The slabpunch developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The result sheet: the automatic file name and its joining to the folder,
// the starting folder, the JPEG file read back with libjpeg, the window's own
// drawing where the screen cannot be read, and the save dialog (offscreen);
// with "--screen", on a real X server (Xvfb): "Запис" copying the screen into
// a file, replacing a file, the errors of an unwritable path and the dialog.

#include "fixture.h"

#include "../file_size_limit.h"
#include "sheet.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPainter>
#include <QTemporaryDir>

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

#include <jerror.h>
#include <jpeglib.h>

using namespace slabpunch::app;
using namespace slabpunch::app::test;
using slabpunch::test::FileSizeLimit;

namespace {

// ---------------------------------------------------------------------------
// A JPEG file read back through libjpeg.

struct Decoded {
    QString failure;    // libjpeg's message when the file is unreadable
    QList<int> markers; // the marker codes before the first scan
    bool jfif = false;
    bool progressive = false;
    int components = 0;
    J_COLOR_SPACE colorSpace = JCS_UNKNOWN;
    QList<QPair<int, int>> sampling; // horizontal, vertical per component
    bool qualityHundred = false;     // two quantisation tables, every entry 1
    bool standardHuffman = false;    // the tables jpeg_set_defaults gives
    QImage pixels;                   // RGB888
};

struct DecodeErrors {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

void decodeErrorExit(j_common_ptr info)
{
    auto* errors = reinterpret_cast<DecodeErrors*>(info->err);
    (*info->err->format_message)(info, errors->message);
    std::longjmp(errors->jump, 1);
}

bool sameTable(const JHUFF_TBL* a, const JHUFF_TBL* b)
{
    if (!a || !b)
        return false;
    int count = 0;
    for (int i = 1; i <= 16; ++i) {
        if (a->bits[i] != b->bits[i])
            return false;
        count += a->bits[i];
    }
    return std::memcmp(a->huffval, b->huffval, static_cast<std::size_t>(count)) == 0;
}

// The marker codes from SOI up to and including SOS.
QList<int> markersOf(const QByteArray& file)
{
    QList<int> markers;
    qsizetype at = 0;
    while (at + 1 < file.size() && uchar(file[at]) == 0xFF) {
        const int code = uchar(file[at + 1]);
        markers << code;
        if (code == 0xD8) { // SOI: no length
            at += 2;
            continue;
        }
        if (code == 0xDA || at + 3 >= file.size())
            break;
        at += 2 + ((uchar(file[at + 2]) << 8) | uchar(file[at + 3]));
    }
    return markers;
}

// What libjpeg reads, in plain data: the reading leaves by longjmp on an
// error, past which nothing with a destructor may live.
struct RawJpeg {
    bool jfif;
    bool progressive;
    int components;
    J_COLOR_SPACE colorSpace;
    int sampling[MAX_COMPONENTS][2];
    bool qualityHundred;
    bool standardHuffman;
    int width;
    int height;
    unsigned char* pixels; // malloc'ed RGB rows, freed by the caller
    char message[JMSG_LENGTH_MAX];
};

bool readJpeg(const unsigned char* bytes, unsigned long size, RawJpeg& raw)
{
    // The standard Huffman tables, as a compressor's defaults hold them.
    jpeg_compress_struct reference{};
    jpeg_error_mgr referenceErrors{};
    reference.err = jpeg_std_error(&referenceErrors);
    jpeg_create_compress(&reference);
    reference.in_color_space = JCS_RGB;
    reference.input_components = 3;
    jpeg_set_defaults(&reference);

    jpeg_decompress_struct info{};
    DecodeErrors errors{};
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = decodeErrorExit;
    jpeg_create_decompress(&info);
    if (setjmp(errors.jump)) {
        std::memcpy(raw.message, errors.message, sizeof raw.message);
        jpeg_destroy_decompress(&info);
        jpeg_destroy_compress(&reference);
        return false;
    }
    jpeg_mem_src(&info, bytes, size);
    jpeg_read_header(&info, TRUE);
    raw.jfif = info.saw_JFIF_marker;
    raw.progressive = jpeg_has_multiple_scans(&info);
    raw.components = info.num_components;
    raw.colorSpace = info.jpeg_color_space;
    for (int c = 0; c < info.num_components && c < MAX_COMPONENTS; ++c) {
        raw.sampling[c][0] = info.comp_info[c].h_samp_factor;
        raw.sampling[c][1] = info.comp_info[c].v_samp_factor;
    }
    raw.qualityHundred =
        info.quant_tbl_ptrs[0] && info.quant_tbl_ptrs[1] && !info.quant_tbl_ptrs[2];
    for (int t = 0; t < 2 && raw.qualityHundred; ++t)
        for (int i = 0; i < DCTSIZE2; ++i)
            raw.qualityHundred = raw.qualityHundred && info.quant_tbl_ptrs[t]->quantval[i] == 1;
    raw.standardHuffman = true;
    for (int t = 0; t < 2; ++t)
        raw.standardHuffman = raw.standardHuffman &&
                              sameTable(info.dc_huff_tbl_ptrs[t], reference.dc_huff_tbl_ptrs[t]) &&
                              sameTable(info.ac_huff_tbl_ptrs[t], reference.ac_huff_tbl_ptrs[t]);

    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    raw.width = int(info.output_width);
    raw.height = int(info.output_height);
    raw.pixels = static_cast<unsigned char*>(std::malloc(std::size_t(raw.width) * raw.height * 3));
    if (!raw.pixels)
        ERREXIT(&info, JERR_OUT_OF_MEMORY);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = raw.pixels + std::size_t(info.output_scanline) * raw.width * 3;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    jpeg_destroy_compress(&reference);
    return true;
}

Decoded decode(const QByteArray& file)
{
    Decoded result;
    result.markers = markersOf(file);
    RawJpeg raw{};
    const bool read = readJpeg(reinterpret_cast<const unsigned char*>(file.constData()),
                               static_cast<unsigned long>(file.size()), raw);
    if (!read) {
        std::free(raw.pixels);
        result.failure = QString::fromLatin1(raw.message);
        return result;
    }
    result.jfif = raw.jfif;
    result.progressive = raw.progressive;
    result.components = raw.components;
    result.colorSpace = raw.colorSpace;
    for (int c = 0; c < raw.components && c < MAX_COMPONENTS; ++c)
        result.sampling << qMakePair(raw.sampling[c][0], raw.sampling[c][1]);
    result.qualityHundred = raw.qualityHundred;
    result.standardHuffman = raw.standardHuffman;
    result.pixels = QImage(raw.pixels, raw.width, raw.height, raw.width * 3, QImage::Format_RGB888,
                           std::free, raw.pixels);
    return result;
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray bytesOf(const SheetJpeg& jpeg)
{
    const auto data = jpeg.data();
    return QByteArray(reinterpret_cast<const char*>(data.data()), qsizetype(data.size()));
}

// Checks everything the sheet file promises: baseline (SOF0 and no other
// frame), JFIF first, YCbCr 2x2/1x1/1x1, quality 100, standard Huffman
// tables, and the size.
void verifySheetFile(const Decoded& d, QSize size)
{
    QVERIFY2(d.failure.isEmpty(), qPrintable(d.failure));
    QVERIFY(d.markers.size() >= 3);
    QCOMPARE(d.markers.at(0), 0xD8); // SOI
    QCOMPARE(d.markers.at(1), 0xE0); // APP0, the JFIF header
    QVERIFY(d.jfif);
    QVERIFY(d.markers.contains(0xC0));
    for (int code : d.markers)
        QVERIFY2(code == 0xC0 || code == 0xC4 || code == 0xC8 || code == 0xCC || code < 0xC0 ||
                     code > 0xCF,
                 qPrintable(QString::number(code, 16)));
    QVERIFY(!d.progressive);
    QCOMPARE(d.components, 3);
    QCOMPARE(d.colorSpace, JCS_YCbCr);
    const QList<QPair<int, int>> sampling = {{2, 2}, {1, 1}, {1, 1}};
    QCOMPARE(d.sampling, sampling);
    QVERIFY(d.qualityHundred);
    QVERIFY(d.standardHuffman);
    QCOMPARE(d.pixels.size(), size);
}

// The mean absolute difference of the channels over `area` of two RGB888
// pictures (`area` in the coordinates of `a`, `b` shifted by `offset`).
double meanDifference(const QImage& a, const QImage& b, QRect area, QPoint offset = {})
{
    const QImage ra = a.convertToFormat(QImage::Format_RGB888);
    const QImage rb = b.convertToFormat(QImage::Format_RGB888);
    double sum = 0;
    qint64 count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const uchar* pa = ra.constScanLine(y) + 3 * area.left();
        const uchar* pb = rb.constScanLine(y + offset.y()) + 3 * (area.left() + offset.x());
        for (int i = 0; i < 3 * area.width(); ++i)
            sum += std::abs(int(pa[i]) - int(pb[i]));
        count += 3 * area.width();
    }
    return count ? sum / double(count) : 0;
}

double lumaOf(const uchar* p)
{
    return 0.299 * p[0] + 0.587 * p[1] + 0.114 * p[2];
}

// The mean absolute difference of the luminance of two RGB888 pictures of one
// size.
double lumaDifference(const QImage& a, const QImage& b)
{
    double sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        const uchar* pa = a.constScanLine(y);
        const uchar* pb = b.constScanLine(y);
        for (int x = 0; x < a.width(); ++x)
            sum += std::abs(lumaOf(pa + 3 * x) - lumaOf(pb + 3 * x));
    }
    return sum / (double(a.width()) * a.height());
}

// The mean of each channel of an RGB888 picture.
QList<double> meanChannels(const QImage& image)
{
    QList<double> sums(3, 0.0);
    for (int y = 0; y < image.height(); ++y) {
        const uchar* p = image.constScanLine(y);
        for (int i = 0; i < 3 * image.width(); ++i)
            sums[i % 3] += p[i];
    }
    for (double& s : sums)
        s /= double(image.width()) * image.height();
    return sums;
}

// A colourful picture with text on it, to compress: its sharp edges are in
// the luminance, where the file keeps full resolution.
QImage testPicture(QSize size)
{
    QImage image(size, QImage::Format_RGB888);
    for (int y = 0; y < size.height(); ++y) {
        uchar* p = image.scanLine(y);
        for (int x = 0; x < size.width(); ++x) {
            *p++ = uchar(x * 255 / std::max(1, size.width() - 1));
            *p++ = uchar(y * 255 / std::max(1, size.height() - 1));
            *p++ = uchar(255 - (x + y) * 255 / std::max(1, size.width() + size.height() - 2));
        }
    }
    if (size.width() >= 64 && size.height() >= 64) {
        QPainter painter(&image);
        painter.setPen(Qt::black);
        painter.drawText(QRect(QPoint(0, 0), size), Qt::AlignCenter,
                         QStringLiteral("Оразмеряване"));
    }
    return image;
}

// ---------------------------------------------------------------------------
// A window whose save dialog is `dialog`.

std::unique_ptr<MainWindow> makeSheetWindow(MessagePresenter* presenter,
                                            std::function<QString(QWidget&)> dialog = {})
{
    MainWindowOptions options;
    options.presenter = presenter;
    options.systemSeparator = [] { return QStringLiteral(","); };
    options.saveDialog = std::move(dialog);
    auto window = showWindow(std::move(options));
    QTest::qWait(50);
    return window;
}

QLineEdit* panelEdit(const MainWindow& w, const char* name)
{
    return control<QLineEdit>(w, name);
}

// The outer size of the window plus the sheet's 10 pixels each way.
QSize sheetSize(const QWidget& w)
{
    return w.frameGeometry().size() + QSize(10, 10);
}

QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

// ===========================================================================
// Anywhere, offscreen included.

class SheetTest : public QObject {
    Q_OBJECT

private slots:
    void init() { m_boxes = RecordingPresenter(); }
    void fileName_data();
    void fileName();
    void namesFollowLists_data();
    void namesFollowLists();
    void path_data();
    void path();
    void startingFolder_data();
    void startingFolder();
    void windowStartsInAWritableFolder();
    void jpegFile_data();
    void jpegFile();
    void compressorReused();
    void drawnWhereScreenUnreadable();
    void saveDialog();
    void replacesOnlyOrdinaryFiles();

private:
    RecordingPresenter m_boxes;
};

void SheetTest::fileName_data()
{
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("slab");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("name");
    QTest::addRow("first items") << "BDS-"
                                 << "А\t"
                                 << "K1"
                                 << "BDS-А-K1.jpg";
    QTest::addRow("Ф has no tab") << "BDS-"
                                  << "Ф"
                                  << "K3"
                                  << "BDS-Ф-K3.jpg";
    QTest::addRow("tab removed") << "BDS-"
                                 << "Б\t"
                                 << "K3"
                                 << "BDS-Б-K3.jpg";
    QTest::addRow("EC2, K100") << "EC2-"
                               << "У\t"
                               << "K100"
                               << "EC2-У-K100.jpg";
    QTest::addRow("every code up to 32 at the end")
        << "EC2-" << QStringLiteral("В \t\r\n") + QChar(1) + QChar(32) << "K8"
        << "EC2-В-K8.jpg";
    QTest::addRow("code 33 stays") << "BDS-"
                                   << "Г!"
                                   << "K2"
                                   << "BDS-Г!-K2.jpg";
    QTest::addRow("leading blank stays") << "BDS-"
                                         << " Д\t"
                                         << "K2"
                                         << "BDS- Д-K2.jpg";
    QTest::addRow("column as it stands") << "BDS-"
                                         << "Е\t"
                                         << "K5\t"
                                         << "BDS-Е-K5\t.jpg";
    QTest::addRow("slab all blanks") << "BDS-"
                                     << "\t "
                                     << "K1"
                                     << "BDS--K1.jpg";
    QTest::addRow("page switch, BDS") << "BDS-"
                                      << "А\t"
                                      << "K1"
                                      << "BDS-А-K1.jpg";
    QTest::addRow("page switch, EC2") << "EC2-"
                                      << "А\t"
                                      << "K1"
                                      << "EC2-А-K1.jpg";
}

void SheetTest::fileName()
{
    QFETCH(QString, prefix);
    QFETCH(QString, slab);
    QFETCH(QString, column);
    QFETCH(QString, name);
    QCOMPARE(sheetFileName(prefix, slab, column), name);
}

void SheetTest::namesFollowLists_data()
{
    // Steps: "column:K", "slab:L" pick an item; "BG", "EN" press a standard
    // button; "type:T" types over Edit2.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("name");
    QTest::addRow("start") << QStringList() << "BDS-А-K1.jpg";
    QTest::addRow("Ф then K3") << QStringList{"slab:Ф", "column:K3"} << "BDS-Ф-K3.jpg";
    QTest::addRow("K3 then Б") << QStringList{"column:K3", "slab:Б\t"} << "BDS-Б-K3.jpg";
    QTest::addRow("the item already shown")
        << QStringList{"type:other.jpg", "column:K1"} << "BDS-А-K1.jpg";
    QTest::addRow("EN, У, K100") << QStringList{"EN", "slab:У\t", "column:K100"}
                                 << "EC2-У-K100.jpg";
    QTest::addRow("EN again resets")
        << QStringList{"EN", "slab:У\t", "column:K100", "EN"} << "EC2-А-K1.jpg";
    QTest::addRow("K7, В, EN, K8")
        << QStringList{"column:K7", "slab:В\t", "EN", "column:K8"} << "EC2-В-K8.jpg";
    QTest::addRow("back to BG, then a pick")
        << QStringList{"EN", "column:K9", "BG", "slab:Т\t"} << "BDS-Т-K9.jpg";
    QTest::addRow("typed name kept until a pick")
        << QStringList{"column:K2", "type:mine"} << "mine";
}

void SheetTest::namesFollowLists()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, name);
    const auto w = makeSheetWindow(&m_boxes);
    for (const QString& step : steps) {
        if (step.startsWith(QLatin1String("column:")))
            pick(control<QComboBox>(*w, "ComboBox1"), step.mid(7));
        else if (step.startsWith(QLatin1String("slab:")))
            pick(control<QComboBox>(*w, "ComboBox2"), step.mid(5));
        else if (step.startsWith(QLatin1String("type:")))
            typeInto(panelEdit(*w, "Edit2"), step.mid(5));
        else
            click(control(*w, step == QLatin1String("EN") ? "BitBtn6" : "BitBtn5"));
    }
    QCOMPARE(panelEdit(*w, "Edit2")->text(), name);
    QVERIFY(m_boxes.boxes.isEmpty());
}

void SheetTest::path_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("path");
    QTest::addRow("closing separator") << "/home/a/Pictures/"
                                       << "BDS-А-K1.jpg"
                                       << "/home/a/Pictures/BDS-А-K1.jpg";
    QTest::addRow("no closing separator") << "/home/a/Pictures"
                                          << "BDS-А-K1.jpg"
                                          << "/home/a/Pictures/BDS-А-K1.jpg";
    // A backslash separates folders on Windows only; elsewhere "save\\" is
    // the name of a folder, and the sheet goes inside it.
#ifdef Q_OS_WIN
    QTest::addRow("closing backslash") << "c:\\temp\\"
                                       << "BDS-А-K1.jpg"
                                       << "c:\\temp\\BDS-А-K1.jpg";
#else
    QTest::addRow("closing backslash") << "c:\\temp\\"
                                       << "BDS-А-K1.jpg"
                                       << "c:\\temp\\/BDS-А-K1.jpg";
    QTest::addRow("folder named with a backslash") << "/x/save\\"
                                                   << "BDS-А-K1.jpg"
                                                   << "/x/save\\/BDS-А-K1.jpg";
    QTest::addRow("backslash before a slash") << "/x/save\\/"
                                              << "x.jpg"
                                              << "/x/save\\/x.jpg";
#endif
    QTest::addRow("root") << "/"
                          << "x.jpg"
                          << "/x.jpg";
    QTest::addRow("empty folder: current folder") << ""
                                                  << "BDS-А-K1.jpg"
                                                  << "BDS-А-K1.jpg";
    QTest::addRow("empty name") << "/tmp"
                                << ""
                                << "/tmp/";
    QTest::addRow("both empty") << ""
                                << ""
                                << "";
    QTest::addRow("name with a folder") << "/tmp"
                                        << "sub/x.jpg"
                                        << "/tmp/sub/x.jpg";
}

void SheetTest::path()
{
    QFETCH(QString, folder);
    QFETCH(QString, name);
    QFETCH(QString, path);
    QCOMPARE(sheetPath(folder, name), path);
}

void SheetTest::startingFolder_data()
{
    // "{tmp}" stands for a fresh folder holding the folders "Pictures" and
    // "home" and the file "file".
    QTest::addColumn<QString>("pictures");
    QTest::addColumn<QString>("home");
    QTest::addColumn<QString>("folder");
    QTest::addRow("pictures") << "{tmp}/Pictures"
                              << "{tmp}/home"
                              << "{tmp}/Pictures/";
    QTest::addRow("separator not doubled") << "{tmp}/Pictures/"
                                           << "{tmp}/home"
                                           << "{tmp}/Pictures/";
    QTest::addRow("no pictures folder known") << ""
                                              << "{tmp}/home"
                                              << "{tmp}/home/";
    QTest::addRow("pictures folder missing") << "{tmp}/missing"
                                             << "{tmp}/home"
                                             << "{tmp}/home/";
    QTest::addRow("pictures is a file") << "{tmp}/file"
                                        << "{tmp}/home"
                                        << "{tmp}/home/";
    QTest::addRow("home is the root") << ""
                                      << "/"
                                      << "/";
}

void SheetTest::startingFolder()
{
    QFETCH(QString, pictures);
    QFETCH(QString, home);
    QFETCH(QString, folder);
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    QVERIFY(QDir(tmp.path()).mkpath(QStringLiteral("Pictures")));
    QVERIFY(QDir(tmp.path()).mkpath(QStringLiteral("home")));
    QFile file(tmp.filePath(QStringLiteral("file")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    const auto expand = [&](QString text) {
        return text.replace(QLatin1String("{tmp}"), tmp.path());
    };
    QCOMPARE(startingSheetFolder(expand(pictures), expand(home)), expand(folder));
}

void SheetTest::windowStartsInAWritableFolder()
{
    // The default save must work for an ordinary user: Edit1 names an
    // existing folder, with its closing separator, and the default name
    // joins inside it.
    const auto w = makeSheetWindow(&m_boxes);
    const QString folder = panelEdit(*w, "Edit1")->text();
    QVERIFY2(QFileInfo(folder).isDir(), qPrintable(folder));
    QVERIFY2(folder.endsWith(QDir::separator()), qPrintable(folder));
    QCOMPARE(sheetPath(folder, panelEdit(*w, "Edit2")->text()),
             QDir::toNativeSeparators(QDir(folder).filePath(QStringLiteral("BDS-А-K1.jpg"))));
}

void SheetTest::jpegFile_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addRow("sheet size") << QSize(993, 589);
    QTest::addRow("one pixel") << QSize(1, 1);
    QTest::addRow("odd sizes") << QSize(17, 9);
    QTest::addRow("wide and low") << QSize(2000, 3);
    QTest::addRow("larger than its first buffer") << QSize(64, 64);
}

void SheetTest::jpegFile()
{
    QFETCH(QSize, size);
    SheetJpeg jpeg;
    const QImage picture = testPicture(size);
    jpeg.compress(picture);
    const Decoded d = decode(bytesOf(jpeg));
    verifySheetFile(d, size);
    // Quality 100 keeps the luminance, which is at full resolution, within a
    // step or two; the colour, at half resolution, keeps its averages. Rows
    // out of place or swapped red and blue would be far off in either.
    const double luma = lumaDifference(picture, d.pixels);
    QVERIFY2(luma < 2.5, qPrintable(QString::number(luma)));
    const QList<double> expected = meanChannels(picture), got = meanChannels(d.pixels);
    for (int c = 0; c < 3; ++c)
        QVERIFY2(
            std::abs(expected[c] - got[c]) < 3.0,
            qPrintable(
                QStringLiteral("channel %1: %2 against %3").arg(c).arg(got[c]).arg(expected[c])));
    // The screen's 32-bit pixels, whatever their fourth byte, make the very
    // same file as their 24-bit RGB rows.
    const QByteArray fromRgb = bytesOf(jpeg);
    for (QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32}) {
        QImage wide = picture.convertToFormat(format);
        for (int y = 0; y < wide.height(); ++y) {
            auto* row = reinterpret_cast<QRgb*>(wide.scanLine(y));
            for (int x = 0; x < wide.width(); ++x)
                row[x] = (row[x] & 0x00ffffffu) | (uint(x * 7 + y) & 0xffu) << 24;
        }
        jpeg.compress(wide);
        QCOMPARE(bytesOf(jpeg), fromRgb);
    }
}

void SheetTest::compressorReused()
{
    // One compressor serves every sheet: a sheet of another size between two
    // compressions of the same picture changes nothing in the second.
    SheetJpeg jpeg;
    const QImage a = testPicture(QSize(300, 200));
    jpeg.compress(a);
    const QByteArray first = bytesOf(jpeg);
    jpeg.compress(testPicture(QSize(1200, 700)));
    const QByteArray other = bytesOf(jpeg);
    jpeg.compress(a);
    QCOMPARE(bytesOf(jpeg), first);
    QVERIFY(other != first);
    // A picture libjpeg refuses (wider than 65500) is an error, not an end of
    // the program, and the compressor goes on working.
    QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                             jpeg.compress(QImage(70000, 1, QImage::Format_RGB888)));
    QVERIFY(jpeg.isEmpty());
    jpeg.compress(a);
    QCOMPARE(bytesOf(jpeg), first);
}

void SheetTest::drawnWhereScreenUnreadable()
{
    // Offscreen there is no screen to copy: the window draws itself into the
    // sheet, which must not be blank and must hold the whole window.
    const auto w = makeSheetWindow(&m_boxes);
    panelEdit(*w, "Edit3")->setText(QStringLiteral("Обект: Жилищна сграда"));
    QCOMPARE(w->sheet().capture(*w), SheetSource::Drawing);
    QCOMPARE(w->sheet().bitmap().size(), sheetSize(*w));
    QCOMPARE(w->sheet().bitmap().format(), QImage::Format_RGB32);
    // Where the client area lies in the sheet: 10 pixels in from the left and
    // 30 down, or raised so that the bottom line stays in when the platform
    // reports no title bar.
    const QRect client = w->geometry();
    const QRect frame = w->frameGeometry();
    const int top = std::min(30, frame.height() + 10 - client.height());
    const QImage window = w->grab().toImage();
    QVERIFY(top + client.height() <= w->sheet().bitmap().height()); // the bottom line is in
    const double difference = meanDifference(window, w->sheet().bitmap(),
                                             QRect(QPoint(), client.size()), QPoint(10, top));
    QVERIFY2(difference < 0.5, qPrintable(QString::number(difference)));
    const Decoded d = decode(bytesOf(w->sheet().jpeg()));
    verifySheetFile(d, sheetSize(*w));
}

void SheetTest::saveDialog()
{
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    const auto w = makeSheetWindow(&m_boxes);
    {
        // First showing: no starting name; the one filter, the default
        // extension added to a bare name, no question before replacing.
        QFile old(tmp.filePath(QStringLiteral("sheet.jpg")));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.close();
        QString name, objectName;
        QStringList filters;
        QString suffix;
        bool confirms = true, saving = false, modal = false;
        int questions = 0;
        ModalAnswer answer([&](QWidget* modalWidget) {
            auto* dialog = qobject_cast<QFileDialog*>(modalWidget);
            QVERIFY(dialog);
            objectName = dialog->objectName();
            modal = dialog->isModal();
            filters = dialog->nameFilters();
            suffix = dialog->defaultSuffix();
            confirms = !dialog->testOption(QFileDialog::DontConfirmOverwrite);
            saving = dialog->acceptMode() == QFileDialog::AcceptSave;
            auto* line = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            QVERIFY(line);
            name = line->text();
            // The user goes to the folder and types a name without extension.
            dialog->setDirectory(tmp.path());
            line->setText(QStringLiteral("sheet"));
            // A question before replacing the file would be a modal box of its
            // own inside accept(): counted and closed, so it cannot hang.
            ModalAnswer question([&](QWidget*) { ++questions; });
            static_cast<QDialog*>(dialog)->accept(); // public there
        });
        QCOMPARE(chooseSheetFile(*w), tmp.filePath(QStringLiteral("sheet.jpg")));
        QCOMPARE(answer.answered(), 1);
        QCOMPARE(questions, 0); // "sheet.jpg" exists: replaced without asking
        QCOMPARE(objectName, QStringLiteral("SaveDialog1"));
        QVERIFY(modal);
        QCOMPARE(filters, QStringList{QStringLiteral("jpg (*.jpg)")});
        QCOMPARE(suffix, QStringLiteral("jpg"));
        QVERIFY(!confirms);
        QVERIFY(saving);
        QCOMPARE(name, QString());
    }
    {
        // Second showing: the last name is offered; cancelling chooses nothing.
        QStringList offered;
        ModalAnswer answer([&](QWidget* modalWidget) {
            auto* dialog = qobject_cast<QFileDialog*>(modalWidget);
            QVERIFY(dialog);
            offered = dialog->selectedFiles();
            dialog->reject();
        });
        QCOMPARE(chooseSheetFile(*w), QString());
        QCOMPARE(answer.answered(), 1);
        QCOMPARE(offered, QStringList{tmp.filePath(QStringLiteral("sheet.jpg"))});
    }
    QCOMPARE(w->findChildren<QFileDialog*>().size(), 1); // one dialog, kept
}

// A sheet takes the place of an ordinary file or of nothing: renamed over a
// FIFO or a device it would destroy it, so either is refused and stays as it
// was, nothing left behind. /dev/null only where the test may write it, as
// the superuser. A link the user names is followed: the file it names gets
// the sheet.
void SheetTest::replacesOnlyOrdinaryFiles()
{
    QTemporaryDir tmp;
    const QString fifo = tmp.filePath(QStringLiteral("fifo.jpg"));
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QStringList paths{fifo};
    if (::geteuid() == 0)
        paths << QStringLiteral("/dev/null");
    const unsigned char bytes[] = {0xFF, 0xD8, 0xFF, 0xD9};
    for (const QString& path : paths) {
        try {
            saveSheetFile(path, bytes);
            QFAIL(qPrintable(path + QStringLiteral(" written")));
        } catch (const std::runtime_error& error) {
            const QString kind =
                path == fifo ? QStringLiteral("a FIFO") : QStringLiteral("a device");
            QCOMPARE(QString::fromUtf8(error.what()),
                     QStringLiteral("Cannot create file \"%1\". It is %2, not an ordinary file")
                         .arg(path, kind));
        }
    }
    struct stat status;
    QCOMPARE(::stat(QFile::encodeName(fifo).constData(), &status), 0);
    QVERIFY(S_ISFIFO(status.st_mode));
    QCOMPARE(::stat("/dev/null", &status), 0);
    QVERIFY(S_ISCHR(status.st_mode));
    QCOMPARE(QDir(tmp.path()).entryList(QDir::Files | QDir::System | QDir::Hidden),
             QStringList{QStringLiteral("fifo.jpg")});

    const QString target = tmp.filePath(QStringLiteral("target.jpg"));
    const QString link = tmp.filePath(QStringLiteral("link.jpg"));
    {
        QFile file(target);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("old");
    }
    QVERIFY(QFile::link(target, link));
    saveSheetFile(link, bytes);
    QCOMPARE(readFile(target), QByteArray(reinterpret_cast<const char*>(bytes), sizeof bytes));
    QVERIFY(QFileInfo(link).isSymLink());
}

// ===========================================================================
// On a real X server: the sheet is a copy of the screen.

class SheetScreenTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup() { m_window.reset(); }
    void saveCopiesTheScreen();
    void partlyOffScreen();
    void saveAgainReplaces_data();
    void saveAgainReplaces();
    void unwritablePath_data();
    void unwritablePath();
    void dialog_data();
    void dialog();

private:
    RecordingPresenter m_boxes;
    std::unique_ptr<QTemporaryDir> m_tmp;
    std::unique_ptr<MainWindow> m_window;
    std::function<QString(QWidget&)> m_dialog;
};

void SheetScreenTest::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QFAIL("these cases read the screen: run them with QT_QPA_PLATFORM=xcb under Xvfb");
}

void SheetScreenTest::init()
{
    m_boxes = RecordingPresenter();
    m_tmp = std::make_unique<QTemporaryDir>();
    QVERIFY(m_tmp->isValid());
    m_dialog = {};
    m_window = makeSheetWindow(
        &m_boxes, [this](QWidget& window) { return m_dialog ? m_dialog(window) : QString(); });
    panelEdit(*m_window, "Edit1")->setText(m_tmp->path() + QLatin1Char('/'));
}

void SheetScreenTest::saveCopiesTheScreen()
{
    MainWindow& w = *m_window;
    // Something lying over the window belongs to the sheet: the screen is
    // copied, not the window drawn.
    QWidget over(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    over.setAutoFillBackground(true);
    QPalette red = over.palette();
    red.setColor(QPalette::Window, QColor(255, 0, 0));
    over.setPalette(red);
    const QPoint overAt = w.geometry().topLeft() + QPoint(400, 300);
    over.setGeometry(QRect(overAt, QSize(40, 40)));
    over.show();
    QVERIFY(QTest::qWaitForWindowExposed(&over));
    QTest::qWait(100);

    click(control(w, "BitBtn1"));
    QVERIFY(m_boxes.boxes.isEmpty());
    const QString path = m_tmp->filePath(QStringLiteral("BDS-А-K1.jpg"));
    QCOMPARE(filesIn(m_tmp->path()), QStringList{QStringLiteral("BDS-А-K1.jpg")});
    const QByteArray file = readFile(path);
    QCOMPARE(file, bytesOf(w.sheet().jpeg()));
    const Decoded d = decode(file);
    verifySheetFile(d, sheetSize(w));

    // The sheet starts 10 pixels left of and 30 above the client area: the
    // square's corners are there to the pixel (give or take the colour's
    // half resolution).
    const QPoint corner = overAt - w.geometry().topLeft() + QPoint(10, 30);
    const auto isRed = [&](QPoint at) {
        const QColor c = d.pixels.pixelColor(at);
        return c.red() > 200 && c.green() < 60 && c.blue() < 60;
    };
    for (QPoint inside : {QPoint(2, 2), QPoint(37, 37), QPoint(2, 37), QPoint(37, 2)})
        QVERIFY2(isRed(corner + inside), qPrintable(d.pixels.pixelColor(corner + inside).name()));
    for (QPoint outside : {QPoint(-3, -3), QPoint(42, 42), QPoint(-3, 20), QPoint(20, -3)})
        QVERIFY2(!isRed(corner + outside),
                 qPrintable(d.pixels.pixelColor(corner + outside).name()));
    // Elsewhere it is the window as shown (the part of the client area
    // inside the sheet: all of it below a title bar, else the top rows).
    over.hide();
    const QImage window = w.grab().toImage();
    const int rows = std::min(w.height(), d.pixels.height() - 30);
    const double difference =
        meanDifference(window, d.pixels, QRect(0, 0, w.width(), rows / 2), QPoint(10, 30));
    QVERIFY2(difference < 3.0, qPrintable(QString::number(difference)));
    // Nothing shown, nothing changed.
    QCOMPARE(panelEdit(w, "Edit2")->text(), QStringLiteral("BDS-А-K1.jpg"));
    QCOMPARE(panelEdit(w, "Edit1")->text(), m_tmp->path() + QLatin1Char('/'));
}

void SheetScreenTest::partlyOffScreen()
{
    // The margin reaches past the screen's left edge: the part on the screen
    // is copied all the same, in the sheet's full size.
    MainWindow& w = *m_window;
    w.move(3, 200);
    QTRY_COMPARE(w.geometry().topLeft(), QPoint(3, 200));
    QTest::qWait(50);
    QCOMPARE(w.sheet().capture(w), SheetSource::Screen);
    QCOMPARE(w.sheet().bitmap().size(), sheetSize(w));
    const QImage window = w.grab().toImage();
    const int rows = std::min(w.height(), w.sheet().bitmap().height() - 30);
    const double difference = meanDifference(window, w.sheet().bitmap(),
                                             QRect(0, 0, w.width(), rows / 2), QPoint(10, 30));
    QVERIFY2(difference < 1.0, qPrintable(QString::number(difference)));
}

void SheetScreenTest::saveAgainReplaces_data()
{
    QTest::addColumn<bool>("automatic");
    QTest::addRow("automatic") << true;
    QTest::addRow("through the dialog") << false;
}

void SheetScreenTest::saveAgainReplaces()
{
    QFETCH(bool, automatic);
    MainWindow& w = *m_window;
    const QString path = m_tmp->filePath(QStringLiteral("BDS-А-K1.jpg"));
    int asked = 0;
    m_dialog = [&](QWidget&) {
        ++asked;
        return path;
    };
    control<QCheckBox>(w, "CheckBox1")->setChecked(automatic);
    click(control(w, "BitBtn1"));
    const QByteArray first = readFile(path);
    QVERIFY(!first.isEmpty());
    typeInto(edit(w, slabpunch::BdsField::Load), QStringLiteral("400"));
    click(control(w, "BitBtn1"));
    const QByteArray second = readFile(path);
    QVERIFY(second != first);
    QCOMPARE(second, bytesOf(w.sheet().jpeg()));
    QCOMPARE(filesIn(m_tmp->path()), QStringList{QStringLiteral("BDS-А-K1.jpg")});
    QCOMPARE(asked, automatic ? 0 : 2);
    QVERIFY(m_boxes.boxes.isEmpty());
}

void SheetScreenTest::unwritablePath_data()
{
    // "{tmp}" is the test's folder, which holds the old sheet "BDS-А-K1.jpg";
    // "{cwd}" the current folder. limit: the largest file the process may
    // write, 0 for no limit.
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QString>("shown");
    QTest::addRow("missing folder")
        << "{tmp}/missing/"
        << "BDS-А-K1.jpg" << 0
        << "Cannot create file \"{tmp}/missing/BDS-А-K1.jpg\". No such file or directory.";
    QTest::addRow("missing folder, no closing separator")
        << "{tmp}/missing"
        << "x.jpg" << 0 << "Cannot create file \"{tmp}/missing/x.jpg\". No such file or directory.";
    QTest::addRow("relative to the current folder")
        << ""
        << "missing-folder/x.jpg" << 0
        << "Cannot create file \"{cwd}/missing-folder/x.jpg\". No such file or directory.";
    QTest::addRow("a file for a folder")
        << "{tmp}/BDS-А-K1.jpg/"
        << "x.jpg" << 0 << "Cannot create file \"{tmp}/BDS-А-K1.jpg/x.jpg\". Not a directory.";
    QTest::addRow("empty name: the folder itself")
        << "{tmp}/"
        << "" << 0 << "Cannot create file \"{tmp}/\". Filename refers to a directory.";
    QTest::addRow("write fails over the old sheet")
        << "{tmp}/"
        << "BDS-А-K1.jpg" << 4096 << "Cannot create file \"{tmp}/BDS-А-K1.jpg\". File too large.";
}

void SheetScreenTest::unwritablePath()
{
    QFETCH(QString, folder);
    QFETCH(QString, name);
    QFETCH(int, limit);
    QFETCH(QString, shown);
    MainWindow& w = *m_window;
    const auto expand = [&](QString text) {
        return text.replace(QLatin1String("{tmp}"), m_tmp->path())
            .replace(QLatin1String("{cwd}"), QDir::currentPath());
    };
    const QString oldPath = m_tmp->filePath(QStringLiteral("BDS-А-K1.jpg"));
    const QByteArray old(200000, 'x'); // larger than the limit
    {
        QFile file(oldPath);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(old);
    }
    panelEdit(w, "Edit1")->setText(expand(folder));
    panelEdit(w, "Edit2")->setText(name);
    {
        std::unique_ptr<FileSizeLimit> restriction;
        if (limit)
            restriction = std::make_unique<FileSizeLimit>(rlim_t(limit));
        click(control(w, "BitBtn1"));
    }
    QCOMPARE(m_boxes.boxes.size(), 1);
    QCOMPARE(m_boxes.boxes.at(0).kind, QStringLiteral("error"));
    QCOMPARE(m_boxes.boxes.at(0).text, expand(shown));
    // The old sheet whole, no temporary file left, no field changed, and the
    // picture still held for the next attempt.
    QCOMPARE(readFile(oldPath), old);
    QCOMPARE(filesIn(m_tmp->path()), QStringList{QStringLiteral("BDS-А-K1.jpg")});
    QCOMPARE(panelEdit(w, "Edit1")->text(), expand(folder));
    QCOMPARE(panelEdit(w, "Edit2")->text(), name);
    QVERIFY(!w.sheet().jpeg().isEmpty());
    QVERIFY(!QFileInfo::exists(QStringLiteral("missing-folder")));
}

void SheetScreenTest::dialog_data()
{
    QTest::addColumn<QString>("chosen"); // "" cancels
    QTest::addRow("cancelled") << "";
    QTest::addRow("a name chosen") << "chosen.jpg";
}

void SheetScreenTest::dialog()
{
    QFETCH(QString, chosen);
    MainWindow& w = *m_window;
    control<QCheckBox>(w, "CheckBox1")->setChecked(false);
    // A tiny picture before the save shows whether the capture came first.
    w.sheet().bitmap() = testPicture(QSize(4, 4));
    w.sheet().jpeg().compress(w.sheet().bitmap());
    QSize capturedBeforeDialog;
    int asked = 0;
    QWidget* parent = nullptr;
    m_dialog = [&](QWidget& window) {
        ++asked;
        parent = &window;
        capturedBeforeDialog = w.sheet().bitmap().size();
        return chosen.isEmpty() ? QString() : m_tmp->filePath(chosen);
    };
    click(control(w, "BitBtn1"));
    QCOMPARE(asked, 1);
    QCOMPARE(parent, static_cast<QWidget*>(&w));
    QCOMPARE(capturedBeforeDialog, sheetSize(w));
    QVERIFY(m_boxes.boxes.isEmpty());
    // The automatic name is not used with the box unchecked.
    QCOMPARE(filesIn(m_tmp->path()), chosen.isEmpty() ? QStringList() : QStringList{chosen});
    if (!chosen.isEmpty())
        verifySheetFile(decode(readFile(m_tmp->filePath(chosen))), sheetSize(w));
}

int main(int argc, char** argv)
{
    // "--screen" chooses the cases that read the screen of a real X server.
    bool screen = false;
    std::vector<char*> arguments;
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "--screen") == 0)
            screen = true;
        else
            arguments.push_back(argv[i]);
    }
    int count = int(arguments.size());
    arguments.push_back(nullptr);
    prepareTestEnvironment();
    QApplication app(count, arguments.data());
    prepareApplication();
    QTEST_SET_MAIN_SOURCE_PATH
    if (screen) {
        SheetScreenTest test;
        return QTest::qExec(&test, count, arguments.data());
    }
    SheetTest test;
    return QTest::qExec(&test, count, arguments.data());
}

#include "sheet_test.moc"
