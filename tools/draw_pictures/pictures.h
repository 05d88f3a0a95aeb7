// The program that draws the game's pictures. Each window's pictures are drawn by
// code, so a picture can be redrawn after a change instead of being edited by hand.
#pragma once

#include <QImage>
#include <QString>

// Draws every picture of one window into <assetsDir>/<FormN>/<Control>.bmp.
void drawForm1(const QString &assetsDir);
void drawForm2(const QString &assetsDir);
void drawForm3(const QString &assetsDir);
void drawForm4(const QString &assetsDir);
// The program's icon: 32 x 32 in two colours, 32 x 32 and 16 x 16 in sixteen.
void drawIcon(const QString &assetsDir);

// A "hand" that shakes the same way on every run and platform, so a redrawn picture comes out
// the same as before.
class Shake
{
public:
    explicit Shake(quint32 seed) : state(seed * 2654435761u + 1u) {}
    qreal between(qreal low, qreal high)
    {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return low + (high - low) * (state % 10000u) / 9999.0;
    }

private:
    quint32 state;
};

// A blank picture of the given pixel size, filled with its ground colour.
QImage blankPicture(int width, int height, const QColor &ground);

// Writes the picture as a 24-bit uncompressed BMP; stops the program if it cannot.
void savePicture(const QImage &picture, const QString &assetsDir, const QString &form,
                 const QString &control);
