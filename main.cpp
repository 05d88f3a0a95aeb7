#include "game/game.h"
#include "ui/application.h"
#include "ui/forms.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvanta1"));
    QApplication::setApplicationVersion(QStringLiteral(ORVANTA_VERSION));
    // The game ends when its last window is unloaded, not when the last one is hidden.
    QApplication::setQuitOnLastWindowClosed(false);
    ui::setUpApplication(app);
    QApplication::setWindowIcon(game::applicationIcon());

    ui::Forms forms;
    QObject::connect(&forms, &ui::Forms::allUnloaded, &app, &QApplication::quit, Qt::QueuedConnection);
    game::start(forms);
    return app.exec();
}
