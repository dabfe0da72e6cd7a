#pragma once

#include "core/map/AtlasGeometry.h"

#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

// What one paint of the map view draws, worked out without a window. The
// coordinates are the scroll area's: at 1:1 the tile at column c, row r covers
// pixels c * 32 .. c * 32 + 31 across and r * 32 .. r * 32 + 31 down; at a
// reduced level the same with the level's tile size in place of 32.
struct PaintPlan {
    // The tiles drawn, both ends included.
    int c0;
    int r0;
    int c1;
    int r1;
    // The image they are drawn into, tile (c0, r0) at its top-left corner.
    QSize imageSize;
    // The block of that image that reaches the window, and where it goes.
    QRect source;
    QPoint destination;

    bool operator==(const PaintPlan&) const = default;
};

// Plans the paint of `clipBox` over a map of mapWidth x mapHeight tiles.
// Whole tiles are drawn, so a clip box that ends on a tile's edge also takes
// in the next tile, though none of it reaches the window. Nothing is planned
// when the clip box misses the map or the image would be too large to exist.
std::optional<PaintPlan> PlanPaint(const QRect& clipBox, int mapWidth, int mapHeight, int tileSize = kTileSize);

// How many pixels `tiles` tiles span, held to what a scroll bar can reach, so
// that no position on the view overflows an int.
int MapPixelExtent(int tiles, int tileSize = kTileSize);
