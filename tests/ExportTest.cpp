#include "MapFixtures.h"
#include "ProcessRun.h"
#include "TestFiles.h"

#include "app/MapExport.h"
#include "map/AtlasGeometry.h"
#include "render/TileAtlasLevels.h"

#include <QDir>
#include <QImage>

#include <gtest/gtest.h>

namespace {

// An atlas whose cell i is filled with one colour made from i.
QImage CellColourAtlas()
{
    QImage atlas(kAtlasWidth, kAtlasHeight, QImage::Format_RGB32);
    for (int i = 0; i < kAtlasCells; ++i) {
        const QRect cell((i % kAtlasColumns) * kTileSize, (i / kAtlasColumns) * kTileSize, kTileSize, kTileSize);
        for (int y = cell.top(); y <= cell.bottom(); ++y) {
            for (int x = cell.left(); x <= cell.right(); ++x)
                atlas.setPixel(x, y, qRgb(i % 256, i / 256 * 100, (x - cell.left()) * 8));
        }
    }
    return atlas;
}

class Export : public ::testing::Test {
protected:
    Export() { EXPECT_TRUE(CellColourAtlas().save(atlas, "PNG")); }

    TestFiles files;
    QString atlas = files.Path("Cells.png");
    // 3 x 2: tile (2, 1) is cell 300 mirrored left to right; (0, 1) has no cell.
    QString map =
        files.Write("Islands.MP2", EncodeMapFile(3, 2,
                                                 std::vector<MapTile>{MakeTile(0), MakeTile(26), MakeTile(27),
                                                                      MakeTile(-1), MakeTile(431), MakeTile(300, 2)}));
};

TEST_F(Export, DrawsTheWholeMapFromTheAtlas)
{
    const QString out = files.Path("Islands.png");
    const ProcessResult run = RunVelmora({"--export", out, "--atlas", atlas, map});
    ASSERT_EQ(run.status, 0) << run.errors.toStdString();
    const QImage picture(out);
    ASSERT_EQ(picture.size(), QSize(96, 64));
    EXPECT_EQ(picture.pixel(0, 0), qRgb(0, 0, 0));
    EXPECT_EQ(picture.pixel(32 + 5, 0), qRgb(26, 0, 40));
    EXPECT_EQ(picture.pixel(64, 31), qRgb(27, 0, 0));
    EXPECT_EQ(picture.pixel(10, 40), qRgb(0, 0, 0)) << "no cell: black";
    EXPECT_EQ(picture.pixel(32 + 31, 63), qRgb(431 % 256, 100, 248));
    EXPECT_EQ(picture.pixel(64, 32), qRgb(300 % 256, 100, 248)) << "mirrored left to right";
}

TEST_F(Export, DefaultAtlasComesFromBesideTheExecutable)
{
    const QString out = files.Path("Default.png");
    ASSERT_EQ(RunVelmora({"--export", out, map}).status, 0);
    const QImage besideExecutable(QFileInfo(VELMORA_EXECUTABLE).dir().filePath("Data/Terrain.png"));
    ASSERT_FALSE(besideExecutable.isNull());
    EXPECT_EQ(QImage(out).pixel(32 + 7, 9), besideExecutable.pixel(26 * 32 + 7, 9));
}

TEST_F(Export, ExportDirNamesEachPictureAfterItsMap)
{
    const QString second = files.Write("second.hxc", EncodeMapFile(1, 1, std::vector<MapTile>{MakeTile(3)}));
    QDir(files.Path("")).mkdir("out");
    const ProcessResult run = RunVelmora({"/export-dir", files.Path("out"), "/atlas", atlas, map, second});
    ASSERT_EQ(run.status, 0) << run.errors.toStdString();
    EXPECT_EQ(QImage(files.Path("out/Islands.png")).size(), QSize(96, 64));
    EXPECT_EQ(QImage(files.Path("out/second.png")).size(), QSize(32, 32));
}

TEST_F(Export, RefusalsLeaveEveryFileAsItWas)
{
    const QByteArray before = EncodeMapFile(1, 1, std::vector<MapTile>{MakeTile(1)});
    const QString victim = files.Write("Victim.mx2", before);
    const QString existing = files.Write("Existing.png", "previous picture");
    const QString broken = files.Write("Broken.mp2", before.left(100));

    const ProcessResult intoMap = RunVelmora({"--export", victim, map});
    EXPECT_EQ(intoMap.status, 1);
    EXPECT_TRUE(intoMap.errors.contains(".png")) << intoMap.errors.toStdString();

    const ProcessResult fromBroken = RunVelmora({"--export", existing, broken});
    EXPECT_EQ(fromBroken.status, 1);
    EXPECT_TRUE(fromBroken.errors.contains("Непредусмотренный формат файла.")) << fromBroken.errors.toStdString();

    const ProcessResult badAtlas = RunVelmora({"--export", existing, "--atlas", broken, map});
    EXPECT_EQ(badAtlas.status, 2);

    QFile victimFile(victim);
    ASSERT_TRUE(victimFile.open(QIODevice::ReadOnly));
    EXPECT_EQ(victimFile.readAll(), before);
    QFile existingFile(existing);
    ASSERT_TRUE(existingFile.open(QIODevice::ReadOnly));
    EXPECT_EQ(existingFile.readAll(), "previous picture");
    EXPECT_EQ(QDir(files.Path("")).entryList(QDir::Files).size(), 5) << "no temporary file left behind";

    ASSERT_EQ(RunVelmora({"--export", existing, map}).status, 0);
    EXPECT_EQ(QImage(existing).size(), QSize(96, 64)) << "a good export replaces the old picture";
}

TEST_F(Export, ScaleDrawsTheReducedPicture)
{
    const QString out = files.Path("Quarter.png");
    const ProcessResult run = RunVelmora({"--export", out, "--scale", "4", "--atlas", atlas, map});
    ASSERT_EQ(run.status, 0) << run.errors.toStdString();
    const QImage picture(out);
    ASSERT_EQ(picture.size(), QSize(24, 16));
    EXPECT_EQ(picture.pixel(8, 0), qRgb(26, 0, 12)) << "the mean of a block of cell 26";

    for (const QString scale : {"0", "3", "16", "x"}) {
        const ProcessResult bad = RunVelmora({"--export", out, "--scale", scale, map});
        EXPECT_EQ(bad.status, 2) << scale.toStdString();
        EXPECT_TRUE(bad.errors.contains("--scale")) << bad.errors.toStdString();
    }
    EXPECT_EQ(RunVelmora({"--stats", "--scale", "2", map}).status, 2);
}

// A map tall enough for several bands, the last of them partly filled.
TEST_F(Export, StreamedPictureDecodesToTheDrawnPictureAtEveryScale)
{
    const int width = 64;
    const int height = 40;
    const CH2Map tall = MakeMap(width, height, GenerateTerrain(width, height, 11));
    const TileAtlasLevels atlases(CellColourAtlas());
    for (int level = 0; level < kZoomLevels; ++level) {
        SCOPED_TRACE(testing::Message() << "level " << level);
        const QString out = files.Path(QString("Level%1.png").arg(level));
        ASSERT_EQ(ExportMapPicture(tall, atlases.At(level), out, TileSizeAt(level)), QString());
        EXPECT_EQ(QImage(out).convertToFormat(QImage::Format_RGB32),
                  RenderWholeMap(tall, atlases.At(level), TileSizeAt(level)));
    }
}

TEST_F(Export, PictureBeyondWhatPngHoldsIsRefused)
{
    CH2Map wide; // no grid: the refusal comes before any tile is looked at
    wide.width = 1 << 26;
    wide.height = 1;
    const QString out = files.Path("Wide.png");
    EXPECT_TRUE(ExportMapPicture(wide, CellColourAtlas(), out).contains("слишком велика"));
    EXPECT_FALSE(QFile::exists(out));
}

} // namespace
