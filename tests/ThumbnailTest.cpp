#include "MapFixtures.h"
#include "ProcessRun.h"
#include "TestFiles.h"

#include "core/map/AtlasGeometry.h"
#include "core/render/MapThumbnail.h"
#include "core/render/TerrainAtlasSource.h"
#include "core/render/TileAtlas.h"
#include "core/render/TileAtlasLevels.h"

#include <QImage>

#include <gtest/gtest.h>

#include <csignal>

#include <sys/resource.h>

namespace {

// An atlas whose every cell is one colour of its own.
QImage CellColourAtlas()
{
    QImage atlas(kAtlasWidth, kAtlasHeight, QImage::Format_RGB32);
    for (int i = 0; i < kAtlasCells; ++i) {
        const QRect cell(i % kAtlasColumns * kTileSize, i / kAtlasColumns * kTileSize, kTileSize, kTileSize);
        for (int y = cell.top(); y <= cell.bottom(); ++y) {
            for (int x = cell.left(); x <= cell.right(); ++x)
                atlas.setPixel(x, y, qRgb(i % 256, i / 2, 255 - i % 256));
        }
    }
    return atlas;
}

TEST(Thumbnail, FitsTheSizeKeepingProportions)
{
    const QImage atlas = CellColourAtlas();
    const TileAtlasLevels atlases(atlas);
    const struct {
        int width;
        int height;
        int size;
        QSize expected;
    } cases[] = {
        {144, 144, 256, {256, 256}}, // from average colours, enlarged
        {72, 72, 256, {256, 256}},   // drawn at 4 pixels a tile
        {72, 36, 128, {128, 64}},    {36, 72, 256, {128, 256}},
        {10, 8, 512, {512, 410}},   // drawn at full size, then enlarged
        {300, 100, 256, {256, 85}}, // a pixel covers more than a tile
        {1000, 1, 128, {128, 1}},   // a sliver stays a pixel high
        {1, 1, 1, {1, 1}},
    };
    for (const auto& c : cases) {
        const QImage thumbnail = MapThumbnail(UniformMap(c.width, c.height, 100), atlases, c.size);
        EXPECT_EQ(thumbnail.size(), c.expected) << c.width << "x" << c.height << " at " << c.size;
        // One ground image everywhere: one colour everywhere, whichever way it was drawn.
        EXPECT_EQ(thumbnail.pixel(thumbnail.width() / 2, thumbnail.height() / 2),
                  atlas.pixel(100 % 27 * 32, 100 / 27 * 32))
            << c.width << "x" << c.height;
    }
    EXPECT_TRUE(MapThumbnail(UniformMap(4, 4, 1), atlases, 0).isNull());
    EXPECT_TRUE(MapThumbnail(CH2Map{}, atlases, 256).isNull());
}

TEST(Thumbnail, KeepsWhereEachTileLies)
{
    // Cell 0 on the left half, cell 200 on the right.
    std::vector<MapTile> tiles;
    for (int r = 0; r < 40; ++r) {
        for (int c = 0; c < 40; ++c)
            tiles.push_back(MakeTile(c < 20 ? 0 : 200));
    }
    const QImage atlas = CellColourAtlas();
    const TileAtlasLevels atlases(atlas);
    for (int size : {160, 64, 32, 16}) {
        const QImage thumbnail = MapThumbnail(MakeMap(40, 40, tiles), atlases, size);
        EXPECT_EQ(thumbnail.pixel(1, size / 2), atlas.pixel(0, 0)) << size;
        EXPECT_EQ(thumbnail.pixel(size - 2, size / 2), atlas.pixel(200 % 27 * 32, 200 / 27 * 32)) << size;
    }
}

// The program's thumbnail decides from the header and the file's size, and
// reads the grid in bands: a sparse file declaring a huge grid costs no more
// memory than a small map (measured in the benchmarks), one shorter than its
// grid is refused before anything is reserved, and a map read from its file
// gives the very pixels of the same map in memory.
TEST(Thumbnail, TheProgramJudgesTheDeclaredGridByTheFile)
{
    TestFiles files;
    const auto sparse = [&](const QString& name, std::int32_t width, std::int32_t height) {
        QFile file(files.Write(name, EncodeMapFile(width, height, {})));
        EXPECT_TRUE(file.resize(CH2Map::kHeaderSize + qint64{width} * height * qint64{sizeof(MapTile)}));
        return file.fileName();
    };
    const QByteArray sample = MakeSampleMap(100, 60, 5);
    const QString sparseMap = sparse("sparse.mp2", 3000, 3000);
    const struct {
        QString map;
        int size;
        QString error; // empty when the thumbnail is made
    } cases[] = {
        {sparseMap, 256, {}},
        {files.Write("sample.mp2", sample), 64, {}},   // averages of tiles
        {files.Write("sample2.mp2", sample), 512, {}}, // drawn from reduced tiles
        {files.Write("short.mp2", EncodeMapFile(14654, 14654, {}) + QByteArray(4096, '\0')), 256,
         "Непредусмотренный формат файла."},
        {files.Write("huge.mp2", EncodeMapFile(65536, 65536, {})), 256, "Не удалось открыть документ."},
        {files.Write("negative.mp2", EncodeMapFile(-1, 5, {})), 256, "Непредусмотренный формат файла."},
        {files.Write("cut.mp2", EncodeMapFile(4, 4, {}).left(200)), 256, "Непредусмотренный формат файла."},
        {files.Write("empty-grid.mp2", EncodeMapFile(0, 0, {})), 256, "На карте нет ни одного тайла: рисовать нечего."},
        {files.Write("empty.mp2", {}), 256, "В файле нет карты."},
    };
    QImage terrainImage;
    const TileAtlasLevels atlases(BuildTileAtlas(CurrentTerrainAtlas().path, terrainImage));
    for (const auto& c : cases) {
        const QString out = c.map + ".png";
        const ProcessResult run = RunVelmora({"--thumbnail", QString::number(c.size), c.map, out});
        if (!c.error.isEmpty()) {
            EXPECT_EQ(run.status, 1) << c.map.toStdString();
            EXPECT_EQ(run.errors.toStdString(), QString("velmora: %1: %2\n").arg(c.map, c.error).toStdString());
            EXPECT_FALSE(QFile::exists(out)) << c.map.toStdString();
            continue;
        }
        ASSERT_EQ(run.status, 0) << c.map.toStdString() << run.errors.toStdString();
        // The sparse map is one ground image everywhere, as a map of 300 x 300 is.
        CH2Map map;
        if (c.map == sparseMap)
            map = UniformMap(300, 300, 0);
        else
            ReadMap(sample, map);
        EXPECT_EQ(QImage(out).convertToFormat(QImage::Format_RGB32),
                  MapThumbnail(map, atlases, c.size).convertToFormat(QImage::Format_RGB32))
            << c.map.toStdString();
    }
}

// A file-size limit (as a full disk) is told in our words, libpng's own texts
// nowhere, and no file is left.
TEST(Thumbnail, AWriteLimitIsTold)
{
    TestFiles files;
    const QString map = files.Write("Sample.mp2", MakeSampleMap(144, 144, 3));
    const QString out = files.Path("Sample.png");
    const ProcessResult run = RunVelmora({"--thumbnail", "512", map, out}, [] {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{1024, 1024};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    });
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.errors.toStdString(), QString("velmora: %1: Файл слишком велик.\n").arg(out).toStdString());
    EXPECT_FALSE(QFile::exists(out));
}

} // namespace
