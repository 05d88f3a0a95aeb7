#include "timer.h"

#include "window.h"

namespace ui {

Timer::Timer(Window &window, const QString &name, int intervalMs)
    : QObject(&window)
    , window_(window)
{
    setObjectName(name);
    clock_.setInterval(intervalMs);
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
