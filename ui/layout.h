// A window's design state as a table: one row per control, in stacking order (earlier rows lie
// above later ones), so the table can be read side by side with the window's layout description.
#pragma once

#include <QColor>
#include <QPoint>

#include <optional>

namespace ui {

enum class Kind { PictureBox, Label, CommandButton, OptionButton, Shape, Image, Line };

// Short names for the kinds, so the rows of a layout table line up and read as a table.
constexpr Kind Box = Kind::PictureBox;
constexpr Kind Lbl = Kind::Label;
constexpr Kind Button = Kind::CommandButton;
constexpr Kind Option = Kind::OptionButton;
constexpr Kind Circle = Kind::Shape;
constexpr Kind Img = Kind::Image;
constexpr Kind LineKind = Kind::Line;

enum Flag : unsigned {
    Plain = 0,
    Hidden = 1u << 0,
    Disabled = 1u << 1,
    Draggable = 1u << 2,  // automatic drag: a press starts dragging the control's outline
    Picture = 1u << 3,    // shows assets/<form>/<control>.bmp
    Border = 1u << 4,     // a sunken edge (picture boxes, labels)
};

enum class Font { Default, Heading, HeadingUnderlined };

struct ControlSpec {
    Kind kind;
    const char *name;
    // Left, Top, Width, Height in twips; for a line, its end points X1, Y1, X2, Y2.
    int left, top, width, height;
    const char *caption = "";
    const char *tag = "";
    unsigned flags = Plain;
    int tab = -1;  // focus order among controls that take focus; -1: none
    QColor fore = {};  // invalid: the window's default for the kind
    QColor back = {};
    Font font = Font::Default;
    const char *container = nullptr;  // a picture box the control lies in, else the window
};

struct WindowSpec {
    const char *name;
    const char *title;
    int clientWidth, clientHeight;  // twips
    QColor background;
    std::optional<QPoint> position;  // twips from the screen's top-left; none: placed by the desktop
    QColor labelFore = QColor();     // label defaults; invalid: button text on button face
    QColor labelBack = QColor();
    bool pictureBorders = true;      // picture boxes draw the toolkit's sunken edge
};

} // namespace ui
