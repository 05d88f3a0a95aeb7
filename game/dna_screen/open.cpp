#include "open.h"

namespace game {

void openDnaScreen(ui::Forms &)
{
    // The DNA pairing screen is not there yet: stage 12 shows nothing new.
}

} // namespace game
