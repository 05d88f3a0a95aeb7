// A fresh main window with a player at its mouse, for the tests that play the main screen.
#pragma once

#include "player.h"

#include "game/main_screen/main_screen.h"
#include "ui/control.h"
#include "ui/forms.h"

struct MainScreenFixture {
    ui::Forms forms;
    game::MainScreen &main = forms.show<game::MainScreen>();
    Player player{main};

    ui::Control &c(const char *name) const { return main.control(name); }
    QString caption(const char *name) const { return main.control(name).caption(); }

    // Play, from a stage counter preset so that this one click reaches the stage wanted.
    void playStage(int stage)
    {
        c("Label39").setCaption(QString::number(stage - 1));
        c("Command1").setEnabled(true);
        player.click("Command1");
    }
};
