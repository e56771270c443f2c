// SPDX-FileCopyrightText: 2026 The slabpunch developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sheet.h"

#include "files.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QSaveFile>
#include <QScreen>
#include <QStandardPaths>
#include <QWidget>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <csetjmp>
#include <cstdio> // jpeglib.h needs FILE and size_t declared first
#include <cstdlib>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <sys/stat.h>

#include <jerror.h>
#include <jpeglib.h>

#ifdef SLABPUNCH_XCB
#include <xcb/xcb.h>
#endif

namespace slabpunch::app {

namespace {

// The margin of screen around the client area that every sheet takes in: the
// title bar above, a strip of desktop on the left.
constexpr int kLeftMargin = 10;
constexpr int kTopMargin = 30;
constexpr int kExtraSize = 10;

// Rows handed to libjpeg per call.
constexpr int kRowsPerCall = 16;

// Only Windows takes a backslash for a folder separator; elsewhere it is an
// ordinary character of a name ("save\\" is a folder of that name).
bool endsWithSeparator(const QString& folder)
{
#ifdef Q_OS_WIN
    return folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\'));
#else
    return folder.endsWith(QLatin1Char('/'));
#endif
}

// True when the picture holds no pixel but black: what some platforms return
// for a screen they will not show (an X server under Wayland).
bool allBlack(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if ((row[x] & 0x00ffffffu) != 0)
                return false;
    }
    return true;
}

// False where there is no screen to read: a Wayland session shows no client
// the screen, and the offscreen and minimal platforms have none (what they
// would give is the program's own windows over undefined pixels).
bool screenReadable()
{
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal") &&
           !platform.startsWith(QLatin1String("wayland"));
}

#ifdef SLABPUNCH_XCB
// The X server's 24-bit colour in 32-bit pixels, blue in the low byte (the
// layout of QImage::Format_RGB32), on the screen whose root is `root`.
bool usualPixelLayout(const xcb_setup_t* setup, xcb_window_t root)
{
    if (setup->image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST)
        return false;
    bool thirtyTwoBits = false;
    for (auto formats = xcb_setup_pixmap_formats_iterator(setup); formats.rem;
         xcb_format_next(&formats))
        if (formats.data->depth == 24)
            thirtyTwoBits = formats.data->bits_per_pixel == 32;
    if (!thirtyTwoBits)
        return false;
    for (auto screens = xcb_setup_roots_iterator(setup); screens.rem; xcb_screen_next(&screens)) {
        const xcb_screen_t* screen = screens.data;
        if (screen->root != root)
            continue;
        if (screen->root_depth != 24)
            return false;
        for (auto depths = xcb_screen_allowed_depths_iterator(screen); depths.rem;
             xcb_depth_next(&depths))
            for (auto visuals = xcb_depth_visuals_iterator(depths.data); visuals.rem;
                 xcb_visualtype_next(&visuals))
                if (visuals.data->visual_id == screen->root_visual)
                    return visuals.data->red_mask == 0xff0000 &&
                           visuals.data->green_mask == 0xff00 && visuals.data->blue_mask == 0xff;
    }
    return false;
}

// The pixels of `rectangle` read straight from the X server's root window, in
// one request: a third of the time QScreen::grabWindow takes, which copies
// them into a pixmap first and converts them on the way. Null where this does
// not apply (not X11, a scaled screen, another pixel layout, a rectangle
// reaching past the screen); QScreen::grabWindow then does it.
QImage grabX11(const QWidget& window, const QRect& rectangle)
{
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection || window.devicePixelRatioF() != 1.0 || !window.windowHandle())
        return {};
    xcb_generic_error_t* error = nullptr;
    xcb_get_geometry_reply_t* geometry = xcb_get_geometry_reply(
        connection, xcb_get_geometry(connection, xcb_drawable_t(window.winId())), &error);
    std::free(error);
    if (!geometry)
        return {};
    const xcb_window_t root = geometry->root;
    std::free(geometry);
    if (!usualPixelLayout(xcb_get_setup(connection), root))
        return {};
    xcb_get_geometry_reply_t* rootGeometry =
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, root), &error);
    std::free(error);
    if (!rootGeometry)
        return {};
    const QRect screen(0, 0, rootGeometry->width, rootGeometry->height);
    std::free(rootGeometry);
    if (!screen.contains(rectangle))
        return {};
    xcb_get_image_reply_t* reply = xcb_get_image_reply(
        connection,
        xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, root, int16_t(rectangle.x()),
                      int16_t(rectangle.y()), uint16_t(rectangle.width()),
                      uint16_t(rectangle.height()), ~0u),
        &error);
    std::free(error);
    if (!reply)
        return {};
    const qsizetype stride = qsizetype(rectangle.width()) * 4;
    if (reply->depth != 24 || xcb_get_image_data_length(reply) < stride * rectangle.height()) {
        std::free(reply);
        return {};
    }
    return QImage(
        xcb_get_image_data(reply), rectangle.width(), rectangle.height(), stride,
        QImage::Format_RGB32, [](void* data) { std::free(data); }, reply);
}
#endif

