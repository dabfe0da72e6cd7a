#include "render/MapThumbnail.h"

#include "map/AtlasGeometry.h"
#include "map/H2Map.h"
#include "render/PageFit.h"
#include "render/ReducedTiles.h"

namespace {

// The tile size to draw at: enough pixels for each tile's share of the
// thumbnail, so that the one smooth scaling reduces rather than enlarges.
int TileSizeFor(const CH2Map& map, QSize thumbnail)
{
    const double pixelsPerTile = double(thumbnail.width()) / map.width;
    if (pixelsPerTile < 2)
        return 1;
    for (const int size : ReducedAtlases::kTileSizes) {
        if (size >= pixelsPerTile)
            return size;
    }
    return kTileSize;
}

} // namespace

QImage MapThumbnail(const CH2Map& map, const ReducedAtlases& atlases, int size)
{
    if (!map.tiles || map.width <= 0 || map.height <= 0 || size < 1)
        return {};
    const QSize thumbnail =
        FitToPage(QSizeF(double(map.width) * kTileSize, double(map.height) * kTileSize), QRect(0, 0, size, size))
            .size();
    const int tileSize = TileSizeFor(map, thumbnail);
    if (tileSize == 1)
        return AverageMapColours(map, atlases, thumbnail);
    const QImage drawn = DrawMapAtTileSize(map, atlases, tileSize);
    if (drawn.isNull() || drawn.size() == thumbnail)
        return drawn;
    return drawn.scaled(thumbnail, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}
