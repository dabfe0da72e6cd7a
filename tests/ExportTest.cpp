/*
 * Exercises the PNG export, mostly by running the program with --export, --export-dir, --atlas and
 * --scale and reading back what it wrote, and partly by calling ExportMapPicture,
 * WriteMapPicturePng and PlanExportBands directly. The atlas built here paints every cell in a
 * colour that encodes its index and each pixel's column, so one output pixel tells which cell was
 * drawn, from which column and whether it was mirrored. Failures are expected as exit status 1
 * with a line naming the file and the reason, and misuse of a switch as status 2. In both cases no
 * picture and no temporary file may be left behind.
 */
#include "MapFixtures.h"
#include "ObjectFixtures.h"
#include "PictureFixtures.h"
#include "ProcessRun.h"
#include "TestFiles.h"

#include "core/image/MapExport.h"
#include "core/image/MapPicturePng.h"
#include "core/map/AtlasGeometry.h"
#include "core/render/TileAtlasLevels.h"

#include <QBuffer>
#include <QDir>
#include <QImage>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// An atlas whose cell i is filled with one colour made from i.
QImage CellColourAtlas()
{
    QImage atlas(kAtlasWidth, kAtlasHeight, QImage::Format_RGB32);
    for (int i = 0; i < kAtlasCells; ++i) {
        // Cells run across the atlas in rows of kAtlasColumns, each kTileSize square.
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
    // The atlas is kept as a file because the command line reads it by path.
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
    // 3 x 2 tiles of 32 pixels.
    ASSERT_EQ(picture.size(), QSize(96, 64));
    EXPECT_EQ(picture.pixel(0, 0), qRgb(0, 0, 0));
    // Pixel 37 lies in tile (1, 0), cell 26, column 5, so blue is 5 x 8 = 40.
    EXPECT_EQ(picture.pixel(32 + 5, 0), qRgb(26, 0, 40));
    EXPECT_EQ(picture.pixel(64, 31), qRgb(27, 0, 0));
    // Column 10 of cell 0 would be (0, 0, 80); black here means nothing was drawn for cell -1.
    EXPECT_EQ(picture.pixel(10, 40), qRgb(0, 0, 0)) << "no cell: black";
    EXPECT_EQ(picture.pixel(32 + 31, 63), qRgb(431 % 256, 100, 248));
    // Output column 0 of tile (2, 1) shows atlas column 31, blue 248, because that tile is
    // mirrored.
    EXPECT_EQ(picture.pixel(64, 32), qRgb(300 % 256, 100, 248)) << "mirrored left to right";
}

TEST_F(Export, DefaultAtlasComesFromBesideTheExecutable)
{
    const QString out = files.Path("Default.png");
    ASSERT_EQ(RunVelmora({"--export", out, map}).status, 0);
    const QImage besideExecutable(QFileInfo(VELMORA_EXECUTABLE).dir().filePath("Data/Terrain.png"));
    ASSERT_FALSE(besideExecutable.isNull());
    // Tile (1, 0) is cell 26, looked up here at x = 26 x 32 + 7, row 9, of the atlas beside the
    // executable.
    EXPECT_EQ(QImage(out).pixel(32 + 7, 9), besideExecutable.pixel(26 * 32 + 7, 9));
}

TEST_F(Export, ExportDirNamesEachPictureAfterItsMapAndNeverOverwritesItsOwn)
{
    const QString second = files.Write("second.hxc", EncodeMapFile(1, 1, std::vector<MapTile>{MakeTile(3)}));
    QDir(files.Path("")).mkdir("out");
    // The slash forms of the switches are accepted like the double-dash ones.
    const ProcessResult run = RunVelmora({"/export-dir", files.Path("out"), "/atlas", atlas, map, second});
    ASSERT_EQ(run.status, 0) << run.errors.toStdString();
    EXPECT_EQ(QImage(files.Path("out/Islands.png")).size(), QSize(96, 64));
    EXPECT_EQ(QImage(files.Path("out/second.png")).size(), QSize(32, 32));

    // Same names from two folders and two extensions: X.png, X-2.png, X-3.png in
    // command-line order. X-4.png is a link to X.png, written earlier in the run.
    QDir(files.Path("")).mkpath("a");
    QDir(files.Path("")).mkpath("b");
    QDir(files.Path("")).mkpath("clash");
    const QStringList maps = {
        files.Write("a/X.mp2", EncodeMapFile(1, 1, std::vector<MapTile>{MakeTile(3)})),
        files.Write("b/X.mp2", EncodeMapFile(2, 1, std::vector<MapTile>(2, MakeTile(3)))),
        files.Write("a/X.h2c", EncodeMapFile(3, 1, std::vector<MapTile>(3, MakeTile(3)))),
        files.Write("b/X.hxc", EncodeMapFile(4, 1, std::vector<MapTile>(4, MakeTile(3)))),
    };
    // The fourth map's name X-4.png leads to X.png, already written for the first map, so that
    // export is refused with status 1 while the pictures 1, 2 and 3 tiles wide stay.
    ASSERT_EQ(symlink("X.png", QFile::encodeName(files.Path("clash/X-4.png")).constData()), 0);
    const ProcessResult clash = RunVelmora(QStringList{"--export-dir", files.Path("clash")} + maps);
    EXPECT_EQ(clash.status, 1);
    EXPECT_EQ(clash.errors, "velmora: " + files.Path("clash/X-4.png")
                                + ": В этот файл уже записана картинка другой карты в этом запуске: он не "
                                  "перезаписывается.\n");
    EXPECT_EQ(QImage(files.Path("clash/X.png")).size(), QSize(32, 32));
    EXPECT_EQ(QImage(files.Path("clash/X-2.png")).size(), QSize(64, 32));
    EXPECT_EQ(QImage(files.Path("clash/X-3.png")).size(), QSize(96, 32));
}

// The command line, like Save As, never replaces a map or anything that is not
// a regular file, whatever name leads there.
TEST_F(Export, TargetsThatAreMapsOrNotRegularFilesAreRefused)
{
    const QByteArray mapBytes = EncodeMapFile(1, 1, std::vector<MapTile>{MakeTile(1)});
    const QString victim = files.Write("Victim.MP2", mapBytes);
    const QString disguised = files.Write("Disguised.png", mapBytes);
    QDir(files.Path("")).mkpath("out");
    // --export-dir would name the picture of Islands.MP2 out/Islands.png, which this link turns
    // into the map.
    ASSERT_EQ(symlink("../Victim.MP2", QFile::encodeName(files.Path("out/Islands.png")).constData()), 0);
    ASSERT_EQ(symlink("Victim.MP2", QFile::encodeName(files.Path("Link.png")).constData()), 0);
    const QString fifo = files.Path("Pipe.png");
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // Refusals name the resolved path in canonical form, while the message prefix keeps the name
    // as given.
    const QString real = QFileInfo(files.Path("")).canonicalFilePath();
    const QString mapHere = "Картинка легла бы в файл карты %1, а карта никогда не заменяется картинкой. Выберите "
                            "другое имя.";
    const QString notRegular =
        "Это не обычный файл (канал, устройство или сокет): картинку можно записать только в обычный файл.";

    const struct {
        QStringList arguments;
        QString target;
        QString refusal;
    } cases[] = {
        {{"--export", files.Path("Link.png")}, files.Path("Link.png"), mapHere.arg(real + "/Victim.MP2")},
        {{"--export-dir", files.Path("out")}, files.Path("out/Islands.png"), mapHere.arg(real + "/Victim.MP2")},
        {{"--export", disguised}, disguised, mapHere.arg(real + "/Disguised.png")},
        {{"--export", fifo}, fifo, notRegular},
        {{"--export", "/dev/null"}, "/dev/null", notRegular},
        {{"--export", files.Path("out")},
         files.Path("out"),
         "Это папка: картинку можно записать только в обычный файл."},
    };
    for (const auto& c : cases) {
        const ProcessResult run = RunVelmora(c.arguments + QStringList{map});
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.errors, "velmora: " + c.target + ": " + c.refusal + "\n");
    }
    for (const QString& path : {victim, disguised}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), mapBytes) << "the map is untouched";
    }
    EXPECT_TRUE(QFileInfo(files.Path("out/Islands.png")).isSymLink());
    // Only the link itself remains in out: nothing was written beside it.
    EXPECT_EQ(QDir(files.Path("out")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System).size(), 1);
}