// The screen's pixels in `rectangle` (global coordinates), or a null image
// when the platform gives none.
QImage grabScreen(const QWidget& window, const QRect& rectangle)
{
    if (!screenReadable())
        return {};
#ifdef SLABPUNCH_XCB
    if (QImage image = grabX11(window, rectangle); !image.isNull() && !allBlack(image))
        return image;
#endif
    QScreen* screen = window.screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    // The screen takes coordinates relative to its own corner; on X11 the
    // copy is made from the whole desktop, so a rectangle reaching past this
    // screen still takes in the neighbour's pixels.
    const QPoint origin = rectangle.topLeft() - screen->geometry().topLeft();
    const QPixmap pixmap =
        screen->grabWindow(0, origin.x(), origin.y(), rectangle.width(), rectangle.height());
    if (pixmap.isNull())
        return {};
    QImage image = pixmap.toImage();
    if (image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_ARGB32)
        image = image.convertToFormat(QImage::Format_RGB32);
    if (image.isNull() || allBlack(image))
        return {};
    return image;
}

// The window drawn by itself into a picture of the sheet's size, its client
// area where the screen would show it. A platform that reports no frame
// (no title bar above the client area) would leave the bottom of the window
// outside the sheet; the drawing is then raised just enough to keep the whole
// window, with the object's name on its bottom line, in the picture.
QImage drawWindow(QWidget& window, const QRect& rectangle, const QRect& client)
{
    const qreal ratio = window.devicePixelRatioF();
    QImage image((QSizeF(rectangle.size()) * ratio).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(window.palette().color(QPalette::Dark));
    QPoint at = client.topLeft() - rectangle.topLeft();
    at.setY(std::max(0, std::min(at.y(), rectangle.height() - client.height())));
    at.setX(std::max(0, std::min(at.x(), rectangle.width() - client.width())));
    window.render(&image, at, QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    return image;
}

} // namespace

// ---------------------------------------------------------------------------
// The encoder: one libjpeg compressor for the life of its window, writing
// through libjpeg's memory destination into a buffer that keeps its memory
// from one sheet to the next.

struct SheetJpeg::Encoder {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    std::jmp_buf failure{};
    char message[JMSG_LENGTH_MAX]{};
    bool created = false;
    // The output, malloc'd as jpeg_mem_dest wants it: libjpeg writes into it
    // and, should it fill, replaces it by a larger one that is then ours.
    unsigned char* buffer = nullptr;
    unsigned long capacity = 0;
    std::size_t size = 0;
#ifndef JCS_EXTENSIONS
    // 32-bit pixels turned into RGB rows a batch at a time, for a libjpeg
    // that takes nothing else.
    std::vector<unsigned char> rgbRows;
#endif

    Encoder();
    ~Encoder();
    bool create();
    // Runs libjpeg over the rows, 32-bit pixels in QImage::Format_RGB32's
    // layout when `fourBytes`, else 24-bit RGB; false when libjpeg reported
    // an error into `message`. Holds nothing that needs destroying, since
    // libjpeg leaves it by longjmp.
    bool run(const unsigned char* rows, std::ptrdiff_t stride, int width, int height,
             bool fourBytes, std::string_view comment);

    static Encoder& of(j_common_ptr info)
    {
        return *static_cast<Encoder*>(info->client_data);
    }
    static Encoder& of(j_compress_ptr info)
    {
        return *static_cast<Encoder*>(info->client_data);
    }

    // libjpeg's default error handler ends the process; this one returns to
    // the setjmp of the call in progress with the library's message.
    static void errorExit(j_common_ptr info)
    {
        Encoder& encoder = of(info);
        (*info->err->format_message)(info, encoder.message);
        std::longjmp(encoder.failure, 1);
    }
    // Warnings (none arise for a plain RGB picture) are not shown.
    static void outputMessage(j_common_ptr)
    {
    }

    // Room for `bytes` of output at least.
    void reserve(std::size_t bytes);
};

SheetJpeg::Encoder::Encoder()
{
    info.err = jpeg_std_error(&errors);
    errors.error_exit = &Encoder::errorExit;
    errors.output_message = &Encoder::outputMessage;
    // Set before the compressor is created: libjpeg keeps it, and its error
    // handler needs it should the creation fail.
    info.client_data = this;
    create();
}

SheetJpeg::Encoder::~Encoder()
{
    if (created)
        jpeg_destroy_compress(&info);
    std::free(buffer);
}

void SheetJpeg::Encoder::reserve(std::size_t bytes)
{
    if (capacity >= bytes)
        return;
    auto* larger = static_cast<unsigned char*>(std::malloc(bytes));
    if (!larger)
        throw std::bad_alloc();
    std::free(buffer);
    buffer = larger;
    capacity = bytes;
    size = 0;
}

bool SheetJpeg::Encoder::create()
{
    if (setjmp(failure))
        return false;
    jpeg_create_compress(&info);
    info.client_data = this;
    created = true;
    return true;
}

bool SheetJpeg::Encoder::run(const unsigned char* rows, std::ptrdiff_t stride, int width,
                             int height, bool fourBytes, std::string_view comment)
{
    if (setjmp(failure)) {
        jpeg_abort_compress(&info);
        size = 0;
        return false;
    }
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
#ifdef JCS_EXTENSIONS
    // libjpeg-turbo reads the 32-bit pixels as they lie and turns them into
    // RGB within its colour conversion: the same file as from 24-bit RGB rows,
    // without a copy of the picture.
    constexpr J_COLOR_SPACE kFourBytes =
        Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? JCS_EXT_BGRX : JCS_EXT_XRGB;
    info.input_components = fourBytes ? 4 : 3;
    info.in_color_space = fourBytes ? kFourBytes : JCS_RGB;
#else
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
#endif
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, kQuality, TRUE);
    // libjpeg's memory destination over the kept buffer. An error after it
    // had to grow the buffer would lose the larger one; for a plain RGB
    // picture libjpeg's errors all come before the first byte is written.
    unsigned char* out = buffer;
    unsigned long outSize = capacity;
    jpeg_mem_dest(&info, &out, &outSize);
    jpeg_start_compress(&info, TRUE);
    // The record of the page: one comment segment between the JFIF header
    // and the tables; nothing else of the file changes.
    if (!comment.empty())
        jpeg_write_marker(&info, JPEG_COM, reinterpret_cast<const JOCTET*>(comment.data()),
                          static_cast<unsigned int>(comment.size()));
    JSAMPROW batch[kRowsPerCall];
    while (info.next_scanline < info.image_height) {
        const JDIMENSION first = info.next_scanline;
        const JDIMENSION count = std::min<JDIMENSION>(kRowsPerCall, info.image_height - first);
        for (JDIMENSION i = 0; i < count; ++i) {
            batch[i] = const_cast<JSAMPROW>(rows + (first + i) * stride);
#ifndef JCS_EXTENSIONS
            if (fourBytes) {
                const auto* from = reinterpret_cast<const QRgb*>(batch[i]);
                JSAMPROW to = rgbRows.data() + std::size_t(i) * width * 3;
                for (int x = 0; x < width; ++x) {
                    to[3 * x] = JSAMPLE(qRed(from[x]));
                    to[3 * x + 1] = JSAMPLE(qGreen(from[x]));
                    to[3 * x + 2] = JSAMPLE(qBlue(from[x]));
                }
                batch[i] = to;
            }
#endif
        }
        jpeg_write_scanlines(&info, batch, count);
    }
    jpeg_finish_compress(&info);
    if (out != buffer) {
        // libjpeg grew the output into a buffer of its own, at least outSize
        // long: keep it for the next sheet.
        std::free(buffer);
        buffer = out;
        capacity = outSize;
    }
    size = outSize;
    return true;
}

