#include "render/MapThumbnail.h"

#include "map/AtlasGeometry.h"
#include "map/H2Map.h"
#include "render/PageFit.h"
#include "render/ReducedTiles.h"

#include <array>

namespace {

// The tile sizes the map is drawn at, smallest first; below the smallest, each
// pixel of the thumbnail covers one tile or more and takes their mean colour.
constexpr std::array<int, 4> kTileSizes = {4, 8, 16, kTileSize};

int TileSizeFor(const CH2Map& map, QSize thumbnail)
{
    if (map.width >= thumbnail.width() && map.height >= thumbnail.height())
        return 1;
    for (const int size : kTileSizes) {
        if (size * map.width >= thumbnail.width() && size * map.height >= thumbnail.height())
            return size;
    }
    return kTileSize;
}

} // namespace

QImage MapThumbnail(const CH2Map& map, const QImage& atlas, int size)
{
    if (!map.tiles || map.width <= 0 || map.height <= 0 || size < 1)
        return {};
    const QSize thumbnail =
        FitToPage(QSizeF(double(map.width) * kTileSize, double(map.height) * kTileSize), QRect(0, 0, size, size))
            .size();
    const int tileSize = TileSizeFor(map, thumbnail);
    if (tileSize == 1)
        return AverageMapColours(map, atlas, thumbnail);
    const QImage drawn = DrawMapAtTileSize(map, ReduceAtlas(atlas, tileSize), tileSize);
    if (drawn.isNull() || drawn.size() == thumbnail)
        return drawn;
    return drawn.scaled(thumbnail, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}
