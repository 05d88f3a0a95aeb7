// How the main window hands the game over to the DNA pairing screen.
#pragma once

namespace ui {
class Forms;
}

namespace game {

// Loads the DNA pairing screen in its design state and shows it beside the main window.
void openDnaScreen(ui::Forms &forms);

} // namespace game
