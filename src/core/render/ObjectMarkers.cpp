/*
 * Marks a map's objects with small coloured shapes over pictures of the map. LookOf picks each
 * kind's unit-square shape and fill from its variant (the owner's colour, or a site's kind), and
 * DrawSprite renders it once into a premultiplied picture that Sprite keeps in sprites_ per kind,
 * variant and tile size. Draw blends those sprites into an opaque band of tiles with a plain loop,
 * finding the first marker by binary search on its row. DrawOver places them through a painter
 * over any area. DrawOwnerDots draws only circles in the owners' colours.
 */
#include "core/render/ObjectMarkers.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Index of the grey, the last of OwnerColour's seven colours, which stands for a town or hero that
// has no owner.
constexpr int kNeutral = 6; // the variant of a town or hero without an owner

// Below kSmallKindsTileSize only towns, castles and heroes pass; every other kind is skipped by
// Draw and DrawOver.
bool ShownAtSize(ObjectKind kind, int tileSize)
{
    return tileSize >= ObjectMarkerPainter::kSmallKindsTileSize || kind == ObjectKind::Town
           || kind == ObjectKind::Castle || kind == ObjectKind::Hero;
}

QColor OwnerColour(int variant)
{
    static const std::array<QColor, 7> colours = {QColor(40, 90, 235),  QColor(30, 170, 50),  QColor(225, 35, 35),
                                                  QColor(245, 225, 40), QColor(245, 140, 25), QColor(160, 60, 210),
                                                  QColor(160, 160, 160)};
    // Any variant outside 0..6 is clamped: -1 gets the first colour (blue), 9 gets the neutral
    // grey.
    return colours[static_cast<std::size_t>(std::clamp(variant, 0, kNeutral))];
}

// Site kinds 0 to 6 and 100 and 101 have colours of their own; any other kind gets the dark grey.
QColor SiteColour(int kind)
{
    switch (kind) {
    case 0:
        return {150, 95, 45}; // wood
    case 1:
        return {200, 200, 220}; // mercury
    case 2:
        return {115, 115, 115}; // ore
    case 3:
        return {235, 220, 40}; // sulfur
    case 4:
        return {255, 170, 205}; // crystal
    case 5:
        return {40, 205, 130}; // gems
    case 6:
        return {255, 195, 0}; // gold
    case 100:
        return {255, 250, 200}; // lighthouse
    case 101:
        return {170, 30, 30}; // dragon city
    default:
        return {70, 70, 70};
    }
}

// The side of a marker's picture, in pixels, at a tile size: towns and heroes
// keep a visible size on the smallest tiles, a castle stays larger than a town,
// and on tiles of 8 pixels every kind takes most of its tile, so that its
// colour shows more than its outline.
int SpriteSide(ObjectKind kind, int tileSize)
{
    // Worked sides: at tileSize 8 this is 7, giving castle 8 and 7 for every other kind; at 32 it
    // gives castle 32, town 24, hero 20, others 16; at 2 it is 1, giving castle 7, town 5, hero 5,
    // others 4.
    const int mostOfASmallTile = std::min(tileSize * 7 / 8, 7);
    switch (kind) {
    case ObjectKind::Castle:
        return std::max(tileSize, 7);
    case ObjectKind::Town:
        return std::max({tileSize * 3 / 4, mostOfASmallTile, 5});
    case ObjectKind::Hero:
        return std::max({tileSize * 5 / 8, mostOfASmallTile, 5});
    default:
        return std::max({tileSize / 2, mostOfASmallTile, 4});
    }
}

// Each shape in a unit square, drawn at the sprite's size.
QPainterPath Polygon(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(points)));
    // Closing the subpath makes the stroked outline join at the first point instead of leaving an
    // open corner.
    path.closeSubpath();
    return path;
}

QPainterPath Ellipse(double inset)
{
    QPainterPath path;
    path.addEllipse(QRectF(inset, inset, 1 - 2 * inset, 1 - 2 * inset));
    return path;
}

