// The mitosis window: one drawing for each of the six phases the player puts in order.
//
// A picture box shows a drawing from its top-left corner and cuts off the rest, and
// the phase boxes show less of a drawing than the phase pictures do. So every cell
// and its chromosomes stay within the top 77 rows and the width the boxes show; only
// the interphase labels on the right may be cut.
#include "pictures.h"

#include <QFont>
#include <QList>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

const QColor paper(0xFF, 0xFF, 0xFF);
const QColor cytoplasm(0xFF, 0xFA, 0xC0);
const QColor membrane(0xC0, 0x6A, 0x22);
const QColor nucleoplasm(0xDC, 0xC0, 0xE8);
const QColor nuclearRim(0x8B, 0x4A, 0x1E);
const QColor nucleolus(0x6E, 0x32, 0x78);
const QColor centriole(0xFF, 0x8C, 0x00);
const QColor centrioleEdge(0xB0, 0x50, 0x00);
const QColor fibre(0x8C, 0x8C, 0x8C);
const QColor labelInk(0x00, 0x00, 0x00);

// The four chromosomes keep one colour each from phase to phase.
const QColor orange(0xFF, 0x80, 0x00);
const QColor violet(0x8A, 0x2B, 0xD0);
const QColor darkRed(0xA0, 0x00, 0x00);
const QColor darkBlue(0x00, 0x00, 0x96);
const QColor chromosomeColours[4] = {orange, violet, darkRed, darkBlue};

constexpr qreal pi = std::numbers::pi;

class Drawing
{
public:
    Drawing(int width, int height) : picture(blankPicture(width, height, paper))
    {
        painter.begin(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
    }
    void save(const QString &assetsDir, const char *control)
    {
        painter.end();
        savePicture(picture, assetsDir, "Form4", control);
    }

    QImage picture;
    QPainter painter;
};

QPen thread(const QColor &colour, qreal width)
{
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void drawCellBody(QPainter &p, const QPainterPath &outline)
{
    p.setPen(thread(membrane, 1.6));
    p.setBrush(cytoplasm);
    p.drawPath(outline);
}

void drawCellBody(QPainter &p, QPointF centre, qreal rx, qreal ry)
{
    QPainterPath outline;
    outline.addEllipse(centre, rx, ry);
    drawCellBody(p, outline);
}

// A smooth line through the points, bending at each one rather than cornering.
QPainterPath smoothThrough(const QPolygonF &points)
{
    QPainterPath path(points.first());
    if (points.size() == 2) {
        path.lineTo(points.last());
        return path;
    }
    for (int i = 1; i < points.size() - 1; ++i)
        path.quadTo(points[i], (points[i] + points[i + 1]) / 2);
    path.lineTo(points.last());
    return path;
}

// Uncoiled chromatin: red and blue threads wandering all over the nucleus and turning
// back before they reach its rim. Each thread starts in its own sector, so the tangle
// fills the nucleus instead of balling up in one place.
void drawChromatin(QPainter &p, QPointF centre, qreal radius, quint32 seed, int threads)
{
    Shake shake(seed);
    const qreal inside = radius - 2.0;
    const qreal step = radius / 4.5;
    for (int t = 0; t < threads; ++t) {
        const qreal a = (t + shake.between(0.0, 1.0)) * 2 * pi / threads;
        const qreal r = shake.between(inside * 0.25, inside * 0.85);
        QPointF at = centre + QPointF(r * std::cos(a), r * std::sin(a));
        qreal heading = a + pi / 2 + shake.between(-0.8, 0.8);
        QPolygonF points{at};
        for (int s = 0; s < 8; ++s) {
            heading += shake.between(-1.4, 1.4);
            QPointF next = at + QPointF(step * std::cos(heading), step * std::sin(heading));
            const QPointF off = next - centre;
            if (std::hypot(off.x(), off.y()) > inside) {
                // Turn to run along the rim rather than back through the middle.
                const qreal inward = std::atan2(-off.y(), -off.x());
                const qreal sideways = std::sin(heading - inward) > 0 ? 1.0 : -1.0;
                heading = inward + sideways * shake.between(0.9, 1.3);
                next = at + QPointF(step * std::cos(heading), step * std::sin(heading));
            }
            points << next;
            at = next;
        }
        p.setPen(thread(t % 2 ? darkBlue : darkRed, 0.85));
        p.setBrush(Qt::NoBrush);
        p.drawPath(smoothThrough(points));
    }
}

void drawNucleus(QPainter &p, QPointF centre, qreal radius)
{
    p.setPen(thread(nuclearRim, 1.4));
    p.setBrush(nucleoplasm);
    p.drawEllipse(centre, radius, radius);
}

void drawNucleolus(QPainter &p, QPointF centre, qreal radius)
{
    p.setPen(Qt::NoPen);
    p.setBrush(nucleolus);
    p.drawEllipse(centre, radius, radius);
}

// A nucleus whose envelope is coming apart: the rim survives only as broken arcs.
void drawBreakingNucleus(QPainter &p, QPointF centre, qreal radius)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xEC, 0xDC, 0xF0));
    p.drawEllipse(centre, radius, radius);
    p.setPen(thread(nuclearRim, 1.3));
    p.setBrush(Qt::NoBrush);
    const QRectF round(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    const qreal pieces[][2] = {{10, 38}, {62, 25}, {110, 34}, {168, 20}, {210, 36}, {268, 22}, {312, 30}};
    for (const auto &piece : pieces) {
        QPainterPath arc;
        arc.arcMoveTo(round, piece[0]);
        arc.arcTo(round, piece[0], piece[1]);
        p.drawPath(arc);
    }
}

