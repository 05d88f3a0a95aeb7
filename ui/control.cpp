/*
 * Builds each game control from its layout row and paints it according to its kind. The
 * constructor takes colours and focus from the row or the window's defaults, loads any picture,
 * and places the widget in pixels converted from twips. Setters change a field, then repaint or
 * re-place. A press and release inside the control, or Space or Enter, becomes click(). A
 * draggable control instead hands its press, moves and release to the window's drag calls.
 */
#include "control.h"

#include "measure.h"
#include "pictures.h"
#include "window.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <qdrawutil.h>

namespace ui {

namespace {

// Both heading fonts are the default font at 13 pixels; only HeadingUnderlined adds the underline.
QFont fontFor(Font font)
{
    QFont f = QWidget().font();  // the application default
    if (font != Font::Default) {
        f.setPixelSize(13);  // a 9.75 pt heading at 96 dpi
        f.setUnderline(font == Font::HeadingUnderlined);
    }
    return f;
}

constexpr int kEdge = 2;  // the sunken edge of a bordered picture box or label

// True when no space-separated word is wider than the area, so no word must break. With wholeText
// set, the wrapped height must also fit. For example, a 60-pixel area rejects any single 61-pixel
// word, whatever its height.
bool fits(const QFont &font, const QRect &area, int flags, const QString &text, bool wholeText)
{
    const QFontMetrics metrics(font);
    for (const QString &word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (metrics.horizontalAdvance(word) > area.width())
            return false;
    }
    return !wholeText || metrics.boundingRect(area, flags, text).height() <= area.height();
}

// A caption that would be cut off is drawn a little narrower, and then a little smaller, until
// it fits, so every answer and every name stays readable. Labels ask only that each word fit:
// their longer texts are meant to run on below the label's edge and be cut off there.
QFont fittedFont(const QFont &base, const QRect &area, int flags, const QString &text, bool wholeText)
{
    if (fits(base, area, flags, text, wholeText))
        return base;
    QFont font = base;
    // Narrows first in 5-point stretch steps down to 70 (95, 90, 85 … 70), keeping the size.
    for (int stretch = base.stretch() - 5; stretch >= 70; stretch -= 5) {
        font.setStretch(stretch);
        if (fits(font, area, flags, text, wholeText))
            return font;
    }
    // Then shrinks one pixel at a time down to 8, keeping the last stretch tried. If even that
    // fails, the smallest font is returned anyway, and the caption is drawn clipped.
    for (int size = base.pixelSize() - 1; size >= 8; --size) {
        font.setPixelSize(size);
        if (fits(font, area, flags, text, wholeText))
            return font;
    }
    return font;
}

} // namespace

Control::Control(Window &window, QWidget *parent, const ControlSpec &spec)
    : QWidget(parent)
    , window_(window)
    , kind_(spec.kind)
    , caption_(QString::fromUtf8(spec.caption))
    , tag_(QString::fromUtf8(spec.tag))
    , left_(spec.left)
    , top_(spec.top)
    , width_(spec.width)
    , height_(spec.height)
    , draggable_(spec.flags & Draggable)
    , border_(spec.flags & Border)
{
    setObjectName(QString::fromUtf8(spec.name));
    setFont(fontFor(spec.font));
    setMouseTracking(true);

    switch (kind_) {
    case Kind::Label:
        fore_ = spec.fore.isValid() ? spec.fore : window.labelFore();
        back_ = spec.back.isValid() ? spec.back : window.labelBack();
        break;
    case Kind::PictureBox:
        back_ = spec.back.isValid() ? spec.back : colour::ButtonFace;
        border_ = border_ || window.spec().pictureBorders;
        setFocusPolicy(Qt::TabFocus);
        break;
    case Kind::CommandButton:
    case Kind::OptionButton:
        back_ = spec.back.isValid() ? spec.back : colour::ButtonFace;
        fore_ = spec.fore.isValid() ? spec.fore : colour::ButtonText;
        setFocusPolicy(Qt::StrongFocus);
        break;
    case Kind::Shape:
        // A shape's fill is the row's back colour, which may be invalid, and setFillColor can
        // replace it later.
        fill_ = spec.back;
        // Shapes and lines are drawings, not controls the mouse can reach.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        break;
    case Kind::Line:
        fore_ = spec.fore.isValid() ? spec.fore : colour::WindowText;
        setAttribute(Qt::WA_TransparentForMouseEvents);
        break;
    case Kind::Image:
        break;
    }
    if (spec.flags & Picture)
        picture_ = ui::picture(QString::fromUtf8(window.spec().name), objectName());
    place();
    // This calls Control::setVisible, so a control hidden from the start tells its window at once
    // that it cannot keep focus.
    setVisible(!(spec.flags & Hidden));
    setEnabled(!(spec.flags & Disabled));
}

void Control::place()
{
    if (kind_ == Kind::Line) {
        // A line's box is the rectangle its two end points span, at least one pixel each way.
        const int x1 = pixels(left_), y1 = pixels(top_), x2 = pixels(width_), y2 = pixels(height_);
        // X1, Y1, X2, Y2 sit in left_, top_, width_ and height_. For example, ends at (100,40) and
        // (20,40) give corners (20,40) and (100,40), an 81 by 1 box because QRect's corners are
        // inclusive.
        setGeometry(QRect(QPoint(qMin(x1, x2), qMin(y1, y2)), QPoint(qMax(x1, x2), qMax(y1, y2))));
        return;
    }
    setGeometry(pixels(left_), pixels(top_), pixels(width_), pixels(height_));
}

void Control::setVisible(bool visible)
{
    QWidget::setVisible(visible);
    // The toolkit moves the focus on only in the active window; a window still opening, or
    // behind another, must not keep it on a control the player cannot see.
    if (!visible)
        window_.focusLeaving(*this);
}

void Control::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // Like hiding, disabling means the control can no longer hold focus.
    if (event->type() == QEvent::EnabledChange && !isEnabled())
        window_.focusLeaving(*this);
}