SheetJpeg::SheetJpeg() : m_encoder(std::make_unique<Encoder>())
{
}

SheetJpeg::~SheetJpeg() = default;

void SheetJpeg::compress(const QImage& picture, std::string_view comment)
{
    if (comment.size() > kMaxComment)
        throw std::logic_error("a sheet's comment of " + std::to_string(comment.size()) +
                               " bytes does not fit in one JPEG marker");
    Encoder& encoder = *m_encoder;
    encoder.size = 0;
    const bool fourBytes =
        picture.format() == QImage::Format_RGB32 || picture.format() == QImage::Format_ARGB32;
    if (!fourBytes && picture.format() != QImage::Format_RGB888)
        throw std::invalid_argument("a sheet is compressed from RGB pixels of 24 or 32 bits");
    if (!encoder.created && !encoder.create())
        throw std::runtime_error(encoder.message);
    // Room for a sheet at quality 100 from the start: a screen picture
    // compresses to well under one byte a pixel.
    encoder.reserve(
        std::max<std::size_t>(static_cast<std::size_t>(picture.width()) * picture.height(), 65536));
#ifndef JCS_EXTENSIONS
    encoder.rgbRows.resize(std::size_t(kRowsPerCall) * picture.width() * 3);
#endif
    if (!encoder.run(picture.constBits(), picture.bytesPerLine(), picture.width(), picture.height(),
                     fourBytes, comment))
        throw std::runtime_error(encoder.message);
}

