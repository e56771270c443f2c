// SPDX-FileCopyrightText: 2026 The slabpunch developers
// SPDX-License-Identifier: GPL-3.0-or-later

// slabpunch: punching shear of a reinforced-concrete flat slab at a column,
// by BDS and by Eurocode 2, in one window.
//
// Start-up, in order: the pictures and the font are set up; the splash comes
// up and fades in for a quarter of a second with the event loop running, so
// that every step of the fade reaches the screen; then Form1 is built (it
// reads the decimal separator, writes the starting texts, sets the sheet
// prefix and creates the hidden About dialog), shows, and the event loop runs
// until it closes.
// An error escaping start-up is shown in the error box; the program then ends
// like a normal run, with exit code 0; running out of memory is one line,
// "slabpunch: out of memory", and exit code 2, as in the batch tool. A sheet
// that cannot be opened (no memory for it either) is an error box only: the
// window stays. The window's language is the one of
// "--language" for this run, else the one last chosen in the window
// (Bulgarian until then), never the system's. --help, --version and usage
// errors (exit code 2) are answered before anything else, with no display;
// Qt's own options pass through to QApplication. FILE names a sheet to open;
// --sheets writes a floor's sheets without a window (floor_sheets.h).

#include "command_line.h"
#include "floor_sheets.h"
#include "fpu.h"
#include "main_window.h"
#include "messages.h"
#include "slabpunch_version.h"
#include "splash.h"
#include "startup.h"
#include "translation.h"

#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QTimer>

#include <cstdio>
#include <unistd.h>

#include <iostream>
#include <memory>
#include <new>

int main(int argc, char** argv)
{
    slabpunch::requireFpuMode("slabpunch");
    if (const auto status =
            slabpunch::app::answerInformationOptions(argc, argv, std::cout, std::cerr))
        return *status;
    // The whole command line before Qt starts: a usage error needs no display.
    const auto reading = slabpunch::app::readCommandLine(argc, argv);
    if (!reading.command) {
        std::cerr << reading.usageError;
        return 2;
    }
    const slabpunch::command_line::WindowCommand& command = *reading.command;
    if (command.sheets) {
        try {
            // A floor's sheets are drawn without a display, whatever the
            // session has.
            qputenv("QT_QPA_PLATFORM", "offscreen");
            QApplication application(argc, argv);
            slabpunch::app::prepareApplication();
            return slabpunch::app::floorSheetsMain(command, std::cerr, isatty(fileno(stderr)) != 0);
        } catch (const std::bad_alloc&) {
            std::cerr << slabpunch::app::kOutOfMemory;
            return 2;
        }
    }
    QApplication application(argc, argv);
    QGuiApplication::setDesktopFileName(QString::fromLatin1(slabpunch::desktopId));
    using namespace slabpunch::app;
    QPointer<Splash> splash;
    try {
        prepareApplication();
        // The language before the first picture: the splash has lettering.
        MainWindowOptions options;
        options.language = command.language.value_or(savedLanguage());
        applyLanguage(*options.language);
        splash = new Splash();
        // The splash closes by its own timer and never keeps the program alive.
        splash->setAttribute(Qt::WA_QuitOnClose, false);
        splash->fadeIn();
        // Its second on the screen counts from the end of the fade-in.
        splash->closeLater();
        // Building the window holds the event loop, so it waits for the fade.
        auto window = std::make_unique<MainWindow>(std::move(options));
        QApplication::setWindowIcon(window->windowIcon());
        window->prepareToShow();

        window->show();
        if (splash)
            splash->raise();
        // A sheet named on the command line opens once the window is up.
        if (command.file) {
            const QString file = QFile::decodeName(QByteArray::fromStdString(*command.file));
            QTimer::singleShot(0, window.get(), [&window, file] { window->openSheet(file); });
        }
        QApplication::exec();
    } catch (const std::bad_alloc&) {
        // No memory left for a box either: one line, as the other programs.
        delete splash.data();
        std::cerr << kOutOfMemory;
        return 2;
    } catch (...) {
        delete splash.data();
        showCurrentException(boxPresenter(), nullptr);
    }
    delete splash.data();
    return 0;
}
