// The program's icon in its three sizes: a yellow cell with its blue nucleus, the game's own
// picture of a cell, in two colours and in the sixteen colours of the classic palette.
#include "pictures.h"

#include <QPainter>
#include <QPainterPath>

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

} // namespace

void drawIcon(const QString &assetsDir)
{
    // Only the classic palette's black, yellow, blue and navy: the 16-colour images stay true
    // to their depth without smoothing, which would add in-between colours.
    QImage large(32, 32, QImage::Format_RGB32);
    drawCell(large, Qt::black, QColor(255, 255, 0), QColor(0, 0, 255), QColor(0, 0, 128), false);
    savePicture(large, assetsDir, QStringLiteral("icon"), QStringLiteral("Orvanta1-32"));

    QImage small(16, 16, QImage::Format_RGB32);
    drawCell(small, Qt::black, QColor(255, 255, 0), QColor(0, 0, 255), QColor(0, 0, 128), false);
    savePicture(small, assetsDir, QStringLiteral("icon"), QStringLiteral("Orvanta1-16"));

    QImage mono(32, 32, QImage::Format_RGB32);
    drawCell(mono, Qt::black, Qt::white, Qt::white, Qt::black, false);
    savePicture(mono, assetsDir, QStringLiteral("icon"), QStringLiteral("Orvanta1-32-mono"));
}
