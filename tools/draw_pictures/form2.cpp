// Pictures of the Cell Membrane window: nine frames of one cell (a body leaving it by
// exocytosis, a protein taken in by endocytosis) and the membrane cross-section that the
// two diffusion animations move their molecules across.
#include "pictures.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPointF>

#include <cmath>

namespace {

constexpr double Pi = 3.14159265358979323846;

// Frame bitmaps are larger than the picture box that shows them: only about the top-left
// 341 x 341 pixels are seen, so the cell and everything that moves stays inside x, y < 330.
constexpr int FrameWidth = 400;
constexpr int FrameHeight = 356;

const QPointF CellCentre(185, 185);
constexpr double MembraneRadius = 128;  // radius of the middle line of the membrane ring
constexpr double MembraneWidth = 14;

const QColor Ground(255, 255, 255);
const QColor MembraneFill(140, 206, 245);
const QColor MembraneEdge(40, 110, 175);
const QColor Cytoplasm(255, 238, 88);
const QColor NucleusFill(28, 52, 140);
const QColor NucleusEdge(12, 26, 80);
const QColor SacFill(170, 170, 172);
const QColor SacShade(150, 150, 152);
const QColor SacEdge(78, 78, 82);
const QColor ProteinFill(60, 200, 60);
const QColor ProteinEdge(20, 110, 20);

// Everything that enters or leaves the cell does so at its upper left; Qt's angles run
// anticlockwise from three o'clock, so this is 135 degrees.
constexpr double ExitAngle = 135;

QPointF polar(const QPointF &centre, double radius, double degrees)
{
    const double a = degrees * Pi / 180;
    return centre + QPointF(radius * std::cos(a), -radius * std::sin(a));
}

// --- the cell ------------------------------------------------------------------------------

// From here on angles are in radians on the screen (y down), so they run clockwise.
QPointF onCircle(const QPointF &centre, double radius, double angle)
{
    return centre + QPointF(radius * std::cos(angle), radius * std::sin(angle));
}

double angleOf(const QPointF &from, const QPointF &to)
{
    return std::atan2(to.y() - from.y(), to.x() - from.x());
}

// Adds an arc from one angle to another: the short way round, or the way that passes the
// angle `through` when one is given. Built from Qt's own arc curves, like the resting circle,
// so the untouched part of a reshaped membrane draws exactly as it does at rest.
void addArc(QPainterPath &path, const QPointF &centre, double radius, double from, double to,
            const double *through = nullptr)
{
    double sweep = std::remainder(to - from, 2 * Pi);
    if (through) {
        const double ahead = std::remainder(*through - from, 2 * Pi);
        const bool passes = sweep > 0 ? (ahead > 0 && ahead < sweep) : (ahead < 0 && ahead > sweep);
        if (!passes)
            sweep += sweep > 0 ? -2 * Pi : 2 * Pi;
    }
    const QRectF box(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    const double degrees = 180 / Pi;  // Qt's arc angles run the other way round
    if (path.elementCount() == 0)
        path.arcMoveTo(box, -from * degrees);
    path.arcTo(box, -from * degrees, -sweep * degrees);
}

// The line the membrane follows, and, for a pocket folded into the cell, the inside of the
// pocket (outside the cell, yet lined in yellow like the vesicle it is about to become).
struct Membrane {
    QPainterPath line;
    QPainterPath lining;
};

Membrane restingMembrane()
{
    Membrane m;
    m.line.addEllipse(CellCentre, MembraneRadius, MembraneRadius);
    return m;
}

// The membrane at the exit, reshaped round a small circle of membrane whose centre lies
// `distance` from the cell centre: pushed out into a blister (outwards) or folded in into a
// pocket. Small fillet arcs join the two circles so the membrane bends smoothly, the way a
// real membrane would, instead of meeting at corners.
QPainterPath reshapedMembrane(double distance, double radius, double fillet, bool outwards)
{
    const double exit = -ExitAngle * Pi / 180;  // screen angles run clockwise
    const QPointF axis(std::cos(exit), std::sin(exit));
    const QPointF side(-axis.y(), axis.x());
    const QPointF small = CellCentre + axis * distance;

    // Each fillet rounds off a corner where the two circles meet: from outside the cell where
    // a blister joins it, from inside where a pocket's neck does. It touches the small circle
    // from outside.
    const double a = outwards ? MembraneRadius + fillet : MembraneRadius - fillet;
    const double b = radius + fillet;
    const double along = (a * a - b * b + distance * distance) / (2 * distance);
    const double across = std::sqrt(a * a - along * along);

    QPainterPath line;
    const double away = exit + Pi;
    const QPointF filletA = CellCentre + axis * along - side * across;
    const QPointF filletB = CellCentre + axis * along + side * across;
    const double cellA = angleOf(CellCentre, filletA);
    const double cellB = angleOf(CellCentre, filletB);
    addArc(line, CellCentre, MembraneRadius, cellB, cellA, &away);

    const double farSide = outwards ? exit : exit + Pi;
    // Along each fillet from where it touches the cell circle to where it touches the small one.
    auto filletArc = [&](const QPointF &centre, bool towardsSmall) {
        const double onCell = outwards ? angleOf(centre, CellCentre) : angleOf(CellCentre, centre);
        const double onSmall = angleOf(centre, small);
        if (towardsSmall)
            addArc(line, centre, fillet, onCell, onSmall);
        else
            addArc(line, centre, fillet, onSmall, onCell);
    };
    filletArc(filletA, true);
    addArc(line, small, radius, angleOf(small, filletA), angleOf(small, filletB), &farSide);
    filletArc(filletB, false);
    line.closeSubpath();
    return line;
}

// A body about to leave sits in a blister of membrane as big as the vesicle it becomes.
constexpr double BodyRadius = 9;
constexpr double VesicleRadius = BodyRadius + MembraneWidth / 2 + 3;
constexpr double BlisterDistance = MembraneRadius + 8;

Membrane bulgingMembrane()
{
    Membrane m;
    m.line = reshapedMembrane(BlisterDistance, VesicleRadius, 9, true);
    return m;
}

// The pocket is nearly closed: its neck leaves a narrow mouth open to the outside. Its depth
// follows from how wide that mouth is meant to be (between the middle lines of its walls).
constexpr double PocketRadius = 24;
constexpr double PocketFillet = 9;
constexpr double PocketMouth = MembraneWidth + 12;

double pocketDistance()
{
    const double fromCell = MembraneRadius - PocketFillet;
    const double fromPocket = PocketRadius + PocketFillet;
    const double across = PocketMouth / 2 * fromPocket / PocketRadius;
    return std::sqrt(fromCell * fromCell - across * across)
         - std::sqrt(fromPocket * fromPocket - across * across);
}

QPointF pocketCentre()
{
    return polar(CellCentre, pocketDistance(), ExitAngle);
}

Membrane foldedMembrane()
{
    Membrane m;
    m.line = reshapedMembrane(pocketDistance(), PocketRadius, PocketFillet, false);
    m.lining.addEllipse(pocketCentre(), PocketRadius - MembraneWidth / 2 + 1,
                        PocketRadius - MembraneWidth / 2 + 1);
    return m;
}

// The membrane is a band along its line, filled and then outlined as one shape so both its
// edges are drawn cleanly, however the line bends.
void strokeMembrane(QPainter &p, const QPainterPath &line)
{
    QPainterPathStroker stroker;
    stroker.setWidth(MembraneWidth);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    p.setPen(QPen(MembraneEdge, 1.6));
    p.setBrush(MembraneFill);
    p.drawPath(stroker.createStroke(line).simplified());
}

// The grey organelle at the lower left of the cytoplasm: a stack of curved flattened sacs,
// each laid over the one before so their outlines overlap, hollow side up towards the
// nucleus. The sacs are arcs round one centre; the top of the stack is the innermost.
const QPointF OrganelleBend(146, 184);  // the centre the sacs curve round
constexpr double OrganelleTilt = 20;     // degrees the stack leans, its hollow facing the nucleus
constexpr double InnerSac = 42;  // radius of the top sac, the innermost
constexpr double SacStep = 8.5;
constexpr double SacThickness = 10;

double sacAngle()
{
    return (90 + OrganelleTilt) * Pi / 180;  // screen angle of the stack's middle, downwards
}

QPainterPath sacShape(double radius, double length)
{
    const double half = length / radius / 2;
    QPainterPath arc;
    addArc(arc, OrganelleBend, radius, sacAngle() - half, sacAngle() + half);
    QPainterPathStroker stroker;
    stroker.setWidth(SacThickness);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    return stroker.createStroke(arc).simplified();
}

void drawOrganelle(QPainter &p)
{
    const double lengths[] = {62, 72, 76, 70, 56};  // outermost first
    for (int k = 4; k >= 0; --k) {
        p.setPen(QPen(SacEdge, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(k % 2 ? SacShade : SacFill);
        p.drawPath(sacShape(InnerSac + k * SacStep, lengths[4 - k]));
    }
}

void drawNucleus(QPainter &p)
{
    p.setPen(QPen(NucleusEdge, 2));
    p.setBrush(NucleusFill);
    p.drawEllipse(QPointF(CellCentre.x() + 10, CellCentre.y() - 8), 48, 34);
}

// The cell shared by every frame; only the line its membrane follows may change.
void drawCell(QPainter &p, const Membrane &membrane)
{
    p.setPen(Qt::NoPen);
    p.setBrush(Cytoplasm);
    p.drawPath(membrane.line);
    p.drawPath(membrane.lining);
    strokeMembrane(p, membrane.line);
    drawNucleus(p);
    drawOrganelle(p);
}

// --- the things that move ------------------------------------------------------------------

void drawBody(QPainter &p, const QPointF &centre)
{
    p.setPen(QPen(SacEdge, 1.6));
    p.setBrush(SacFill);
    p.drawEllipse(centre, BodyRadius, BodyRadius);
}

// The green protein, lying along the membrane so it fits the pocket that closes round it.
constexpr double ProteinHalfLength = 14;
constexpr double ProteinHalfWidth = 9;

void drawProtein(QPainter &p, const QPointF &centre)
{
    p.save();
    p.translate(centre);
    p.rotate(-(ExitAngle - 90));
    p.setPen(QPen(ProteinEdge, 1.8));
    p.setBrush(ProteinFill);
    p.drawEllipse(QPointF(0, 0), ProteinHalfLength, ProteinHalfWidth);
    p.restore();
}

// A closed bubble of membrane: light-blue ring, yellow inside.
void drawVesicle(QPainter &p, const QPointF &centre, double ringRadius)
{
    p.setPen(Qt::NoPen);
    p.setBrush(Cytoplasm);
    p.drawEllipse(centre, ringRadius, ringRadius);
    QPainterPath ring;
    ring.addEllipse(centre, ringRadius, ringRadius);
    strokeMembrane(p, ring);
}

// The top sac, where the body buds off: the middle of its upper (hollow) face.
QPointF budPlace()
{
    return onCircle(OrganelleBend, InnerSac - SacThickness / 2 - BodyRadius + 3,
                    sacAngle() - 0.05);
}

QPointF nearMembrane()
{
    return polar(CellCentre, MembraneRadius - MembraneWidth / 2 - BodyRadius - 7, ExitAngle);
}

QPointF outsideVesicle()
{
    return polar(CellCentre, MembraneRadius + MembraneWidth / 2 + VesicleRadius + 16, ExitAngle);
}

QPointF proteinAway()
{
    return polar(CellCentre, MembraneRadius + 62, ExitAngle);
}

QPointF proteinTouching()
{
    return polar(CellCentre, MembraneRadius + MembraneWidth / 2 + 1 + ProteinHalfWidth, ExitAngle);
}

const QPointF InsideVesicle(CellCentre.x() - 73, CellCentre.y() - 35);

// --- the frames ----------------------------------------------------------------------------

enum class Frame { Rest, Budding, Travelling, Leaving, Released,
                   ProteinOutside, ProteinTouching, Pocket, ProteinInside };

QImage drawFrame(Frame frame)
{
    QImage picture = blankPicture(FrameWidth, FrameHeight, Ground);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);

    switch (frame) {
    case Frame::Leaving: drawCell(p, bulgingMembrane()); break;
    case Frame::Pocket: drawCell(p, foldedMembrane()); break;
    default: drawCell(p, restingMembrane()); break;
    }

    switch (frame) {
    case Frame::Rest:
        break;
    case Frame::Budding: {
        // Still joined to the top sac by a short stalk.
        const QPointF foot = onCircle(OrganelleBend, InnerSac - SacThickness / 2 + 1,
                                      sacAngle() - 0.05);
        p.setPen(QPen(SacEdge, 8.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(foot, budPlace());
        p.setPen(QPen(SacFill, 5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(foot, budPlace());
        drawBody(p, budPlace());
        p.setPen(Qt::NoPen);
        p.setBrush(SacFill);
        p.drawEllipse((foot + budPlace()) / 2 + (budPlace() - foot) * 0.2, 2.5, 2.5);
        break;
    }
    case Frame::Travelling:
        drawBody(p, nearMembrane());
        break;
    case Frame::Leaving:
        drawBody(p, polar(CellCentre, BlisterDistance, ExitAngle));
        break;
    case Frame::Released:
        drawVesicle(p, outsideVesicle(), VesicleRadius);
        drawBody(p, outsideVesicle());
        break;
    case Frame::ProteinOutside:
        drawProtein(p, proteinAway());
        break;
    case Frame::ProteinTouching:
        drawProtein(p, proteinTouching());
        break;
    case Frame::Pocket:
        drawProtein(p, pocketCentre());
        break;
    case Frame::ProteinInside:
        drawVesicle(p, InsideVesicle, PocketRadius);
        drawProtein(p, InsideVesicle);
        break;
    }
    return picture;
}

// --- the membrane cross-section ------------------------------------------------------------

// The window lays molecules over this picture: the facilitated-diffusion molecule, a circle
// 25 pixels across, jumps from the top of the channel (picture y 16..41) to its bottom
// (y 179..204), centred on x 173; the simple-diffusion molecule jumps from the top edge
// down to y 200 over the left columns. The picture is built round those places.
constexpr int MembraneWidthPx = 258;
constexpr int MembraneHeightPx = 211;
constexpr double ChannelCentre = 173;
constexpr double ChannelGap = 18;
constexpr double ChannelBar = 14;
constexpr double ChannelTop = 14;
constexpr double ChannelBottom = 197;
constexpr double HeadRadius = 11;
constexpr double TopHeads = 36;
constexpr double BottomHeads = 177;

const QColor HeadFill(28, 52, 150);
const QColor HeadEdge(10, 22, 80);
const QColor ChannelFill(40, 220, 40);
const QColor ChannelEdge(15, 120, 15);
const QColor Ink(20, 20, 20);

// A wavy tail from a head down (or up) to the middle of the bilayer.
QPainterPath tail(double x, double fromY, double toY, double phase)
{
    QPainterPath path;
    const int steps = 40;
    for (int i = 0; i <= steps; ++i) {
        const double t = double(i) / steps;
        const double y = fromY + (toY - fromY) * t;
        const double wiggle = 2.6 * std::sin(t * 3 * 2 * Pi + phase);
        if (i == 0)
            path.moveTo(x, y);
        else
            path.lineTo(x + wiggle, y);
    }
    return path;
}

void drawPhospholipid(QPainter &p, double x, double headY, double tailEndY)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Ink, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const double down = tailEndY > headY ? 1 : -1;
    const double start = headY + down * (HeadRadius - 1);
    p.drawPath(tail(x - 4.5, start, tailEndY, 0));
    p.drawPath(tail(x + 4.5, start, tailEndY, Pi * 0.6));
    p.setPen(QPen(HeadEdge, 1.5));
    p.setBrush(HeadFill);
    p.drawEllipse(QPointF(x, headY), HeadRadius, HeadRadius);
}

void drawColumn(QPainter &p, double x)
{
    const double middle = (TopHeads + BottomHeads) / 2;
    drawPhospholipid(p, x, TopHeads, middle - 2);
    drawPhospholipid(p, x, BottomHeads, middle + 2);
}

void drawChannelBar(QPainter &p, double left)
{
    p.setPen(QPen(ChannelEdge, 1.6));
    p.setBrush(ChannelFill);
    p.drawRoundedRect(QRectF(left, ChannelTop, ChannelBar, ChannelBottom - ChannelTop), 5, 5);
}

// Labels are meant to look written by hand on the drawing: slanted, a little uneven.
void drawLabel(QPainter &p, const QString &text, const QPointF &baseline, double tilt)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(13);
    font.setItalic(true);
    p.save();
    p.setFont(font);
    p.setPen(Ink);
    p.translate(baseline);
    p.rotate(tilt);
    p.drawText(QPointF(0, 0), text);
    p.restore();
}

QImage drawMembrane()
{
    QImage picture = blankPicture(MembraneWidthPx, MembraneHeightPx, Ground);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    const double leftColumns[] = {26, 60, 94, 128};
    for (double x : leftColumns)
        drawColumn(p, x);
    drawColumn(p, 226);

    drawChannelBar(p, ChannelCentre - ChannelGap / 2 - ChannelBar);
    drawChannelBar(p, ChannelCentre + ChannelGap / 2);

    drawLabel(p, QStringLiteral("phospholipid"), QPointF(8, 16), -3);
    // Beside the channel's foot rather than under it: the molecule comes to rest there.
    drawLabel(p, QStringLiteral("protein"), QPointF(198, 207), -3);
    p.setPen(QPen(Ink, 1.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(200, 196), QPointF(ChannelCentre + ChannelGap / 2 + ChannelBar - 2, 188));
    return picture;
}

} // namespace

void drawForm2(const QString &assetsDir)
{
    const QString form = QStringLiteral("Form2");
    const Frame frames[] = {Frame::Rest, Frame::Budding, Frame::Travelling, Frame::Leaving,
                            Frame::Released, Frame::ProteinOutside, Frame::ProteinTouching,
                            Frame::Pocket, Frame::ProteinInside};
    int number = 1;
    for (Frame frame : frames)
        savePicture(drawFrame(frame), assetsDir, form, QStringLiteral("Picture%1").arg(number++));
    savePicture(drawMembrane(), assetsDir, form, QStringLiteral("Image1"));
}