QPainterPath Star()
{
    QPolygonF points;
    // Ten points alternate between the outer radius 0.5 and the inner 0.3, 36 degrees apart,
    // starting straight up; the centre at 0.52 lowers the star slightly in its square.
    for (int i = 0; i < 10; ++i) {
        const double radius = i % 2 ? 0.3 : 0.5;
        const double angle = -M_PI / 2 + i * M_PI / 5;
        points << QPointF(0.5 + radius * std::cos(angle), 0.52 + radius * std::sin(angle));
    }
    QPainterPath path;
    path.addPolygon(points);
    path.closeSubpath();
    return path;
}

// A marker's shape in the unit square, scaled to the sprite's side when drawn, and its fill
// colour.
struct Look {
    QPainterPath shape;
    QColor fill;
};

Look LookOf(ObjectKind kind, int variant)
{
    switch (kind) {
    case ObjectKind::Castle:
        return {Polygon({{0.05, 0.95},
                         {0.05, 0.15},
                         {0.25, 0.15},
                         {0.25, 0.35},
                         {0.4, 0.35},
                         {0.4, 0.05},
                         {0.6, 0.05},
                         {0.6, 0.35},
                         {0.75, 0.35},
                         {0.75, 0.15},
                         {0.95, 0.15},
                         {0.95, 0.95}}),
                OwnerColour(variant)};
    case ObjectKind::Town:
        return {Polygon({{0.08, 0.95}, {0.08, 0.45}, {0.5, 0.05}, {0.92, 0.45}, {0.92, 0.95}}), OwnerColour(variant)};
    case ObjectKind::Hero:
        return {Ellipse(0.05), OwnerColour(variant)};
    case ObjectKind::Site:
        return {Polygon({{0.08, 0.92}, {0.08, 0.3}, {0.5, 0.08}, {0.92, 0.3}, {0.92, 0.92}}), SiteColour(variant)};
    case ObjectKind::Monster:
        return {Polygon({{0.5, 0.02}, {0.98, 0.5}, {0.5, 0.98}, {0.02, 0.5}}), QColor(200, 20, 20)};
    case ObjectKind::RandomMonster:
        return {Polygon({{0.5, 0.02}, {0.98, 0.5}, {0.5, 0.98}, {0.02, 0.5}}), QColor(120, 20, 60)};
    case ObjectKind::Resource:
        return {Ellipse(0.15), QColor(240, 170, 30)};
    case ObjectKind::Artifact:
        return {Star(), QColor(190, 90, 255)};
    case ObjectKind::Sign:
        return {Polygon({{0.05, 0.15},
                         {0.95, 0.15},
                         {0.95, 0.6},
                         {0.6, 0.6},
                         {0.6, 0.95},
                         {0.4, 0.95},
                         {0.4, 0.6},
                         {0.05, 0.6}}),
                QColor(200, 150, 90)};
    case ObjectKind::Bottle:
        return {Polygon({{0.4, 0.02},
                         {0.6, 0.02},
                         {0.6, 0.35},
                         {0.85, 0.55},
                         {0.85, 0.98},
                         {0.15, 0.98},
                         {0.15, 0.55},
                         {0.4, 0.35}}),
                QColor(120, 230, 240)};
    case ObjectKind::Event:
        return {Polygon({{0.05, 0.1}, {0.95, 0.1}, {0.5, 0.95}}), QColor(255, 80, 200)};
    case ObjectKind::Sphinx:
        return {Polygon({{0.5, 0.05}, {0.95, 0.95}, {0.05, 0.95}}), QColor(230, 190, 110)};
    case ObjectKind::Obelisk:
        return {Polygon({{0.5, 0.0}, {0.7, 0.25}, {0.7, 1.0}, {0.3, 1.0}, {0.3, 0.25}}), QColor(235, 235, 235)};
    }
    // A kind not listed gets an empty shape, so its sprite is fully transparent.
    return {};
}

// Only towns, castles, heroes and sites vary; every other kind gives 0, so it has one sprite per
// tile size. For a site, marker.index must lie within objects.sites.
int VariantOf(const ObjectMarker& marker, const MapObjects& objects)
{
    switch (marker.kind) {
    case ObjectKind::Town:
    case ObjectKind::Castle:
    case ObjectKind::Hero:
        return marker.colour ? *marker.colour : kNeutral;
    case ObjectKind::Site:
        return objects.sites[marker.index].kind;
    default:
        return 0;
    }
}

