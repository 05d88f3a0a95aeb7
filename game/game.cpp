/*
 * Starts the game by showing the main window, and builds the program icon from three bitmaps.
 */
#include "game.h"

#include "main_screen/main_screen.h"
#include "ui/forms.h"

#include <QPixmap>

namespace game {

void start(ui::Forms &forms)
{
    forms.show<MainScreen>();
}

QIcon applicationIcon()
{
    QIcon icon;
    // Converting to one bit per pixel keeps this 32 x 32 entry two-coloured.
    icon.addPixmap(QPixmap::fromImage(QImage(QStringLiteral(":/assets/icon/Orvanta1-32-mono.bmp"))
                                          .convertToFormat(QImage::Format_Mono)));
    icon.addPixmap(QPixmap(QStringLiteral(":/assets/icon/Orvanta1-32.bmp")));
    icon.addPixmap(QPixmap(QStringLiteral(":/assets/icon/Orvanta1-16.bmp")));
    return icon;
}

} // namespace game
