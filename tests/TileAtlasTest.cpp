/*
 * Checks that BuildTileAtlas copies a terrain picture into the fixed-size atlas pixel for pixel
 * from the top-left corner, turns every stored format into opaque RGB32, blends translucent pixels
 * as if their colour were already weighted, and falls back to an all-black atlas for any picture
 * LoadTerrainPicture refuses. Each picture is first written as PNG through the fixture, so every
 * case goes through file decoding. The fixture's terrainImage is the out-parameter that the tests
 * expect to come back null.
 */
#include "PictureFixtures.h"
#include "TestFiles.h"

#include "core/map/AtlasGeometry.h"
#include "core/render/AtlasPicture.h"
#include "core/render/TileAtlas.h"

#include <QDir>
#include <QImage>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

constexpr QRgb kBlack = 0xFF000000u;

// A picture with a different colour in every pixel.
QImage Gradient(int width, int height, QImage::Format format = QImage::Format_RGB32)
{
    // Built in RGB32 and converted only at the end, so every format starts from the same colours;
    // red and green repeat every 256 pixels, and the blue term tells those 256-pixel blocks apart.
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
    // This is the atlas expected wherever no picture pixel lands, and the whole atlas when a
    // picture is refused.
    atlas.fill(kBlack);
    return atlas;
}

class TileAtlas : public ::testing::Test {
protected:
    QImage Build(const QImage& picture)
    {
        // Every Build writes the same path, so each call overwrites the previous picture.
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
    // A 640-pixel-wide picture fills only the left part of the atlas, and the rest must stay
    // black.
    EXPECT_EQ(fromNarrow.copy(640, 0, kAtlasWidth - 640, kAtlasHeight),
              BlackAtlas().copy(640, 0, kAtlasWidth - 640, kAtlasHeight));

    const QImage large = Gradient(1000, 600);
    // A larger picture is cropped, not scaled: only its top-left block of atlas size appears.
    EXPECT_EQ(Build(large), large.copy(0, 0, kAtlasWidth, kAtlasHeight));
}

TEST_F(TileAtlas, PictureFormatsComeThroughTheirColours)
{
    const QImage picture = Gradient(kAtlasWidth, kAtlasHeight);
    // Palette and grey pictures lose colours in their own conversion, so the expectation is the
    // converted picture; 16-bit and opaque ARGB pictures must give the gradient back exactly.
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
    // Pixel 0 has alpha 128 and still arrives as 200, 100, 50, so its colour is added to the black
    // as it is stored rather than scaled by alpha first.
    EXPECT_EQ(atlas.pixel(0, 0), qRgb(200, 100, 50));

    // Over grey: colour + 100 * 127 / 255, held at 255.
    QImage grey = BlackAtlas();
    grey.fill(qRgb(100, 100, 100));
    // Drawn directly onto a grey atlas, since BuildTileAtlas always starts from black.
    DrawAtlasPicture(grey, picture);
    EXPECT_EQ(grey.pixel(1, 0), qRgb(99, 49, 255));
    // Column 2 lies beyond the 2-pixel picture, so it keeps the grey fill.
    EXPECT_EQ(grey.pixel(2, 0), qRgb(100, 100, 100));
}

// A picture is decoded whole or not at all; only a regular file is read, so
// nothing blocks. Beside the program such a picture gives black tiles, silently.
TEST_F(TileAtlas, PictureThatCannotBeDecodedWholeIsRefused)
{
    const QByteArray png = PngBytes(Gradient(kAtlasWidth, kAtlasHeight));
    const QString fifo = files.Path("Pipe.png");
    // The test stops if the pipe cannot be made, because mkfifo returns 0 only on success.
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QDir(files.Path("")).mkdir("Folder.png");
    // Bomb and Tall only rewrite the declared size of a valid PNG, so the size must be refused
    // from the header; Tall exceeds the 4096 limit by its height alone.
    const struct {
        QString path;
        QString reason;
    } cases[] = {
        {files.Path("Missing.png"), "Нет такого файла или папки."},
        {files.Path("Folder.png"), "Это папка, а не файл."},
        {fifo, "Это не обычный файл."},
        {"/dev/zero", "Это не обычный файл."},
        {files.Write("Truncated.png", png.left(png.size() / 2)), "Картинка повреждена или обрезана."},
        {files.Write("Garbage.png", QByteArray("\x89PNG\r\n\x1a\nthis is no picture")),
         "Картинка повреждена или обрезана."},
        {files.Write("Text.png", "no picture at all"), "Это не картинка, или её формат не поддерживается."},
        {files.Write("Bomb.png", WithDeclaredSize(png, 100000, 100000)),
         "Картинка 100000 x 100000 точек слишком велика для картинки тайлов: допускается не больше 4096 x 4096."},
        {files.Write("Tall.png", WithDeclaredSize(png, 864, 4097)),
         "Картинка 864 x 4097 точек слишком велика для картинки тайлов: допускается не больше 4096 x 4096."},
    };
    for (const auto& c : cases) {
        // The picture starts out non-null, so the check below proves that the loader clears it on
        // failure.
        QImage picture(1, 1, QImage::Format_RGB32);
        EXPECT_EQ(LoadTerrainPicture(c.path, picture), c.reason) << c.path.toStdString();
        EXPECT_TRUE(picture.isNull()) << "no part of a picture is kept";
        // Any refusal still yields a full black atlas rather than an error, and the decoded
        // picture is released.
        EXPECT_EQ(BuildTileAtlas(c.path, terrainImage), BlackAtlas()) << c.path.toStdString();
        EXPECT_TRUE(terrainImage.isNull());
    }
    QImage picture;
    // An empty reason means success, and the picture then has the atlas size because the gradient
    // was made that size.
    EXPECT_EQ(LoadTerrainPicture(files.Write("Good.png", png), picture), QString());
    EXPECT_EQ(picture.size(), QSize(kAtlasWidth, kAtlasHeight));
}

} // namespace
