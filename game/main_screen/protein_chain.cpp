// The ribosome, the Endoplasmic reticulum and the Golgi apparatus, which make a protein in turn,
// and the nucleus, which no task uses.
#include "main_screen.h"

#include "game/game.h"
#include "game/texts.h"
#include "ui/control.h"

namespace game {

void MainScreen::Picture2_Click() {}
void MainScreen::Picture2_DragDrop(ui::Control &) {}
void MainScreen::Picture7_Click() {}
void MainScreen::Picture7_DragDrop(ui::Control &) {}
void MainScreen::Picture8_Click() {}
void MainScreen::Picture8_DragDrop(ui::Control &) {}
void MainScreen::Picture11_Click() {}
void MainScreen::Picture11_DragDrop(ui::Control &) {}
void MainScreen::proteinChainClick(int) {}
void MainScreen::wrongOrganelleDrop() {}

} // namespace game
