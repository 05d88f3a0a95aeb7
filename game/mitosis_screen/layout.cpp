// The mitosis screen in its design state. Rows are in stacking order: the button, then the
// picture boxes, then the labels. The phase pictures and names stand in a mixed order, not in
// the order of the phases, so the player has to know them.
#include "mitosis_screen.h"

#include "ui/measure.h"

namespace game {

using namespace ui;

namespace {

constexpr unsigned PhasePicture = Draggable | Picture;
constexpr unsigned PhaseName = Draggable;
// A border sets the number boxes apart from the plain labels around them.
constexpr unsigned NumberBox = Border;

} // namespace

const WindowSpec &MitosisScreen::windowSpec()
{
    static const WindowSpec spec{
        "Form4", "Mitosis", 7995, 7290, colour::ButtonFace,
        std::nullopt,  // wherever the desktop puts a new window
    };
    return spec;
}

const std::vector<ControlSpec> &MitosisScreen::layout()
{
    static const std::vector<ControlSpec> rows = {
        // #  kind      name         left  top   width height caption                           tag            flags         tab
        /* 1*/ {Button, "Command1",  6600, 5880, 1215,  855, "Click to see final game scores", "",            Plain,        27},
        /* 2*/ {Box, "Picture12",    3840, 1440, 1215, 1215, "", "prophase",                                   PhasePicture, 18},
        /* 3*/ {Box, "Picture11",    1680, 1440, 1695, 1335, "", "telophase",                                  PhasePicture, 17},
        /* 4*/ {Box, "Picture10",    6120,    0, 1215, 1215, "", "interphase",                                 PhasePicture, 16},
        /* 5*/ {Box, "Picture9",     4680,    0, 1335, 1335, "", "metaphase",                                  PhasePicture, 15},
        /* 6*/ {Box, "Picture8",     3120,    0, 1455, 1335, "", "anaphase",                                   PhasePicture, 14},
        /* 7*/ {Box, "Picture7",     1320,    0, 1695, 1215, "", "cytokinesis",                                PhasePicture, 13},
        /* 8*/ {Box, "Picture6",     3120, 5760, 1695, 1455, "", "",                                           Plain,         6},  // box 6
        /* 9*/ {Box, "Picture5",     3120, 4440, 1695, 1215, "", "",                                           Plain,         5},  // box 5
        /*10*/ {Box, "Picture4",     3120, 3000, 1695, 1215, "", "",                                           Plain,         4},  // box 4
        /*11*/ {Box, "Picture3",        0, 5880, 1695, 1335, "", "",                                           Plain,         3},  // box 3
        /*12*/ {Box, "Picture2",        0, 4440, 1695, 1215, "", "",                                           Plain,         2},  // box 2
        /*13*/ {Box, "Picture1",        0, 3000, 1695, 1215, "", "",                                           Plain,         1},  // box 1
        /*14*/ {Lbl, "Label15",      6120, 1800,  615,  495, "0", "",                                          Plain,        26},  // mitosis screen score
        /*15*/ {Lbl, "Label14",      5040, 1800, 1215,  495, "Mitosis Score:", "",                             Plain,        25},
        /*16*/ {Lbl, "Label13",      6960, 4200, 1215,  255, "telophase", "telo1",                             PhaseName,    24},
        /*17*/ {Lbl, "Label12",      6960, 3600, 1215,  255, "prophase", "pro1",                               PhaseName,    23},
        /*18*/ {Lbl, "Label11",      6960, 3120, 1215,  255, "metaphase", "meta1",                             PhaseName,    22},
        /*19*/ {Lbl, "Label10",      6960, 2520, 1215,  255, "interphase", "inter1",                           PhaseName,    21},
        /*20*/ {Lbl, "Label9",       6960, 1920, 1215,  255, "cytokinesis", "cyto1",                           PhaseName,    20},
        /*21*/ {Lbl, "Label8",       6960, 1440,  735,  255, "anaphase", "ana1",                               PhaseName,    19},
        /*22*/ {Lbl, "Label7",       4800, 6240, 1455,  495, "6", "",                                          NumberBox,    12},
        /*23*/ {Lbl, "Label6",       4920, 4800, 1455,  495, "5", "",                                          NumberBox,    11},
        /*24*/ {Lbl, "Label5",       4920, 3480, 1455,  495, "4", "",                                          NumberBox,    10},
        /*25*/ {Lbl, "Label4",       1680, 6240, 1455,  495, "3", "",                                          NumberBox,     9},
        /*26*/ {Lbl, "Label3",       1680, 5040, 1455,  495, "2", "",                                          NumberBox,     8},
        /*27*/ {Lbl, "Label2",       1680, 3480, 1335,  495, "1", "",                                          NumberBox,     7},
        /*28*/ {Lbl, "Label1",          0,    0, 1215, 1575,
                "Put the phases in order by dragging them to the correct box.  Then match the names with the phases.",
                "", Plain, 0},  // instructions
    };
    return rows;
}

} // namespace game
