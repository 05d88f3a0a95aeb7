// A window's timer: ticks once per interval while enabled, and only while its window is loaded.
#pragma once

#include <QObject>
#include <QTimer>

#include <functional>

namespace ui {

class Window;

class Timer : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool Enabled READ isEnabled WRITE setEnabled)
    Q_PROPERTY(int Interval READ interval)

public:
    Timer(Window &window, const QString &name, int intervalMs);

    bool isEnabled() const { return enabled_; }
    // Switching a timer on starts a fresh interval, so a chain of timers that hand over to one
    // another steps exactly one interval apart.
    void setEnabled(bool enabled);
    int interval() const { return interval_; }

    std::function<void()> onTimer;

    // Stops for good: the window is being unloaded.
    void stop();

    // Makes every timer created afterwards tick this many times faster, so a test can let an
    // animation run through without waiting whole seconds. 1 in the game.
    static void setSpeedUp(int factor);

private:
    void tick();

    Window &window_;
    QTimer clock_;
    bool enabled_ = false;
    int interval_;
};

} // namespace ui
