#pragma once

#include <QPoint>
#include <QSize>

// The arithmetic of zooming the map view, worked out without a window. Levels
// are those of AtlasGeometry.h: 0 is 1:1, kZoomLevels - 1 is 1:8.

// The fitted view: the pixels a tile takes when a map of `mapTiles` tiles
// fits whole in `room` pixels at the largest scale that does, between 1:8
// and 1:1 (4 to 32 pixels, fractions allowed); 1:8 when even that does not fit.
double FitTileSize(QSize mapTiles, QSize room);

// The level whose atlas a view of `tilePixels` pixels a tile is drawn from:
// the nearest level whose tiles are no smaller, so that a picture is only
// ever reduced.
int SourceLevelFor(double tilePixels);

// Pixels that `tiles` tiles of `tilePixels` pixels cover whole.
int FittedExtent(int tiles, double tilePixels);

// Where a picture of `content` pixels stands in `room`: centred on each axis
// where it is smaller, at the start where it is not.
QPoint CentredOrigin(QSize content, QSize room);

// The scroll position that keeps the map point under `anchor`, a point of the
// map's picture as it stands in the viewport, where it is when tiles change
// from `fromTile` to `toTile` pixels. The result may lie beyond what the
// scroll bars reach; they hold it back.
QPoint ScrollKeepingAnchor(QPoint scroll, QPoint anchor, double fromTile, double toTile);
