// Plays a game window the way a person does: presses, moves and releases of the real mouse path,
// sent to the window so the toolkit finds the control under the pointer itself.
#pragma once

#include <QPoint>
#include <QString>

namespace ui {
class Control;
class Window;
} // namespace ui

class QWindow;

class Player
{
public:
    explicit Player(ui::Window &window);

    void click(const QString &control);
    void clickAt(const QPoint &windowPos);
    // Presses on the source, moves in steps to the target and releases there.
    void drag(const QString &source, const QString &target);
    void dragTo(const QString &source, const QPoint &windowPos);
    void moveTo(const QPoint &windowPos);
    void moveOver(const QString &control);
    // A point of the window's bare background.
    void moveOverBackground();

    // A point inside the control that no other control covers.
    QPoint pointOn(const QString &control) const;
    // The same, for controls that may be wholly covered: false when no such point exists.
    bool findPointOn(const QString &control, QPoint &point) const;
    ui::Control &control(const QString &name) const;

private:
    QWindow *handle() const;
    ui::Window &window_;
};

// Waits until the window is on screen, so mouse events reach it.
bool waitUntilShown(ui::Window &window);

// Lets windows that unloaded themselves finish going away.
void settle();
