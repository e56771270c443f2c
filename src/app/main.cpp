// slabpunch: punching shear of a reinforced-concrete flat slab at a column,
// by BDS and by Eurocode 2, in one window.
//
// Start-up, in order: the splash comes up and, while it fades in, the
// pictures and the font are set up and Form1 is built (it reads the decimal
// separator, writes the starting texts, sets the sheet prefix and creates the
// hidden About dialog) and made ready to show; when the fade has run its
// quarter of a second Form1 shows, and the event loop runs until it closes.
// An error escaping start-up is shown in the error box; the program then ends
// like a normal run, with exit code 0. The command line is not used.

#include "fpu.h"
#include "main_window.h"
#include "messages.h"
#include "splash.h"
#include "startup.h"

#include <QApplication>
#include <QPointer>

#include <memory>

int main(int argc, char** argv)
{
    slabpunch::requireFpuMode("slabpunch");
    QApplication application(argc, argv);
    using namespace slabpunch::app;
    QPointer<Splash> splash;
    try {
        splash = new Splash();
        // The splash closes by its own timer and never keeps the program alive.
        splash->setAttribute(Qt::WA_QuitOnClose, false);
        std::unique_ptr<MainWindow> window;
        splash->fadeIn([&] {
            prepareApplication();
            window = std::make_unique<MainWindow>();
            QApplication::setWindowIcon(window->windowIcon());
            window->prepareToShow();
        });
        splash->closeLater();

        window->show();
        if (splash)
            splash->raise();
        QApplication::exec();
    } catch (...) {
        delete splash.data();
        showCurrentException(boxPresenter(), nullptr);
    }
    delete splash.data();
    return 0;
}
