// The six transport targets: the drops that carry molecules across the membrane.
#include "main_screen.h"

#include "game/game.h"
#include "game/membrane_window/setups.h"
#include "game/texts.h"
#include "ui/control.h"

namespace game {

void MainScreen::Picture4_DragDrop(ui::Control &) {}
void MainScreen::Picture5_DragDrop(ui::Control &) {}
void MainScreen::Picture6_DragDrop(ui::Control &) {}
void MainScreen::Picture12_DragDrop(ui::Control &) {}
void MainScreen::Picture13_DragDrop(ui::Control &) {}
void MainScreen::Picture14_DragDrop(ui::Control &) {}

} // namespace game
