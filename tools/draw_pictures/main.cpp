/*
 * Command-line entry for the picture drawer. It takes the assets folder, turns it into an absolute
 * path, and runs each window's drawing function in table order. An optional second argument limits
 * the run to the row with that exact name.
 */
#include "pictures.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QTextStream>

int main(int argc, char **argv)
{
    // Text is drawn with QPainter, which needs a GUI application; no window is shown.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2 || args.size() > 3) {
        QTextStream(stderr) << "usage: draw_pictures <assets folder> [Form1|Form2|Form3|Form4|icon]\n";
        return 2;
    }
    const QString assets = QDir(args.at(1)).absolutePath();
    const QString only = args.size() == 3 ? args.at(2) : QString();
    const struct { const char *form; void (*draw)(const QString &); } windows[] = {
        {"Form1", drawForm1}, {"Form2", drawForm2}, {"Form3", drawForm3}, {"Form4", drawForm4}, {"icon", drawIcon},
    };
    for (const auto &window : windows) {
        // A name that matches no row draws nothing, and the program still returns 0.
        if (only.isEmpty() || only == QLatin1String(window.form))
            window.draw(assets);
    }
    return 0;
}
