/*
 * Drives a `ui::Window` with synthetic mouse events sent through QTest to the window's native
 * handle, so Qt's own hit testing decides which control receives them. Control names resolve to a
 * point that the control itself owns under the pointer; click, drag and move are all built on that
 * point. The free helpers wait for a window to be exposed or active and flush deferred deletions.
 */
#include "player.h"

#include "ui/control.h"
#include "ui/window.h"

#include <QCoreApplication>
#include <QTest>
#include <QWindow>

// Only a reference is kept, so the window must outlive the `Player`.
Player::Player(ui::Window &window)
    : window_(window)
{
}

QWindow *Player::handle() const
{
    return window_.windowHandle();
}

ui::Control &Player::control(const QString &name) const
{
    return window_.control(name);
}

// A wholly covered control ends the whole run through `qFatal`; callers that expect covering use
// `findPointOn` instead.
QPoint Player::pointOn(const QString &name) const
{
    QPoint point;
    if (!findPointOn(name, point))
        qFatal("no uncovered point on %s", qPrintable(name));
    return point;
}

bool Player::findPointOn(const QString &name, QPoint &point) const
{
    ui::Control &c = control(name);
    // The control's rectangle is mapped into window coordinates, the space in which `childAt` and
    // the mouse events work.
    const QRect area(c.mapTo(&window_, QPoint(0, 0)), c.size());
    // A point counts only when `childAt` returns the control itself, so a point over a sibling on
    // top of it, or over a child of it, does not count.
    const auto owns = [&](const QPoint &p) {
        QWidget *hit = window_.childAt(p);
        return hit == &c;
    };
    if (owns(area.center())) {
        point = area.center();
        return true;
    }
    // After the centre, a 2-pixel grid inside the border is scanned; for a 10×10 control at the
    // origin that is x and y in 1, 3, 5 and 7.
    for (int y = area.top() + 1; y < area.bottom(); y += 2) {
        for (int x = area.left() + 1; x < area.right(); x += 2) {
            if (owns(QPoint(x, y))) {
                point = QPoint(x, y);
                return true;
            }
        }
    }
    return false;
}

void Player::clickAt(const QPoint &windowPos)
{
    // The move comes before the press so the control under the pointer sees it arrive, as it would
    // with a real mouse.
    QTest::mouseMove(handle(), windowPos);
    QTest::mousePress(handle(), Qt::LeftButton, Qt::NoModifier, windowPos);
    QTest::mouseRelease(handle(), Qt::LeftButton, Qt::NoModifier, windowPos);
}

void Player::click(const QString &name)
{
    clickAt(pointOn(name));
}

void Player::drag(const QString &source, const QString &target)
{
    dragTo(source, pointOn(target));
}

void Player::dragTo(const QString &source, const QPoint &windowPos)
{
    const QPoint from = pointOn(source);
    QTest::mouseMove(handle(), from);
    QTest::mousePress(handle(), Qt::LeftButton, Qt::NoModifier, from);
    // The pointer moves in four moves of a quarter each; from (0,0) to (40,20) it passes (10,5),
    // (20,10), (30,15) and (40,20), so the release happens where the pointer already is.
    const int steps = 4;
    for (int i = 1; i <= steps; ++i)
        QTest::mouseMove(handle(), from + (windowPos - from) * i / steps);
    QTest::mouseRelease(handle(), Qt::LeftButton, Qt::NoModifier, windowPos);
}

void Player::moveTo(const QPoint &windowPos)
{
    QTest::mouseMove(handle(), windowPos);
}

void Player::moveOver(const QString &name)
{
    moveTo(pointOn(name));
}

void Player::moveOverBackground()
{
    // Find a point where no control lies, scanning from the bottom-right corner.
    for (int y = window_.height() - 2; y > 0; y -= 3) {
        for (int x = window_.width() - 2; x > 0; x -= 3) {
            if (!window_.childAt(QPoint(x, y))) {
                moveTo(QPoint(x, y));
                return;
            }
        }
    }
    qFatal("the window has no bare background");
}

bool waitUntilShown(ui::Window &window)
{
    // True once the window is exposed within `kWindowPatienceMs`.
    return QTest::qWaitForWindowExposed(&window, kWindowPatienceMs);
}

bool waitUntilActive(QWidget *window)
{
    // A null window returns false at once, without waiting.
    return window && QTest::qWaitForWindowActive(window, kWindowPatienceMs);
}

void settle()
{
    // Deferred deletions are delivered first, then the remaining queued events are processed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}
