#include "splash.h"

#include "layout.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QThread>
#include <QTimer>

#include <algorithm>

namespace slabpunch::app {
namespace {

constexpr int kFadeInFrom = 5, kFadeInStep = 5, kFadeInEveryMs = 5;
constexpr int kFadeOutStep = 20, kFadeOutTo = 10, kFadeOutEveryMs = 15;

QElapsedTimer& fadeClock()
{
    static QElapsedTimer clock;
    return clock;
}

}  // namespace

Splash::Mode Splash::modeFromEnvironment()
{
    return qEnvironmentVariable("SLABPUNCH_SPLASH") == QLatin1String("instant") ? Mode::Instant
                                                                                : Mode::Faded;
}

Splash::Splash(Mode mode)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_mode(mode)
{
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

void Splash::holdUntil(qint64 deadlineMs) const
{
    for (;;) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        const qint64 left = deadlineMs - fadeClock().elapsed();
        if (left <= 0)
            return;
        QThread::msleep(static_cast<unsigned long>(std::min<qint64>(left, 2)));
    }
}

void Splash::fadeIn(const std::function<void()>& whileFading)
{
    if (m_mode == Mode::Instant) {
        show();
        if (whileFading)
            whileFading();
        return;
    }
    fadeClock().start();
    int alpha = kFadeInFrom;
    setWindowOpacity(alpha / 255.0);
    show();
    // The work runs before the splash is first painted (it is all but
    // transparent yet), so it may prepare what the painting needs.
    if (whileFading)
        whileFading();
    // Steps whose time has passed during the work follow at once.
    for (qint64 t = kFadeInEveryMs; alpha < 255; t += kFadeInEveryMs) {
        holdUntil(t);
        alpha = std::min(alpha + kFadeInStep, 255);
        setWindowOpacity(alpha / 255.0);
    }
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void Splash::closeLater()
{
    QTimer::singleShot(m_mode == Mode::Instant ? 0 : kShownMs, this, &Splash::fadeOut);
}

void Splash::fadeOut()
{
    if (m_mode == Mode::Faded) {
        fadeClock().start();
        qint64 t = 0;
        for (int alpha = 255 - kFadeOutStep; alpha >= kFadeOutTo; alpha -= kFadeOutStep) {
            t += kFadeOutEveryMs;
            setWindowOpacity(alpha / 255.0);
            holdUntil(t);
        }
    }
    emit finished();
    close();  // deletes the splash
}

Splash* Splash::start(const std::function<void()>& whileFading)
{
    auto* splash = new Splash();
    splash->fadeIn(whileFading);
    splash->closeLater();
    return splash;
}

}  // namespace slabpunch::app
