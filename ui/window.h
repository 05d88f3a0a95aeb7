// A game window: its controls and timers built from a layout table, the close box, and the
// automatic drag of controls inside it.
#pragma once

#include "layout.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <vector>

namespace ui {

class Control;
class Forms;
class Timer;
class DragOutline;

class Window : public QWidget
{
    Q_OBJECT

public:
    Window(Forms &forms, const WindowSpec &spec, const std::vector<ControlSpec> &controls);
    ~Window() override;

    Forms &forms() const { return forms_; }
    const WindowSpec &spec() const { return spec_; }

    // The control or timer of that name; asking for one the layout lacks is a programming error.
    Control &control(const QString &name) const;
    Timer &addTimer(const QString &name, int intervalMs);
    Timer &timer(const QString &name) const;
    const std::vector<Control *> &controls() const { return list_; }

    // False once unloaded; nothing of an unloaded window is read or written any more.
    bool isLoaded() const { return loaded_; }

    // Shows the window, not modal, and brings it to the front.
    void showWindow();
    // Discards the window and its state; the next load creates it afresh in its design state.
    void unload();

    // A control of this window is being hidden or disabled: if it has the window's focus, the
    // focus moves on in tab order.
    void focusLeaving(Control &control);

    // The window's own MouseMove: the mouse moved over its bare background.
    std::function<void()> onMouseMove;

    // Automatic drag, driven by the control that was pressed.
    void beginDrag(Control &source, const QPoint &grabOffset);
    void dragTo(const QPoint &windowPos);
    void endDrag(const QPoint &windowPos);
    bool isDragging() const { return !dragSource_.isNull(); }
    Control *dragSource() const;
    QWidget *dragOutline() const;

    QColor labelFore() const;
    QColor labelBack() const;

protected:
    void closeEvent(QCloseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    // Visible, enabled, and a control that takes the focus (a picture box or a button).
    bool canTakeFocus(const QWidget *widget) const;
    Control *nextInTabOrder(const QWidget *from, bool forward) const;
    void cancelDrag();
    Control *dropTargetAt(const QPoint &windowPos) const;

    Forms &forms_;
    WindowSpec spec_;
    std::vector<Control *> list_;
    std::vector<Control *> focusOrder_;  // the controls that take the focus, by tab index
    QHash<QString, Control *> byName_;
    QHash<QString, Timer *> timers_;
    bool loaded_ = true;
    QPointer<Control> dragSource_;
    QPoint grabOffset_;
    DragOutline *outline_ = nullptr;
};

} // namespace ui