// A tile picture named with --atlas is decoded whole, or the command fails
// naming the file and the reason; only a regular file is read.
TEST_F(Export, AtlasThatCannotBeDecodedWholeFailsTheCommand)
{
    // A complete PNG of the cell atlas, which the cases cut short or give a false size.
    const QByteArray png = PngBytes(CellColourAtlas());
    const QString fifo = files.Path("Pipe.png");
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const struct {
        QString atlas;
        QString reason;
    } cases[] = {
        {files.Write("Truncated.png", png.left(png.size() - 100)), "Картинка повреждена или обрезана."},
        {files.Write("Bomb.png", WithDeclaredSize(png, 200000, 200000)),
         "Картинка 200000 x 200000 точек слишком велика для картинки тайлов: допускается не больше 4096 x 4096."},
        {fifo, "Это не обычный файл."},
        {files.Path("Missing.png"), "Нет такого файла или папки."},
    };
    const QString out = files.Path("out.png");
    for (const auto& c : cases) {
        const ProcessResult run = RunVelmora({"--export", out, "--atlas", c.atlas, map});
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.errors, "velmora: " + c.atlas + ": " + c.reason + "\n");
        // Each failure leaves no picture, so the next case starts from the same empty output.
        EXPECT_FALSE(QFileInfo::exists(out));
    }

    // A picture read through a pipe, as the shell's <(cat atlas.png) gives it.
    const ProcessResult piped = RunProgram("bash", {"-c", "exec \"$0\" --export \"$1\" --atlas <(cat \"$2\") \"$3\"",
                                                    VELMORA_EXECUTABLE, out, atlas, map});
    EXPECT_EQ(piped.status, 1);
    // Process substitution hands over a /dev/fd path to a pipe, which is refused like the FIFO
    // above.
    EXPECT_TRUE(piped.errors.startsWith("velmora: /dev/fd/")) << piped.errors.toStdString();
    EXPECT_TRUE(piped.errors.endsWith(": Это не обычный файл.\n")) << piped.errors.toStdString();
    EXPECT_FALSE(QFileInfo::exists(out));
}

