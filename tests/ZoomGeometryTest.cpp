#include "render/ZoomGeometry.h"

#include <gtest/gtest.h>

namespace {

TEST(ZoomGeometry, WholeMapTakesTheLargestScaleThatFits)
{
    const struct {
        QSize map;
        QSize room;
        int level;
    } cases[] = {
        {{36, 36}, {1600, 1200}, 0},   // 1152 pixels fit at 1:1
        {{36, 36}, {1151, 1200}, 1},   // one pixel short across
        {{144, 144}, {1920, 1080}, 3}, // 1152 at 1:4 is too tall; 576 at 1:8
        {{144, 144}, {1200, 1152}, 2}, // exactly 1152 at 1:4
        {{144, 36}, {4608, 100}, 3},   // only 1:8 is short enough
        {{1000, 1000}, {800, 600}, 3}, // nothing fits: the smallest scale
        {{0, 0}, {10, 10}, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FitZoomLevel(c.map, c.room), c.level)
            << c.map.width() << " x " << c.map.height() << " in " << c.room.width() << " x " << c.room.height();
    }
}

TEST(ZoomGeometry, ZoomingOutAndInAgainComesBack)
{
    // Map pixel (1400, 1000) at 1:1 lies under viewport point (400, 300).
    EXPECT_EQ(ScrollKeepingAnchor(QPoint(1000, 700), QPoint(400, 300), 32, 16), QPoint(300, 200));
    EXPECT_EQ(ScrollKeepingAnchor(QPoint(300, 200), QPoint(400, 300), 16, 32), QPoint(1000, 700));
    EXPECT_EQ(ScrollKeepingAnchor(QPoint(1000, 700), QPoint(400, 300), 32, 4), QPoint(-225, -175));
    EXPECT_EQ(ScrollKeepingAnchor(QPoint(-225, -175), QPoint(400, 300), 4, 32), QPoint(1000, 700));
}

} // namespace