QPolygonF starPoints(QPointF centre, qreal outer, qreal inner, qreal turn)
{
    QPolygonF star;
    for (int k = 0; k < 10; ++k) {
        const qreal a = turn + k * pi / 5;
        const qreal r = k % 2 ? inner : outer;
        star << centre + QPointF(r * std::sin(a), -r * std::cos(a));
    }
    return star;
}

// A centriole pair, drawn as two small orange stars, the second a little below and
// beside the first, with short aster rays when the cell is dividing.
void drawCentrioles(QPainter &p, QPointF at, QPointF partnerOffset, bool aster)
{
    if (aster) {
        p.setPen(thread(fibre, 0.6));
        const QPointF middle = at + partnerOffset / 2;
        for (int k = 0; k < 10; ++k) {
            const qreal a = k * pi / 5 + 0.3;
            const QPointF dir(std::cos(a), std::sin(a));
            p.drawLine(middle + dir * 4.5, middle + dir * 7.5);
        }
    }
    p.setPen(thread(centrioleEdge, 0.6));
    p.setBrush(centriole);
    p.drawPolygon(starPoints(at, 3.6, 1.5, 0.0));
    p.drawPolygon(starPoints(at + partnerOffset, 3.2, 1.3, 0.3));
}

// A condensed chromosome: two sister chromatids held together at the centromere,
// each bent in toward it, so the pair reads as an X. `angle` is the arms' direction.
void drawChromosome(QPainter &p, QPointF centre, qreal angle, qreal length, const QColor &colour)
{
    const QPointF along(std::cos(angle), std::sin(angle));
    const QPointF across(-along.y(), along.x());
    p.setPen(thread(colour, 1.8));
    p.setBrush(Qt::NoBrush);
    for (int side : {-1, 1}) {
        const QPointF waist = centre + across * (side * 0.8);
        QPainterPath chromatid(centre - along * (length / 2) + across * (side * 2.7));
        chromatid.quadTo(centre - along * (length / 4) + across * (side * 1.3), waist);
        chromatid.quadTo(centre + along * (length / 4) + across * (side * 1.3),
                         centre + along * (length / 2) + across * (side * 2.7));
        p.drawPath(chromatid);
    }
}

// One chromatid being pulled to its pole: a bracket whose bulge (the centromere)
// leads toward the pole and whose arms trail behind.
void drawChromatid(QPainter &p, QPointF bulge, qreal towardPole, qreal halfHeight,
                   const QColor &colour)
{
    const qreal trail = -towardPole * 4.0;
    QPainterPath bracket(bulge + QPointF(trail, -halfHeight));
    bracket.quadTo(bulge + QPointF(-trail, 0), bulge + QPointF(trail, halfHeight));
    p.setPen(thread(colour, 2.0));
    p.setBrush(Qt::NoBrush);
    p.drawPath(bracket);
}

void drawFibre(QPainter &p, QPointF from, QPointF to, qreal bow)
{
    const QPointF mid = (from + to) / 2;
    const QPointF d = to - from;
    const qreal len = std::hypot(d.x(), d.y());
    const QPointF normal(-d.y() / len, d.x() / len);
    QPainterPath path(from);
    path.quadTo(mid + normal * bow, to);
    p.setPen(thread(fibre, 0.7));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

void writeLabel(QPainter &p, const QString &text, QPointF baseline)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(7);
    font.setHintingPreference(QFont::PreferFullHinting);
    p.setFont(font);
    p.setPen(labelInk);
    p.drawText(baseline, text);
}