// Data/Terrain.png beside the program that is a FIFO gives black tiles at
// once: the program never waits for a writer.
TEST_F(Export, AFifoBesideTheProgramGivesBlackTilesWithoutWaiting)
{
    QDir(files.Path("")).mkpath("bin/Data");
    const QString program = files.Path("bin/velmora");
    // A copy in a fresh folder, so Data/Terrain.png beside it can be made a FIFO without touching
    // the real one.
    ASSERT_TRUE(QFile::copy(VELMORA_EXECUTABLE, program));
    ASSERT_EQ(mkfifo(QFile::encodeName(files.Path("bin/Data/Terrain.png")).constData(), 0600), 0);
    const QString out = files.Path("Black.png");
    const ProcessResult run = RunProgram(program, {"--export", out, map});
    // Unlike a FIFO named by --atlas, which fails with status 1, a FIFO as the default atlas only
    // leaves the tiles black.
    ASSERT_EQ(run.status, 0) << run.errors.toStdString();
    EXPECT_TRUE(run.errors.isEmpty()) << "silently";
    EXPECT_EQ(QImage(out).pixel(40, 10), qRgb(0, 0, 0));
}

// A map too large to export is refused from its header's size, before its
// grid is read: these files hold a header and no grid at all.
TEST_F(Export, MapTooLargeIsRefusedBeforeItsGridIsRead)
{
    // At 32 pixels a tile, 100000000 x 32 = 3,200,000,000 and 67108864 x 32 = 2,147,483,648, both
    // past 2,147,483,647; width 0 has no tiles at all.
    const struct {
        std::int32_t width;
        std::int32_t height;
        QString refusal;
    } cases[] = {
        {100000000, 100000000,
         "Карта 100000000 x 100000000 слишком велика для PNG: её картинка была бы 3200000000 x 3200000000 точек, а "
         "PNG допускает не больше 2147483647 точек по каждой стороне."},
        {1, 67108864,
         "Карта 1 x 67108864 слишком велика для PNG: её картинка была бы 32 x 2147483648 точек, а PNG допускает не "
         "больше 2147483647 точек по каждой стороне."},
        {0, 7, "На карте нет ни одного тайла: рисовать нечего."},
    };
    const QString out = files.Path("Large.png");
    for (const auto& c : cases) {
        // No tiles follow the header, so the expected refusal can only come from the declared
        // size.
        const QString file = files.Write("Large.mp2", EncodeMapFile(c.width, c.height, {}));
        const ProcessResult run = RunVelmora({"--export", out, file});
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.errors, "velmora: " + file + ": " + c.refusal + "\n");
        EXPECT_FALSE(QFileInfo::exists(out));
    }
}

