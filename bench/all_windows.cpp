// The game with all four of its windows open at once, for the peak-memory figure. Set up exactly
// as the game starts; the three side windows open first, so the main window, shown last, lies
// on top and its cell tells the benchmark that it has been painted.
#include "game/dna_screen/dna_screen.h"
#include "game/game.h"
#include "game/membrane_window/membrane_window.h"
#include "game/mitosis_screen/mitosis_screen.h"
#include "ui/application.h"
#include "ui/forms.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvanta1"));
    QApplication::setQuitOnLastWindowClosed(false);
    ui::setUpApplication(app);
    QApplication::setWindowIcon(game::applicationIcon());

    ui::Forms forms;
    forms.show<game::MembraneWindow>();
    forms.show<game::DnaScreen>();
    forms.show<game::MitosisScreen>();
    game::start(forms);
    return app.exec();
}
