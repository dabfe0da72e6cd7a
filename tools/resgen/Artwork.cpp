/*
 * Paints the program's artwork with QPainter: a strip of nine 16 by 15 toolbar glyphs, plus the
 * application icon and the map-file icon at any pixel size. Each comes either in an antialiased
 * full-colour palette or in an aliased sixteen-colour one, and the application icon also comes as
 * SVG text. Ink tables chosen by the Colours value supply the colours. Glyphs are drawn in
 * whole-pixel cells; the island, mountain and trees live in a unit square that MapViewFor scales
 * to whatever square holds the map. AppIcon and AppIconSvg share AppIconFrameFor, MapViewFor,
 * Island and Mountain, so changing a shape changes both icons alike.
 */
#include "Artwork.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QStringList>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <vector>

namespace {

// ------------------------------------------------------------- toolbar --

constexpr int kGlyphWidth = 16;
// Each glyph gets a 16 by 15 cell; the strip places the glyphs side by side.
constexpr int kGlyphHeight = 15;
constexpr QRgb kButtonFace = qRgb(192, 192, 192);

// One colour per part of the glyphs, plus whether the painter antialiases. Without antialiasing,
// only the listed colours end up in the strip, with no blended pixels between them.
struct ToolbarInk {
    bool antialias;
    QColor outline, paper, fold, writing;
    QColor folder, folderLit, arrow;
    QColor disk, label, shutter;
    QColor blade, bladeLit, handle;
    QColor board, clip;
    QColor printer, printerFront, lamp;
    QColor disc, discLit, discEdge, mark;
};

// Inside a glyph, grey 192 would turn into the button face, so the full
// colour ink keeps clear of it.
const ToolbarInk kFullToolbarInk = {
    .antialias = true,
    .outline = QColor(0, 0, 0),
    .paper = QColor(255, 255, 255),
    .fold = QColor(216, 216, 216),
    .writing = QColor(128, 128, 128),
    .folder = QColor(224, 176, 48),
    .folderLit = QColor(255, 224, 120),
    .arrow = QColor(0, 128, 0),
    .disk = QColor(48, 64, 160),
    .label = QColor(255, 255, 255),
    .shutter = QColor(208, 208, 216),
    .blade = QColor(48, 48, 64),
    .bladeLit = QColor(160, 160, 176),
    .handle = QColor(200, 24, 24),
    .board = QColor(168, 112, 48),
    .clip = QColor(96, 96, 96),
    .printer = QColor(232, 232, 232),
    .printerFront = QColor(152, 152, 152),
    .lamp = QColor(0, 200, 0),
    .disc = QColor(16, 64, 192),
    .discLit = QColor(96, 160, 255),
    .discEdge = QColor(0, 24, 112),
    .mark = QColor(255, 255, 255),
};

// Every channel here is 0, 128, 192 or 255.
const ToolbarInk kSixteenToolbarInk = {
    .antialias = false,
    .outline = QColor(0, 0, 0),
    .paper = QColor(255, 255, 255),
    .fold = QColor(192, 192, 192),
    .writing = QColor(128, 128, 128),
    .folder = QColor(128, 128, 0),
    .folderLit = QColor(255, 255, 0),
    .arrow = QColor(0, 128, 0),
    .disk = QColor(0, 0, 128),
    .label = QColor(255, 255, 255),
    .shutter = QColor(192, 192, 192),
    .blade = QColor(0, 0, 0),
    .bladeLit = QColor(128, 128, 128),
    .handle = QColor(255, 0, 0),
    .board = QColor(128, 0, 0),
    .clip = QColor(128, 128, 128),
    .printer = QColor(255, 255, 255),
    .printerFront = QColor(128, 128, 128),
    .lamp = QColor(0, 255, 0),
    .disc = QColor(0, 0, 255),
    .discLit = QColor(0, 0, 255),
    .discEdge = QColor(0, 0, 128),
    .mark = QColor(255, 255, 0),
};

// Outlines run through pixel centres, so that a 1-pixel pen covers whole
// pixels and stays crisp under antialiasing.
QPointF Centre(QPoint pixel) { return QPointF(pixel) + QPointF(0.5, 0.5); }

// Corners go through pixel centres; the edge is a 1-pixel pen over a filled interior.
void Polygon(QPainter& painter, std::initializer_list<QPoint> corners, const QColor& fill, const QColor& edge)
{
    QPolygonF polygon;
    for (const QPoint corner : corners)
        polygon << Centre(corner);
    painter.setPen(QPen(edge, 1));
    painter.setBrush(fill);
    painter.drawPolygon(polygon);
}

// A box over the pixels left..right, top..bottom, outline included.
void Box(QPainter& painter, int left, int top, int right, int bottom, const QColor& fill, const QColor& edge)
{
    // Both corners are included, so Box(…, 3, 0, 12, 6, …) covers 10 by 7 pixels.
    Polygon(painter, {{left, top}, {right, top}, {right, bottom}, {left, bottom}}, fill, edge);
}

void Line(QPainter& painter, QPoint from, QPoint to, const QColor& colour)
{
    painter.setPen(QPen(colour, 1));
    painter.drawLine(Centre(from), Centre(to));
}

// One symbol of a Pattern row and the colour it paints.
struct Inking {
    char symbol;
    QColor colour;
};

// Pixel art, for what is too small to come out right as lines and curves.
void Pattern(QPainter& painter, QPoint topLeft, std::initializer_list<const char*> rows,
             std::initializer_list<Inking> inks)
{
    // Each character is compared against every ink, and characters that match none, such as '.',
    // leave their pixel untouched. Rows may differ in length, and fillRect paints whole pixels,
    // with no pen involved.
    int y = topLeft.y();
    for (const char* row : rows) {
        for (int x = 0; row[x] != '\0'; ++x)
            for (const Inking& ink : inks)
                if (row[x] == ink.symbol)
                    painter.fillRect(topLeft.x() + x, y, 1, 1, ink.colour);
        ++y;
    }
}

void Sheet(QPainter& painter, const ToolbarInk& ink, int left, int top, int right, int bottom, int fold)
{
    // A page with its top-right corner cut at `fold` pixels; a triangle in the fold colour fills
    // the cut.
    Polygon(painter, {{left, top}, {right - fold, top}, {right, top + fold}, {right, bottom}, {left, bottom}},
            ink.paper, ink.outline);
    Polygon(painter, {{right - fold, top}, {right - fold, top + fold}, {right, top + fold}}, ink.fold, ink.outline);
}

void Writing(QPainter& painter, const ToolbarInk& ink, int left, int right, int top, int lines)
{
    // Lines are two pixels apart, so `lines` rows take 2 × lines − 1 pixels.
    for (int line = 0; line < lines; ++line)
        Line(painter, {left, top + 2 * line}, {right, top + 2 * line}, ink.writing);
}

void DrawNew(QPainter& painter, const ToolbarInk& ink) { Sheet(painter, ink, 2, 0, 12, 14, 4); }

void DrawOpen(QPainter& painter, const ToolbarInk& ink)
{
    // The back of the folder first, then its lit front drawn over it.
    Polygon(painter, {{0, 13}, {0, 5}, {1, 4}, {4, 4}, {5, 5}, {10, 5}, {10, 8}}, ink.folder, ink.outline);
    Polygon(painter, {{5, 8}, {15, 8}, {10, 13}, {0, 13}}, ink.folderLit, ink.outline);
    // Straight and at 45 degrees, as a curve this small only blurs.
    Pattern(painter, {8, 0},
            {"...#####", "......##", ".....#.#", "....#..#", "...#...#", "..#.....", ".#......", "#......."},
            {{'#', ink.arrow}});
}

void DrawSave(QPainter& painter, const ToolbarInk& ink)
{
    // The disk, then its label with writing, then the shutter with a disk-coloured slot in it.
    Polygon(painter, {{1, 0}, {13, 0}, {14, 1}, {14, 14}, {1, 14}}, ink.disk, ink.outline);
    Box(painter, 3, 0, 12, 6, ink.label, ink.outline);
    Writing(painter, ink, 5, 10, 2, 2);
    Box(painter, 4, 9, 11, 14, ink.shutter, ink.outline);
    Box(painter, 8, 10, 9, 13, ink.disk, ink.disk);
}

void DrawCut(QPainter& painter, const ToolbarInk& ink)
{
    Pattern(painter, {0, 0},
            {
                "..#..........#..",
                "..+#........#+..",
                "...+#......#+...",
                "....+#....#+....",
                ".....+#..#+.....",
                "......+##+......",
                ".......##.......",
                "......#..#......",
                ".....#....#.....",
                "..ooo......ooo..",
                ".o...o....o...o.",
                ".o...o....o...o.",
                ".o...o....o...o.",
                "..ooo......ooo..",
            },
            {{'#', ink.blade}, {'+', ink.bladeLit}, {'o', ink.handle}});
}

void DrawCopy(QPainter& painter, const ToolbarInk& ink)
{
    // The back sheet is drawn first, so the front sheet covers its lower right.
    Sheet(painter, ink, 0, 0, 8, 10, 3);
    Writing(painter, ink, 2, 5, 4, 3);
    Sheet(painter, ink, 6, 4, 14, 14, 3);
    Writing(painter, ink, 8, 12, 8, 3);
}

void DrawPaste(QPainter& painter, const ToolbarInk& ink)
{
    // The board, its clip across the top, then the paper over the board's lower right.
    Box(painter, 1, 1, 11, 14, ink.board, ink.outline);
    Box(painter, 4, 0, 8, 2, ink.clip, ink.outline);
    Box(painter, 6, 5, 14, 14, ink.paper, ink.outline);
    Writing(painter, ink, 8, 12, 7, 3);
}

void DrawPrint(QPainter& painter, const ToolbarInk& ink)
{
    // The paper comes first, so the printer body covers its lower part.
    Box(painter, 3, 0, 12, 7, ink.paper, ink.outline);
    Writing(painter, ink, 5, 10, 2, 2);
    Box(painter, 0, 6, 15, 12, ink.printer, ink.outline);
    Box(painter, 1, 10, 14, 13, ink.printerFront, ink.outline);
    Line(painter, {3, 8}, {12, 8}, ink.outline);
    Line(painter, {13, 8}, {13, 8}, ink.lamp);
}

// Qt's aliased ellipse comes out lopsided this small, so without
// antialiasing the disc is set pixel by pixel.
void PixelDisc(QPainter& painter, const ToolbarInk& ink)
{
    // Pixels within squared distance 53 of (7, 7) belong to the disc, and a pixel is edge if any
    // of its four neighbours is outside. For example, (0, 7) is at 49, so it is inside, but (−1,
    // 7) is at 64, which makes (0, 7) an edge pixel. Both loops use kGlyphHeight, so the disc fits
    // in columns 0 to 14.
    const auto inside = [](int x, int y) { return (x - 7) * (x - 7) + (y - 7) * (y - 7) <= 53; };
    for (int y = 0; y < kGlyphHeight; ++y)
        for (int x = 0; x < kGlyphHeight; ++x)
            if (inside(x, y)) {
                const bool edge = !inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y - 1) || !inside(x, y + 1);
                painter.fillRect(x, y, 1, 1, edge ? ink.discEdge : ink.disc);
            }
}

