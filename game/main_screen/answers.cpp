// The four answer buttons of the multiple-choice questions.
#include "main_screen.h"

#include "game/game.h"
#include "game/texts.h"
#include "ui/control.h"

namespace game {

void MainScreen::Option1_Click() {}
void MainScreen::Option2_Click() {}
void MainScreen::Option3_Click() {}
void MainScreen::Option4_Click() {}
void MainScreen::closeQuestion() {}
void MainScreen::closeGraphQuestion() {}

} // namespace game