// The picture of a shape `side` pixels across: the fill whole, a thin dark
// outline around it and, where the marker is large enough to spare it, a
// light rim around that. Both lines lie outside the fill, so the colour is
// what a marker shows first. A small marker is drawn without smoothing: its
// edge would otherwise be a blur of outline and fill as wide as the fill.
QImage DrawSprite(const Look& look, int side)
{
    constexpr int kSmoothFromSide = 12;
    const bool small = side < kSmoothFromSide;
    // Below side 12 the outline is 1 pixel with no rim and no antialiasing; at side 32 the outline
    // and rim are each 2, the margin is 4 and the sprite is 40 pixels square.
    const double outline = small ? 1.0 : std::max(1.0, side / 16.0);
    const double rim = small ? 0.0 : outline;
    const int margin = static_cast<int>(std::ceil(outline + rim));
    // Premultiplied because BlendSprite adds the sprite's channels directly to the scaled-down
    // colour beneath.
    QImage sprite(side + 2 * margin, side + 2 * margin, QImage::Format_ARGB32_Premultiplied);
    sprite.fill(Qt::transparent);
    QPainter painter(&sprite);
    painter.setRenderHint(QPainter::Antialiasing, !small);
    painter.translate(margin, margin);
    const QPainterPath shape = QTransform::fromScale(side, side).map(look.shape);
    // The strokes are centred on the shape's edge, so each pen is twice as wide as the line that
    // should show outside. The order matters: the wide light rim, then the dark outline over its
    // inner part, then the fill over the inner halves of both.
    if (rim > 0)
        painter.strokePath(
            shape, QPen(QColor(255, 255, 255, 200), 2 * (outline + rim), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.strokePath(shape, QPen(QColor(15, 15, 15), 2 * outline, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.fillPath(shape, look.fill);
    return sprite;
}

// Lays `sprite` (premultiplied) over `target` (opaque, 32 bits a pixel) with
// its top-left corner at (left, top), clipped to the target. A plain loop:
// a painter's set-up per marker would cost more than the marker's pixels.
void BlendSprite(QImage& target, const QImage& sprite, int left, int top)
{
    // Skips the sprite's pixels that fall off the target: left = -3 starts at sprite column 3, and
    // a sprite reaching past the right edge stops at target.width() - left.
    const int x0 = std::max(0, -left);
    const int y0 = std::max(0, -top);
    const int x1 = std::min(sprite.width(), target.width() - left);
    const int y1 = std::min(sprite.height(), target.height() - top);
    for (int y = y0; y < y1; ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(sprite.constScanLine(y));
        auto* to = reinterpret_cast<QRgb*>(target.scanLine(top + y)) + left;
        for (int x = x0; x < x1; ++x) {
            const QRgb pixel = from[x];
            const int alpha = qAlpha(pixel);
            // Fully transparent pixels leave the target alone and opaque ones replace it.
            // Otherwise premultiplied "over" applies: alpha 200 white (200,200,200) over red 100
            // gives 200 + 100 * 55 / 255 = 221.
            if (alpha == 0)
                continue;
            if (alpha == 255) {
                to[x] = pixel;
                continue;
            }
            const QRgb under = to[x];
            const int keep = 255 - alpha;
            to[x] = qRgb(qRed(pixel) + qRed(under) * keep / 255, qGreen(pixel) + qGreen(under) * keep / 255,
                         qBlue(pixel) + qBlue(under) * keep / 255);
        }
    }
}

} // namespace

const QImage& ObjectMarkerPainter::Sprite(const ObjectMarker& marker, const MapObjects& objects, int tileSize)
{
    const int variant = VariantOf(marker, objects);
    // The tile size is part of the key because it sets the sprite's side, and the variant because
    // it sets the colour.
    const auto key = std::tuple{static_cast<int>(marker.kind), variant, tileSize};
    auto found = sprites_.find(key);
    if (found == sprites_.end())
        found =
            sprites_.emplace(key, DrawSprite(LookOf(marker.kind, variant), SpriteSide(marker.kind, tileSize))).first;
    return found->second;
}

void ObjectMarkerPainter::Draw(QImage& target, const MapObjects& objects, int c0, int r0, int c1, int r1, int tileSize)
{
    if (objects.markers.empty() || tileSize < 1)
        return;
    Q_ASSERT(target.format() == QImage::Format_RGB32);
    // A marker may reach beyond its tile by up to half the largest sprite.
    const int reach = (SpriteSide(ObjectKind::Castle, tileSize) + tileSize - 1) / tileSize;
    // The binary search and the early stop below require objects.markers to be sorted by y,
    // ascending.
    const auto first = std::lower_bound(objects.markers.begin(), objects.markers.end(), r0 - reach,
                                        [](const ObjectMarker& marker, int row) { return marker.y < row; });
    for (auto marker = first; marker != objects.markers.end() && marker->y <= r1 + reach; ++marker) {
        if (marker->x < c0 - reach || marker->x > c1 + reach || !ShownAtSize(marker->kind, tileSize))
            continue;
        const QImage& sprite = Sprite(*marker, objects, tileSize);
        // The band's pixel (0, 0) is the top-left of tile (c0, r0); the sprite is centred on its
        // tile's centre, with integer halves.
        const int centreX = (marker->x - c0) * tileSize + tileSize / 2;
        const int centreY = (marker->y - r0) * tileSize + tileSize / 2;
        BlendSprite(target, sprite, centreX - sprite.width() / 2, centreY - sprite.height() / 2);
    }
}

void ObjectMarkerPainter::DrawOverWholeMap(QImage& target, const MapObjects& objects, int columns, int rows)
{
    if (target.isNull())
        return;
    QPainter painter(&target);
    // The whole image stands for the map, so each tile takes target.width() / columns by
    // target.height() / rows pixels.
    DrawOver(painter, QRectF(target.rect()), objects, columns, rows);
}

void ObjectMarkerPainter::DrawOver(QPainter& painter, const QRectF& area, const MapObjects& objects, int columns,
                                   int rows)
{
    if (objects.markers.empty() || columns <= 0 || rows <= 0 || area.isEmpty())
        return;
    const double pixelsWide = area.width() / columns;
    const double pixelsHigh = area.height() / rows;
    // The smaller of a tile's width and height on the device, rounded and at least 1, chooses the
    // sprite sizes and which kinds show; for example, 500 pixels over 144 columns gives 3.47, so
    // 3.
    const int tileSize = std::max(1, static_cast<int>(std::lround(std::min(pixelsWide, pixelsHigh))));
    for (const ObjectMarker& marker : objects.markers) {
        if (!ShownAtSize(marker.kind, tileSize))
            continue;
        const QImage& sprite = Sprite(marker, objects, tileSize);
        const double centreX = area.x() + (marker.x + 0.5) * pixelsWide;
        const double centreY = area.y() + (marker.y + 0.5) * pixelsHigh;
        // The corner is rounded to whole units, so the sprite is not placed at a fraction of a
        // pixel.
        painter.drawImage(
            QPointF(std::round(centreX - sprite.width() / 2.0), std::round(centreY - sprite.height() / 2.0)), sprite);
    }
}

void DrawOwnerDots(QImage& target, const MapObjects& objects, int columns, int rows)
{
    if (columns <= 0 || rows <= 0 || target.isNull())
        return;
    const double pixelsWide = double(target.width()) / columns;
    const double pixelsHigh = double(target.height()) / rows;
    // A dot's radius is 45% of the tile's smaller side, but at least 2.5 pixels: on 4-pixel tiles
    // 1.8 becomes 2.5, so the dot spreads beyond its tile.
    const double radius = std::max(2.5, std::min(pixelsWide, pixelsHigh) * 0.45);
    QPainter painter(&target);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(15, 15, 15), 1));
    for (const ObjectMarker& marker : objects.markers) {
        if (marker.kind != ObjectKind::Town && marker.kind != ObjectKind::Castle && marker.kind != ObjectKind::Hero)
            continue;
        // A town, castle or hero without an owner gets the neutral grey.
        painter.setBrush(OwnerColour(marker.colour ? *marker.colour : kNeutral));
        painter.drawEllipse(QPointF((marker.x + 0.5) * pixelsWide, (marker.y + 0.5) * pixelsHigh), radius, radius);
    }
}
