/*
 * Copies the 432 ground images, row by row, into the cells of one palette image whose colour table
 * is the given palette. A tile set of any other count or size is refused.
 */
#include "core/graphics/GroundAtlas.h"

#include "core/map/AtlasGeometry.h"

#include <QCoreApplication>

#include <cstring>

namespace {

struct UserText {
    Q_DECLARE_TR_FUNCTIONS(GroundAtlas)
};

} // namespace

std::optional<QImage> GroundAtlasImage(const TileSet& ground, const QList<QRgb>& palette, QString& error)
{
    if (ground.count != kAtlasCells || ground.width != kTileSize || ground.height != kTileSize) {
        error = UserText::tr("GROUND32.TIL не подходит: нужно 432 картинки 32 x 32, а в нём %1 шт. размером %2 x %3.")
                    .arg(ground.count)
                    .arg(ground.width)
                    .arg(ground.height);
        return std::nullopt;
    }
    QImage atlas(kAtlasWidth, kAtlasHeight, QImage::Format_Indexed8);
    if (atlas.isNull()) {
        error = UserText::tr("Не хватает памяти для атласа тайлов.");
        return std::nullopt;
    }
    atlas.setColorTable(palette);
    for (int g = 0; g < kAtlasCells; ++g) {
        // Cells fill a row left to right, then move down. With 27 cells across (864 / 32), image
        // 30 lands in column 3 of cell row 1, at pixel (96, 32).
        const int left = (g % kAtlasColumns) * kTileSize;
        const int top = (g / kAtlasColumns) * kTileSize;
        const uchar* image = ground.Image(g);
        for (int y = 0; y < kTileSize; ++y)
            std::memcpy(atlas.scanLine(top + y) + left, image + y * kTileSize, kTileSize);
    }
    return atlas;
}
