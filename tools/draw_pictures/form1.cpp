// The pictures of the main window: the molecules the player drags, the transport
// targets, the cell with its organelles, and the gas graph.
//
// Every picture box shows only the top-left part of its picture, so each drawing is
// kept inside the part that shows. The molecules and organelles that sit on the cell
// have a ground of exactly the cell's yellow, and the outside molecules exactly the
// window's black, so the boxes do not show as patches.
#include "pictures.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPointF>
#include <QPolygonF>
#include <QRadialGradient>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

namespace {

const QColor kBlack(0, 0, 0);
const QColor kCellYellow(255, 255, 0);
const QColor kWhite(255, 255, 255);

const QString kForm = QStringLiteral("Form1");

void prepare(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
}

// A closed curve through the given points (Catmull-Rom turned into cubic Bezier curves),
// for outlines that should look grown rather than constructed.
QPainterPath smoothClosedPath(const std::vector<QPointF> &pts)
{
    QPainterPath path;
    const int n = int(pts.size());
    if (n < 3)
        return path;
    path.moveTo(pts[0]);
    for (int i = 0; i < n; ++i) {
        const QPointF &p0 = pts[(i - 1 + n) % n];
        const QPointF &p1 = pts[i];
        const QPointF &p2 = pts[(i + 1) % n];
        const QPointF &p3 = pts[(i + 2) % n];
        path.cubicTo(p1 + (p2 - p0) / 6.0, p2 - (p3 - p1) / 6.0, p2);
    }
    path.closeSubpath();
    return path;
}

// A shaded ball or oval: a light spot at the upper left makes the flat colour read as a
// round molecule, and a thin darker rim keeps it distinct from any ground.
void drawBall(QPainter &p, const QRectF &r, const QColor &base)
{
    QRadialGradient shade(r.center(), std::max(r.width(), r.height()) * 0.62,
                          QPointF(r.left() + r.width() * 0.36, r.top() + r.height() * 0.32));
    shade.setColorAt(0.0, base.lighter(165));
    shade.setColorAt(0.45, base);
    shade.setColorAt(1.0, base.darker(135));
    p.setBrush(shade);
    p.setPen(QPen(base.darker(220), 1.0));
    p.drawEllipse(r);
}

QImage ballPicture(int w, int h, const QColor &ground, const QRectF &ball, const QColor &base)
{
    QImage img = blankPicture(w, h, ground);
    QPainter p(&img);
    prepare(p);
    drawBall(p, ball, base);
    return img;
}

// ---------------------------------------------------------------------------------
// Molecules

void drawOutsideMolecules(const QString &assetsDir)
{
    // Shown parts: water 25x33, glucose 30x33, oxygen 17x9, protein 55x33, amino acid 41x25.
    savePicture(ballPicture(31, 36, kBlack, QRectF(2.5, 2.5, 13, 13), QColor(0, 230, 255)),
                assetsDir, kForm, QStringLiteral("imgwater"));
    savePicture(ballPicture(31, 36, kBlack, QRectF(3.5, 9.5, 23, 22), QColor(255, 20, 147)),
                assetsDir, kForm, QStringLiteral("imgSugar"));
    savePicture(ballPicture(21, 12, kBlack, QRectF(1.5, 1.5, 14, 6), QColor(40, 90, 255)),
                assetsDir, kForm, QStringLiteral("imgoxygen"));
    savePicture(ballPicture(56, 40, kBlack, QRectF(2.5, 3.5, 50, 26), QColor(30, 200, 40)),
                assetsDir, kForm, QStringLiteral("imgProtein"));
    savePicture(ballPicture(42, 30, kBlack, QRectF(9.5, 1.5, 22, 22), QColor(30, 200, 40)),
                assetsDir, kForm, QStringLiteral("Picture20"));
}

void drawInsideMolecules(const QString &assetsDir)
{
    // Shown parts: glucose 55x39, protein 49x33, oxygen 25x20, water and carbon dioxide
    // 28x20, amino acid 41x30.
    savePicture(ballPicture(55, 39, kCellYellow, QRectF(9.5, 2.5, 34, 34), QColor(230, 0, 230)),
                assetsDir, kForm, QStringLiteral("Picture15"));
    savePicture(ballPicture(56, 40, kCellYellow, QRectF(2.5, 4.5, 43, 24), QColor(30, 200, 40)),
                assetsDir, kForm, QStringLiteral("Picture16"));
    savePicture(ballPicture(28, 20, kCellYellow, QRectF(5.5, 3.5, 13, 13), QColor(40, 90, 255)),
                assetsDir, kForm, QStringLiteral("Picture17"));
    savePicture(ballPicture(28, 20, kCellYellow, QRectF(7.5, 3.5, 13, 13), QColor(0, 210, 240)),
                assetsDir, kForm, QStringLiteral("Picture18"));
    savePicture(ballPicture(28, 20, kCellYellow, QRectF(7.5, 3.5, 13, 13), QColor(30, 200, 40)),
                assetsDir, kForm, QStringLiteral("Picture19"));
    savePicture(ballPicture(42, 30, kCellYellow, QRectF(8.5, 2.5, 24, 24), QColor(30, 200, 40)),
                assetsDir, kForm, QStringLiteral("Picture21"));
}

// ---------------------------------------------------------------------------------
// Transport targets

// The largest bold serif size at which every line fits the area, lines stacked tight.
QFont fittedSerif(const QStringList &lines, const QSizeF &area)
{
    // Liberation Serif is narrow enough for "Active Transport" at a readable size.
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")});
    font.setStyleHint(QFont::Serif);
    font.setBold(true);
    font.setHintingPreference(QFont::PreferFullHinting);
    for (int px = 17; px >= 8; --px) {
        font.setPixelSize(px);
        const QFontMetricsF fm(font);
        qreal widest = 0;
        for (const QString &line : lines)
            widest = std::max(widest, fm.horizontalAdvance(line));
        const qreal tall = fm.ascent() + fm.descent() + (lines.size() - 1) * fm.lineSpacing();
        if (widest <= area.width() && tall <= area.height())
            return font;
    }
    return font;
}

void drawTarget(const QString &assetsDir, const QString &control, const QStringList &lines,
                const QColor &ground)
{
    QImage img = blankPicture(110, 39, ground);
    QPainter p(&img);
    prepare(p);

    // The box shows 95x33 pixels; a small margin keeps letters off its edge.
    const QRectF shown(0, 0, 95, 33);
    const QRectF area = shown.adjusted(3, 1, -3, -1);
    const QFont font = fittedSerif(lines, area.size());
    const QFontMetricsF fm(font);
    const qreal tall = fm.ascent() + fm.descent() + (lines.size() - 1) * fm.lineSpacing();
    // Whole pixels for the baseline and start keep the hinted letters sharp.
    qreal baseline = std::round(shown.center().y() - tall / 2 + fm.ascent());

    p.setFont(font);
    p.setPen(QColor(10, 10, 40));
    for (const QString &line : lines) {
        const qreal x = std::round(shown.center().x() - fm.horizontalAdvance(line) / 2);
        p.drawText(QPointF(x, baseline), line);
        baseline += std::round(fm.lineSpacing());
    }
    p.end();
    savePicture(img, assetsDir, kForm, control);
}

void drawTransportTargets(const QString &assetsDir)
{
    drawTarget(assetsDir, QStringLiteral("Picture4"), {QStringLiteral("Diffusion")},
               QColor(0, 255, 255));
    drawTarget(assetsDir, QStringLiteral("Picture5"), {QStringLiteral("Osmosis")},
               QColor(255, 255, 192));
    drawTarget(assetsDir, QStringLiteral("Picture6"), {QStringLiteral("Active Transport")},
               QColor(0, 230, 0));
    drawTarget(assetsDir, QStringLiteral("Picture12"),
               {QStringLiteral("Facilitated"), QStringLiteral("Diffusion")}, QColor(255, 0, 255));
    drawTarget(assetsDir, QStringLiteral("Picture13"), {QStringLiteral("Endocytosis")},
               QColor(192, 192, 192));
    drawTarget(assetsDir, QStringLiteral("Picture14"), {QStringLiteral("Exocytosis")},
               QColor(255, 40, 40));
}

// ---------------------------------------------------------------------------------
// The cell

// The box shows only the top-left 505x329 pixels. The organelles, the inside molecules
// and the Play and Instructions buttons all sit between x 64..489 and y 40..289 of
// this picture, so the outline leaves a yellow margin around that area and the
// membrane band stays below y 290.
void drawCell(const QString &assetsDir)
{
    QImage img = blankPicture(576, 384, kBlack);
    QPainter p(&img);
    prepare(p);

    const QPainterPath cell = smoothClosedPath({
        {50, 62},   {88, 30},   {148, 40},  {206, 18},  {262, 36},  {320, 24},
        {374, 40},  {422, 20},  {470, 12},  {497, 36},  {500, 96},  {490, 150},
        {497, 192}, {492, 242}, {478, 286}, {430, 308}, {370, 313}, {316, 300},
        {262, 290}, {204, 302}, {150, 318}, {96, 314},  {56, 298},  {42, 252},
        {52, 204},  {68, 160},  {54, 112},
    });

    p.setPen(Qt::NoPen);
    p.setBrush(kCellYellow);
    p.drawPath(cell);

    // The membrane shows as a blue band along the lower edge: the cell minus itself
    // lifted a little, which thins out naturally where the outline turns upward.
    const QPainterPath band = cell.subtracted(cell.translated(0, -15));
    QLinearGradient blue(0, 290, 0, 320);
    blue.setColorAt(0.0, QColor(70, 120, 255));
    blue.setColorAt(1.0, QColor(0, 30, 190));
    p.setBrush(blue);
    p.setPen(QPen(QColor(0, 20, 120), 1.0));
    p.drawPath(band);

    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(170, 130, 0), 2.0));
    p.drawPath(cell);
    p.end();
    savePicture(img, assetsDir, kForm, QStringLiteral("Picture1"));
}

