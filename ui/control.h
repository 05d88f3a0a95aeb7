// A control of a game window: picture box, label, command button, option button, shape, image or
// line. One widget class paints every kind, so clicks, moves and drags follow one set of rules.
#pragma once

#include "layout.h"

#include <QImage>
#include <QWidget>

#include <functional>

namespace ui {

class Window;

class Control : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString Caption READ caption WRITE setCaption)
    Q_PROPERTY(QString Tag READ tag WRITE setTag)
    Q_PROPERTY(bool Value READ value WRITE setValue)
    Q_PROPERTY(QColor FillColor READ fillColor WRITE setFillColor)
    Q_PROPERTY(int Left READ left WRITE setLeft)
    Q_PROPERTY(int Top READ top WRITE setTop)
    Q_PROPERTY(bool Visible READ isShown WRITE setVisible)
    Q_PROPERTY(bool Enabled READ isEnabled WRITE setEnabled)

public:
    Control(Window &window, QWidget *parent, const ControlSpec &spec);

    Kind kind() const { return kind_; }

    QString caption() const { return caption_; }
    void setCaption(const QString &caption);
    QString tag() const { return tag_; }
    void setTag(const QString &tag) { tag_ = tag; }

    // Option buttons: selecting one unselects the others of its window. Writing raises nothing.
    bool value() const { return value_; }
    void setValue(bool value);

    QColor fillColor() const { return fill_; }
    void setFillColor(const QColor &colour);

    // Position in twips, as the layout gives it.
    int left() const { return left_; }
    void setLeft(int twips);
    int top() const { return top_; }
    void setTop(int twips);

    // Visible as the game set it, whether or not its window is on screen.
    bool isShown() const { return !isHidden(); }
    void setVisible(bool visible) override;

    QImage picture() const { return picture_; }
    void setPicture(const QImage &picture);

    bool isDraggable() const { return draggable_; }

    // The game's handlers; an empty one means the control does not answer that event.
    std::function<void()> onClick;
    std::function<void()> onMouseMove;
    std::function<void(Control &source)> onDragDrop;

    // Runs the click as the mouse does: option buttons select themselves first.
    void click();

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    Window &owner() const { return window_; }
    void place();
    QRect contentRect() const;
    void paintPictureBox(QPainter &p);
    void paintLabel(QPainter &p);
    void paintCommandButton(QPainter &p);
    void paintOptionButton(QPainter &p);
    void paintShape(QPainter &p);
    void paintLine(QPainter &p);

    Window &window_;
    Kind kind_;
    QString caption_;
    QString tag_;
    bool value_ = false;
    QColor fore_;
    QColor back_;
    QColor fill_;
    QImage picture_;
    int left_, top_, width_, height_;
    bool draggable_;
    bool border_;
    bool pressed_ = false;
};

} // namespace ui