std::span<const unsigned char> SheetJpeg::data() const
{
    return {m_encoder->buffer, m_encoder->size};
}

void SheetJpeg::saveToFile(const QString& path) const
{
    saveSheetFile(path, data());
}

void saveSheetFile(const QString& path, std::span<const unsigned char> bytes)
{
    const auto cannotCreate = [&path](const QString& reason) {
        const QString absolute = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
        throw std::runtime_error(
            QStringLiteral("Cannot create file \"%1\". %2").arg(absolute, reason).toStdString());
    };
    // A sheet takes the place of an ordinary file or of nothing: renamed over
    // a device or a FIFO it would destroy it. (A directory refuses the
    // rename itself, with the reason the writing gives.)
    struct stat status;
    if (::stat(QFile::encodeName(path).constData(), &status) == 0 && !S_ISDIR(status.st_mode)) {
        std::string reason = notOrdinaryFile(status.st_mode);
        if (!reason.empty()) {
            reason[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(reason[0])));
            cannotCreate(QString::fromStdString(reason));
        }
    }
    const auto size = static_cast<qint64>(bytes.size());
    QSaveFile file(path);
    // A folder the user may write files in but not create them (rare) is
    // refused rather than written over in place: a failed write there would
    // destroy the old sheet.
    file.setDirectWriteFallback(false);
    // Unbuffered, so that a short write (a full disk) shows in the count
    // written: a buffered one surfaces only when the file is closed, where
    // commit() does not see it and would put a cut-off sheet in place of the
    // old one.
    errno = 0;
    if (file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        const qint64 written = file.write(reinterpret_cast<const char*>(bytes.data()), size);
        if (written == size && file.commit())
            return;
    }
    // A short write leaves no error of Qt's own; the system's reason is in
    // errno then.
    const int systemError = errno;
    const QString reason = file.error() == QFileDevice::NoError && systemError != 0
                               ? qt_error_string(systemError)
                               : file.errorString();
    file.cancelWriting();
    cannotCreate(reason);
}

