#include "core/render/ZoomGeometry.h"

#include "core/map/AtlasGeometry.h"

#include <algorithm>
#include <cmath>

double FitTileSize(QSize mapTiles, QSize room)
{
    const double smallest = TileSizeAt(kZoomLevels - 1);
    if (mapTiles.isEmpty())
        return kTileSize;
    const double fit = std::min(double(room.width()) / mapTiles.width(), double(room.height()) / mapTiles.height());
    return std::clamp(fit, smallest, double(kTileSize));
}

int SourceLevelFor(double tilePixels)
{
    for (int level = kZoomLevels - 1; level > 0; --level) {
        if (TileSizeAt(level) >= tilePixels)
            return level;
    }
    return 0;
}

int FittedExtent(int tiles, double tilePixels)
{
    // A hair of tolerance: 1600 / 36 * 36 must come back as 1600.
    return static_cast<int>(std::floor(tiles * tilePixels + 1e-6));
}

QPoint CentredOrigin(QSize content, QSize room)
{
    return {std::max(0, (room.width() - content.width()) / 2), std::max(0, (room.height() - content.height()) / 2)};
}

QPoint ScrollKeepingAnchor(QPoint scroll, QPoint anchor, double fromTile, double toTile)
{
    // The anchor's pixel scaled to the new tile size lands under the anchor
    // again; between the levels the factor is a power of two, exact in
    // floating point, so zooming in again after zooming out comes back to
    // where it was.
    const auto axis = [fromTile, toTile](int position, int offset) {
        const double pixel = double(position) + offset;
        return static_cast<int>(std::lround(pixel * toTile / fromTile - offset));
    };
    return {axis(scroll.x(), anchor.x()), axis(scroll.y(), anchor.y())};
}
