// The main window in its design state. Rows are in stacking order: an earlier row lies above a
// later one, and every picture box and button above every label, image and line.
#include "main_screen.h"

#include "ui/measure.h"

namespace game {

using namespace ui;

namespace {

// Molecules that start outside the cell: shown, draggable pictures. Every row with this flag but
// Picture20, the amino acid, also carries Disabled. So that box is the one the bench drags before
// Play, and it picks the box out by that name.
constexpr unsigned Molecule = Draggable | Picture;
// Molecules inside the cell are draggable but start hidden and disabled. The layout alone leaves
// them neither visible nor clickable. Every row with this flag also takes the Cell ground, since
// it lies within the cell drawing.
constexpr unsigned InsideMolecule = Draggable | Picture | Hidden | Disabled;
// The four option buttons start hidden and disabled. closeQuestion in answers.cpp puts them back
// in this state after a right answer. closeGraphQuestion only hides them.
constexpr unsigned Answer = Hidden | Disabled;

// Where a box is larger than its picture, the rest of the box takes the picture's ground, so the
// frameless boxes blend into the cell or the window.
const QColor Cell = QColor(255, 255, 0);
// Black is the window's own ground: windowSpec gives colour::WindowText as the window colour. It
// goes to the boxes outside the cell. Cell, 255, 255, 0, is the same yellow as the bench's
// kYellow. It goes to the organelles and the inside molecules, which sit on the cell drawing.
const QColor Black = colour::WindowText;

} // namespace

// The main window's size, place and colours. It is built once and shared by every caller.
const WindowSpec &MainScreen::windowSpec()
{
    // Positions are in the units the rows use. The bench's bare window copies this window at 725 x
    // 582 pixels, placed at (4, 30). That makes 15 units to a pixel: 10875 x 8730 at (60, 450).
    // The two colours after the position are the labels' default text and ground. Rows that name
    // their own colours override them.
    static const WindowSpec spec{
        "Form1", "Orvanta", 10875, 8730, colour::WindowText,
        QPoint(60, 450),  // the top-left corner of the screen
        colour::HighlightText, colour::ButtonText,  // labels: white on black
        false,  // picture grounds match what lies around them, so no frames
    };
    // A function-local static, so every call returns the same object. Its first initialisation is
    // thread-safe by the language's rules.
    return spec;
}

// Columns after tab, where given, are text colour, ground colour and font. An empty {} keeps the
// window's label default. Tab is -1 only on the two images and the line.
const std::vector<ControlSpec> &MainScreen::layout()
{
    // Row 42, the stage counter, is the only row with a ButtonFace ground. It is hidden at design.
    // Its text is dark on the light ground, against the white-on-black default the window gives
    // labels.
    static const QColor StageCounterFore = colour::ButtonText, StageCounterBack = colour::ButtonFace;
    // The bench's start-up probe sits at window point (200, 320), or (3000, 4800) here. That point
    // lies inside Picture1 and clear of every other row, so it shows the cell's ground. The bench
    // drag starts at Picture20's centre, about (300, 108) pixels. Its 50 steps of (4, 2) end near
    // (496, 206), that is (7440, 3090), over the transport pictures at left 6240. Its drop point
    // (700, 300), or (10500, 4500), lies outside every row.
    static const std::vector<ControlSpec> rows = {
        // #  kind    name          left  top   width height caption         tag               flags           tab
        /* 1*/ {Box, "Picture21",   2400, 6000,  615,  495, "", "amino1",         InsideMolecule, 67, {}, Cell},
        /* 2*/ {Box, "Picture20",   4200, 1440,  615,  375, "", "amino",          Molecule,       65, {}, Black},
        /* 3*/ {Option, "Option4",  8040, 5520, 1815,  495, "Option4", "",        Answer,         64},
        /* 4*/ {Option, "Option3",  8040, 4800, 1815,  495, "Option3", "",        Answer,         63},
        /* 5*/ {Option, "Option2",  8040, 4080, 1815,  495, "Option2", "",        Answer,         62},
        /* 6*/ {Option, "Option1",  8040, 3360, 1815,  495, "Option1", "",        Answer,         61},
        /* 7*/ {Box, "Picture19",   4320, 5760,  495,  375, "", "carbon dioxide", InsideMolecule, 60, {}, Cell},
        /* 8*/ {Box, "Picture18",   5040, 4920,  495,  375, "", "water1",         InsideMolecule, 59, {}, Cell},
        /* 9*/ {Box, "Picture17",   4440, 5160,  375,  375, "", "oxygen1",        InsideMolecule, 58, {}, Cell},
        /*10*/ {Box, "Picture16",   1320, 6600,  735,  495, "", "protein1",       InsideMolecule, 57, {}, Cell},
        /*11*/ {Box, "Picture15",   2640, 5160,  855,  615, "", "glucose",        InsideMolecule, 56, {}, Cell},
        /*12*/ {Button, "Command2", 6480, 4800, 1215,  495, "Instructions", "",   Plain,          55},
        /*13*/ {Box, "imgProtein",  4200,  480,  825,  495, "", "protein",        Molecule | Disabled, 51, {}, Black},
        /*14*/ {Button, "Command1", 6480, 4200, 1215,  495, "Play", "",           Plain,          50},
        /*15*/ {Box, "Picture14",   6240, 3480, 1425,  495, "", "",               Picture,        42},  // Exocytosis
        /*16*/ {Box, "Picture13",   6240, 2880, 1455,  495, "", "",               Picture,        41},  // Endocytosis
        /*17*/ {Box, "Picture12",   6240, 2280, 1425,  495, "", "",               Picture,        40},  // Facilitated Diffusion
        /*18*/ {Box, "Picture6",    6240, 1680, 1425,  495, "", "",               Picture,        39},  // Active Transport
        /*19*/ {Box, "Picture5",    6240, 1080, 1425,  495, "", "",               Picture,        38},  // Osmosis
        /*20*/ {Box, "Picture4",    6240,  480, 1425,  495, "", "",               Picture,        37},  // Diffusion
        /*21*/ {Box, "imgwater",    2880,  360,  375,  495, "", "water",          Molecule | Disabled, 27, {}, Black},
        /*22*/ {Box, "imgoxygen",   3000, 1560,  255,  135, "", "oxygen",         Molecule | Disabled, 26, {}, Black},
        /*23*/ {Box, "imgSugar",    2880,  720,  460,  495, "", "sugar",          Molecule | Disabled, 25, {}, Black},
        /*24*/ {Box, "Picture11",   1800, 5280,  495,  375, "", "",               Picture,        24, {}, Cell},  // ribosome
        /*25*/ {Box, "Picture10",   5280, 7200, 1215,  615, "", "",               Picture,        23, {}, Cell},  // vacuole
        /*26*/ {Box, "Picture9",    6240, 6000,  975,  735, "", "",               Picture,        22, {}, Cell},  // lysosome
        /*27*/ {Box, "Picture8",    1440, 7200,  975,  735, "", "",               Picture,        21, {}, Cell},  // Golgi apparatus
        /*28*/ {Box, "Picture7",    2280, 6720, 1575,  735, "", "",               Picture,        20, {}, Cell},  // Endoplasmic reticulum
        /*29*/ {Box, "Picture3",    4800, 5280, 1455, 1095, "", "",               Picture,         2, {}, Cell},  // mitochondria
        /*30*/ {Box, "Picture2",    3480, 6240, 1575, 1095, "", "",               Picture,         1, {}, Cell},  // nucleus
        /*31*/ {Box, "Picture1",     360, 3600, 7575, 4935, "", "",               Picture,         0},  // cell drawing
        /*32*/ {Lbl, "Label41",     2040, 1560,  255,  255, "0", "",              Plain,          71},  // DNA Score
        /*33*/ {Lbl, "Label23",      960, 1560,  975,  255, "DNA Score:", "",     Plain,          70, colour::ButtonFace},
        /*34*/ {Lbl, "Label16",     2040, 1320,  255,  255, "0", "",              Plain,          69},  // Mitosis Score
        /*35*/ {Lbl, "Label9",       840, 1320, 1095,  255, "Mitosis Score:", "", Plain,          68, {}, colour::WindowText},
        /*36*/ {Img, "Image2",      7800, 6360, 3000, 2250, "", "",               Picture | Hidden, -1},  // graph
        /*37*/ {Img, "Image1",      4680, 4080, 1215,  495, "", "",               Plain,          -1},
        /*38*/ {Lbl, "Label5",      4920, 1440, 1215,  255, "Amino Acid", "",     Plain,          66},
        /*39*/ {Lbl, "Label15",     8040,  240, 1695,  975,
                "Move your mouse over the organelles in the cell to learn what they are", "", Plain, 54},
        /*40*/ {Lbl, "Label13",     8040, 1680, 1695,  495, "", "",               Plain,          53},  // hover label
        /*41*/ {Lbl, "Label40",     5040,  600,  735,  255, "Protein", "",        Plain,          52},
        /*42*/ {Lbl, "Label39",     2640, 3960, 1215,  495, "0", "",              Hidden,         49,
                StageCounterFore, StageCounterBack},  // stage counter
        /*43*/ {Lbl, "Label38",     2040, 1800,  495,  255, "0", "",              Plain,          48},  // Total Game Score
        /*44*/ {Lbl, "Label37",     2040, 1080,  495,  255, "0", "",              Plain,          47},  // Organelle Score
        /*45*/ {Lbl, "Label36",     2040,  840,  495,  255, "0", "",              Plain,          46},  // Energy in the Cell Score
        /*46*/ {Lbl, "Label35",     2040,  600,  255,  255, "0", "",              Plain,          45},  // Enzymes Score
        /*47*/ {Lbl, "Label34",     2040,  360,  495,  255, "0", "",              Plain,          44},  // Transport Score
        /*48*/ {Lbl, "Label33",      120, 2040, 4695, 2055, "", "",               Plain,          43},  // message label
        /*49*/ {Lbl, "Label32",     3240, 1560,  615,  255, "Oxygen", "",         Plain,          36},
        /*50*/ {Lbl, "Label31",     3360,  960,  735,  255, "Glucose", "",        Plain,          35},
        /*51*/ {Lbl, "Label30",     3240,  480,  495,  255, "Water", "",          Plain,          34},
        /*52*/ {Lbl, "Label29",     6000,  120, 1935,  495, "Types of Transport", "", Plain,      33,
                {}, colour::WindowText, Font::Heading},
        /*53*/ {Lbl, "Label28",      480, 1800, 1455,  255, "Total Game Score:", "", Plain,       32},
        /*54*/ {Lbl, "Label27",      600, 1080, 1215,  255, "Organelle Score:", "", Plain,        31},
        /*55*/ {Lbl, "Label26",      120,  840, 1935,  255, "Energy in the Cell Score:", "", Plain, 30},
        /*56*/ {Lbl, "Label25",      720,  360, 1215,  255, "Transport Score:", "", Plain,        29},
        /*57*/ {Lbl, "Label24",      720,  600, 1215,  255, "Enzymes Score:", "", Plain,          28},
        // Blank labels: black on the black window.
        /*58*/ {Lbl, "Label22",     9720, 2280,  735,  255, "", "", Plain, 19, colour::HighlightText, colour::WindowText},
        /*59*/ {Lbl, "Label21",     9720, 1920,  735,  255, "", "", Plain, 18, colour::HighlightText, colour::WindowText},
        /*60*/ {Lbl, "Label20",     9720, 1560,  735,  255, "", "", Plain, 17, colour::HighlightText, colour::WindowText},
        /*61*/ {Lbl, "Label19",     9720, 1200,  735,  255, "", "", Plain, 16, colour::HighlightText, colour::WindowText},
        /*62*/ {Lbl, "Label18",     9720,  840,  735,  255, "", "", Plain, 15, colour::HighlightText, colour::WindowText},
        /*63*/ {Lbl, "Label17",     9720,  480,  615,  255, "", "", Plain, 14, colour::HighlightText, colour::WindowText},
        /*64*/ {Lbl, "Label14",     9120, 1920,  615,  255, "", "", Plain, 13, colour::Highlight, colour::WindowText},
        /*65*/ {Lbl, "Label12",     9120, 1200,  615,  255, "", "", Plain, 12, colour::Highlight, colour::WindowText},
        /*66*/ {Lbl, "Label11",     9120,  840,  615,  255, "", "", Plain, 11, colour::Highlight, colour::WindowText},
        /*67*/ {Lbl, "Label10",     9120,  480,  615,  255, "", "", Plain, 10, colour::Highlight, colour::WindowText},
        /*68*/ {Lbl, "Label8",      8520, 2280,  615,  255, "", "", Plain,  9, colour::HighlightText, colour::WindowText},
        /*69*/ {Lbl, "Label7",      8520, 1920,  615,  255, "", "", Plain,  8, colour::HighlightText, colour::WindowText},
        /*70*/ {Lbl, "Label6",      8520, 1560,  615,  255, "", "", Plain,  7, colour::HighlightText, colour::WindowText},
        /*71*/ {Lbl, "Label4",      8520,  840,  615,  255, "", "", Plain,  6, colour::HighlightText, colour::WindowText},
        /*72*/ {Lbl, "Label3",      8520,  480,  615,  255, "", "", Plain,  5, colour::HighlightText, colour::WindowText},
        // Starts left of the window: only the part inside it shows.
        /*73*/ {LineKind, "Line4",  -360,  240, 2160,  240, "", "", Plain, -1, colour::HighlightText},
        /*74*/ {Lbl, "Label2",       360,    0, 1695,  255, "Game Statistics", "", Plain, 4,
                {}, colour::WindowText, Font::HeadingUnderlined},
        /*75*/ {Lbl, "Label1",      3720,  120, 1575,  495, "Cell Resources", "", Plain,  3,
                {}, colour::WindowText, Font::Heading},
    };
    // Static as well, so the vector and its rows outlive every window built from them.
    return rows;
}

} // namespace game
