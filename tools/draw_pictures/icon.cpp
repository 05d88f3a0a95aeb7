// The program's icon in its three sizes: a yellow cell with its blue nucleus, the game's own
// picture of a cell, in two colours and in the sixteen colours of the classic palette.
#include "pictures.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

void drawCell(QImage &image, const QColor &ground, const QColor &cytoplasm, const QColor &membrane,
              const QColor &nucleus, bool smooth)
{
    image.fill(ground);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, smooth);
    const qreal s = image.width() / 32.0;
    QPainterPath cell;
    cell.moveTo(16 * s, 2 * s);
    cell.cubicTo(25 * s, 1 * s, 31 * s, 8 * s, 30 * s, 16 * s);
    cell.cubicTo(30 * s, 25 * s, 23 * s, 31 * s, 15 * s, 30 * s);
    cell.cubicTo(6 * s, 30 * s, 1 * s, 23 * s, 2 * s, 15 * s);
    cell.cubicTo(3 * s, 7 * s, 8 * s, 2 * s, 16 * s, 2 * s);
    p.setPen(QPen(membrane, qMax<qreal>(1, 2 * s)));
    p.setBrush(cytoplasm);
    p.drawPath(cell);
    p.setPen(Qt::NoPen);
    p.setBrush(nucleus);
    p.drawEllipse(QRectF(10 * s, 11 * s, 11 * s, 9 * s));
}

// At 16 pixels a curve drawn with a pen comes out lopsided, so the small cell is set pixel by
// pixel from its distance to the middle: a one-pixel ring, mirror-true both ways, clear of the
// edges, with the nucleus in its centre.
void drawSmallCell(QImage &image, const QColor &ground, const QColor &cytoplasm, const QColor &membrane,
                   const QColor &nucleus)
{
    const qreal middle = image.width() / 2.0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const qreal dx = x + 0.5 - middle, dy = y + 0.5 - middle;
            const qreal distance = std::hypot(dx, dy);
            QColor colour = cytoplasm;
            if (distance >= 7.5)
                colour = ground;
            else if (distance >= 6.3)
                colour = membrane;
            else if ((dx / 3.0) * (dx / 3.0) + (dy / 2.5) * (dy / 2.5) <= 1)
                colour = nucleus;
            image.setPixelColor(x, y, colour);
        }
    }
}

} // namespace

void drawIcon(const QString &assetsDir)
{
    // Only the classic palette's black, yellow, blue and navy: the 16-colour images stay true
    // to their depth without smoothing, which would add in-between colours.
    QImage large(32, 32, QImage::Format_RGB32);
    drawCell(large, Qt::black, QColor(255, 255, 0), QColor(0, 0, 255), QColor(0, 0, 128), false);
    savePicture(large, assetsDir, QStringLiteral("icon"), QStringLiteral("Orvanta1-32"));

    QImage small(16, 16, QImage::Format_RGB32);
    drawSmallCell(small, Qt::black, QColor(255, 255, 0), QColor(0, 0, 255), QColor(0, 0, 128));
    savePicture(small, assetsDir, QStringLiteral("icon"), QStringLiteral("Orvanta1-16"));

    QImage mono(32, 32, QImage::Format_RGB32);
    drawCell(mono, Qt::black, Qt::white, Qt::white, Qt::black, false);
    savePicture(mono, assetsDir, QStringLiteral("icon"), QStringLiteral("Orvanta1-32-mono"));
}
