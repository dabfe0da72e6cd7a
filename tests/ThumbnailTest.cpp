#include "MapFixtures.h"

#include "map/AtlasGeometry.h"
#include "render/MapThumbnail.h"
#include "render/TileAtlasLevels.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

// An atlas whose every cell is one colour of its own.
QImage CellColourAtlas()
{
    QImage atlas(kAtlasWidth, kAtlasHeight, QImage::Format_RGB32);
    for (int i = 0; i < kAtlasCells; ++i) {
        const QRect cell(i % kAtlasColumns * kTileSize, i / kAtlasColumns * kTileSize, kTileSize, kTileSize);
        for (int y = cell.top(); y <= cell.bottom(); ++y) {
            for (int x = cell.left(); x <= cell.right(); ++x)
                atlas.setPixel(x, y, qRgb(i % 256, i / 2, 255 - i % 256));
        }
    }
    return atlas;
}

TEST(Thumbnail, FitsTheSizeKeepingProportions)
{
    const QImage atlas = CellColourAtlas();
    const TileAtlasLevels atlases(atlas);
    const struct {
        int width;
        int height;
        int size;
        QSize expected;
    } cases[] = {
        {144, 144, 256, {256, 256}}, // from average colours, enlarged
        {72, 72, 256, {256, 256}},   // drawn at 4 pixels a tile
        {72, 36, 128, {128, 64}},    {36, 72, 256, {128, 256}},
        {10, 8, 512, {512, 410}},   // drawn at full size, then enlarged
        {300, 100, 256, {256, 85}}, // a pixel covers more than a tile
        {1000, 1, 128, {128, 1}},   // a sliver stays a pixel high
        {1, 1, 1, {1, 1}},
    };
    for (const auto& c : cases) {
        const QImage thumbnail = MapThumbnail(UniformMap(c.width, c.height, 100), atlases, c.size);
        EXPECT_EQ(thumbnail.size(), c.expected) << c.width << "x" << c.height << " at " << c.size;
        // One ground image everywhere: one colour everywhere, whichever way it was drawn.
        EXPECT_EQ(thumbnail.pixel(thumbnail.width() / 2, thumbnail.height() / 2),
                  atlas.pixel(100 % 27 * 32, 100 / 27 * 32))
            << c.width << "x" << c.height;
    }
    EXPECT_TRUE(MapThumbnail(UniformMap(4, 4, 1), atlases, 0).isNull());
    EXPECT_TRUE(MapThumbnail(CH2Map{}, atlases, 256).isNull());
}

TEST(Thumbnail, KeepsWhereEachTileLies)
{
    // Cell 0 on the left half, cell 200 on the right.
    std::vector<MapTile> tiles;
    for (int r = 0; r < 40; ++r) {
        for (int c = 0; c < 40; ++c)
            tiles.push_back(MakeTile(c < 20 ? 0 : 200));
    }
    const QImage atlas = CellColourAtlas();
    const TileAtlasLevels atlases(atlas);
    for (int size : {160, 64, 32, 16}) {
        const QImage thumbnail = MapThumbnail(MakeMap(40, 40, tiles), atlases, size);
        EXPECT_EQ(thumbnail.pixel(1, size / 2), atlas.pixel(0, 0)) << size;
        EXPECT_EQ(thumbnail.pixel(size - 2, size / 2), atlas.pixel(200 % 27 * 32, 200 / 27 * 32)) << size;
    }
}

} // namespace