void Disc(QPainter& painter, const ToolbarInk& ink)
{
    if (!ink.antialias)
        return PixelDisc(painter, ink);
    // The gradient runs from the top-left, lit, to the bottom-right. The ellipse passes through
    // pixel centres 0 to 14, the same extent as the pixel disc.
    QLinearGradient light(QPointF(2, 1), QPointF(12, 14));
    light.setColorAt(0, ink.discLit);
    light.setColorAt(1, ink.disc);
    painter.setPen(QPen(ink.discEdge, 1));
    painter.setBrush(light);
    painter.drawEllipse(QRectF(0.5, 0.5, 14, 14));
}

void DrawAbout(QPainter& painter, const ToolbarInk& ink)
{
    Disc(painter, ink);
    Pattern(painter, {5, 3}, {".###.", "##.##", "...##", "..##.", "..##.", ".....", "..##."}, {{'#', ink.mark}});
}

void DrawInformation(QPainter& painter, const ToolbarInk& ink)
{
    Disc(painter, ink);
    // Each palette gets its own mark shape.
    if (ink.antialias)
        Pattern(painter, {6, 3}, {".##", "...", "##.", ".#.", ".#.", ".#.", "###"}, {{'#', ink.mark}});
    else
        Pattern(painter, {6, 3}, {"##", "##", "##", "##", "##", "..", "##"}, {{'#', ink.mark}});
}