TEST_F(Export, RefusalsLeaveEveryFileAsItWas)
{
    const QByteArray before = EncodeMapFile(1, 1, std::vector<MapTile>{MakeTile(1)});
    const QString victim = files.Write("Victim.mx2", before);
    const QString existing = files.Write("Existing.png", "previous picture");
    // The first 100 bytes of a map, used below both as a map and as an atlas.
    const QString broken = files.Write("Broken.mp2", before.left(100));

    const ProcessResult intoMap = RunVelmora({"--export", victim, map});
    EXPECT_EQ(intoMap.status, 1);
    EXPECT_TRUE(intoMap.errors.contains(".png")) << intoMap.errors.toStdString();

    const ProcessResult fromBroken = RunVelmora({"--export", existing, broken});
    EXPECT_EQ(fromBroken.status, 1);
    EXPECT_TRUE(fromBroken.errors.contains("Непредусмотренный формат файла.")) << fromBroken.errors.toStdString();

    const ProcessResult badAtlas = RunVelmora({"--export", existing, "--atlas", broken, map});
    EXPECT_EQ(badAtlas.status, 1);

    QFile victimFile(victim);
    ASSERT_TRUE(victimFile.open(QIODevice::ReadOnly));
    EXPECT_EQ(victimFile.readAll(), before);
    QFile existingFile(existing);
    ASSERT_TRUE(existingFile.open(QIODevice::ReadOnly));
    EXPECT_EQ(existingFile.readAll(), "previous picture");
    // Five files: the fixture's Cells.png and Islands.MP2 and the three written above.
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
    // Scale 4 divides 96 x 64 into 24 x 16.
    ASSERT_EQ(picture.size(), QSize(24, 16));
    // Pixel 8 is the first of tile (1, 0); its block covers columns 0 to 3 with blue 0, 8, 16 and
    // 24, whose mean is 12.
    EXPECT_EQ(picture.pixel(8, 0), qRgb(26, 0, 12)) << "the mean of a block of cell 26";

    // 0, 3, 16 and a non-number are all rejected as misuse, status 2, with --scale named in the
    // message.
    for (const QString scale : {"0", "3", "16", "x"}) {
        const ProcessResult bad = RunVelmora({"--export", out, "--scale", scale, map});
        EXPECT_EQ(bad.status, 2) << scale.toStdString();
        EXPECT_TRUE(bad.errors.contains("--scale")) << bad.errors.toStdString();
    }
    // --scale with --stats instead of an export is misuse too.
    EXPECT_EQ(RunVelmora({"--stats", "--scale", "2", map}).status, 2);
}

// A map tall enough for several bands, the last of them partly filled.
TEST_F(Export, StreamedPictureDecodesToTheDrawnPictureAtEveryScale)
{
    const int width = 64;
    const int height = 40;
    const CH2Map tall = MakeMap(width, height, GenerateTerrain(width, height, 11));
    const TileAtlasLevels atlases(CellColourAtlas());
    // Every zoom level, each with its own atlas and tile size.
    for (int level = 0; level < kZoomLevels; ++level) {
        SCOPED_TRACE(testing::Message() << "level " << level);
        const QString out = files.Path(QString("Level%1.png").arg(level));
        ASSERT_EQ(ExportMapPicture(tall, atlases.At(level), out, TileSizeAt(level)), QString());
        // Converted to RGB32 because QImage equality also compares formats, and the decoded PNG's
        // format need not match the rendered image's.
        EXPECT_EQ(QImage(out).convertToFormat(QImage::Format_RGB32),
                  RenderWholeMap(tall, atlases.At(level), TileSizeAt(level)));
    }
}