// ---------------------------------------------------------------------------

QString sheetFileName(const QString& prefix, const QString& slab, const QString& column)
{
    qsizetype end = slab.size();
    while (end > 0 && slab.at(end - 1).unicode() <= 32)
        --end;
    return prefix + slab.left(end) + QLatin1Char('-') + column + QStringLiteral(".jpg");
}

QString sheetPath(const QString& folder, const QString& name)
{
    if (folder.isEmpty() || endsWithSeparator(folder))
        return folder + name;
    return folder + QDir::separator() + name;
}

void refuseLinkOutOfFolder(const QString& folder, const QString& name)
{
    // An empty folder is the current one (sheetPath leaves the bare name).
    const QString where = folder.isEmpty() ? QStringLiteral(".") : folder;
    const std::optional<std::string> outside = linkOutOfFolder(
        QFile::encodeName(where).toStdString(), QFile::encodeName(name).toStdString());
    if (!outside)
        return;
    const QString absolute =
        QDir::toNativeSeparators(QFileInfo(sheetPath(folder, name)).absoluteFilePath());
    throw std::runtime_error(
        QStringLiteral(
            "Cannot create file \"%1\". It is a symbolic link to '%2', out of its folder")
            .arg(absolute, QFile::decodeName(QByteArray::fromStdString(*outside)))
            .toStdString());
}

QString startingSheetFolder(const QString& pictures, const QString& home)
{
    QString folder = !pictures.isEmpty() && QFileInfo(pictures).isDir() ? pictures : home;
    folder = QDir::toNativeSeparators(folder);
    if (!endsWithSeparator(folder))
        folder += QDir::separator();
    return folder;
}

QString startingSheetFolder()
{
    return startingSheetFolder(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation),
                               QDir::homePath());
}

QRect sheetRectangle(const QRect& frameGeometry, const QRect& clientGeometry)
{
    return {clientGeometry.x() - kLeftMargin, clientGeometry.y() - kTopMargin,
            frameGeometry.width() + kExtraSize, frameGeometry.height() + kExtraSize};
}

SheetSource SheetWriter::capture(QWidget& window, std::string_view record)
{
    // Paint what is still waiting to be painted (the text just typed, the
    // button just released), so the sheet shows the window as the user left it.
    QCoreApplication::sendPostedEvents(&window, QEvent::UpdateRequest);

    const QRect client = window.geometry();
    const QRect rectangle = sheetRectangle(window.frameGeometry(), client);
    SheetSource source = SheetSource::Screen;
    QImage picture = grabScreen(window, rectangle);
    if (picture.isNull()) {
        source = SheetSource::Drawing;
        picture = drawWindow(window, rectangle, client);
    }
    m_bitmap = std::move(picture);
    m_jpeg.compress(m_bitmap, record);
    return source;
}

// ---------------------------------------------------------------------------

SaveDialog::SaveDialog(QWidget* parent) : QFileDialog(parent)
{
    setObjectName(QStringLiteral("SaveDialog1"));
    setAcceptMode(QFileDialog::AcceptSave);
    setFileMode(QFileDialog::AnyFile);
    setNameFilter(QStringLiteral("jpg (*.jpg)"));
    setDefaultSuffix(QStringLiteral("jpg"));
    setOption(QFileDialog::DontConfirmOverwrite);
}

QString SaveDialog::choose()
{
    if (!m_lastName.isEmpty())
        selectFile(m_lastName);
    if (exec() != QDialog::Accepted)
        return {};
    const QStringList files = selectedFiles();
    if (files.isEmpty())
        return {};
    m_lastName = files.constFirst();
    return m_lastName;
}

QString chooseSheetFile(QWidget& window)
{
    auto* dialog =
        window.findChild<SaveDialog*>(QStringLiteral("SaveDialog1"), Qt::FindDirectChildrenOnly);
    if (!dialog)
        dialog = new SaveDialog(&window);
    return dialog->choose();
}

} // namespace slabpunch::app