using GlyphDrawer = void (*)(QPainter&, const ToolbarInk&);
// The order sets the position in the strip: glyph i starts at x = 16i.
constexpr std::array<GlyphDrawer, 9> kGlyphs = {
    DrawNew, DrawOpen, DrawSave, DrawCut, DrawCopy, DrawPaste, DrawPrint, DrawAbout, DrawInformation,
};

// --------------------------------------------------------------- icons --

struct IconInk {
    bool antialias;
    QColor rim, seaLit, sea, shallows, sand, land, forest, rock, rockLit, snow, grid;
    QColor paper, paperEdge, fold, writing;
};

// The grid is white at alpha 56, so it only tints the sea and the island.
const IconInk kFullIconInk = {
    .antialias = true,
    .rim = QColor(16, 44, 100),
    .seaLit = QColor(84, 164, 228),
    .sea = QColor(24, 80, 168),
    .shallows = QColor(124, 198, 238),
    .sand = QColor(240, 216, 148),
    .land = QColor(100, 174, 68),
    .forest = QColor(36, 108, 44),
    .rock = QColor(120, 100, 84),
    .rockLit = QColor(168, 148, 128),
    .snow = QColor(250, 250, 250),
    .grid = QColor(255, 255, 255, 56),
    .paper = QColor(255, 255, 255),
    .paperEdge = QColor(72, 72, 72),
    .fold = QColor(208, 208, 208),
    .writing = QColor(150, 150, 150),
};

