#include "render/ZoomGeometry.h"

#include "map/AtlasGeometry.h"

int FitZoomLevel(QSize mapTiles, QSize room)
{
    for (int level = 0; level < kZoomLevels - 1; ++level) {
        const qint64 size = TileSizeAt(level);
        if (mapTiles.width() * size <= room.width() && mapTiles.height() * size <= room.height())
            return level;
    }
    return kZoomLevels - 1;
}

QPoint ScrollKeepingAnchor(QPoint scroll, QPoint anchor, int fromTile, int toTile)
{
    // The anchor's pixel scaled to the new tile size lands under the anchor
    // again; between the levels the factor is a power of two, so zooming in
    // again after zooming out comes back to where it was.
    const auto axis = [fromTile, toTile](int position, int offset) {
        const qint64 pixel = qint64{position} + offset;
        return static_cast<int>(pixel * toTile / fromTile - offset);
    };
    return {axis(scroll.x(), anchor.x()), axis(scroll.y(), anchor.y())};
}
