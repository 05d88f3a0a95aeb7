#include "forms.h"

namespace ui {

Forms::Forms() = default;

Forms::~Forms()
{
    // Windows still loaded at exit go with the register that knows them.
    const auto windows = loaded_.values();
    loaded_.clear();
    for (const QPointer<Window> &window : windows)
        delete window.data();
}

Window *Forms::find(const QString &name) const
{
    Window *window = loaded_.value(name).data();
    return window && window->isLoaded() ? window : nullptr;
}

int Forms::loadedCount() const
{
    int count = 0;
    for (const QPointer<Window> &window : loaded_)
        count += (window && window->isLoaded()) ? 1 : 0;
    return count;
}

void Forms::unloadAll()
{
    const auto windows = loaded_.values();
    for (const QPointer<Window> &window : windows) {
        if (window)
            window->unload();
    }
}

void Forms::adopt(Window *window)
{
    loaded_.insert(window->objectName(), window);
}

void Forms::forget(Window *window)
{
    auto it = loaded_.find(window->objectName());
    if (it == loaded_.end() || (!it->isNull() && it->data() != window))
        return;
    loaded_.erase(it);
    // A handler may unload its own window and then show another (the DNA screen hands over to
    // the mitosis screen that way), so the count is only final once the handler has returned.
    if (loadedCount() == 0 && !endCheckPending_) {
        endCheckPending_ = true;
        QMetaObject::invokeMethod(this, &Forms::endIfNothingLoaded, Qt::QueuedConnection);
    }
}

void Forms::endIfNothingLoaded()
{
    endCheckPending_ = false;
    if (loadedCount() == 0)
        emit allUnloaded();
}

} // namespace ui