// seaLit equals sea, so SeaBrush paints flat, and the grid's alpha is 0, so it draws nothing.
const IconInk kSixteenIconInk = {
    .antialias = false,
    .rim = QColor(0, 0, 0),
    .seaLit = QColor(0, 0, 128),
    .sea = QColor(0, 0, 128),
    .shallows = QColor(0, 0, 255),
    .sand = QColor(255, 255, 0),
    .land = QColor(0, 255, 0),
    .forest = QColor(0, 128, 0),
    .rock = QColor(128, 128, 128),
    .rockLit = QColor(192, 192, 192),
    .snow = QColor(255, 255, 255),
    .grid = QColor(0, 0, 0, 0),
    .paper = QColor(255, 255, 255),
    .paperEdge = QColor(0, 0, 0),
    .fold = QColor(192, 192, 192),
    .writing = QColor(128, 128, 128),
};

const IconInk& InkFor(Colours colours) { return colours == Colours::Full ? kFullIconInk : kSixteenIconInk; }

// Catmull-Rom through the points, closed, so that the coast is smooth
// without hand-placed control points.
QPainterPath SmoothLoop(const std::vector<QPointF>& points)
{
    // at() wraps indices, so the segment from the last point back to the first closes the loop.
    // The neighbours' differences over 6 give each cubic's control points. points must not be
    // empty.
    const auto at = [&](std::size_t i) { return points[i % points.size()]; };
    QPainterPath path(points.front());
    for (std::size_t i = 0; i < points.size(); ++i) {
        const QPointF before = at(i + points.size() - 1), from = at(i), to = at(i + 1), after = at(i + 2);
        path.cubicTo(from + (to - before) / 6, to - (after - from) / 6, to);
    }
    return path;
}

// The island in a unit square, north up.
QPainterPath Island()
{
    // Ten points in the unit square, drawn in order around the island.
    return SmoothLoop({{0.24, 0.34},
                       {0.42, 0.22},
                       {0.62, 0.27},
                       {0.79, 0.22},
                       {0.82, 0.42},
                       {0.70, 0.57},
                       {0.75, 0.75},
                       {0.52, 0.80},
                       {0.34, 0.71},
                       {0.19, 0.56}});
}

