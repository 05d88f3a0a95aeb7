#include "game.h"

#include "main_screen/main_screen.h"
#include "ui/forms.h"

namespace game {

void start(ui::Forms &forms)
{
    forms.show<MainScreen>();
}

} // namespace game