TEST_F(Export, PictureBeyondWhatPngHoldsIsRefused)
{
    CH2Map wide; // no grid: the refusal comes before any tile is looked at
    // 1 << 26 tiles at 32 pixels make 2,147,483,648 pixels, one past what PNG allows on a side.
    wide.width = 1 << 26;
    wide.height = 1;
    const QString out = files.Path("Wide.png");
    EXPECT_TRUE(ExportMapPicture(wide, CellColourAtlas(), out).contains("слишком велика"));
    EXPECT_FALSE(QFile::exists(out));
}

} // namespace

namespace {

// The bands never show in the picture: a map drawn in stripes of pixel rows,
// a chunk of columns at a time, as a map too wide for whole rows of tiles is,
// gives the very bytes of the picture drawn in whole rows, markers included.
TEST(ExportBands, StripesGiveTheBytesOfWholeRows)
{
    const auto map = ReadWholeMap(EveryObjectMap().File());
    ASSERT_TRUE(map->objects);
    const TileAtlasLevels atlases(CellColourAtlas());
    // Writes into memory, so two runs can be compared byte for byte.
    const auto picture = [&](int level, qint64 bandBytes) {
        QBuffer bytes;
        bytes.open(QIODevice::WriteOnly);
        EXPECT_EQ(
            WriteMapPicturePng(*map, atlases.At(level), TileSizeAt(level), bytes, {}, map->objects.get(), bandBytes),
            QString());
        return bytes.data();
    };
    for (int level = 0; level < kZoomLevels; ++level) {
        const int tileSize = TileSizeAt(level);
        // Four bytes a pixel for one tile.
        const qint64 tileBytes = qint64{tileSize} * tileSize * 4;
        const QByteArray whole = picture(level, kExportBandBytes);
        // With the usual budget this map is drawn in whole rows of tiles, the reference the
        // striped runs must match.
        ASSERT_FALSE(PlanExportBands(map->width, map->height, tileSize).striped);
        // One byte, three tiles' worth and one byte short of a whole row of tiles: each is too
        // small for a row of tiles, so each run is striped.
        for (const qint64 bandBytes : {qint64{1}, 3 * tileBytes, map->width * tileBytes - 1}) {
            ASSERT_TRUE(PlanExportBands(map->width, map->height, tileSize, bandBytes).striped);
            EXPECT_EQ(picture(level, bandBytes), whole) << "level " << level << ", bands of " << bandBytes << " bytes";
        }
    }
}

// What a band holds is bounded by bytes, not by rows of tiles: the band of a
// map 200,000 tiles wide holds a row of pixels, not a row of tiles (820 MB),
// while a map of the usual shapes keeps its bands of whole rows.
TEST(ExportBands, ABandIsBoundedByBytesWhateverTheMapsShape)
{
    // At 32 pixels a row of 2048 tiles takes 8,388,608 bytes and is not striped, while 2049 take
    // 8,392,704 and are; 200000 x 1 needs 819,200,000 bytes a tile row, while 100000 x 1 at 4
    // pixels needs only 6,400,000.
    const struct {
        std::int32_t width;
        std::int32_t height;
        int tileSize;
        bool striped;
    } cases[] = {
        {144, 144, 32, false}, {1, 200000, 32, false}, {2048, 4, 32, false},
        {2049, 4, 32, true},   {200000, 1, 32, true},  {100000, 1, 4, false},
    };
    for (const auto& c : cases) {
        const ExportBands bands = PlanExportBands(c.width, c.height, c.tileSize);
        const qint64 pixelRow = qint64{c.width} * c.tileSize * 4;
        EXPECT_EQ(bands.striped, c.striped) << c.width << " x " << c.height;
        // A band may exceed the budget only by what one pixel row needs; 200000 tiles at 32 pixels
        // make a 25,600,000-byte row.
        EXPECT_LE(bands.Bytes(c.width, c.tileSize), std::max(kExportBandBytes, pixelRow) + kExportBandBytes)
            << c.width << " x " << c.height;
        EXPECT_GE(bands.pixelRows, 1);
        if (!c.striped) {
            EXPECT_EQ(bands.pixelRows, bands.tileRows * c.tileSize);
        }
    }
}

TEST(ExportProgress, FollowsTheBandsAndAStopLeavesNothingBehind)
{
    TestFiles files;
    const CH2Map map = MakeMap(20, 300, GenerateTerrain(20, 300, 5));
    QImage atlas(kAtlasWidth, kAtlasHeight, QImage::Format_RGB32);
    atlas.fill(Qt::darkGreen);
    QList<int> seen;
    const QString path = files.Path("Stopped.png");
    // The callback gets done and total, here 300, the map's height in tiles, and stops the export
    // by returning false, which it does on its second call.
    const QString failure = ExportMapPicture(map, atlas, path, kTileSize, [&](int done, int total) {
        seen += done;
        EXPECT_EQ(total, 300);
        return seen.size() < 2;
    });
    EXPECT_EQ(failure, ExportCancelledText());
    EXPECT_EQ(seen.size(), 2);
    EXPECT_LT(seen[0], seen[1]);
    // Hidden is included so that a temporary file with a leading dot would be seen too.
    EXPECT_TRUE(QDir(files.Path(QString())).entryList(QDir::Files | QDir::Hidden).isEmpty()) << "nothing left";
}

} // namespace

