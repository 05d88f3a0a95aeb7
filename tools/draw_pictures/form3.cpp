// The DNA pairing window: the ladder, the four molecule choices and the four
// nucleotides that the player pairs up.
#include "pictures.h"

#include <QList>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QTransform>

#include <cmath>
#include <numbers>

namespace {

const QColor paper(0xFF, 0xFF, 0xFF);
const QColor ink(0x00, 0x00, 0x00);
const QColor rail(0xB5, 0x89, 0xB6);
const QColor blob(0x00, 0xFF, 0xFF);
const QColor adenine(0xFF, 0x00, 0x00);
const QColor thymine(0xFF, 0xFF, 0x80);
const QColor cytosine(0xFF, 0x80, 0x40);
const QColor guanine(0x00, 0xFF, 0x80);
const QColor notch(0xFF, 0x00, 0xFF);
const QColor blot(0x80, 0x80, 0xFF);
const QColor choiceGround(0xFF, 0xFF, 0x00);

enum class Base { A, T, G, C };

QColor colourOf(Base base)
{
    switch (base) {
    case Base::A: return adenine;
    case Base::T: return thymine;
    case Base::G: return guanine;
    case Base::C: return cytosine;
    }
    return paper;
}

// One rung half and the blob at its outer end use these on every picture, so the
// nucleotides on their own look like pieces cut out of the ladder.
constexpr qreal rungHalfHeight = 7.0;
constexpr qreal blobRadius = 7.5;
constexpr qreal railHalfWidth = 5.0;
constexpr qreal letterHeight = 9.5;

QPainter &startPainting(QPainter &painter, QImage &picture)
{
    painter.begin(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    return painter;
}

QPen outline(qreal width = 1.0)
{
    return QPen(ink, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// The base initial, written with a felt pen rather than set in type: strokes on a
// unit square whose points and bows shake a little, then slanted and tilted.
void writeInitial(QPainter &painter, Base base, QPointF centre, quint32 seed)
{
    QList<QPolygonF> strokes;
    switch (base) {
    case Base::A:
        strokes = {QPolygonF({QPointF(0.0, 1.0), QPointF(0.48, 0.0), QPointF(0.97, 1.0)}),
                   QPolygonF({QPointF(0.18, 0.62), QPointF(0.82, 0.6)})};
        break;
    case Base::T:
        strokes = {QPolygonF({QPointF(-0.02, 0.04), QPointF(1.02, 0.0)}),
                   QPolygonF({QPointF(0.5, 0.02), QPointF(0.46, 1.0)})};
        break;
    case Base::C:
    case Base::G: {
        QPolygonF bow;
        const qreal sweep = base == Base::C ? 265.0 : 285.0;
        for (qreal a = 0; a <= sweep + 0.1; a += sweep / 12) {
            const qreal rad = (50.0 + a) * std::numbers::pi / 180.0;
            bow << QPointF(0.5 + 0.5 * std::cos(rad), 0.5 - 0.5 * std::sin(rad));
        }
        if (base == Base::G)
            bow << QPointF(0.98, 0.56) << QPointF(0.55, 0.56);
        strokes = {bow};
        break;
    }
    }

    Shake hand(seed);
    QPainterPath trace;
    for (QPolygonF stroke : strokes) {
        for (QPointF &point : stroke)
            point += QPointF(hand.between(-0.04, 0.04), hand.between(-0.04, 0.04));
        trace.moveTo(stroke.first());
        for (int i = 1; i < stroke.size(); ++i) {
            // A pen line is never quite straight: bow each stroke a touch to one side.
            const QPointF from = stroke[i - 1];
            const QPointF to = stroke[i];
            const QPointF across(from.y() - to.y(), to.x() - from.x());
            trace.quadTo((from + to) / 2 + across * hand.between(-0.08, 0.08), to);
        }
    }

    const qreal width = letterHeight * 0.78;
    QTransform place;
    place.translate(centre.x(), centre.y());
    place.rotate(hand.between(-7.0, 7.0));
    place.shear(-0.18, 0.0);
    place.scale(width, letterHeight);
    place.translate(-0.5, -0.5);

    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(ink, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(place.map(trace));
    painter.restore();
}

void drawBlob(QPainter &painter, QPointF centre)
{
    painter.setPen(outline());
    painter.setBrush(blob);
    painter.drawEllipse(centre, blobRadius, blobRadius);
}

// A straight piece of rail from top to bottom round a centre line.
void drawRailPiece(QPainter &painter, qreal centreX, qreal top, qreal bottom)
{
    painter.setPen(outline());
    painter.setBrush(rail);
    painter.drawRect(QRectF(centreX - railHalfWidth, top, 2 * railHalfWidth, bottom - top));
}

// A half-rung between two x positions round a centre height. The ends are drawn
// past the picture's edge where a half must run out of the picture.
void drawHalfRung(QPainter &painter, Base base, qreal fromX, qreal toX, qreal centreY)
{
    painter.setPen(outline());
    painter.setBrush(colourOf(base));
    painter.drawRect(QRectF(fromX, centreY - rungHalfHeight, toX - fromX, 2 * rungHalfHeight));
}

// The ladder's rails sway a little, as a pencil line would.
qreal railCentre(qreal baseX, qreal y, qreal phase)
{
    return baseX + 1.3 * std::sin(y / 34.0 + phase);
}

QPainterPath swayingRail(qreal baseX, qreal top, qreal bottom, qreal phase)
{
    QPolygonF left;
    QPolygonF right;
    for (qreal y = top; y <= bottom + 0.01; y += 2.0) {
        const qreal x = railCentre(baseX, y, phase);
        left << QPointF(x - railHalfWidth, y);
        right.prepend(QPointF(x + railHalfWidth, y));
    }
    QPainterPath band;
    band.addPolygon(left + right);
    band.closeSubpath();
    return band;
}

void drawLadder(const QString &assetsDir)
{
    QImage picture = blankPicture(125, 438, paper);
    QPainter painter;
    startPainting(painter, picture);

    const qreal leftRail = 16.0;
    const qreal rightRail = 109.0;
    const qreal middle = 62.5;
    const qreal top = 12.0;
    const qreal bottom = 430.0;
    const qreal leftPhase = 0.0;
    const qreal rightPhase = 1.7;

    painter.setPen(outline());
    painter.setBrush(rail);
    painter.drawPath(swayingRail(leftRail, top, bottom, leftPhase));
    painter.drawPath(swayingRail(rightRail, top, bottom, rightPhase));

    const Base rungs[10][2] = {
        {Base::A, Base::T}, {Base::C, Base::G}, {Base::T, Base::A}, {Base::C, Base::G},
        {Base::A, Base::T}, {Base::G, Base::C}, {Base::T, Base::A}, {Base::T, Base::A},
        {Base::C, Base::G}, {Base::A, Base::T},
    };
    for (int i = 0; i < 10; ++i) {
        const qreal y = 34.5 + 42.0 * i;
        const QPointF leftEnd(railCentre(leftRail, y, leftPhase), y);
        const QPointF rightEnd(railCentre(rightRail, y, rightPhase), y);
        drawHalfRung(painter, rungs[i][0], leftEnd.x(), middle, y);
        drawHalfRung(painter, rungs[i][1], middle, rightEnd.x(), y);
        drawBlob(painter, leftEnd);
        drawBlob(painter, rightEnd);
        writeInitial(painter, rungs[i][0],
                     QPointF((leftEnd.x() + blobRadius + middle) / 2, y), 2 * i + 1);
        writeInitial(painter, rungs[i][1],
                     QPointF((middle + rightEnd.x() - blobRadius) / 2, y), 2 * i + 2);
    }

    // A stray blot of blue-violet ink in the corner, part of the hand-drawn look.
    Shake drip(77);
    QPolygonF spot;
    for (int k = 0; k < 9; ++k) {
        const qreal angle = k * 2 * std::numbers::pi / 9;
        const qreal reach = drip.between(2.8, 4.2);
        spot << QPointF(5.5 + reach * std::cos(angle), 5.0 + 0.85 * reach * std::sin(angle));
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(blot);
    painter.drawPolygon(spot);
    painter.drawEllipse(QPointF(10.5, 8.5), 1.0, 1.0);

    painter.end();
    savePicture(picture, assetsDir, "Form3", "Picture1");
}

// The molecule choices are plain shapes so the player judges by the names.
void drawChoice(const QString &assetsDir, const char *control, QSize size, QRectF shape,
                const QColor &fill)
{
    QImage picture = blankPicture(size.width(), size.height(), choiceGround);
    QPainter painter;
    startPainting(painter, picture);
    painter.setPen(outline());
    painter.setBrush(fill);
    painter.drawEllipse(shape);
    painter.end();
    savePicture(picture, assetsDir, "Form3", control);
}

// Where a half-rung's centre line lies in each nucleotide picture. In the window the
// thymine picture's visible area starts 16 pixels above the adenine picture's, and
// the cytosine picture's 24 above the guanine picture's, so these offsets make each
// pair's half-rungs meet at one height on screen. The half pixel puts the one-pixel
// outlines on whole rows, where they stay sharp.
constexpr qreal adenineRungY = 14.5;
constexpr qreal thymineRungY = adenineRungY + 16.0;
constexpr qreal guanineRungY = 10.5;
constexpr qreal cytosineRungY = guanineRungY + 24.0;

// Adenine and guanine: the right-hand strand. The half-rung runs out through the
// left edge, where the partner picture's half-rung takes over.
void drawRightNucleotide(const QString &assetsDir, const char *control, QSize size, Base base,
                         qreal rungY)
{
    QImage picture = blankPicture(size.width(), size.height(), paper);
    QPainter painter;
    startPainting(painter, picture);

    const qreal blobX = 50.5;
    drawRailPiece(painter, blobX, rungY, size.height() + 2.0);
    drawHalfRung(painter, base, -2.0, blobX, rungY);
    drawBlob(painter, QPointF(blobX, rungY));
    writeInitial(painter, base, QPointF((blobX - blobRadius) / 2, rungY),
                 base == Base::A ? 31 : 37);

    painter.end();
    savePicture(picture, assetsDir, "Form3", control);
}

// Thymine and cytosine: the left-hand strand, the mirror of the pieces above. The
// window shows only the first visibleWidth columns, so the letter is centred there.
void drawLeftNucleotide(const QString &assetsDir, const char *control, QSize size, Base base,
                        qreal rungY, qreal visibleWidth, bool notched)
{
    QImage picture = blankPicture(size.width(), size.height(), paper);
    QPainter painter;
    startPainting(painter, picture);

    const qreal blobX = 9.5;
    const qreal rungEnd = notched ? size.width() - 0.5 : size.width() + 2.0;
    drawRailPiece(painter, blobX, -2.0, rungY);
    drawHalfRung(painter, base, blobX, rungEnd, rungY);
    if (notched) {
        const QPolygonF cut({QPointF(rungEnd, rungY - 4.5), QPointF(rungEnd - 6.0, rungY),
                             QPointF(rungEnd, rungY + 4.5)});
        painter.setPen(outline());
        painter.setBrush(notch);
        painter.drawPolygon(cut);
    }
    drawBlob(painter, QPointF(blobX, rungY));

    // Keep the letter inside the rows that show, even where the rung runs off the bottom.
    const qreal shownBottom = std::min(rungY + rungHalfHeight, size.height() - 1.0);
    const qreal letterY = (rungY - rungHalfHeight + shownBottom) / 2;
    const qreal letterRight = notched ? rungEnd - 6.0 : visibleWidth;
    writeInitial(painter, base, QPointF((blobX + blobRadius + letterRight) / 2, letterY),
                 base == Base::T ? 41 : 43);

    painter.end();
    savePicture(picture, assetsDir, "Form3", control);
}

} // namespace

void drawForm3(const QString &assetsDir)
{
    drawLadder(assetsDir);

    // The choice boxes show a little less than the whole bitmap, so the big shapes
    // are centred on the part that shows.
    drawChoice(assetsDir, "Picture2", QSize(55, 39), QRectF(11.5, 3.0, 31, 31), QColor(0xFF, 0x00, 0xFF));
    drawChoice(assetsDir, "Picture4", QSize(28, 20), QRectF(7.5, 3.5, 13, 13), QColor(0x00, 0x00, 0xFF));
    drawChoice(assetsDir, "Picture5", QSize(28, 20), QRectF(7.5, 3.5, 13, 13), QColor(0x00, 0xFF, 0xFF));
    drawChoice(assetsDir, "Picture6", QSize(56, 40), QRectF(3.5, 6.0, 46, 25), QColor(0x00, 0xFF, 0x00));

    drawRightNucleotide(assetsDir, "Picture3", QSize(66, 41), Base::A, adenineRungY);
    drawRightNucleotide(assetsDir, "Picture7", QSize(68, 48), Base::G, guanineRungY);
    drawLeftNucleotide(assetsDir, "Picture8", QSize(64, 36), Base::T, thymineRungY, 61.0, false);
    drawLeftNucleotide(assetsDir, "Picture9", QSize(68, 48), Base::C, cytosineRungY, 68.0, true);
}