QPen RoundPen(const QColor& colour, double width)
{
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// The mountain in the unit square: the face turned to the light, the face
// in shadow, and the snow on its peak.
struct MountainFaces {
    QPolygonF lit, shaded, snow;
};

MountainFaces Mountain()
{
    // The line from the peak to the foot splits the mountain into a left face and a right face;
    // the snow is a quadrilateral just below the peak.
    const QPointF peak(0.60, 0.36), left(0.48, 0.55), right(0.72, 0.55), foot(0.62, 0.55);
    return {{{peak, left, foot}},
            {{peak, foot, right}},
            {{peak, QPointF(0.56, 0.42), QPointF(0.60, 0.44), QPointF(0.645, 0.42)}}};
}

// The trees in the unit square, each a disc.
constexpr std::array<QPointF, 6> kTrees = {QPointF(0.30, 0.42), QPointF(0.37, 0.36), QPointF(0.28, 0.53),
                                           QPointF(0.37, 0.50), QPointF(0.45, 0.66), QPointF(0.55, 0.70)};
// In unit-square units, like the tree centres.
constexpr double kTreeRadius = 0.04;

// How the sea and the island fill a square of `side` pixels, with as much
// detail as it can carry; lengths in the unit square the island is drawn in.
struct MapViewLayout {
    double margin;   // small maps show the island closer up, as open sea there is wasted
    double scale;    // pixels per unit
    double shallows; // the width of the shallows' stroke along the coast, 0 for none
    double sand;     // the width of the beach's stroke
    bool trees;      // and the mountain
    bool snow;
};

// Worked for side 16: the margin is 0.1, the scale 16 / 0.8 = 20 pixels per unit, and one pixel is
// 0.05 units. The shore is max(1, 16/28) = 1 pixel, so there are no shallows below 24, and the
// sand is 0.1 units. Since the stroke is centred on the coast, 1 pixel of it shows outside the
// land. Trees start at 40 pixels and snow at 100.
MapViewLayout MapViewFor(double side)
{
    MapViewLayout layout{};
    layout.margin = side < 20 ? 0.1 : 0.0;
    layout.scale = side / (1 - 2 * layout.margin);
    const double onePixel = 1.0 / layout.scale;
    const double shore = std::max(1.0, side / 28) * onePixel;
    layout.shallows = side >= 24 ? 2 * (shore + side / 24 * onePixel) : 0.0;
    layout.sand = 2 * shore;
    layout.trees = side >= 40;
    layout.snow = side >= 100;
    return layout;
}

// The sea and the island filling `area`.
void MapView(QPainter& painter, const IconInk& ink, const QRectF& area)
{
    const MapViewLayout layout = MapViewFor(area.width());
    painter.save();
    // Maps the unit point (margin, margin) to the area's top-left corner, then scales so that
    // stroke widths are in units as well.
    painter.translate(area.topLeft() - QPointF(layout.margin, layout.margin) * layout.scale);
    painter.scale(layout.scale, layout.scale);
    const QPainterPath island = Island();
    // The strokes go on before the land fill, which covers their inner halves; only the outer half
    // of each shows, as shallows and beach.
    if (layout.shallows > 0)
        painter.strokePath(island, RoundPen(ink.shallows, layout.shallows));
    painter.strokePath(island, RoundPen(ink.sand, layout.sand));
    painter.fillPath(island, ink.land);
    if (layout.trees) {
        // The pen stays off until restore(), so trees and mountain faces have no outline.
        painter.setPen(Qt::NoPen);
        painter.setBrush(ink.forest);
        for (const QPointF tree : kTrees)
            painter.drawEllipse(tree, kTreeRadius, kTreeRadius);
        const MountainFaces mountain = Mountain();
        painter.setBrush(ink.rockLit);
        painter.drawPolygon(mountain.lit);
        painter.setBrush(ink.rock);
        painter.drawPolygon(mountain.shaded);
        // The lit face, the shaded face and the snow go over the trees in that order.
        if (layout.snow) {
            painter.setBrush(ink.snow);
            painter.drawPolygon(mountain.snow);
        }
    }
    painter.restore();
}

QBrush SeaBrush(const IconInk& ink, const QRectF& area)
{
    QLinearGradient light(area.topLeft(), area.bottomRight());
    light.setColorAt(0, ink.seaLit);
    light.setColorAt(1, ink.sea);
    // Flat when both ends are the same colour, as in the sixteen-colour ink.
    return ink.seaLit == ink.sea ? QBrush(ink.sea) : QBrush(light);
}

// Map tiles are 32 pixels square; at full size the grid matches them.
constexpr int kGridLines = 8;

double GridLineAt(int line, int size) { return line * size / kGridLines + 0.5; }

void Grid(QPainter& painter, const IconInk& ink, int size, const QPainterPath& clip)
{
    painter.save();
    // Clipped to the rounded tile, so the lines stop at its corners rather than crossing the
    // transparent margin.
    painter.setClipPath(clip);
    painter.setPen(QPen(ink.grid, 1));
    for (int line = 1; line < kGridLines; ++line) {
        const double at = GridLineAt(line, size);
        painter.drawLine(QPointF(at, 0), QPointF(at, size));
        painter.drawLine(QPointF(0, at), QPointF(size, at));
    }
    painter.restore();
}

// The program's icon's frame at `size` pixels: a rounded tile of sea with a
// rim, the map inside the rim, and the grid from 128 pixels.
struct AppIconFrame {
    QRectF tile;
    double corner;
    double rim;
    QRectF map;
    bool grid;
};

AppIconFrame AppIconFrameFor(int size)
{
    // Worked for size 256: the margin and rim are both 8. The tile is inset by half the rim to
    // (12, 12, 232 × 232), so the centred rim stroke's outer edge lands on the margin. The map
    // sits a full rim further in, at (20, 20, 216 × 216). The corner radius is 40.96, and the grid
    // is on. At size 16, the margin is 0 and the rim is 1.
    const int margin = size / 32;
    const int rim = std::max(1, qRound(size / 32.0));
    const QRectF tile = QRectF(margin, margin, size - 2 * margin, size - 2 * margin)
                            .adjusted(rim / 2.0, rim / 2.0, -rim / 2.0, -rim / 2.0);
    return {tile, size * 0.16, double(rim), tile.adjusted(rim, rim, -rim, -rim), size >= 128};
}

// --------------------------------------------------------------- SVG --

// The scalable icon is drawn as the largest picture, with all its detail.
constexpr int kSvgIconSize = 256;

// Six significant digits, so the SVG stays short.
QString SvgNumber(double value) { return QString::number(value, 'g', 6); }

// Includes the quotes, so the templates below write stroke=%2 without any. name() gives #rrggbb
// and drops alpha, which is why the grid's opacity is written separately.
QString SvgColour(const QColor& colour) { return QStringLiteral("\"%1\"").arg(colour.name()); }

QString SvgPoints(const QPolygonF& polygon)
{
    QStringList points;
    for (const QPointF& point : polygon)
        points += SvgNumber(point.x()) + ',' + SvgNumber(point.y());
    return points.join(' ');
}

// A path of lines and cubic curves, as QPainterPath holds it.
QString SvgPathData(const QPainterPath& path)
{
    // QPainterPath holds a cubic as a CurveTo element followed by two data elements. These get no
    // command letter, so the output reads "C x y x y x y", one coordinate pair per element.
    QString data;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        const char* command = element.isMoveTo() ? "M" : element.isLineTo() ? "L" : element.isCurveTo() ? "C" : "";
        data += QString::fromLatin1(command) + SvgNumber(element.x) + ' ' + SvgNumber(element.y) + ' ';
    }
    return data.trimmed();
}

