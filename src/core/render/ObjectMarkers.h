#pragma once

#include "core/map/MapObjects.h"

#include <QImage>

class QPainter;
class QRectF;

#include <map>
#include <tuple>

// Draws a marker on each object of a map, above its ground: towns and castles
// (a castle's larger) and heroes in their owner's colour, grey when neutral;
// sites by the resource they give; monsters, resources, artifacts, signs,
// bottles, events, the sphinx and obelisks each by a shape of their own. The
// markers are drawn by the program, their colour first with a thin dark
// outline (and a light rim once they are large enough) so that they read on
// every ground, centred on the object's action tile, and scaled with the
// tiles. Below 8 pixels a tile only towns, castles and heroes are drawn, at a
// size that stays visible. Every picture with markers (the view at every
// scale, exported and saved pictures, thumbnails, pages) draws them here, at
// the tile size it shows.
//
// The painter keeps the markers it has drawn at each size, so that a repaint
// costs one image copy per marker.
class ObjectMarkerPainter {
public:
    static constexpr int kSmallKindsTileSize = 8;

    // Draws the markers of the objects whose action tiles lie in columns
    // c0..c1 and rows r0..r1 into `target` (QImage::Format_RGB32, as the
    // tiles are drawn), tile (c0, r0) at its top-left
    // corner, tiles `tileSize` pixels wide. Markers of tiles just outside the
    // range that reach into it are drawn too, so that bands and exposed
    // pieces drawn one by one join without seams.
    void Draw(QImage& target, const MapObjects& objects, int c0, int r0, int c1, int r1, int tileSize);

    // Draws every marker onto `target`, a picture of the whole map of
    // `columns` x `rows` tiles at whatever scale (a thumbnail).
    void DrawOverWholeMap(QImage& target, const MapObjects& objects, int columns, int rows);

    // Draws every marker with `painter` over `area`, where a picture of the
    // whole map of `columns` x `rows` tiles lies (a page, a reduced view).
    void DrawOver(QPainter& painter, const QRectF& area, const MapObjects& objects, int columns, int rows);

private:
    // A marker's picture at one tile size; its centre goes on the tile's.
    const QImage& Sprite(const ObjectMarker& marker, const MapObjects& objects, int tileSize);

    std::map<std::tuple<int, int, int>, QImage> sprites_; // by kind, variant, tile size
};

// Towns, castles and heroes as dots in their owners' colours (grey when
// neutral) onto `target`, a picture of the whole map of `columns` x `rows`
// tiles at whatever scale: the overview's way of showing who holds what.
void DrawOwnerDots(QImage& target, const MapObjects& objects, int columns, int rows);