void Control::setCaption(const QString &caption)
{
    if (caption_ == caption)
        return;
    caption_ = caption;
    update();
}

void Control::setValue(bool value)
{
    if (value_ == value)
        return;
    value_ = value;
    // Only a newly selected button clears the others; unselecting one leaves the group with none
    // selected. The others' fields are written directly, so their setValue is not re-entered.
    if (value && kind_ == Kind::OptionButton) {
        // A window's option buttons form one group.
        for (Control *other : owner().controls()) {
            if (other != this && other->kind_ == Kind::OptionButton && other->value_) {
                other->value_ = false;
                other->update();
            }
        }
    }
    update();
}

void Control::setFillColor(const QColor &colour)
{
    fill_ = colour;
    update();
}

void Control::setLeft(int twips)
{
    left_ = twips;
    place();
}

void Control::setTop(int twips)
{
    top_ = twips;
    place();
}

void Control::setPicture(const QImage &picture)
{
    picture_ = picture;
    update();
}

void Control::click()
{
    if (kind_ == Kind::OptionButton) {
        // Clicking the answer that is already selected changes nothing and raises nothing.
        if (value_)
            return;
        setValue(true);
    }
    if (onClick)
        onClick();
}

QRect Control::contentRect() const
{
    // For example, a bordered 100 by 30 control gives a 96 by 26 rectangle at (2,2).
    return border_ ? rect().adjusted(kEdge, kEdge, -kEdge, -kEdge) : rect();
}

void Control::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    switch (kind_) {
    case Kind::PictureBox: paintPictureBox(p); break;
    case Kind::Image: p.drawImage(0, 0, picture_); break;
    case Kind::Label: paintLabel(p); break;
    case Kind::CommandButton: paintCommandButton(p); break;
    case Kind::OptionButton: paintOptionButton(p); break;
    case Kind::Shape: paintShape(p); break;
    case Kind::Line: paintLine(p); break;
    }
}

void Control::paintPictureBox(QPainter &p)
{
    p.fillRect(rect(), back_);
    if (border_)
        qDrawShadePanel(&p, rect(), palette(), true, kEdge);
    const QRect inside = contentRect();
    p.setClipRect(inside);
    p.drawImage(inside.topLeft(), picture_);
}

void Control::paintLabel(QPainter &p)
{
    p.fillRect(rect(), back_);
    if (border_)
        qDrawShadePanel(&p, rect(), palette(), true, kEdge);
    p.setPen(fore_);
    p.setClipRect(contentRect());
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
    // Labels fit only word widths, so longer text runs past the bottom and is clipped.
    p.setFont(fittedFont(font(), contentRect(), flags, caption_, false));
    p.drawText(contentRect(), flags, caption_);
}

