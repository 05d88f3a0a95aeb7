/*
 * Hands the game over to the DNA pairing screen: load, then show.
 */
#include "open.h"

#include "dna_screen.h"
#include "ui/forms.h"

namespace game {

void openDnaScreen(ui::Forms &forms)
{
    forms.load<DnaScreen>();
    forms.show<DnaScreen>();
}

} // namespace game
