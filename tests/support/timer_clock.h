// Times what the game's timers do in a way that holds on a busy machine and still catches a
// timer that runs fast, slow or not at all.
//
// Qt lets a default timer end up to 5% of its interval early or late, and it keeps the due time
// in whole milliseconds, which can make it one more millisecond early. On top of that a busy
// machine may hold the test back for any length of time: the kernel tells how long this thread
// waited for a CPU, and how long it ran, which is all the time it was not asleep waiting for the
// timer. An event may come that much later than its timer says without the game being to blame.
#pragma once

#include <QElapsedTimer>
#include <QFile>
#include <QString>

namespace orvanta_test {

class TimerClock
{
public:
    // Start it before the action that switches the timer on.
    TimerClock()
    {
        start_ = busyMs();
        clock_.start();
    }

    qint64 elapsed() const { return clock_.elapsed(); }

    // How long, since the start, this thread ran or waited to run: -1 where the kernel does not
    // say, which offTime() then reports.
    qint64 heldBack() const
    {
        const qint64 now = busyMs();
        return now < 0 || start_ < 0 ? -1 : now - start_;
    }

    // The earliest a timer chain of this many intervals can end, counted from the start.
    static qint64 earliest(int intervals, int intervalMs) { return intervals * (intervalMs - intervalMs / 20 - 1); }

    // Empty when an event that many milliseconds from the start, with the machine to blame for
    // heldBack of them, fits a timer chain of so many intervals; else what is wrong with it.
    static QString offTime(const QString &what, qint64 at, qint64 heldBack, int intervals, int intervalMs)
    {
        if (heldBack < 0)
            return QStringLiteral("this kernel does not say how long a thread waits (/proc/thread-self/schedstat)");
        const qint64 soonest = earliest(intervals, intervalMs);
        const qint64 last = latest(intervals, intervalMs, heldBack);
        if (at >= soonest && at <= last)
            return {};
        return QStringLiteral("%1 after %2 ms, not within %3 to %4 ms (held back %5 ms)")
            .arg(what).arg(at).arg(soonest).arg(last).arg(heldBack);
    }

private:
    static constexpr int kAllowanceMs = 25;

    // The latest it may end when the machine is to blame for no more than heldBack() says.
    // The allowance per interval covers the event loop's short sleeps between its rounds.
    static qint64 latest(int intervals, int intervalMs, qint64 heldBack)
    {
        return intervals * (intervalMs + intervalMs / 20 + kAllowanceMs) + heldBack;
    }

    // Time on a CPU plus time waiting for one, in milliseconds, of this thread.
    static qint64 busyMs()
    {
        QFile stats(QStringLiteral("/proc/thread-self/schedstat"));
        if (!stats.open(QIODevice::ReadOnly))
            return -1;
        const QList<QByteArray> fields = stats.readAll().simplified().split(' ');
        bool ranOk = false, waitedOk = false;
        const qint64 ran = fields.value(0).toLongLong(&ranOk);
        const qint64 waited = fields.value(1).toLongLong(&waitedOk);
        return ranOk && waitedOk ? (ran + waited) / 1000000 : -1;
    }

    qint64 start_;
    QElapsedTimer clock_;
};

} // namespace orvanta_test