QImage BlankIcon(int size)
{
    // Premultiplied ARGB filled transparent, so everything outside the drawn shapes stays
    // see-through.
    QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    return icon;
}

} // namespace

QImage AppIcon(int size, Colours colours)
{
    const IconInk& ink = InkFor(colours);
    QImage icon = BlankIcon(size);
    QPainter painter(&icon);
    // The antialiasing hint follows the palette, so the sixteen-colour icon is made only of its
    // listed colours.
    painter.setRenderHint(QPainter::Antialiasing, ink.antialias);
    const AppIconFrame frame = AppIconFrameFor(size);
    QPainterPath outline;
    outline.addRoundedRect(frame.tile, frame.corner, frame.corner);
    // Sea first, then the map and the grid; the rim is stroked last so that it covers their edges
    // along the tile outline.
    painter.fillPath(outline, SeaBrush(ink, frame.tile));
    MapView(painter, ink, frame.map);
    if (frame.grid)
        Grid(painter, ink, size, outline);
    painter.strokePath(outline, QPen(ink.rim, frame.rim));
    return icon;
}

QByteArray AppIconSvg()
{
    // Always full colour, at 256 pixels, with the same frame and layout AppIcon computes for that
    // size.
    const IconInk& ink = kFullIconInk;
    const AppIconFrame frame = AppIconFrameFor(kSvgIconSize);
    const MapViewLayout layout = MapViewFor(frame.map.width());
    const QString size = SvgNumber(kSvgIconSize);
    const QString tile = QStringLiteral("x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" rx=\"%5\"")
                             .arg(SvgNumber(frame.tile.x()), SvgNumber(frame.tile.y()), SvgNumber(frame.tile.width()),
                                  SvgNumber(frame.tile.height()), SvgNumber(frame.corner));
    QString svg;
    svg +=
        QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%1\" viewBox=\"0 0 %1 %1\">\n")
            .arg(size);
    // userSpaceOnUse makes the gradient run across the tile's own corners, just as SeaBrush does.
    svg += QStringLiteral("<defs>\n"
                          "<linearGradient id=\"sea\" gradientUnits=\"userSpaceOnUse\" x1=\"%1\" y1=\"%2\" x2=\"%3\" "
                          "y2=\"%4\"><stop offset=\"0\" stop-color=\"%5\"/><stop offset=\"1\" stop-color=\"%6\"/>"
                          "</linearGradient>\n"
                          "<clipPath id=\"tile\"><rect %7/></clipPath>\n"
                          "</defs>\n")
               .arg(SvgNumber(frame.tile.left()), SvgNumber(frame.tile.top()), SvgNumber(frame.tile.right()),
                    SvgNumber(frame.tile.bottom()), ink.seaLit.name(), ink.sea.name(), tile);
    svg += QStringLiteral("<rect %1 fill=\"url(#sea)\"/>\n").arg(tile);

    // The same transform MapView applies, so stroke widths and radii below are in unit-square
    // units.
    svg += QStringLiteral("<g transform=\"translate(%1 %2) scale(%3)\">\n")
               .arg(SvgNumber(frame.map.left() - layout.margin * layout.scale),
                    SvgNumber(frame.map.top() - layout.margin * layout.scale), SvgNumber(layout.scale));
    const QString island = SvgPathData(Island());
    const QString coast = QStringLiteral("<path d=\"%1\" fill=\"none\" stroke=%2 stroke-width=\"%3\" "
                                         "stroke-linecap=\"round\" stroke-linejoin=\"round\"/>\n");
    // Shallows, sand, land, trees and mountain are written in the same order as MapView paints
    // them. The shallows and snow are written without a size check; at this size, MapViewFor turns
    // both on.
    svg += coast.arg(island, SvgColour(ink.shallows), SvgNumber(layout.shallows));
    svg += coast.arg(island, SvgColour(ink.sand), SvgNumber(layout.sand));
    svg += QStringLiteral("<path d=\"%1\" fill=%2/>\n").arg(island, SvgColour(ink.land));
    for (const QPointF tree : kTrees)
        svg += QStringLiteral("<circle cx=\"%1\" cy=\"%2\" r=\"%3\" fill=%4/>\n")
                   .arg(SvgNumber(tree.x()), SvgNumber(tree.y()), SvgNumber(kTreeRadius), SvgColour(ink.forest));
    const MountainFaces mountain = Mountain();
    const QString face = QStringLiteral("<polygon points=\"%1\" fill=%2/>\n");
    svg += face.arg(SvgPoints(mountain.lit), SvgColour(ink.rockLit));
    svg += face.arg(SvgPoints(mountain.shaded), SvgColour(ink.rock));
    svg += face.arg(SvgPoints(mountain.snow), SvgColour(ink.snow));
    svg += QStringLiteral("</g>\n");

    // The grid group is clipped to the rounded tile rectangle, just as Grid clips to the outline.
    svg += QStringLiteral("<g clip-path=\"url(#tile)\" stroke=%1 stroke-opacity=\"%2\" stroke-width=\"1\">\n")
               .arg(SvgColour(ink.grid), SvgNumber(ink.grid.alphaF()));
    for (int line = 1; line < kGridLines; ++line) {
        const QString at = SvgNumber(GridLineAt(line, kSvgIconSize));
        // The multi-argument arg() replaces every %1, so each line's x or y appears twice.
        svg += QStringLiteral("<line x1=\"%1\" y1=\"0\" x2=\"%1\" y2=\"%2\"/>"
                              "<line x1=\"0\" y1=\"%1\" x2=\"%2\" y2=\"%1\"/>\n")
                   .arg(at, size);
    }
    svg += QStringLiteral("</g>\n");
    // The rim comes last and is stroked on the tile outline, as in AppIcon.
    svg += QStringLiteral("<rect %1 fill=\"none\" stroke=%2 stroke-width=\"%3\"/>\n")
               .arg(tile, SvgColour(ink.rim), SvgNumber(frame.rim));
    svg += QStringLiteral("</svg>\n");
    return svg.toUtf8();
}

