#pragma once

#include <QPoint>
#include <QSize>

// The arithmetic of zooming the map view, worked out without a window. Levels
// are those of AtlasGeometry.h: 0 is 1:1, kZoomLevels - 1 is 1:8.

// The largest scale at which a map of `mapTiles` tiles fits whole in `room`
// pixels; the smallest scale when none does.
int FitZoomLevel(QSize mapTiles, QSize room);

// The scroll position that keeps the map point under `anchor`, a point of the
// viewport, where it is when tiles change from `fromTile` to `toTile` pixels.
// The result may lie beyond what the scroll bars reach; they hold it back.
QPoint ScrollKeepingAnchor(QPoint scroll, QPoint anchor, int fromTile, int toTile);