void drawLeader(QPainter &p, QPointF from, QPointF to)
{
    p.setPen(QPen(labelInk, 0.7, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from, to);
    p.setPen(Qt::NoPen);
    p.setBrush(labelInk);
    p.drawEllipse(to, 0.9, 0.9);
}

// The foot of the next drawing on the sheet shows at the top edge of some phases.
void drawNeighbourScrap(QPainter &p, QPointF bottom, qreal halfWidth, const QColor &chromosome)
{
    QPainterPath lowerEdge;
    lowerEdge.addEllipse(QPointF(bottom.x(), bottom.y() - 20), halfWidth, 20);
    drawCellBody(p, lowerEdge);
    p.setPen(thread(chromosome, 1.6));
    p.drawLine(bottom + QPointF(-3, -4.5), bottom + QPointF(2, -2.2));
}

void drawInterphase(const QString &assetsDir)
{
    Drawing d(103, 74);
    QPainter &p = d.painter;
    const QPointF cell(28, 41);
    drawCellBody(p, cell, 24, 31.5);
    const QPointF nucleus(28, 45);
    drawNucleus(p, nucleus, 15);
    drawChromatin(p, nucleus, 15, 11, 10);
    const QPointF nucleolusAt(21.5, 39.5);
    drawNucleolus(p, nucleolusAt, 3.2);
    drawCentrioles(p, QPointF(24, 18), QPointF(6.5, 1), false);

    writeLabel(p, QString::fromUtf8("nucléolo"), QPointF(1, 7));
    drawLeader(p, QPointF(10, 8.5), nucleolusAt + QPointF(-1.5, -2.0));
    writeLabel(p, QStringLiteral("cromatina"), QPointF(60, 36));
    drawLeader(p, QPointF(59, 34), QPointF(35, 44));
    writeLabel(p, QStringLiteral("membrana"), QPointF(60, 57));
    writeLabel(p, QStringLiteral("nuclear"), QPointF(60, 65));
    drawLeader(p, QPointF(59, 55), QPointF(42.4, 51));
    d.save(assetsDir, "Picture10");
}

void drawProphase(const QString &assetsDir)
{
    Drawing d(79, 81);
    QPainter &p = d.painter;
    const QPointF middle(38, 39);
    drawCellBody(p, middle, 30, 36);
    drawBreakingNucleus(p, middle, 17);

    // The spindle starts to form: arcs over the nucleus from one centriole pair to the other.
    const QPointF left(13.5, 37), right(62.5, 37);
    for (qreal bow : {-20.0, -13.0, -6.5, 6.5, 13.0, 20.0})
        drawFibre(p, left + QPointF(2, 1), right + QPointF(-2, 1), bow);

    drawChromosome(p, QPointF(32, 32), 1.1, 11, orange);
    drawChromosome(p, QPointF(45, 33), -0.6, 11, violet);
    drawChromosome(p, QPointF(31, 46), -0.3, 11, darkRed);
    drawChromosome(p, QPointF(44.5, 46.5), 0.9, 11, darkBlue);

    drawCentrioles(p, left, QPointF(1.5, 5.5), true);
    drawCentrioles(p, right, QPointF(-1.5, 5.5), true);
    d.save(assetsDir, "Picture12");
}

void drawMetaphase(const QString &assetsDir)
{
    Drawing d(86, 81);
    QPainter &p = d.painter;
    const QPointF middle(42, 40);
    drawCellBody(p, middle, 33, 38);

    const QPointF left(14.5, 38), right(69.5, 38);
    const qreal plateY[4] = {19.5, 33.5, 47.5, 61.5};
    for (int i = 0; i < 4; ++i) {
        const QPointF centromere(middle.x(), plateY[i]);
        drawFibre(p, left + QPointF(1, 2), centromere - QPointF(2.5, 0), 1.0);
        drawFibre(p, right + QPointF(-1, 2), centromere + QPointF(2.5, 0), -1.0);
    }
    for (int i = 0; i < 4; ++i)
        drawChromosome(p, QPointF(middle.x(), plateY[i]), pi / 2, 13, chromosomeColours[i]);

    drawCentrioles(p, left, QPointF(1.5, 5.5), true);
    drawCentrioles(p, right, QPointF(-1.5, 5.5), true);
    d.save(assetsDir, "Picture9");
}

void drawAnaphase(const QString &assetsDir)
{
    Drawing d(103, 90);
    QPainter &p = d.painter;
    drawNeighbourScrap(p, QPointF(78, 2.5), 9, darkBlue);

    const QPointF middle(46, 41);
    drawCellBody(p, middle, 40, 35);

    const QPointF left(12.5, 39), right(79.5, 39);
    const QPointF leftPole = left + QPointF(1, 2), rightPole = right + QPointF(-1, 2);
    // Polar fibres still span the cell from pole to pole.
    for (qreal bow : {-17.0, 17.0})
        drawFibre(p, leftPole, rightPole, bow);

    const qreal rows[4] = {21.0, 34.0, 48.0, 61.0};
    for (int i = 0; i < 4; ++i) {
        const QPointF toLeft(29.5, rows[i]), toRight(62.5, rows[i]);
        drawFibre(p, leftPole, toLeft, 0.0);
        drawFibre(p, rightPole, toRight, 0.0);
        drawChromatid(p, toLeft, -1.0, 5.0, chromosomeColours[i]);
        drawChromatid(p, toRight, 1.0, 5.0, chromosomeColours[i]);
    }

    drawCentrioles(p, left, QPointF(1.5, 5.5), true);
    drawCentrioles(p, right, QPointF(-1.5, 5.5), true);
    d.save(assetsDir, "Picture8");
}

// Two lobes of one cell meeting at a cleavage furrow: each lobe's ellipse is traced
// only as far as the point where it meets the other.
QPainterPath pinchedCell(QPointF leftCentre, QPointF rightCentre, qreal rx, qreal ry)
{
    const qreal waistX = (leftCentre.x() + rightCentre.x()) / 2;
    const qreal leftTurn = std::acos((waistX - leftCentre.x()) / rx) * 180 / pi;
    const qreal rightTurn = std::acos((waistX - rightCentre.x()) / rx) * 180 / pi;
    const QRectF leftBox(leftCentre.x() - rx, leftCentre.y() - ry, 2 * rx, 2 * ry);
    const QRectF rightBox(rightCentre.x() - rx, rightCentre.y() - ry, 2 * rx, 2 * ry);

    QPainterPath outline;
    outline.arcMoveTo(leftBox, leftTurn);
    outline.arcTo(leftBox, leftTurn, 360 - 2 * leftTurn);
    outline.arcTo(rightBox, 360 - rightTurn, 2 * rightTurn);
    outline.closeSubpath();
    return outline;
}

void drawTelophase(const QString &assetsDir)
{
    Drawing d(107, 87);
    QPainter &p = d.painter;
    drawNeighbourScrap(p, QPointF(47, 2.5), 10, violet);

    const QPointF leftLobe(29, 42), rightLobe(78, 42);
    drawCellBody(p, pinchedCell(leftLobe, rightLobe, 27, 30));

    // What is left of the spindle, squeezed in the furrow.
    for (qreal y : {38.5, 42.0, 45.5})
        drawFibre(p, QPointF(47.5, y), QPointF(59.5, y), 0.0);

    const QPointF nuclei[2] = {QPointF(32, 42), QPointF(75, 42)};
    for (int n = 0; n < 2; ++n) {
        drawNucleus(p, nuclei[n], 11);
        const QPointF spots[4] = {{-4, -4.5}, {3.5, -3.5}, {-3.5, 3.5}, {4, 4.5}};
        const qreal turns[4] = {0.5, -0.8, -0.3, 1.0};
        for (int i = 0; i < 4; ++i) {
            const QPointF at = nuclei[n] + QPointF(n ? -spots[i].x() : spots[i].x(), spots[i].y());
            const QPointF along(std::cos(turns[i]) * 2.8, std::sin(turns[i]) * 2.8);
            p.setPen(thread(chromosomeColours[i], 1.8));
            p.drawLine(at - along, at + along);
        }
    }

    drawCentrioles(p, QPointF(9, 38), QPointF(1.5, 5.5), false);
    drawCentrioles(p, QPointF(98, 38), QPointF(-1.5, 5.5), false);
    d.save(assetsDir, "Picture11");
}

void drawCytokinesis(const QString &assetsDir)
{
    Drawing d(106, 81);
    QPainter &p = d.painter;
    const QPointF cells[2] = {QPointF(26.5, 40), QPointF(79.5, 40)};
    for (int n = 0; n < 2; ++n) {
        const qreal outward = n ? 1.0 : -1.0;
        drawCellBody(p, cells[n], 22, 33);
        const QPointF nucleus = cells[n] + QPointF(-outward * 3.5, 3);
        drawNucleus(p, nucleus, 13);
        drawChromatin(p, nucleus, 13, 23 + n, 8);
        drawCentrioles(p, cells[n] + QPointF(outward * 15.0, -13), QPointF(-outward * 1.5, 5.5), false);
    }
    d.save(assetsDir, "Picture7");
}

} // namespace

void drawForm4(const QString &assetsDir)
{
    drawInterphase(assetsDir);
    drawProphase(assetsDir);
    drawMetaphase(assetsDir);
    drawAnaphase(assetsDir);
    drawTelophase(assetsDir);
    drawCytokinesis(assetsDir);
}
