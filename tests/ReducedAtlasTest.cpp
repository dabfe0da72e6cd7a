/*
 * Checks that each reduced level of the tile atlas, and the averages atlas, draws a map exactly as
 * the full-size drawing would look after block averaging. A noise atlas makes any misplaced or
 * wrongly weighted source pixel show up. A small map carries every mirror flag on several cells.
 * The map is drawn once at full tile size, and that picture is reduced by hand for each level's
 * tile size. The two images must then match pixel for pixel.
 */
#include "MapFixtures.h"

#include "core/map/AtlasGeometry.h"
#include "core/render/TileAtlasLevels.h"

#include <QImage>

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <random>

namespace {

// Seeded with a fixed value so every run draws the same noise; only the low 24 colour bits vary,
// and the top byte is always set.
QImage NoiseAtlas()
{
    QImage atlas(kAtlasWidth, kAtlasHeight, QImage::Format_RGB32);
    std::mt19937 random(3);
    for (int y = 0; y < atlas.height(); ++y) {
        for (int x = 0; x < atlas.width(); ++x)
            atlas.setPixel(x, y, 0xFF000000u | (random() & 0xFFFFFFu));
    }
    return atlas;
}

// The picture at 1:1 reduced the plain way, block by block in doubles, with
// halves rounded up: the mirroring done before the reduction, not after.
QImage ReducedByHand(const QImage& picture, int factor)
{
    QImage reduced(picture.width() / factor, picture.height() / factor, QImage::Format_RGB32);
    for (int y = 0; y < reduced.height(); ++y) {
        for (int x = 0; x < reduced.width(); ++x) {
            double r = 0, g = 0, b = 0;
            for (int j = 0; j < factor; ++j) {
                for (int i = 0; i < factor; ++i) {
                    const QColor c = picture.pixelColor(x * factor + i, y * factor + j);
                    r += c.red();
                    g += c.green();
                    b += c.blue();
                }
            }
            const double n = factor * factor;
            // Rounds halves up: a channel sum of 6 over 4 pixels gives 1.5 and becomes 2, where
            // plain truncation would give 1.
            const auto round = [n](double sum) { return static_cast<int>(std::floor(sum / n + 0.5)); };
            reduced.setPixel(x, y, qRgb(round(r), round(g), round(b)));
        }
    }
    return reduced;
}

TEST(ReducedAtlas, EveryLevelDrawsTheRoundedMeanOfTheFullPictureMirroredTilesIncluded)
{
    // Every mirror flag on a few cells, the atlas's corners among them, and a
    // cell-less index that stays black.
    std::vector<MapTile> tiles;
    for (const std::int16_t groundIndex : std::array<std::int16_t, 5>{0, 26, 28, 404, 431})
        for (const std::uint8_t flags : std::array<std::uint8_t, 4>{0, 1, 2, 3})
            tiles.push_back(MakeTile(groundIndex, flags));
    tiles.push_back(MakeTile(-1));
    // 5 ground indices times 4 flags, plus the cell-less tile, make 21 tiles, which is 7 times 3.
    const CH2Map map = MakeMap(7, 3, tiles);
    const TileAtlasLevels atlases(NoiseAtlas());

    QImage full(map.width * kTileSize, map.height * kTileSize, QImage::Format_RGB32);
    map.DrawTiles(full, atlases.Full(), 0, 0, map.width - 1, map.height - 1);

    const struct {
        const QImage& atlas;
        int tileSize;
    } cases[] = {{atlases.At(0), 32},
                 {atlases.At(1), 16},
                 {atlases.At(2), 8},
                 {atlases.At(3), 4},
                 {atlases.Averages(), TileAtlasLevels::kAverageTileSize}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "tiles of " << c.tileSize << " pixels");
        // Each level keeps the atlas's grid of columns and rows and only shrinks the tile, so its
        // size follows from the tile size alone.
        ASSERT_EQ(c.atlas.size(), QSize(kAtlasColumns * c.tileSize, kAtlasRows * c.tileSize));
        QImage drawn(map.width * c.tileSize, map.height * c.tileSize, QImage::Format_RGB32);
        map.DrawTiles(drawn, c.atlas, 0, 0, map.width - 1, map.height - 1, c.tileSize);
        // The factor is the full tile size over the level's, so the level with 8-pixel tiles is
        // compared with the full picture averaged over square blocks kTileSize / 8 pixels on a
        // side.
        EXPECT_EQ(drawn, ReducedByHand(full, kTileSize / c.tileSize));
    }
}

} // namespace
