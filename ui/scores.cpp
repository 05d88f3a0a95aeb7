/*
 * Counter and Text each hold a guarded pointer to one label and reach it only through liveLabel,
 * which returns it only while the label exists and its window is still loaded. Otherwise reads
 * give 0 or an empty string and writes do nothing. Counters parse the caption with toNumber, do
 * the arithmetic, and write it back with fromNumber.
 */
#include "scores.h"

#include "control.h"
#include "window.h"

#include <QLocale>

#include <cmath>

namespace ui {

double toNumber(const QString &caption)
{
    bool ok = false;
    // The C locale always reads "." as the decimal point, whatever the player's locale; " 7 "
    // gives 7.
    const double number = QLocale::c().toDouble(caption.trimmed(), &ok);
    // The game only ever writes numbers into its counters; anything else counts as nothing.
    return ok ? number : 0.0;
}

QString fromNumber(double number)
{
    // Whole numbers below 1e15 fit a qint64 exactly and print without a fraction: 13.0 gives "13",
    // and 2.5 gives "2.5".
    if (number == std::floor(number) && std::fabs(number) < 1e15)
        return QString::number(qint64(number));
    return QString::number(number, 'g', QLocale::FloatingPointShortest);
}

namespace {

Control *liveLabel(const QPointer<Control> &label)
{
    if (!label)
        return nullptr;
    auto *window = qobject_cast<Window *>(label->window());
    // A label whose top-level widget is not a Window counts as gone.
    return window && window->isLoaded() ? label.data() : nullptr;
}

} // namespace

Counter::Counter(Control *label)
    : label_(label)
{
}

Control *Counter::live() const
{
    return liveLabel(label_);
}

double Counter::value() const
{
    Control *label = live();
    return label ? toNumber(label->caption()) : 0.0;
}

void Counter::add(double amount) const
{
    if (Control *label = live())
        label->setCaption(fromNumber(toNumber(label->caption()) + amount));
}

QString Counter::text() const
{
    Control *label = live();
    return label ? label->caption() : QString();
}

void Counter::setText(const QString &text) const
{
    if (Control *label = live())
        label->setCaption(text);
}

Text::Text(Control *label)
    : label_(label)
{
}

Control *Text::live() const
{
    return liveLabel(label_);
}

bool Text::is(const QString &text) const
{
    Control *label = live();
    return label && label->caption() == text;
}

QString Text::text() const
{
    Control *label = live();
    return label ? label->caption() : QString();
}

void Text::set(const QString &text) const
{
    if (Control *label = live())
        label->setCaption(text);
}

} // namespace ui
