// The mitochondria, the lysosome and the vacuole: the organelles that end the energy, enzyme and
// water tasks.
#include "main_screen.h"

#include "game/game.h"
#include "game/texts.h"
#include "ui/control.h"

namespace game {

void MainScreen::Picture3_Click() {}
void MainScreen::Picture3_DragDrop(ui::Control &) {}
void MainScreen::Picture9_Click() {}
void MainScreen::Picture9_DragDrop(ui::Control &) {}
void MainScreen::Picture10_Click() {}
void MainScreen::Picture10_DragDrop(ui::Control &) {}
void MainScreen::wrongOrganelleClick() {}

} // namespace game
