// Views of a window's texts and counters that stay safe when that window is gone: a counter
// label of a window the player has closed reads 0 and ignores writes, instead of bringing the
// window back or crashing.
#pragma once

#include "control.h"

#include <QPointer>
#include <QString>

namespace ui {


// A label whose caption holds a number ("0", "-1", "13").
class Counter
{
public:
    Counter() = default;
    explicit Counter(Control *label);

    double value() const;
    bool isNegative() const { return value() < 0; }
    void add(double amount) const;

    QString text() const;
    // Copies a score between windows as text, exactly as it reads.
    void setText(const QString &text) const;

private:
    Control *live() const;
    QPointer<Control> label_;
};

// A label whose caption is compared whole, case and every blank included.
class Text
{
public:
    Text() = default;
    explicit Text(Control *label);

    bool is(const QString &text) const;
    QString text() const;
    void set(const QString &text) const;

private:
    Control *live() const;
    QPointer<Control> label_;
};

// The caption of a counter label as a number, and a number as its shortest caption.
double toNumber(const QString &caption);
QString fromNumber(double number);

} // namespace ui
