// The game as a whole: the windows it starts with and the rules every window shares.
#pragma once

#include "ui/scores.h"

#include <QIcon>

namespace ui {
class Forms;
}

namespace game {

// Opens the main window, as the program does at start-up.
void start(ui::Forms &forms);

// The program's icon: a cell, 32 x 32 in two colours, 32 x 32 and 16 x 16 in sixteen.
QIcon applicationIcon();

// The negative-score check: each time a part score is tested and found below 0, the Total Game
// Score loses a point.
inline void checkNegative(const ui::Counter &score, const ui::Counter &total)
{
    if (score.isNegative())
        total.add(-1);
}

} // namespace game