// Output names keep their bytes, as input names do: a name that is not UTF-8
// is written as given, never with U+FFFD in place of its bytes.
TEST_F(Export, OutputNamesThatAreNotUtf8KeepTheirBytes)
{
    const QByteArray folder = QFile::encodeName(files.Path(""));
    // The byte 0xFF never occurs in UTF-8, so this folder name cannot be turned into text without
    // loss.
    ASSERT_EQ(::mkdir(folder + "/out\xFF", 0700), 0);
    const QByteArray mapBytes = QFile::encodeName(map);
    const QByteArray cp1251Map = folder + "/\xCA\xE0\xF0\xF2\xE0.mp2"; // "Карта"
    // A hard link gives the same map under a name made of code page 1251 bytes.
    ASSERT_EQ(::link(mapBytes, cp1251Map), 0);
    const struct {
        const char* what;
        QList<QByteArray> arguments;
        QByteArray written;
    } cases[] = {
        {"--export", {"--export", folder + "/\xFF.png", mapBytes}, folder + "/\xFF.png"},
        {"--export-dir", {"--export-dir", folder + "/out\xFF", mapBytes}, folder + "/out\xFF/Islands.png"},
        {"--export-dir, a map named in code page 1251",
         {"--export-dir", folder + "/out\xFF", cp1251Map},
         folder + "/out\xFF/\xCA\xE0\xF0\xF2\xE0.png"},
        {"--thumbnail", {"--thumbnail", "16", mapBytes, folder + "/\xE0.png"}, folder + "/\xE0.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ProcessResult run = RunVelmoraWithBytes(c.arguments);
        EXPECT_EQ(run.status, 0) << run.errors.toStdString();
        struct stat written {};
        // stat on the exact bytes: a name rewritten with U+FFFD would not be found.
        EXPECT_EQ(::stat(c.written.constData(), &written), 0);
        EXPECT_TRUE(S_ISREG(written.st_mode));
    }
    // Nor may a picture with the replacement character in its name appear in the test folder.
    EXPECT_FALSE(QFileInfo::exists(files.Path(QString(QChar(0xFFFD)) + ".png")));

    // Qt cannot remove these names itself.
    for (const auto& c : cases)
        ::unlink(c.written.constData());
    ::unlink(cp1251Map.constData());
    ::rmdir(folder + "/out\xFF");
}