// ---------------------------------------------------------------------------------
// Organelles

// Shown part 105x72; the endoplasmic reticulum's box covers its left 26 pixels below
// y 32, so the nucleus sits right of that.
void drawNucleus(const QString &assetsDir)
{
    QImage img = blankPicture(108, 72, kCellYellow);
    QPainter p(&img);
    prepare(p);
    p.translate(10, 0);

    const QPointF c(52, 36);
    QRadialGradient shade(c, 33, QPointF(42, 26));
    shade.setColorAt(0.0, QColor(90, 120, 255));
    shade.setColorAt(0.6, QColor(30, 60, 230));
    shade.setColorAt(1.0, QColor(15, 30, 170));
    p.setBrush(shade);
    p.setPen(QPen(QColor(0, 10, 90), 1.6));
    p.drawEllipse(c, 31, 31);

    // Nucleolus: a darker patch that shows this is a nucleus and not a vacuole.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(10, 20, 120));
    p.drawEllipse(QPointF(58, 40), 7, 6);

    // Chromatin: short black threads scattered through the nucleus.
    p.setPen(QPen(kBlack, 1.6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    const struct { QPointF a, ctrl, b; } threads[] = {
        {{36, 18}, {40, 14}, {44, 19}}, {{60, 14}, {65, 19}, {70, 16}},
        {{28, 34}, {31, 29}, {35, 33}}, {{72, 30}, {76, 34}, {73, 39}},
        {{38, 50}, {42, 46}, {46, 51}}, {{58, 56}, {63, 52}, {67, 57}},
        {{46, 30}, {50, 27}, {52, 32}}, {{76, 48}, {72, 52}, {74, 56}},
        {{30, 46}, {27, 42}, {31, 40}}, {{50, 62}, {54, 60}, {52, 64}},
    };
    for (const auto &t : threads) {
        QPainterPath thread(t.a);
        thread.quadTo(t.ctrl, t.b);
        p.drawPath(thread);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(kBlack);
    for (const QPointF &dot : {QPointF(52, 20), QPointF(66, 28), QPointF(38, 40),
                               QPointF(68, 46), QPointF(44, 58), QPointF(80, 24)})
        p.drawEllipse(dot, 1.3, 1.3);
    p.end();
    savePicture(img, assetsDir, kForm, QStringLiteral("Picture2"));
}

// Shown part 97x72.
void drawMitochondria(const QString &assetsDir)
{
    QImage img = blankPicture(108, 72, kCellYellow);
    QPainter p(&img);
    prepare(p);

    const QPointF c(48, 36);
    const QRectF outer(c.x() - 44, c.y() - 26, 88, 52);
    const QRectF middle = outer.adjusted(4, 4, -4, -4);
    const QRectF inner = middle.adjusted(4, 4, -4, -4);

    p.setPen(QPen(QColor(150, 0, 60), 1.2));
    p.setBrush(QColor(255, 140, 190));
    p.drawEllipse(outer);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(220, 20, 30));
    p.drawEllipse(middle);
    QRadialGradient deep(c, 40, QPointF(38, 28));
    deep.setColorAt(0.0, QColor(30, 40, 170));
    deep.setColorAt(1.0, QColor(0, 0, 100));
    p.setBrush(deep);
    p.drawEllipse(inner);

    // The folded inner membrane (cristae): a zigzag from end to end, its points
    // reaching nearly to the wall wherever the oval is.
    QPainterPath clip;
    clip.addEllipse(inner);
    p.setClipPath(clip);
    const qreal rx = inner.width() / 2;
    const qreal ry = inner.height() / 2;
    QPolygonF fold;
    bool up = true;
    for (qreal x = inner.left() + 3; x <= inner.right() - 2; x += 8) {
        const qreal u = (x - c.x()) / rx;
        const qreal reach = ry * std::sqrt(std::max<qreal>(0.0, 1.0 - u * u)) * 0.8;
        fold << QPointF(x, c.y() + (up ? -reach : reach));
        up = !up;
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 240, 40), 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(fold);
    p.end();
    savePicture(img, assetsDir, kForm, QStringLiteral("Picture3"));
}

// Shown part 105x48.
void drawEndoplasmicReticulum(const QString &assetsDir)
{
    QImage img = blankPicture(108, 48, kCellYellow);
    QPainter p(&img);
    prepare(p);

    // One membrane folded back on itself three times, each run gently wavy. It starts
    // at the bottom so that the fold on the left is the upper one: the Golgi box covers
    // this picture's lower left corner.
    const int left = 16, right = 90, span = right - left;
    const qreal amp = 3.5, wave = span / 3.0;
    const qreal rows[] = {37, 24, 11};
    auto yAt = [&](qreal row, qreal x) {
        return row + amp * std::sin(2 * M_PI * (x - left) / wave);
    };
    QPainterPath ribbon;
    ribbon.moveTo(left, yAt(rows[0], left));
    for (int r = 0; r < 3; ++r) {
        const bool rightward = r % 2 == 0;
        for (int i = 1; i <= span; ++i) {
            const qreal x = rightward ? left + i : right - i;
            ribbon.lineTo(x, yAt(rows[r], x));
        }
        if (r < 2) {
            const qreal x = rightward ? right : left;
            const qreal bulge = rightward ? 9 : -9;
            ribbon.cubicTo(x + bulge, rows[r], x + bulge, rows[r + 1], x, rows[r + 1]);
        }
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0, 110, 130), 8.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(ribbon);
    p.setPen(QPen(QColor(0, 235, 255), 5.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(ribbon);
    p.setPen(QPen(QColor(170, 255, 255), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(ribbon.translated(-0.6, -1.0));
    p.end();
    savePicture(img, assetsDir, kForm, QStringLiteral("Picture7"));
}

// Shown part 65x48.
void drawGolgi(const QString &assetsDir)
{
    QImage img = blankPicture(72, 48, kCellYellow);
    QPainter p(&img);
    prepare(p);

    const QPainterPath patch = smoothClosedPath({
        {8, 14}, {20, 6}, {34, 9}, {48, 4}, {59, 12}, {56, 24},
        {60, 36}, {46, 43}, {32, 39}, {18, 44}, {6, 36}, {10, 25},
    });
    p.setBrush(QColor(200, 165, 245));
    p.setPen(QPen(QColor(110, 70, 170), 1.4));
    p.drawPath(patch);

    // Stacked, curved sacs make the patch read as the Golgi apparatus.
    p.setClipPath(patch);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(130, 90, 195), 1.6, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 4; ++i) {
        const qreal y = 14 + i * 7;
        QPainterPath sac(QPointF(13, y + 3));
        sac.quadTo(QPointF(33, y - 5), QPointF(53, y + 3));
        p.drawPath(sac);
    }
    p.end();
    savePicture(img, assetsDir, kForm, QStringLiteral("Picture8"));
}

// Shown part 65x48.
void drawLysosome(const QString &assetsDir)
{
    QImage img = blankPicture(72, 48, kCellYellow);
    QPainter p(&img);
    prepare(p);

    drawBall(p, QRectF(11.5, 3.5, 41, 41), QColor(235, 0, 200));
    p.setPen(Qt::NoPen);
    p.setBrush(kBlack);
    for (const QPointF &mark : {QPointF(24, 16), QPointF(36, 13), QPointF(42, 24),
                                QPointF(30, 26), QPointF(21, 31), QPointF(37, 35),
                                QPointF(45, 31), QPointF(27, 39)})
        p.drawEllipse(mark, 1.7, 1.7);
    p.setPen(QPen(kBlack, 1.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(31, 19), QPointF(34, 21));
    p.drawLine(QPointF(17, 23), QPointF(19, 26));
    p.drawLine(QPointF(44, 17), QPointF(46, 20));
    p.end();
    savePicture(img, assetsDir, kForm, QStringLiteral("Picture9"));
}

// Shown part 81x41.
void drawVacuole(const QString &assetsDir)
{
    QImage img = blankPicture(81, 48, kCellYellow);
    QPainter p(&img);
    prepare(p);
    drawBall(p, QRectF(3.5, 3.5, 73, 33), QColor(60, 110, 250));
    p.end();
    savePicture(img, assetsDir, kForm, QStringLiteral("Picture10"));
}

void drawRibosome(const QString &assetsDir)
{
    savePicture(ballPicture(31, 21, kCellYellow, QRectF(8.5, 3.5, 14, 14), QColor(230, 20, 20)),
                assetsDir, kForm, QStringLiteral("Picture11"));
}

// ---------------------------------------------------------------------------------
// The graph of the two gases

void drawGraph(const QString &assetsDir)
{
    QImage img = blankPicture(200, 150, kWhite);
    QPainter p(&img);
    prepare(p);

    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setHintingPreference(QFont::PreferFullHinting);

    font.setPixelSize(11);
    font.setBold(true);
    p.setFont(font);
    p.setPen(kBlack);
    p.drawText(QRectF(0, 1, 200, 14), Qt::AlignHCenter | Qt::AlignVCenter,
               QStringLiteral("Change in CO2 and O2 over time"));

    // Axes, on whole pixels so they stay one crisp pixel wide.
    const int x0 = 16, y0 = 128, xEnd = 192, yTop = 19;
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(kBlack, 1));
    p.drawLine(x0, yTop, x0, y0);
    p.drawLine(x0, y0, xEnd, y0);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setBrush(kBlack);
    p.setPen(Qt::NoPen);
    p.drawPolygon(QPolygonF({QPointF(x0 + 0.5, yTop - 4), QPointF(x0 - 2.5, yTop + 2),
                             QPointF(x0 + 3.5, yTop + 2)}));
    p.drawPolygon(QPolygonF({QPointF(xEnd + 5, y0 + 0.5), QPointF(xEnd - 1, y0 - 2.5),
                             QPointF(xEnd - 1, y0 + 3.5)}));

    const qreal high = 32, low = 114;
    const QPolygonF oxygen({{x0 + 3, high}, {62, low}, {140, low}, {186, high}});
    const QPolygonF carbonDioxide({{x0 + 3, low - 2}, {62, high + 2}, {140, high + 2},
                                   {186, low - 2}});
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0, 60, 255), 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(oxygen);
    p.setPen(QPen(QColor(230, 0, 0), 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(carbonDioxide);

    font.setPixelSize(10);
    font.setBold(false);
    p.setFont(font);
    p.setPen(kBlack);
    p.drawText(QRectF(0, 134, 200, 14), Qt::AlignHCenter | Qt::AlignVCenter,
               QStringLiteral("Carbon Dioxide - red, Oxygen-blue"));
    p.end();
    savePicture(img, assetsDir, kForm, QStringLiteral("Image2"));
}

} // namespace

void drawForm1(const QString &assetsDir)
{
    drawOutsideMolecules(assetsDir);
    drawInsideMolecules(assetsDir);
    drawTransportTargets(assetsDir);
    drawCell(assetsDir);
    drawNucleus(assetsDir);
    drawMitochondria(assetsDir);
    drawEndoplasmicReticulum(assetsDir);
    drawGolgi(assetsDir);
    drawLysosome(assetsDir);
    drawVacuole(assetsDir);
    drawRibosome(assetsDir);
    drawGraph(assetsDir);
}
