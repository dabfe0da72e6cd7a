/*
 * Checks PaletteCycle, which Of builds from an indexed palette picture and whose Step rewrites an
 * atlas drawn from that picture. The test picture gives each of the 256 entries its own colour and
 * lays the entries around the cycling ranges along cell 0's first row. After each Step, the test
 * can then read which entry's colour every pixel shows. Other tests check which atlas cells cycle
 * and what part of a visible map area needs repainting. They also check that a picture smaller
 * than the atlas cycles only where it reaches, and that Of refuses pictures lacking the entries.
 */
#include "MapFixtures.h"

#include "core/map/AtlasGeometry.h"
#include "core/render/AtlasPicture.h"
#include "core/render/PaletteCycle.h"
#include "core/render/TileAtlas.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

constexpr QRgb kBlack = 0xFF000000u;

struct CycleRange {
    int first;
    int length;
};
// Each range is a first entry and a count, so {231, 7} covers entries 231..237.
constexpr CycleRange kRanges[] = {{214, 4}, {218, 4}, {231, 7}, {238, 4}};

// Red equals the entry, so no two entries share a colour and a pixel's colour names its entry.
QRgb EntryColour(int i) { return qRgb(i, 255 - i, (i * 7) % 256); }

// A palette picture: entry i is EntryColour(i). Cell 0's first row holds
// entries 210..245 in turn, the rest of cell 0 and all of cell 3 entry 231;
// every other pixel is entry 5, which does not cycle.
QImage PalettePicture(QSize size = QSize(kAtlasWidth, kAtlasHeight))
{
    QImage picture(size, QImage::Format_Indexed8);
    QList<QRgb> colours;
    for (int i = 0; i < 256; ++i)
        colours += EntryColour(i);
    picture.setColorTable(colours);
    picture.fill(5);
    for (int y = 0; y < std::min(kTileSize, size.height()); ++y) {
        for (int x = 0; x < std::min(kTileSize, size.width()); ++x) {
            picture.setPixel(x, y, y == 0 ? 210 + x : 231);
            if (3 * kTileSize + x < size.width())
                picture.setPixel(3 * kTileSize + x, y, 231);
        }
    }
    return picture;
}

QImage AtlasOf(const QImage& picture)
{
    QImage atlas(kAtlasWidth, kAtlasHeight, QImage::Format_RGB32);
    atlas.fill(kBlack);
    DrawAtlasPicture(atlas, picture);
    return atlas;
}

TEST(PaletteCycle, EachRangeMovesItsColoursOnOneEntryPerStep)
{
    const QImage picture = PalettePicture();
    QImage atlas = AtlasOf(picture);
    const QImage start = atlas;
    std::optional<PaletteCycle> cycle = PaletteCycle::Of(picture);
    ASSERT_TRUE(cycle);

    // 28 is the least common multiple of the range lengths 4 and 7, hence the final check that
    // everything is back where it began.
    for (int step = 1; step <= 28; ++step) {
        cycle->Step(atlas);
        for (const CycleRange& range : kRanges) {
            for (int j = 0; j < range.length; ++j) {
                // After step s, entry first + j shows the colour that started at first + (j - s)
                // mod length, kept non-negative. In range 231 of 7, after one step, entry 231 (j =
                // 0) shows entry 237's colour.
                const int from = range.first + ((j - step) % range.length + range.length) % range.length;
                const int x = range.first + j - 210;
                ASSERT_EQ(atlas.pixel(x, 0), EntryColour(from)) << "entry " << range.first + j << ", step " << step;
            }
        }
        // These entries sit next to a range and must keep their own colour.
        for (const int still : {213, 222, 230})
            ASSERT_EQ(atlas.pixel(still - 210, 0), EntryColour(still)) << "entry " << still << " does not cycle";
        ASSERT_EQ(atlas.pixel(40, 0), EntryColour(5));
    }
    EXPECT_EQ(atlas, start) << "after 28 steps every range is where it began";
}

TEST(PaletteCycle, OnlyCellsThatShowACyclingEntryChange)
{
    std::optional<PaletteCycle> cycle = PaletteCycle::Of(PalettePicture());
    ASSERT_TRUE(cycle);
    // Only cells 0 and 3 hold cycling entries, and indices outside the atlas answer false.
    for (int g = 0; g < kAtlasCells; ++g)
        EXPECT_EQ(cycle->CellCycles(g), g == 0 || g == 3) << g;
    EXPECT_FALSE(cycle->CellCycles(-1));
    EXPECT_FALSE(cycle->CellCycles(kAtlasCells));

    // 4 x 3 tiles; cells 0 and 3 at (1, 0) and (2, 2), one beyond the atlas.
    const CH2Map map = MakeMap(4, 3,
                               {MakeTile(5), MakeTile(0), MakeTile(7), MakeTile(500), MakeTile(5), MakeTile(5),
                                MakeTile(5), MakeTile(5), MakeTile(5), MakeTile(5), MakeTile(3, 1), MakeTile(9)});
    // Tiles are 32 pixels here, so 4 x 3 tiles make 128 x 96. The cycling tiles (1, 0) at 32, 0
    // and (2, 2) at 64, 64 bound the whole map's change to QRect(32, 0, 64, 96). Tile 500, beyond
    // the atlas, adds nothing. A visible area clips that bound, so (80, 50) keeps x 80..96 and y
    // 64..96 of tile (2, 2). Row 1 holds no cycling tile.
    const QRect wholeMap(0, 0, 128, 96);
    const struct {
        QRect visible;
        QRect changed;
    } cases[] = {
        {wholeMap, QRect(32, 0, 64, 96)},   {QRect(40, 10, 20, 20), QRect(40, 10, 20, 20)},
        {QRect(0, 32, 64, 32), QRect()},    {QRect(80, 50, 500, 500), QRect(80, 64, 16, 32)},
        {QRect(200, 200, 10, 10), QRect()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cycle->ChangedArea(map, c.visible), c.changed) << c.visible.x() << ", " << c.visible.y();
}

TEST(PaletteCycle, SmallPictureCyclesWhereItReachesOnly)
{
    // The atlas takes only this 40 x 20 picture, so pixels at y 20 or x 40 keep the black fill
    // through a step.
    const QImage picture = PalettePicture(QSize(40, 20));
    QImage atlas = AtlasOf(picture);
    std::optional<PaletteCycle> cycle = PaletteCycle::Of(picture);
    ASSERT_TRUE(cycle);
    cycle->Step(atlas);
    EXPECT_EQ(atlas.pixel(5, 19), EntryColour(237)) << "231 shows 237's colour after one step";
    EXPECT_EQ(atlas.pixel(5, 20), kBlack);
    EXPECT_EQ(atlas.pixel(39, 5), EntryColour(5));
    EXPECT_EQ(atlas.pixel(40, 5), kBlack);
}

TEST(PaletteCycle, NoCycleWithoutAPalettePictureThatHoldsTheEntries)
{
    const QImage palette = PalettePicture();
    QImage few = palette;
    // With 241 colours, the table ends at entry 240, short of range 238..241. RGB32 has no table,
    // and a null image has nothing.
    few.setColorCount(241);
    for (const QImage& picture : {QImage(), palette.convertToFormat(QImage::Format_RGB32), few})
        EXPECT_FALSE(PaletteCycle::Of(picture));
}

} // namespace
