// The membrane animation window in its design state. Rows are in stacking order: the frame
// pictures lie above the circles, and the circles above the membrane drawing.
#include "membrane_window.h"

#include "ui/measure.h"

namespace game {

using namespace ui;

namespace {

// Every frame picture starts hidden, so on load none of the nine frames covers the circles and the
// membrane drawing below them; frameTick then shows them one at a time.
constexpr unsigned Frame = Picture | Hidden;

} // namespace

// The name "Form2" matches MembraneWindow::kName. The function-local static is built on the first
// call, and the same object is returned by reference on every later call.
const WindowSpec &MembraneWindow::windowSpec()
{
    // The 6615 by 5700 size leaves room for the button column to the right of the frames. For
    // example, a button at left 5280 with width 1215 ends at 6495, inside the 6615 width. The
    // colour is given in BGR order and converted by fromBgr.
    static const WindowSpec form{
        "Form2", "Cell Membrane", 6615, 5700, fromBgr(0x0000FFFF),
        std::nullopt,  // centred on the screen once it exists
    };
    return form;
}

// Controls are found by the name in the second column, so the constructor's lookups of Command1 to
// Command3, Shape1 and Shape6, and every set-up's lookup, depend on these strings.
const std::vector<ControlSpec> &MembraneWindow::layout()
{
    // Both colours are static and declared before rows. They are therefore constructed first on
    // the first call, before the table that uses them for the circle rows.
    static const QColor Magenta = fromBgr(0x00FF00FF), Blue = fromBgr(0x00FF0000);
    // All nine frames share one box at 120,120 sized 5175 square, so visible frames overlap
    // exactly and the one highest in this list is seen. The membrane drawing at 600,600 ends at
    // 4470 across and 3765 down, wholly inside that box.
    static const std::vector<ControlSpec> rows = {
        // #  kind     name         left  top   width height caption                                         tag flags              tab
        /* 1*/ {Button, "Command3", 5280, 1680, 1215, 1095, "Click to see endocytosis of the protein", "",     Hidden | Disabled, 11},
        /* 2*/ {Box, "Picture9",     120,  120, 5175, 5175, "", "",                                            Frame,             10},  // endocytosis frame 4
        /* 3*/ {Box, "Picture8",     120,  120, 5175, 5175, "", "",                                            Frame,              9},  // endocytosis frame 3
        /* 4*/ {Box, "Picture7",     120,  120, 5175, 5175, "", "",                                            Frame,              8},  // endocytosis frame 2
        /* 5*/ {Box, "Picture6",     120,  120, 5175, 5175, "", "",                                            Frame,              7},  // endocytosis frame 1
        /* 6*/ {Button, "Command2", 5280, 2880, 1215, 1215, "Click to see the exocytosis of this protein", "", Hidden,             6},
        /* 7*/ {Box, "Picture5",     120,  120, 5175, 5175, "", "",                                            Frame,              5},  // exocytosis frame 5
        /* 8*/ {Box, "Picture4",     120,  120, 5175, 5175, "", "",                                            Frame,              4},
        /* 9*/ {Box, "Picture3",     120,  120, 5175, 5175, "", "",                                            Frame,              3},
        /*10*/ {Box, "Picture2",     120,  120, 5175, 5175, "", "",                                            Frame,              2},
        /*11*/ {Box, "Picture1",     120,  120, 5175, 5175, "", "",                                            Frame,              1},  // the cell at rest
        /*12*/ {Button, "Command1", 5280, 4200, 1215, 1215, "Click to see the facilitated diffusion of glucose", "", Plain,          0},
        /*13*/ {Circle, "Shape6",   2760,  840,  855,  375, "", "",                                            Hidden,            -1, {}, Magenta},
        /*14*/ {Circle, "Shape5",   1800, 4200,  135,  135, "", "",                                            Plain,             -1, {}, Blue},  // inside the cell
        /*15*/ {Circle, "Shape4",    840,  120,  135,  135, "", "",                                            Plain,             -1, {}, Blue},
        /*16*/ {Circle, "Shape3",   2040,  480,  135,  135, "", "",                                            Plain,             -1, {}, Blue},
        /*17*/ {Circle, "Shape2",   1320,  360,  135,  135, "", "",                                            Plain,             -1, {}, Blue},
        /*18*/ {Circle, "Shape1",   2400,  600,  135,  135, "", "",                                            Plain,             -1, {}, Blue},
        /*19*/ {Img, "Image1",       600,  600, 3870, 3165, "", "",                                            Picture,           -1},  // membrane drawing
    };
    return rows;
}

} // namespace game
