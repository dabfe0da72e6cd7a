#include "TestFiles.h"

#include "map/AtlasGeometry.h"
#include "render/TileAtlas.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

constexpr QRgb kBlack = 0xFF000000u;

// A picture with a different colour in every pixel.
QImage Gradient(int width, int height, QImage::Format format = QImage::Format_RGB32)
{
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, qRgb(x % 256, y % 256, (x / 256) * 40 + (y / 256) * 7));
    }
    return picture.convertToFormat(format);
}

QImage BlackAtlas()
{
    QImage atlas(kAtlasWidth, kAtlasHeight, QImage::Format_RGB32);
    atlas.fill(kBlack);
    return atlas;
}

class TileAtlas : public ::testing::Test {
protected:
    QImage Build(const QImage& picture)
    {
        const QString path = files.Path("Terrain.png");
        EXPECT_TRUE(picture.save(path, "PNG"));
        return BuildTileAtlas(path, terrainImage);
    }

    TestFiles files;
    QImage terrainImage;
};

TEST_F(TileAtlas, PictureIsDrawnOneToOneFromTheTopLeftCorner)
{
    const QImage exact = Gradient(kAtlasWidth, kAtlasHeight);
    EXPECT_EQ(Build(exact), exact);
    EXPECT_TRUE(terrainImage.isNull()) << "the decoded picture is released";

    const QImage narrow = Gradient(640, kAtlasHeight);
    const QImage fromNarrow = Build(narrow);
    EXPECT_EQ(fromNarrow.copy(0, 0, 640, kAtlasHeight), narrow);
    EXPECT_EQ(fromNarrow.copy(640, 0, kAtlasWidth - 640, kAtlasHeight),
              BlackAtlas().copy(640, 0, kAtlasWidth - 640, kAtlasHeight));

    const QImage large = Gradient(1000, 600);
    EXPECT_EQ(Build(large), large.copy(0, 0, kAtlasWidth, kAtlasHeight));
}

TEST_F(TileAtlas, PictureFormatsComeThroughTheirColours)
{
    const QImage picture = Gradient(kAtlasWidth, kAtlasHeight);
    const QImage palette = picture.convertToFormat(QImage::Format_Indexed8);
    EXPECT_EQ(Build(palette), palette.convertToFormat(QImage::Format_RGB32));
    const QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
    EXPECT_EQ(Build(grey), grey.convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(Build(picture.convertToFormat(QImage::Format_RGBX64)), picture);
    EXPECT_EQ(Build(picture.convertToFormat(QImage::Format_ARGB32)), picture) << "alpha all opaque";
}

TEST_F(TileAtlas, AlphaBlendsAsIfColoursWereAlreadyWeighted)
{
    QImage picture(2, 1, QImage::Format_ARGB32);
    picture.setPixel(0, 0, qRgba(200, 100, 50, 128));
    picture.setPixel(1, 0, qRgba(50, 0, 250, 128));

    // Over black, the colour arrives unchanged whatever its alpha.
    const QImage atlas = Build(picture);
    EXPECT_EQ(atlas.pixel(0, 0), qRgb(200, 100, 50));

    // Over grey: colour + 100 * 127 / 255, held at 255.
    QImage grey = BlackAtlas();
    grey.fill(qRgb(100, 100, 100));
    DrawAtlasPicture(grey, picture);
    EXPECT_EQ(grey.pixel(1, 0), qRgb(99, 49, 255));
    EXPECT_EQ(grey.pixel(2, 0), qRgb(100, 100, 100));
}

TEST_F(TileAtlas, MissingOrBrokenPictureLeavesTheAtlasBlack)
{
    EXPECT_EQ(BuildTileAtlas(files.Path("Missing.png"), terrainImage), BlackAtlas());
    const QString garbage = files.Write("Garbage.png", QByteArray("\x89PNG\r\n\x1a\nthis is no picture"));
    EXPECT_EQ(BuildTileAtlas(garbage, terrainImage), BlackAtlas());
    EXPECT_TRUE(terrainImage.isNull());
}

} // namespace
