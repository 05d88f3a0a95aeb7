// The yardstick for the game's start-up time and memory: a Qt Widgets program that shows one
// empty window of the main window's size, at the same place, and does nothing else.
#include <QApplication>
#include <QPalette>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window;
    // The cell's yellow, so the benchmark sees this window's first frame at the same screen point
    // as the game's; filling with one colour or another costs the same.
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, Qt::yellow);
    window.setPalette(palette);
    window.setGeometry(4, 30, 725, 582);
    window.show();
    return app.exec();
}
