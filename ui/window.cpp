#include "window.h"

#include "control.h"
#include "forms.h"
#include "measure.h"
#include "timer.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

#include <algorithm>

namespace ui {

namespace {

// The headless platform keeps no order among windows: every window there is as good as on top.
bool platformStacksWindows()
{
    return QGuiApplication::platformName() != QLatin1String("offscreen");
}

} // namespace

// The outline that follows the pointer while a control is dragged. Only its rim belongs to the
// widget, so moving it repaints the strips it crosses, not the whole rectangle.
class DragOutline : public QWidget
{
public:
    explicit DragOutline(QWidget *parent)
        : QWidget(parent)
    {
        setObjectName(QStringLiteral("dragOutline"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        hide();
    }

    void fit(const QSize &size)
    {
        resize(size);
        const QRegion all(rect());
        setMask(all.subtracted(QRegion(rect().adjusted(kRim, kRim, -kRim, -kRim))));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), QBrush(Qt::gray, Qt::Dense4Pattern));
        p.setPen(Qt::black);
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }

private:
    static constexpr int kRim = 3;
};

Window::Window(Forms &forms, const WindowSpec &spec, const std::vector<ControlSpec> &controls)
    : QWidget(nullptr)
    , forms_(forms)
    , spec_(spec)
{
    setObjectName(QString::fromUtf8(spec.name));
    setWindowTitle(QString::fromUtf8(spec.title));
    setMouseTracking(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, spec.background);
    setPalette(pal);
    setAutoFillBackground(true);

    for (const ControlSpec &row : controls) {
        QWidget *parent = row.container ? static_cast<QWidget *>(&control(QString::fromUtf8(row.container))) : this;
        auto *created = new Control(*this, parent, row);
        list_.push_back(created);
        byName_.insert(created->objectName(), created);
    }
    // Earlier rows lie above later ones: raise from the last row to the first.
    for (auto it = list_.rbegin(); it != list_.rend(); ++it)
        (*it)->raise();

    std::vector<std::pair<int, Control *>> byTab;
    for (size_t i = 0; i < controls.size(); ++i) {
        if (controls[i].tab >= 0 && list_[i]->focusPolicy() != Qt::NoFocus)
            byTab.emplace_back(controls[i].tab, list_[i]);
    }
    std::stable_sort(byTab.begin(), byTab.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    for (const auto &entry : byTab)
        focusOrder_.push_back(entry.second);
    // The toolkit's own chain follows the same order, for whatever walks it besides the Tab key.
    for (size_t i = 1; i < focusOrder_.size(); ++i)
        QWidget::setTabOrder(focusOrder_[i - 1], focusOrder_[i]);

    outline_ = new DragOutline(this);

    const QSize client(pixels(spec.clientWidth), pixels(spec.clientHeight));
    if (spec.position) {
        setGeometry(QRect(QPoint(pixels(spec.position->x()), pixels(spec.position->y())), client));
    } else {
        resize(client);
    }
}

Window::~Window()
{
    // A window deleted without an unload (at program exit) must still leave the register.
    if (loaded_)
        forms_.forget(this);
}

Control &Window::control(const QString &name) const
{
    Control *found = byName_.value(name);
    Q_ASSERT_X(found, "ui::Window::control", qPrintable(name));
    return *found;
}

Timer &Window::addTimer(const QString &name, int intervalMs)
{
    auto *created = new Timer(*this, name, intervalMs);
    timers_.insert(name, created);
    return *created;
}

Timer &Window::timer(const QString &name) const
{
    Timer *found = timers_.value(name);
    Q_ASSERT_X(found, "ui::Window::timer", qPrintable(name));
    return *found;
}

QColor Window::labelFore() const
{
    return spec_.labelFore.isValid() ? spec_.labelFore : colour::ButtonText;
}

QColor Window::labelBack() const
{
    return spec_.labelBack.isValid() ? spec_.labelBack : colour::ButtonFace;
}

void Window::showWindow()
{
    if (!loaded_)
        return;
    const bool wasShown = isVisible();
    // A window opens with the focus on the first control of its tab order that can take it, so
    // a key pressed at once cannot set off whichever button happens to be listed first.
    if (!wasShown && !canTakeFocus(focusWidget())) {
        if (Control *first = nextInTabOrder(nullptr, true))
            first->setFocus(Qt::OtherFocusReason);
    }
    show();
    // Bring a window that is already open to the front; the headless platform only complains
    // when asked to.
    if (wasShown && platformStacksWindows())
        raise();
    activateWindow();
}

void Window::unload()
{
    if (!loaded_)
        return;
    loaded_ = false;
    cancelDrag();
    for (Timer *t : std::as_const(timers_))
        t->stop();
    hide();
    forms_.forget(this);
    // Deleted once the handler that unloaded it has returned to the event loop.
    deleteLater();
}

bool Window::canTakeFocus(const QWidget *widget) const
{
    return widget && widget->isEnabled() && widget->isVisibleTo(this)
        && std::find(focusOrder_.begin(), focusOrder_.end(), widget) != focusOrder_.end();
}

Control *Window::nextInTabOrder(const QWidget *from, bool forward) const
{
    const int count = int(focusOrder_.size());
    const auto at = std::find(focusOrder_.begin(), focusOrder_.end(), from);
    // From nowhere, the walk starts just before the first control (or after the last).
    const int start = at == focusOrder_.end() ? (forward ? -1 : count) : int(at - focusOrder_.begin());
    for (int step = 1; step <= count; ++step) {
        const int i = ((start + (forward ? step : -step)) % count + count) % count;
        if (canTakeFocus(focusOrder_[size_t(i)]))
            return focusOrder_[size_t(i)];
    }
    return nullptr;
}

bool Window::focusNextPrevChild(bool next)
{
    Control *target = nextInTabOrder(focusWidget(), next);
    if (!target)
        return false;
    target->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void Window::focusLeaving(Control &control)
{
    if (focusWidget() != &control)
        return;
    if (!focusNextPrevChild(true))
        control.clearFocus();
}

void Window::closeEvent(QCloseEvent *event)
{
    event->accept();
    unload();
}

void Window::mouseMoveEvent(QMouseEvent *)
{
    if (isDragging() || !loaded_)
        return;
    if (onMouseMove)
        onMouseMove();
}

void Window::beginDrag(Control &source, const QPoint &grabOffset)
{
    if (!loaded_)
        return;
    dragSource_ = &source;
    grabOffset_ = grabOffset;
    outline_->fit(source.size());
    outline_->move(source.mapTo(this, QPoint(0, 0)));
    outline_->raise();
    outline_->show();
}

void Window::dragTo(const QPoint &windowPos)
{
    if (isDragging())
        outline_->move(windowPos - grabOffset_);
}

void Window::endDrag(const QPoint &windowPos)
{
    QPointer<Control> source = dragSource_;
    cancelDrag();
    if (!source || !loaded_)
        return;
    Control *target = dropTargetAt(windowPos);
    if (target && target->onDragDrop)
        target->onDragDrop(*source);
}

void Window::cancelDrag()
{
    dragSource_.clear();
    if (outline_)
        outline_->hide();
}

Control *Window::dragSource() const
{
    return dragSource_.data();
}

QWidget *Window::dragOutline() const
{
    return outline_;
}

Control *Window::dropTargetAt(const QPoint &windowPos) const
{
    if (!rect().contains(windowPos))
        return nullptr;
    // Released where another window lies over this one, the player let go over that window.
    if (platformStacksWindows() && QApplication::topLevelAt(mapToGlobal(windowPos)) != this)
        return nullptr;
    // The topmost visible control under the pointer takes the drop; a disabled one takes
    // nothing, and its container (the window, or a picture box) is asked instead.
    QWidget *hit = childAt(windowPos);
    while (hit && hit != this) {
        auto *control = qobject_cast<Control *>(hit);
        if (control && control->isEnabled())
            return control;
        hit = hit->parentWidget();
    }
    return nullptr;
}

} // namespace ui
