#include "MapFixtures.h"
#include "ProcessRun.h"
#include "TestFiles.h"

#include "map/AtlasGeometry.h"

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

} // namespace
