/*
 * Each timer drives its own QTimer, whose interval is divided by the shared speed-up when the
 * timer is created, and tick hands on to onTimer only while the window is loaded and the timer is
 * enabled.
 */
#include "timer.h"

#include "window.h"

namespace ui {

namespace {
int speedUp = 1;
}

void Timer::setSpeedUp(int factor)
{
    speedUp = qMax(1, factor);
}

Timer::Timer(Window &window, const QString &name, int intervalMs)
    : QObject(&window)
    , window_(window)
    , interval_(intervalMs)
{
    setObjectName(name);
    // 1000 ms at speed-up 3 ticks every 333 ms; the result never drops below 1 ms.
    clock_.setInterval(qMax(1, intervalMs / speedUp));
    connect(&clock_, &QTimer::timeout, this, &Timer::tick);
}

void Timer::setEnabled(bool enabled)
{
    if (enabled == enabled_ || !window_.isLoaded())
        return;
    enabled_ = enabled;
    if (enabled)
        clock_.start();
    else
        clock_.stop();
}

void Timer::stop()
{
    enabled_ = false;
    clock_.stop();
}

void Timer::tick()
{
    if (window_.isLoaded() && enabled_ && onTimer)
        onTimer();
}

} // namespace ui
