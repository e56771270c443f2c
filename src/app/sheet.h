// SPDX-FileCopyrightText: 2026 The slabpunch developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The result sheet: the picture of the main window as the screen shows it
// when "Запис" is pressed, kept as a JPEG file. The program keeps no other
// record of a calculation, so the engineer's sheet must come out whole: the
// capture falls back to drawing the window where the screen cannot be read,
// and a file is replaced only by a complete new one.

#include <QFileDialog>
#include <QImage>
#include <QString>

#include <cstddef>
#include <memory>
#include <span>
#include <string_view>

class QRect;
class QWidget;

namespace slabpunch::app {

// JPEG data compressed by libjpeg exactly as its defaults give it: baseline,
// JFIF, YCbCr with the luminance at full and both colour components at half
// resolution in each direction (sampling 2 x 2, 1 x 1, 1 x 1), standard
// Huffman tables, quality 100 with the tables forced to baseline. The
// compressor and its output buffer are made once and reused by every sheet.
class SheetJpeg {
public:
    static constexpr int kQuality = 100;

    SheetJpeg();
    ~SheetJpeg();
    SheetJpeg(const SheetJpeg&) = delete;
    SheetJpeg& operator=(const SheetJpeg&) = delete;

    // Replaces the data by the compression of `picture`, whose pixels are
    // taken as 24-bit RGB rows: QImage::Format_RGB888, or Format_RGB32 and
    // Format_ARGB32 with the fourth byte ignored (the same file). Throws
    // std::runtime_error when libjpeg refuses it (a picture larger than 65500
    // pixels across, no memory); the earlier data is then gone.
    //
    // A non-empty `comment` goes into one COM segment, written right after
    // jpeg_start_compress (after the JFIF header, before the tables): the
    // file without that segment is byte for byte the file compressed without
    // it. A comment longer than kMaxComment is a fault of the program:
    // std::logic_error.
    void compress(const QImage& picture, std::string_view comment = {});
    static constexpr std::size_t kMaxComment = 65533;

    std::span<const unsigned char> data() const;
    bool isEmpty() const { return data().empty(); }

    // Writes the data to `path` through a temporary file in the same folder
    // that then replaces the file of that name, so an existing sheet is lost
    // only to a complete new one. Throws std::runtime_error with the text
    // "Cannot create file "<absolute path>". <reason>" when the file cannot
    // be written; nothing is left behind then.
    void saveToFile(const QString& path) const;

private:
    struct Encoder;
    std::unique_ptr<Encoder> m_encoder;
};

// Writes `bytes` to `path` as SheetJpeg::saveToFile does: through a temporary
// file that then replaces the file of that name; throws std::runtime_error
// "Cannot create file "<absolute path>". <reason>". A sheet takes the place of
// an ordinary file or of nothing: a path that names a device or a FIFO is
// refused before anything is written ("It is a device, not an ordinary
// file"), as a directory is by the writing itself.
void saveSheetFile(const QString& path, std::span<const unsigned char> bytes);

// The automatic file name: prefix, the slab text with every trailing
// character of code 32 or less removed (the tab after the list's letters),
// "-", the column text as it stands, ".jpg".
//   ("BDS-", "А\t", "K1") -> "BDS-А-K1.jpg"   ("EC2-", "Ф", "K100") -> "EC2-Ф-K100.jpg"
QString sheetFileName(const QString& prefix, const QString& slab, const QString& column);

// The path of an automatic save: the folder and the name, joined by one
// separator when the folder does not already end with "/" or "\". An empty
// folder leaves the bare name, relative to the current folder.
//   ("/home/a/Pictures", "x.jpg") -> "/home/a/Pictures/x.jpg"
//   ("/home/a/Pictures/", "x.jpg") -> "/home/a/Pictures/x.jpg"
//   ("/x/save\\", "x.jpg") -> "/x/save\\/x.jpg" (Windows: "/x/save\\x.jpg"; only
//   there does a backslash separate folders)
//   ("", "x.jpg") -> "x.jpg"
QString sheetPath(const QString& folder, const QString& name);

// An automatic name (a sheet's, or its report's) never writes through a
// symbolic link that leads out of its folder: the user named the folder, not
// what the link leads to. Throws std::runtime_error "Cannot create file
// "<absolute path>". It is a symbolic link to '<target>', out of its folder"
// for such a name; a name picked in a dialog is not judged here.
void refuseLinkOutOfFolder(const QString& folder, const QString& name);

// The folder automatic saving starts with: `pictures` when it names an
// existing folder, else `home`, in native separators with one separator at
// the end.
QString startingSheetFolder(const QString& pictures, const QString& home);
// The same for the user's pictures folder (QStandardPaths) and home folder.
QString startingSheetFolder();

// The screen rectangle of a sheet: from 10 pixels left of and 30 pixels above
// the client area, 10 pixels wider and 10 pixels higher than the window's
// outer size (frame and title bar included).
QRect sheetRectangle(const QRect& frameGeometry, const QRect& clientGeometry);

enum class SheetSource {
    Screen, // a copy of the screen's pixels
    Drawing // the window drawn by itself: the platform would not give the screen
};

// The window's sheet writer: the last captured screen rectangle and its JPEG
// data, made with the window and reused by every save; only their contents
// change.
class SheetWriter {
public:
    // Copies the screen rectangle around `window` into bitmap() and
    // compresses it into jpeg(). Where the platform cannot read the screen
    // (Wayland, no display) or gives back nothing but black, the window draws
    // itself into a picture of the same size instead, so the sheet is never
    // blank.
    // `record` goes into the JPEG as its comment (SheetJpeg::compress).
    SheetSource capture(QWidget& window, std::string_view record = {});

    // 32-bit pixels, as the screen gives them: QImage::Format_RGB32.
    QImage& bitmap() { return m_bitmap; }
    SheetJpeg& jpeg() { return m_jpeg; }

private:
    QImage m_bitmap;
    SheetJpeg m_jpeg;
};

// SaveDialog1: the save dialog of "Запис" when automatic saving is off. One
// filter "jpg (*.jpg)", the extension "jpg" added to a name typed without
// one, no question before replacing a file, and the last chosen name offered
// again the next time.
class SaveDialog final : public QFileDialog {
    Q_OBJECT
public:
    explicit SaveDialog(QWidget* parent);
    // Shows the dialog modally; the chosen file's full name, or an empty text
    // when the user cancels.
    QString choose();

private:
    QString m_lastName;
};

// The save dialog of `window` (created the first time, then kept with the
// window so it remembers the last name), shown modally.
QString chooseSheetFile(QWidget& window);

} // namespace slabpunch::app
