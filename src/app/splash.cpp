// SPDX-FileCopyrightText: 2026 The slabpunch developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "splash.h"

#include "layout.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include <algorithm>

namespace slabpunch::app {
namespace {

constexpr int kFadeInFrom = 5, kFadeInStep = 5, kFadeInEveryMs = 5;
constexpr int kFadeOutStep = 20, kFadeOutTo = 10, kFadeOutEveryMs = 15;

} // namespace

Splash::Mode Splash::modeFromEnvironment()
{
    return qEnvironmentVariable("SLABPUNCH_SPLASH") == QLatin1String("instant") ? Mode::Instant
                                                                                : Mode::Faded;
}

Splash::Splash(Mode mode)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_mode(mode)
{
    // Steps of 5 and 15 ms: a coarse timer would merge them.
    m_fadeTimer.setTimerType(Qt::PreciseTimer);
    setObjectName(QStringLiteral("AdvSmoothSplashScreen1"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(404, 225);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
}

void Splash::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setPen(QColor(128, 128, 128));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    if (m_picture.isNull())
        m_picture = picture("splash.svg", QSize(402, 223));
    if (!m_picture.isNull())
        painter.drawPixmap(1, 1, m_picture);
}

void Splash::showOpacity(int alpha)
{
    m_alpha = alpha;
    setWindowOpacity(alpha / 255.0);
    // The request would otherwise wait in the connection's buffer until the
    // toolkit next flushes it, and several steps would land at once.
    QGuiApplication::sync();
}

void Splash::fadeIn()
{
    show();
    if (m_mode == Mode::Instant)
        return;
    // Each tick shows the step due by the clock, so a late tick does not
    // stretch the fade.
    QEventLoop loop;
    m_fadeClock.start();
    showOpacity(kFadeInFrom);
    const auto connection = connect(&m_fadeTimer, &QTimer::timeout, this, [this, &loop] {
        const auto steps = static_cast<int>(m_fadeClock.elapsed() / kFadeInEveryMs);
        const int alpha = std::min(kFadeInFrom + steps * kFadeInStep, 255);
        if (alpha != m_alpha)
            showOpacity(alpha);
        if (alpha == 255)
            loop.quit();
    });
    m_fadeTimer.start(kFadeInEveryMs);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    m_fadeTimer.stop();
    disconnect(connection);
}

void Splash::closeLater()
{
    QTimer::singleShot(m_mode == Mode::Instant ? 0 : kShownMs, this, &Splash::fadeOut);
}

void Splash::fadeOut()
{
    if (m_mode == Mode::Instant) {
        emit finished();
        close(); // deletes the splash
        return;
    }
    m_fadeClock.start();
    showOpacity(255 - kFadeOutStep);
    connect(&m_fadeTimer, &QTimer::timeout, this, &Splash::fadeOutStep);
    m_fadeTimer.start(kFadeOutEveryMs);
}

void Splash::fadeOutStep()
{
    constexpr int kSteps = (255 - kFadeOutTo) / kFadeOutStep; // 12: 235 down to 15
    const auto step = static_cast<int>(m_fadeClock.elapsed() / kFadeOutEveryMs);
    if (step >= kSteps) {
        m_fadeTimer.stop();
        emit finished();
        close(); // deletes the splash
        return;
    }
    const int alpha = 255 - kFadeOutStep * (step + 1);
    if (alpha != m_alpha)
        showOpacity(alpha);
}

Splash* Splash::start()
{
    auto* splash = new Splash();
    splash->fadeIn();
    splash->closeLater();
    return splash;
}

} // namespace slabpunch::app
