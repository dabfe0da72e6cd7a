#include "core/render/PageFit.h"

#include <gtest/gtest.h>

namespace {

TEST(FitToPage, KeepsProportionsAndCentres)
{
    const struct {
        QSizeF picture;
        QRect area;
        QRect fitted;
    } cases[] = {
        // A square map on a portrait page fills the width, centred down the page.
        {{4608, 4608}, {0, 0, 4000, 6000}, {0, 1000, 4000, 4000}},
        // On a landscape page it fills the height, centred across.
        {{4608, 4608}, {0, 0, 6000, 4000}, {1000, 0, 4000, 4000}},
        // A wide map on a portrait page, a tall one on a landscape page.
        {{2048, 1024}, {0, 0, 1000, 1400}, {0, 450, 1000, 500}},
        {{1024, 2048}, {0, 0, 1400, 1000}, {450, 0, 500, 1000}},
        // A small map is enlarged to the page; the area's own offset is kept.
        {{320, 256}, {50, 60, 1000, 1000}, {50, 160, 1000, 800}},
        // A map of the page's proportions fills it exactly.
        {{640, 480}, {0, 0, 800, 600}, {0, 0, 800, 600}},
        // A sliver of a map never vanishes.
        {{32, 100000}, {0, 0, 100, 100}, {49, 0, 1, 100}},
        // Nothing to fit, or nowhere to fit it.
        {{0, 256}, {0, 0, 100, 100}, {}},
        {{320, 256}, {0, 0, 0, 100}, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FitToPage(c.picture, c.area), c.fitted)
            << c.picture.width() << "x" << c.picture.height() << " in " << c.area.width() << "x" << c.area.height();
    }
}

} // namespace
