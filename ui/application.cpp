#include "application.h"

#include "measure.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

namespace ui {

void setUpApplication(QApplication &app)
{
    const int id = QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/LiberationSans-Regular.ttf"));
    const QStringList families = QFontDatabase::applicationFontFamilies(id);

    app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QPalette palette = app.style()->standardPalette();
    palette.setColor(QPalette::Window, colour::ButtonFace);
    palette.setColor(QPalette::Button, colour::ButtonFace);
    palette.setColor(QPalette::ButtonText, colour::ButtonText);
    palette.setColor(QPalette::WindowText, colour::ButtonText);
    // A switched-off Play button must look switched off.
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(128, 128, 128));
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(128, 128, 128));
    app.setPalette(palette);

    // The layouts were measured for an 8 pt sans-serif font at 96 dots per inch, a little
    // narrower than this one: condensed slightly, "Transport Score:" fits its label on one line.
    QFont font(families.isEmpty() ? QStringLiteral("Liberation Sans") : families.first());
    font.setPixelSize(11);
    font.setStretch(95);
    font.setStyleStrategy(QFont::PreferAntialias);
    app.setFont(font);
}

} // namespace ui
