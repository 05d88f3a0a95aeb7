// The DNA pairing screen in its design state. Rows are in stacking order: each nucleotide of the
// left-hand strand lies over the one it pairs with, so a finished pair reads as one rung.
#include "dna_screen.h"

#include "ui/measure.h"

namespace game {

using namespace ui;

namespace {

constexpr unsigned Nucleotide = Picture | Hidden;

} // namespace

const WindowSpec &DnaScreen::windowSpec()
{
    static const WindowSpec spec{
        "Form3", "Form3", 7560, 7215, colour::ButtonFace,
        std::nullopt,  // wherever the desktop puts a new window
    };
    return spec;
}

const std::vector<ControlSpec> &DnaScreen::layout()
{
    static const std::vector<ControlSpec> rows = {
        // #  kind   name        left  top   width height caption    tag flags       tab
        /* 1*/ {Box, "Picture9", 1920, 2640, 1095,  735, "", "",      Nucleotide, 16},  // cytosine
        /* 2*/ {Box, "Picture8", 2160, 2040,  975,  615, "", "",      Nucleotide, 15},  // thymine
        /* 3*/ {Box, "Picture7", 3000, 3000, 1095,  495, "", "",      Nucleotide, 11},  // guanine
        /* 4*/ {Lbl, "Label2",      0,  240,  135,  255, "Label2", "", Plain,     12, {}, {}, Font::Default, "Picture7"},
        /* 5*/ {Box, "Picture3", 3120, 2280,  975,  495, "", "",      Nucleotide, 10},  // adenine
        /* 6*/ {Box, "Picture6",    0, 2880,  855,  615, "", "",      Picture,     5},  // protein
        /* 7*/ {Box, "Picture5",  120, 2160,  495,  375, "", "",      Picture,     4},  // water
        /* 8*/ {Box, "Picture4",  120, 1320,  495,  375, "", "",      Picture,     3},  // oxygen
        /* 9*/ {Box, "Picture2",  120,  240,  855,  615, "", "",      Picture,     2},  // glucose
        /*10*/ {Box, "Picture1", 4920,  120, 1935, 6975, "", "",      Picture,     0},  // DNA ladder
        /*11*/ {Lbl, "Label8",   1200, 6000,  975,  495, "0", "",     Plain,      14},  // DNA screen score
        /*12*/ {Lbl, "Label7",    240, 6000,  975,  255, "DNA Score", "", Plain,  13},
        /*13*/ {Lbl, "Label6",    120, 3600,  495,  255, "protein", "",   Plain,   9},
        /*14*/ {Lbl, "Label5",    120, 2640,  615,  255, "water", "",     Plain,   8},
        /*15*/ {Lbl, "Label4",    120, 1800,  615,  255, "oxygen", "",    Plain,   7},
        /*16*/ {Lbl, "Label3",    120,  960,  615,  375, "glucose", "",   Plain,   6},
        /*17*/ {Lbl, "Label1",    960, 3960, 3015, 1695,
                "The cell is ready to divide.  However, it cannot divide by itself.  Click the correct type of molecule above that will help it split for division.",
                "", Disabled, 1},  // pairing message label
    };
    return rows;
}

} // namespace game
