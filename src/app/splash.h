#pragma once

// The splash window shown once while the program starts: a frameless,
// stay-on-top window of 404 x 225 pixels holding the 402 x 223 splash picture
// inside a one-pixel border, centred on the screen.
//
// It fades in from 5/255 by 5 every 5 ms (about a quarter of a second, during
// which start-up waits), and 1000 ms after it is fully shown it fades out by
// 20 every 15 ms down to 10 (180 ms) and is destroyed. Where the window
// system cannot change a window's opacity the same times pass with the splash
// simply shown.
//
// SLABPUNCH_SPLASH=instant in the environment skips the fades and the wait:
// the splash closes as soon as the event loop runs.

#include <QPixmap>
#include <QWidget>

#include <functional>

namespace slabpunch::app {

class Splash : public QWidget {
    Q_OBJECT
public:
    enum class Mode { Faded, Instant };

    // Instant when SLABPUNCH_SPLASH is "instant".
    static Mode modeFromEnvironment();

    explicit Splash(Mode mode = modeFromEnvironment());

    Mode mode() const { return m_mode; }

    // Shows the splash and fades it in; returns when it is fully shown.
    // `whileFading` runs once, as soon as the splash is on the screen and
    // before it is first painted: the fade keeps its clock, so work done there
    // does not lengthen it (the steps it overran follow at once).
    void fadeIn(const std::function<void()>& whileFading = {});
    // Starts the timer that fades the splash out and deletes it.
    void closeLater();

    // A new splash, shown and faded in while `whileFading` runs, with its
    // closing timer started. It deletes itself.
    static Splash* start(const std::function<void()>& whileFading = {});

    // The milliseconds the splash is fully shown before it fades out.
    static constexpr int kShownMs = 1000;

signals:
    // Emitted just before the splash deletes itself.
    void finished();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void fadeOut();
    // Runs the event loop (without user input) until `deadlineMs` on the clock
    // started by the fade, so a step's wait does not drift.
    void holdUntil(qint64 deadlineMs) const;

    Mode m_mode;
    QPixmap m_picture;
};

}  // namespace slabpunch::app
