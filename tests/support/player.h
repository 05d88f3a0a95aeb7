// Plays a game window the way a person does: presses, moves and releases of the real mouse path,
// sent to the window so the toolkit finds the control under the pointer itself.
#pragma once

#include <QPoint>
#include <QString>

namespace ui {
class Control;
class Window;
} // namespace ui

class QWidget;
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

// How long a test waits for a window to reach the screen, or to become the active one: a busy
// machine, a sanitizer build and a private X server can each make that slow, and a wait that
// ends sooner costs nothing.
constexpr int kWindowPatienceMs = 60000;

// Waits until the window is on screen, so mouse events reach it.
bool waitUntilShown(ui::Window &window);
// Waits until the window is the active one, which takes the keys.
bool waitUntilActive(QWidget *window);

// Lets windows that unloaded themselves finish going away.
void settle();