void Control::paintCommandButton(QPainter &p)
{
    QStyleOptionButton option;
    option.initFrom(this);
    // Sunken only while the press is held and the cursor is over the button. Dragging off shows it
    // raised again, since mouseMoveEvent repaints on each move.
    option.state |= (pressed_ && rect().contains(mapFromGlobal(QCursor::pos()))) ? QStyle::State_Sunken
                                                                                 : QStyle::State_Raised;
    option.palette.setColor(QPalette::Button, back_);
    style()->drawControl(QStyle::CE_PushButtonBevel, &option, &p, this);
    p.setPen(isEnabled() ? fore_ : palette().color(QPalette::Disabled, QPalette::ButtonText));
    const QRect text = rect().adjusted(4, 3, -4, -3);
    p.setFont(fittedFont(font(), text, Qt::AlignCenter | Qt::TextWordWrap, caption_, true));
    p.drawText(text, Qt::AlignCenter | Qt::TextWordWrap, caption_);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect().adjusted(4, 4, -4, -4);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &p, this);
    }
}

void Control::paintOptionButton(QPainter &p)
{
    p.fillRect(rect(), back_);
    QStyleOptionButton option;
    option.initFrom(this);
    option.state |= value_ ? QStyle::State_On : QStyle::State_Off;
    const int size = style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, &option, this);
    // The indicator sits 2 pixels from the left and is centred vertically; the caption starts 5
    // pixels past it.
    option.rect = QRect(2, (height() - size) / 2, size, size);
    style()->drawPrimitive(QStyle::PE_IndicatorRadioButton, &option, &p, this);
    p.setPen(isEnabled() ? fore_ : palette().color(QPalette::Disabled, QPalette::ButtonText));
    const QRect text = rect().adjusted(size + 5, 0, -1, 0);
    p.setFont(fittedFont(font(), text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, caption_, true));
    p.drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, caption_);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        // The focus frame hugs the wrapped caption, one pixel wider each side, not the whole
        // control.
        focus.rect = p.boundingRect(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, caption_)
                         .adjusted(-1, 0, 1, 0);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &p, this);
    }
}

void Control::paintShape(QPainter &p)
{
    // The largest circle that fits the box, centred in it.
    const int d = qMin(width(), height()) - 1;
    const QRect circle((width() - d) / 2, (height() - d) / 2, d, d);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(fill_);
    p.drawEllipse(circle);
}

void Control::paintLine(QPainter &p)
{
    // Subtracting pos(), which place() set to the points' top-left, turns the end points into
    // widget coordinates.
    const QPoint a = QPoint(pixels(left_), pixels(top_)) - pos();
    const QPoint b = QPoint(pixels(width_), pixels(height_)) - pos();
    p.setPen(fore_);
    p.drawLine(a, b);
}

void Control::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (draggable_) {
        // A draggable control never becomes pressed, so it cannot click.
        owner().beginDrag(*this, event->position().toPoint());
        return;
    }
    pressed_ = true;
    update();
}

void Control::mouseMoveEvent(QMouseEvent *event)
{
    if (owner().dragSource() == this) {
        // While this control is the drag source, moves go to the window in its coordinates, and
        // onMouseMove does not run.
        owner().dragTo(mapTo(&owner(), event->position().toPoint()));
        return;
    }
    if (kind_ == Kind::CommandButton && pressed_)
        update();
    if (onMouseMove)
        onMouseMove();
}

void Control::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (owner().dragSource() == this) {
        owner().endDrag(mapTo(&owner(), event->position().toPoint()));
        return;
    }
    const bool wasPressed = pressed_;
    pressed_ = false;
    update();
    // A click needs both the press and the release on this control; releasing outside only clears
    // the press.
    if (wasPressed && rect().contains(event->position().toPoint()))
        click();
}

void Control::keyPressEvent(QKeyEvent *event)
{
    const bool isButton = kind_ == Kind::CommandButton || kind_ == Kind::OptionButton;
    // Auto-repeat is ignored, so holding a key clicks once; other keys, such as Tab, go on to
    // QWidget.
    if (isButton && !event->isAutoRepeat()
        && (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        click();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace ui