QImage MapFileIcon(int size, Colours colours)
{
    const IconInk& ink = InkFor(colours);
    QImage icon = BlankIcon(size);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing, ink.antialias);
    // Worked for size 32: left 4, right 27, bottom 31, fold 8, inset 3. The writing lines fall at
    // y = 3 and 6 and run from x = 7 to 16. The map square is 18 pixels, at (7, 11).
    const int left = size / 8;
    const int right = size - 1 - left;
    const int bottom = size - 1;
    const int fold = size / 4;
    Polygon(painter, {{left, 0}, {right - fold, 0}, {right, fold}, {right, bottom}, {left, bottom}}, ink.paper,
            ink.paperEdge);
    Polygon(painter, {{right - fold, 0}, {right - fold, fold}, {right, fold}}, ink.fold, ink.paperEdge);
    const int inset = size / 16 + 1;
    // The map is square, as wide as the page inside its insets, and sits at the bottom.
    const int side = right - left - 2 * inset + 1;
    // Written lines as far apart at every size as a 32-pixel icon has them.
    for (int line = inset; line < fold - 1; line += std::max(3, size / 10))
        Line(painter, {left + inset, line}, {right - fold - inset, line}, ink.writing);
    const QRect map(left + inset, bottom - inset - side + 1, side, side);
    painter.fillRect(map, SeaBrush(ink, map));
    // Below 20 pixels, MapViewFor adds a margin; below 24 it drops the shallows, and below 40 the
    // trees.
    MapView(painter, ink, map);
    return icon;
}

QImage ToolbarStrip(Colours colours)
{
    // There is no separate lookup as for icons; the sixteen-colour ink is used for anything other
    // than Full.
    const ToolbarInk& ink = colours == Colours::Full ? kFullToolbarInk : kSixteenToolbarInk;
    // 16 × 9 = 144 pixels wide. RGB888 has no alpha, so the button face shows wherever the glyphs
    // leave pixels unpainted.
    QImage strip(kGlyphWidth * int(kGlyphs.size()), kGlyphHeight, QImage::Format_RGB888);
    strip.fill(kButtonFace);
    QPainter painter(&strip);
    painter.setRenderHint(QPainter::Antialiasing, ink.antialias);
    for (const GlyphDrawer draw : kGlyphs) {
        draw(painter, ink);
        // The translation accumulates, so each glyph draws in its own 0-based cell; fillRect in
        // Pattern and PixelDisc follows the shift as well.
        painter.translate(kGlyphWidth, 0);
    }
    return strip;
}
