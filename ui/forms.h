// Which windows are loaded. A window is created on first use, in its design state, and created
// afresh after it has been unloaded; the program ends when no window is loaded.
#pragma once

#include "window.h"

#include <QHash>
#include <QObject>
#include <QPointer>

namespace ui {

class Forms : public QObject
{
    Q_OBJECT

public:
    Forms();
    ~Forms() override;

    // The loaded window of that form, or null. Never loads it: a write meant for a window the
    // player has closed must not bring that window back.
    Window *find(const QString &name) const;
    template <class W> W *find() const { return static_cast<W *>(find(QLatin1String(W::kName))); }

    template <class W> W &load()
    {
        if (W *loaded = find<W>())
            return *loaded;
        W *created = new W(*this);
        adopt(created);
        return *created;
    }

    template <class W> W &show()
    {
        W &window = load<W>();
        window.showWindow();
        return window;
    }

    int loadedCount() const;
    void unloadAll();

signals:
    // No window is loaded once the event that unloaded the last one has run to its end: the
    // program has nothing left to show.
    void allUnloaded();

private:
    friend class Window;
    void adopt(Window *window);
    void forget(Window *window);
    void endIfNothingLoaded();

    QHash<QString, QPointer<Window>> loaded_;
    bool endCheckPending_ = false;
};

} // namespace ui
