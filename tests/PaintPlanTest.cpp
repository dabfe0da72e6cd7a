/*
 * Checks how PlanPaint turns a clip box in map pixels into a plan for painting a map of 32-pixel
 * tiles, and how MapPixelExtent caps a map's size in pixels. A plan names the first and last tile
 * column and row to draw, the size of the image those tiles make, the block of that image the clip
 * box covers, and where that block lands. A clip box wholly off the map, an empty one, or one
 * needing an image wider than an int can hold gives no plan at all.
 */
#include "core/render/PaintPlan.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>

// So that a failed comparison shows the plans rather than their bytes.
void PrintTo(const PaintPlan& plan, std::ostream* out)
{
    *out << "tiles " << plan.c0 << ", " << plan.r0 << " .. " << plan.c1 << ", " << plan.r1 << "; image "
         << plan.imageSize.width() << " x " << plan.imageSize.height() << "; block " << plan.source.width() << " x "
         << plan.source.height() << " from " << plan.source.x() << ", " << plan.source.y() << " to "
         << plan.destination.x() << ", " << plan.destination.y();
}

namespace {

constexpr int kIntMax = std::numeric_limits<int>::max();

// A clip box from its left, top, right and bottom, the last two excluded.
QRect Box(int left, int top, int right, int bottom) { return QRect(left, top, right - left, bottom - top); }

// The last tile is the box's excluded right or bottom edge divided by 32, clamped to the map's
// last tile. In the first case, 300 / 32 gives column 9 and 200 / 32 gives row 6, so the image is
// 7 x 6 tiles, or 224 x 192. The block starts 100 - 96 = 4 and 40 - 32 = 8 pixels into that image.
TEST(PaintPlan, CoversTheClipBoxWithWholeTiles)
{
    const struct {
        const char* what;
        QRect clipBox;
        int mapWidth;
        int mapHeight;
        PaintPlan plan;
    } cases[] = {
        {"inside the map", Box(100, 40, 300, 200), 36, 36, {3, 1, 9, 6, {224, 192}, {4, 8, 200, 160}, {100, 40}}},
        {"ending on a tile edge takes in the next tile",
         Box(0, 0, 320, 320),
         36,
         36,
         {0, 0, 10, 10, {352, 352}, {0, 0, 320, 320}, {0, 0}}},
        {"ending on the map's edge", Box(0, 0, 320, 320), 10, 10, {0, 0, 9, 9, {320, 320}, {0, 0, 320, 320}, {0, 0}}},
        {"overhanging the map's far corner",
         Box(1000, 1100, 1600, 1200),
         36,
         36,
         {31, 34, 35, 35, {160, 64}, {8, 12, 152, 52}, {1000, 1100}}},
        {"starting before the map", Box(-40, -10, 10, 32), 36, 36, {0, 0, 0, 1, {32, 64}, {0, 0, 10, 32}, {0, 0}}},
        {"one pixel", Box(33, 65, 34, 66), 36, 36, {1, 2, 1, 2, {32, 32}, {1, 1, 1, 1}, {33, 65}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // When the box overhangs the map, the block stops at the map's 1152-pixel edge: 1152 -
        // 1000 = 152 wide and 1152 - 1100 = 52 tall. The image still spans tiles 31..35 by 34..35.
        // A box starting before the map is cut to begin at 0, 0.
        EXPECT_EQ(PlanPaint(c.clipBox, c.mapWidth, c.mapHeight), c.plan);
    }
}

TEST(PaintPlan, NothingIsPlannedWhereTheMapIsNot)
{
    const struct {
        const char* what;
        QRect clipBox;
        int mapWidth;
        int mapHeight;
    } cases[] = {
        {"right of the map", Box(1152, 0, 1600, 100), 36, 36},
        {"below the map", Box(0, 1152, 100, 1200), 36, 36},
        {"before the map", Box(-100, -100, -40, -40), 36, 36},
        {"map without tiles", Box(0, 0, 100, 100), 0, 5},
        {"empty clip box", Box(64, 64, 64, 96), 36, 36},
        {"image larger than any can be", QRect(0, 0, kIntMax, 32), kIntMax, 1},
    };
    // In the last case, kIntMax tiles of 32 pixels cannot make an image whose width fits an int.
    for (const auto& c : cases)
        EXPECT_EQ(PlanPaint(c.clipBox, c.mapWidth, c.mapHeight), std::nullopt) << c.what;
}

TEST(PaintPlan, MapExtentStopsAtTheLastWholeTileAnIntReaches)
{
    // kIntMax / 32 * 32 is the largest multiple of 32 an int holds, 2147483616. Any tile count
    // from kIntMax / 32 upward yields that extent rather than overflowing.
    const int lastWholeTile = kIntMax / 32 * 32;
    for (const auto& [tiles, extent] : {std::pair{0, 0},
                                        {36, 1152},
                                        {kIntMax / 32, lastWholeTile},
                                        {kIntMax / 32 + 1, lastWholeTile},
                                        {kIntMax, lastWholeTile}})
        EXPECT_EQ(MapPixelExtent(tiles), extent) << tiles << " tiles";
}

} // namespace
