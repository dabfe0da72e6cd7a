/*
 * Checks the arithmetic of fitting a whole map into a view: the tile size chosen, the reduced
 * atlas it is drawn from, the picture's size and where it is centred, and how scrolling keeps one
 * point fixed through a zoom change.
 */
#include "core/render/ZoomGeometry.h"

#include <gtest/gtest.h>

namespace {

TEST(ZoomGeometry, TheFittedMapTakesTheLargestScaleThatFitsAndIsCentred)
{
    const struct {
        QSize map;
        QSize room;
        double tile;
        int sourceLevel;
        QSize picture;
        QPoint origin;
    } cases[] = {
        {{36, 36}, {1600, 1200}, 32, 0, {1152, 1152}, {224, 24}},            // 1:1 at most
        {{36, 36}, {1151, 1200}, 1151.0 / 36, 0, {1151, 1151}, {0, 24}},     // one pixel short of 1:1
        {{144, 144}, {1600, 1200}, 1200.0 / 144, 1, {1200, 1200}, {200, 0}}, // 8.33: from the 1:2 atlas
        {{144, 144}, {1200, 1152}, 8, 2, {1152, 1152}, {24, 0}},             // exactly 1:4: drawn as it is
        {{144, 36}, {4608, 100}, 4, 3, {576, 144}, {2016, 0}},               // 1:8 at least, scrolled down
        {{1000, 1000}, {800, 600}, 4, 3, {4000, 4000}, {0, 0}},              // nothing fits: 1:8, scrolled
    };
    // The tile size is the smaller of room over map in each direction, clamped to 4..32, so 1200 /
    // 36 = 33.3 becomes 32. The level is the smallest atlas of 32, 16, 8 or 4 pixels that is not
    // below that size, and the origin is half the spare room, never negative.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.map.width() << " x " << c.map.height() << " in " << c.room.width() << " x "
                                        << c.room.height());
        const double tile = FitTileSize(c.map, c.room);
        EXPECT_DOUBLE_EQ(tile, c.tile);
        EXPECT_EQ(SourceLevelFor(tile), c.sourceLevel);
        const QSize picture(FittedExtent(c.map.width(), tile), FittedExtent(c.map.height(), tile));
        EXPECT_EQ(picture, c.picture);
        EXPECT_EQ(CentredOrigin(picture, c.room), c.origin);
    }
}

TEST(ZoomGeometry, ZoomingOutAndInAgainComesBack)
{
    // Map pixel (1400, 1000) at 1:1 lies under viewport point (400, 300).
    EXPECT_EQ(ScrollKeepingAnchor(QPoint(1000, 700), QPoint(400, 300), 32, 16), QPoint(300, 200));
    EXPECT_EQ(ScrollKeepingAnchor(QPoint(300, 200), QPoint(400, 300), 16, 32), QPoint(1000, 700));
    // The new scroll is (scroll + anchor) x new / old - anchor, so (1000 + 400) x 4 / 32 - 400 =
    // -225; negative values come back unclamped.
    EXPECT_EQ(ScrollKeepingAnchor(QPoint(1000, 700), QPoint(400, 300), 32, 4), QPoint(-225, -175));
    EXPECT_EQ(ScrollKeepingAnchor(QPoint(-225, -175), QPoint(400, 300), 4, 32), QPoint(1000, 700));
}

} // namespace
