// SPDX-FileCopyrightText: 2026 The slabpunch developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The splash window shown once while the program starts: a frameless,
// stay-on-top window of 404 x 225 pixels holding the 402 x 223 splash picture
// inside a one-pixel border, centred on the screen.
//
// It fades in from 5/255 by 5 every 5 ms (about a quarter of a second, during
// which start-up waits), and 1000 ms after it is fully shown it fades out by
// 20 every 15 ms down to 10 (180 ms) and is destroyed. Both fades are driven
// by a timer of the event loop, each step pushed to the window system when it
// is due, so a compositor shows them as fades: nothing may hold the event
// loop while a fade runs (start-up builds the main window after the fade-in,
// and the fade-out leaves the main window responsive). Where the window
// system cannot change a window's opacity the same times pass with the splash
// simply shown.
//
// SLABPUNCH_SPLASH=instant in the environment skips the fades and the wait:
// the splash closes as soon as the event loop runs.

#include <QElapsedTimer>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

namespace slabpunch::app {

class Splash : public QWidget {
    Q_OBJECT
public:
    enum class Mode { Faded, Instant };

    // Instant when SLABPUNCH_SPLASH is "instant".
    static Mode modeFromEnvironment();

    explicit Splash(Mode mode = modeFromEnvironment());

    Mode mode() const { return m_mode; }

    // Shows the splash and fades it in; returns when it is fully shown. The
    // event loop runs meanwhile, without user input.
    void fadeIn();
    // Starts the timer that fades the splash out and deletes it.
    void closeLater();

    // A new splash, shown and faded in, with its closing timer started. It
    // deletes itself.
    static Splash* start();

    // The milliseconds the splash is fully shown before it fades out.
    static constexpr int kShownMs = 1000;

signals:
    // Emitted just before the splash deletes itself.
    void finished();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void fadeOut();
    void fadeOutStep();
    // Sets the opacity and makes sure the window system has it now rather
    // than with the next batch of requests.
    void showOpacity(int alpha);

    Mode m_mode;
    QPixmap m_picture;
    QTimer m_fadeTimer;
    QElapsedTimer m_fadeClock;
    int m_alpha = 255;
};

} // namespace slabpunch::app
