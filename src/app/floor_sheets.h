// SPDX-FileCopyrightText: 2026 The slabpunch developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// slabpunch --sheets FLOOR.csv --folder DIR [--page bds|ec2] [--decimal-separator C]
//
// Writes a floor's result sheets without showing a window: every row of the
// floor file is opened as a sheet's record is opened in the window, its check
// runs, and the window is drawn into a sheet with the row's record, written
// atomically under the automatic name into DIR.

#include "command_lines.h"
#include "floor_file.h"
#include "record.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <iosfwd>
#include <string>

class QWidget;

namespace slabpunch::app {

// Makes one sheet: opens the record in a window at its start, runs the check,
// draws the window with the record into JPEG data. A check that stops at an
// error leaves its text in `checkError` and still gives the sheet; a record
// the window refuses (a list text that is no item of its list) throws
// RecordError.
using SheetMaker = FloorSheetMaker;

struct FloorSheetsOptions {
    QString floor;
    QString folder;
    std::string page;      // "", "bds" or "ec2"
    std::string separator; // the run's decimal separator
    // The language of the messages on standard error (the sheets are
    // Bulgarian whatever it is).
    Language messages = Language::Bulgarian;
};

// The options of a --sheets command line (command_line::readWindowCommandLine);
// `regionalSeparator` serves without --decimal-separator.
FloorSheetsOptions floorSheetsOptions(const command_line::WindowCommand& command,
                                      const std::string& regionalSeparator);

// Writes every sheet into the folder (made when missing); returns the exit
// status: 0 when every sheet was written, 1 when any could not be, 2 for a
// floor file that cannot be read (not an ordinary file, a JPEG sheet, not
// readable CSV). The floor is read as it is written, twice (writeFloorSheets
// of floor_file.h), never held whole. The errors of rows (by number), the
// warnings about duplicate rows and the count of sheets go to `errors`; on a
// terminal the count is a progress bar. A sheet's automatic name that is a
// symbolic link out of the folder, or that names the floor file itself, a
// device or a FIFO (saveSheetFile), is its row's error: no sheet is written
// through it or over it.
int writeFloorSheets(const FloorSheetsOptions& options, const SheetMaker& make,
                     std::ostream& errors, bool terminal);

// The frame a desktop's window manager puts around the window, as a sheet
// saved by "Запис" on a desktop shows it: a border of 3 pixels and a title
// band of 23 above the client area.
inline constexpr int kDesktopBorder = 3;
inline constexpr int kDesktopTitleBand = 23;

// The window drawn into a picture of the size and layout "Запис" gives on a
// desktop, where there is no screen to copy: the sheet's rectangle around the
// frame above, the window drawn by itself at its client place, and the frame,
// the title band (with the window's caption) and the margin of desktop drawn
// plainly.
QImage drawDesktopSheet(QWidget& window);

// The message and exit status 2 for running out of memory.
inline constexpr const char* kOutOfMemory = "slabpunch: out of memory\n";

// The whole command: `arguments` without the program's name, read as
// command_lines.h reads slabpunch's (a usage error is exit status 2 with the
// usage of --sheets). Builds one window on the run's separator (Qt's platform
// must be the offscreen one, set before the application starts) and writes
// every sheet with it. Running out of memory is kOutOfMemory, status 2.
int floorSheetsMain(const QStringList& arguments, std::ostream& errors, bool terminal);
// The same for a command line already read.
int floorSheetsMain(const command_line::WindowCommand& command, std::ostream& errors,
                    bool terminal);

} // namespace slabpunch::app
