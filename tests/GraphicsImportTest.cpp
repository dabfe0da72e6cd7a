// Importing the game's graphics from the command line, and the atlas that
// the program then uses.

#include "GameFixtures.h"
#include "MapFixtures.h"
#include "ProcessRun.h"
#include "TestFiles.h"

#include "core/render/TerrainAtlasSource.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>

#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Contents of `path`, or an empty array when it cannot be opened, so a missing atlas compares
// unequal to any written one.
QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Whether `atlas` holds `tiles` through `palette`, index for index, naming
// the first pixel that does not.
testing::AssertionResult HoldsGroundImages(const QImage& atlas, const QByteArray& tiles, const QByteArray& palette)
{
    // 864 x 512 is 27 x 16 ground images of 32 pixels each, the 432 that the fixtures make.
    if (atlas.format() != QImage::Format_Indexed8 || atlas.size() != QSize(864, 512) || atlas.colorCount() != 256)
        return testing::AssertionFailure() << "not an 864 x 512 picture of 256 palette entries";
    // Colours are compared through PaletteColour, the fixtures' own widening, then indices pixel
    // by pixel, stopping at the first difference.
    for (int i = 0; i < 256; ++i) {
        if (atlas.color(i) != PaletteColour(palette, i))
            return testing::AssertionFailure() << "palette entry " << i;
    }
    for (int y = 0; y < atlas.height(); ++y) {
        for (int x = 0; x < atlas.width(); ++x) {
            if (atlas.pixelIndex(x, y) != GroundIndexAt(tiles, x, y))
                return testing::AssertionFailure() << "pixel (" << x << ", " << y << ")";
        }
    }
    return testing::AssertionSuccess();
}

// Every test process has a data folder of its own (see TestMain); each test
// starts without an imported atlas and leaves none behind.
class GraphicsImport : public ::testing::Test {
protected:
    // Removing the atlas both before and after keeps tests independent, since all tests of a
    // process share its data folder.
    GraphicsImport() { QFile::remove(ImportedTerrainPath()); }
    ~GraphicsImport() override { QFile::remove(ImportedTerrainPath()); }

    QString Folder(const QString& name) const
    {
        QDir(files.Path("")).mkpath(name);
        return files.Path(name);
    }

    TestFiles files;
    QByteArray tiles = RandomGroundTiles(1);
    QByteArray palette = RandomPalette(2);
};

TEST_F(GraphicsImport, AtlasHoldsTheGroundImagesIndexForIndexWithTheGamesPalette)
{
    const QString archive = files.Write("HEROES2.AGG", GameArchive(tiles, palette));
    const ProcessResult run = RunVelmora({"--import-graphics", archive});
    ASSERT_EQ(run.status, 0) << run.errors.toStdString();
    EXPECT_EQ(run.out.toStdString(),
              QString("Тайлы игры взяты из %1 и записаны в %2.\n").arg(archive, ImportedTerrainPath()).toStdString());

    const QByteArray png = FileBytes(ImportedTerrainPath());
    // A PNG starts with an 8-byte signature and then the IHDR chunk's length, type, width and
    // height of 4 bytes each, so bytes 24 and 25 are its bit depth and colour type; 26 bytes must
    // exist to read them.
    ASSERT_GT(png.size(), 26);
    EXPECT_EQ(png[24], 8) << "bit depth";
    EXPECT_EQ(png[25], 3) << "colour type: palette";
    EXPECT_TRUE(HoldsGroundImages(QImage(ImportedTerrainPath()), tiles, palette));
    // Only Terrain.png may be left in the atlas folder, so any temporary file used while writing
    // must be gone.
    EXPECT_EQ(QDir(QFileInfo(ImportedTerrainPath()).path()).entryList(QDir::Files), QStringList{"Terrain.png"})
        << "no temporary file left behind";
}

TEST_F(GraphicsImport, ExpansionWinsForTheFilesItHolds)
{
    // As installed: the base game's archive in DATA, the expansion's beside
    // it without a palette, the names in any letter case.
    const QString game = Folder("Game/data");
    // The base archive is lower-case inside a "data" folder and the expansion mixed-case one level
    // up, so the folder import must find both whatever their letter case.
    files.Write("Game/data/heroes2.agg", GameArchive(tiles, palette));
    const QByteArray expansionTiles = RandomGroundTiles(3);
    files.Write("Game/Heroes2x.Agg", WriteAggArchive({{"GROUND32.TIL", expansionTiles}}));

    // The expansion's tiles are taken, while the palette, which it lacks, comes from the base
    // archive.
    ASSERT_EQ(RunVelmora({"--import-graphics", files.Path("Game")}).status, 0);
    EXPECT_TRUE(HoldsGroundImages(QImage(ImportedTerrainPath()), expansionTiles, palette));

    // An archive named by the user comes first; what it lacks comes from the
    // game's archives beside it.
    ASSERT_EQ(RunVelmora({"--import-graphics", files.Path("Game/data/heroes2.agg")}).status, 0);
    // Naming the base archive makes its tiles win even though the expansion lies in the game
    // folder above it.
    EXPECT_TRUE(HoldsGroundImages(QImage(ImportedTerrainPath()), tiles, palette));
    ASSERT_EQ(RunVelmora({"--import-graphics", files.Path("Game/Heroes2x.Agg")}).status, 0);
    // Naming the expansion gives its tiles and still fills the palette from the base archive in
    // data/.
    EXPECT_TRUE(HoldsGroundImages(QImage(ImportedTerrainPath()), expansionTiles, palette));
}

TEST_F(GraphicsImport, FailuresSayWhyAndKeepTheAtlas)
{
    Folder("good");
    ASSERT_EQ(RunVelmora({"--import-graphics", files.Write("good/HEROES2.AGG", GameArchive(tiles, palette))}).status,
              0);
    // The atlas from the good import, which every failing case below must leave byte for byte.
    const QByteArray atlas = FileBytes(ImportedTerrainPath());
    QByteArray wrongId = GameArchive(tiles, palette);
    // Flips the lowest bit of byte 2, the id field of the first record, which belongs to ICN.TXT.
    wrongId[2] = static_cast<char>(wrongId[2] ^ 1);
    const QString fifo = files.Path("fifo.agg");
    // A named pipe: opening a FIFO for reading blocks until a writer appears, so it has to be
    // refused as not a regular file.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString loop = files.Path("loop.agg");
    // A link to itself, so resolving it fails with too many levels of links.
    ASSERT_TRUE(QFile::link(loop, loop));

    const struct {
        QString path;
        QString error;
    } cases[] = {
        {files.Path("Missing.agg"), "Нет такого файла или папки."},
        {loop, "Слишком много символических ссылок подряд: возможно, они ссылаются по кругу."},
        {Folder("Empty"), "В папке нет ни HEROES2X.AGG, ни HEROES2.AGG."},
        {fifo, "Это не обычный файл."},
        {files.Write("wrong-id.agg", wrongId), "Архив повреждён: код файла ICN.TXT не совпадает с его именем."},
        {files.Write("no-tiles.agg", WriteAggArchive({{"KB.PAL", palette}})), "В архиве нет файла GROUND32.TIL."},
        {files.Write("no-palette.agg", WriteAggArchive({{"GROUND32.TIL", tiles}})), "В архиве нет файла KB.PAL."},
        {files.Write("few.agg", GameArchive(tiles.left(6 + 431 * 1024), palette)),
         "GROUND32.TIL: Файл картинок повреждён: по заголовку в нём 442368 байт картинок, а есть только 441344."},
        {files.Write("431.agg", GameArchive(WriteTileSet(431, 32, 32, tiles.mid(6)), palette)),
         "GROUND32.TIL не подходит: нужно 432 картинки 32 x 32, а в нём 431 шт. размером 32 x 32."},
        {files.Write("small.agg", GameArchive(WriteTileSet(432, 16, 16, tiles.mid(6)), palette)),
         "GROUND32.TIL не подходит: нужно 432 картинки 32 x 32, а в нём 432 шт. размером 16 x 16."},
        {files.Write("bad-palette.agg", GameArchive(tiles, palette.chopped(1))),
         "KB.PAL: Файл палитры повреждён: в нём 767 байт, а нужно 768."},
    };
    // Each error is the path, a colon, then the reason; for "few.agg" the header asks 432 x 1024 =
    // 442368 bytes of images while only 431 x 1024 = 441344 follow the six-byte header. Nothing
    // may go to standard output.
    for (const auto& c : cases) {
        const ProcessResult run = RunVelmora({"--import-graphics", c.path});
        EXPECT_EQ(run.status, 1) << c.path.toStdString();
        EXPECT_EQ(run.errors.toStdString(), QString("velmora: %1: %2\n").arg(c.path, c.error).toStdString());
        EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
        EXPECT_EQ(FileBytes(ImportedTerrainPath()), atlas) << c.path.toStdString();
    }
}

// What a record declares is checked against what such a file can be before
// anything is read: a sparse archive of a few bytes on disk may declare
// gigabytes.
TEST_F(GraphicsImport, DeclaredSizesAreCheckedBeforeReading)
{
    const QString sparse = files.Path("sparse.agg");
    // The archive holds a few bytes on disk but declares 0xFFFFFFFF bytes for each file, so only a
    // check of the table can refuse it without reading.
    ASSERT_TRUE(WriteSparseAggArchive(sparse, {"GROUND32.TIL", "KB.PAL"}, 0xFFFF'FFFFu));
    const QString broken = QStringLiteral("Архив повреждён: по его таблице файл %1 занимает %2 байт, а такой файл не "
                                          "бывает больше %3.");
    // The bounds are 6 + 432 x 1024 = 442374 bytes for the tile file and 768 for the palette; one
    // byte over either is refused.
    const struct {
        QString path;
        QString error;
    } cases[] = {
        {sparse, broken.arg("GROUND32.TIL").arg(0xFFFF'FFFFu).arg(442374)},
        {files.Write("long-tiles.agg", GameArchive(tiles + "x", palette)),
         broken.arg("GROUND32.TIL").arg(442375).arg(442374)},
        {files.Write("long-palette.agg", GameArchive(tiles, palette + "x")), broken.arg("KB.PAL").arg(769).arg(768)},
    };
    for (const auto& c : cases) {
        const ProcessResult run = RunVelmora({"--import-graphics", c.path});
        EXPECT_EQ(run.status, 1) << c.path.toStdString();
        EXPECT_EQ(run.errors.toStdString(), QString("velmora: %1: %2\n").arg(c.path, c.error).toStdString());
        // The fixture removed any atlas beforehand, and a refused import may not create one.
        EXPECT_FALSE(QFile::exists(ImportedTerrainPath()));
    }
}

// A broken archive counts only when a search reaches it before the file is found.
TEST_F(GraphicsImport, ABrokenArchiveBesideMattersOnlyWhenReached)
{
    Folder("Game");
    const QString base = files.Write("Game/HEROES2.AGG", GameArchive(tiles, palette));
    // A one-byte "x" is shorter than any archive header.
    files.Write("Game/HEROES2X.AGG", "x");
    // Named directly, the base archive is used and the broken expansion beside it is never opened.
    const ProcessResult named = RunVelmora({"--import-graphics", base});
    EXPECT_EQ(named.status, 0) << named.errors.toStdString();
    EXPECT_TRUE(HoldsGroundImages(QImage(ImportedTerrainPath()), tiles, palette));

    // The expansion comes first in the game's folder: it might hold the tiles.
    const ProcessResult folder = RunVelmora({"--import-graphics", files.Path("Game")});
    // The error names the expansion archive after the folder path, because it is tried before
    // HEROES2.AGG.
    EXPECT_EQ(folder.status, 1);
    EXPECT_EQ(folder.errors.toStdString(),
              QString("velmora: %1: HEROES2X.AGG: Архив повреждён: файл короче заголовка.\n")
                  .arg(files.Path("Game"))
                  .toStdString());
}

// Run as a user that the folders shut out, root being let in everywhere.
TEST_F(GraphicsImport, AnUnreadableFolderIsToldAsSuch)
{
    const QString locked = Folder("Locked");
    files.Write("Locked/HEROES2.AGG", GameArchive(tiles, palette));
    const QString game = Folder("Game/DATA");
    files.Write("Game/DATA/HEROES2.AGG", GameArchive(tiles, palette));
    // The top folder lets others pass through but not list it; Game lets others list and enter it;
    // Locked and Game/DATA get no execute bit for anyone.
    ASSERT_TRUE(QFile::setPermissions(files.Path(""), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                          | QFileDevice::ExeOwner | QFileDevice::ExeOther));
    ASSERT_TRUE(QFile::setPermissions(files.Path("Game"), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                              | QFileDevice::ExeOwner | QFileDevice::ReadOther
                                                              | QFileDevice::ExeOther));
    for (const QString& shut : {locked, game})
        ASSERT_TRUE(QFile::setPermissions(shut, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    const auto asAnotherUser = [] {
        // Only under root does the child drop its supplementary groups and switch to group and
        // user 65534, exiting with 99 if any of the three steps fails.
        if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0))
            ::_exit(99);
    };
    // The other user may not enter the folder the build lies in (a clone
    // under a home folder only its owner enters): it runs a copy of the
    // program from a folder anyone may enter.
    const QTemporaryDir reachable;
    const QFileDevice::Permissions everyone = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                              | QFileDevice::ReadOther | QFileDevice::ExeOther;
    const QString program = reachable.filePath("velmora");
    // The copy's folder and the copy itself must be readable and enterable by others, or the
    // switched user could not run it.
    ASSERT_TRUE(QFile::setPermissions(reachable.path(), everyone));
    ASSERT_TRUE(QFile::copy(VELMORA_EXECUTABLE, program));
    ASSERT_TRUE(QFile::setPermissions(program, everyone));
    const struct {
        QString path;
        QString error;
    } cases[] = {
        {locked, "Нет прав на чтение папки."},
        {files.Path("Game"), "DATA: Нет прав на чтение папки."},
    };
    for (const auto& c : cases) {
        const ProcessResult run = RunProgram(program, {"--import-graphics", c.path}, asAnotherUser);
        EXPECT_EQ(run.status, 1) << c.path.toStdString();
        // Inside Game, the error names the DATA folder that cannot be read, relative to the path
        // given.
        EXPECT_EQ(run.errors.toStdString(), QString("velmora: %1: %2\n").arg(c.path, c.error).toStdString());
    }
    // Gives the owner back full access to the shut folders before the test ends.
    for (const QString& shut : {locked, game})
        QFile::setPermissions(shut, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// A file-size limit (as a full disk) is told in our words, libpng's own
// texts nowhere, and the atlas is kept.
TEST_F(GraphicsImport, AWriteLimitIsToldAndKeepsTheAtlas)
{
    const QString archive = files.Write("HEROES2.AGG", GameArchive(tiles, palette));
    const ProcessResult run = RunVelmora({"--import-graphics", archive}, [] {
        // With SIGXFSZ ignored, a write past the limit fails with EFBIG instead of the signal
        // ending the process, so the program gets to report it.
        std::signal(SIGXFSZ, SIG_IGN);
        // 4096 bytes is far below the size of an atlas of random indices, so writing it must fail
        // partway.
        const rlimit limit{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    });
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.errors.toStdString(),
              QString("velmora: %1: Не удалось записать атлас тайлов %2: Файл слишком велик.\n")
                  .arg(archive, ImportedTerrainPath())
                  .toStdString());
    // The partial file must be removed rather than left behind as the atlas.
    EXPECT_FALSE(QFile::exists(ImportedTerrainPath()));
}

TEST_F(GraphicsImport, ImportedAtlasComesBeforeTheOneBesideTheProgram)
{
    // The atlas under Data/ beside the build's program, used while nothing has been imported.
    const QString beside = QFileInfo(VELMORA_EXECUTABLE).dir().filePath("Data/Terrain.png");
    EXPECT_EQ(RunVelmora({"--version"}).out,
              QString("Velmora 0.1\nАтлас тайлов: рядом с программой, %1\n").arg(beside));

    ASSERT_EQ(RunVelmora({"--import-graphics", files.Write("HEROES2.AGG", GameArchive(tiles, palette))}).status, 0);
    EXPECT_EQ(RunVelmora({"--version"}).out,
              QString("Velmora 0.1\nАтлас тайлов: из графики игры, %1\n").arg(ImportedTerrainPath()));

    // The export draws from it; --atlas still overrides it.
    const QString map = files.Write("One.mp2", EncodeMapFile(1, 1, std::vector<MapTile>{MakeTile(300)}));
    const QString picture = files.Path("One.png");
    ASSERT_EQ(RunVelmora({"--export", picture, map}).status, 0);
    // Tile 300 sits in column 300 % 27 = 3 and row 300 / 27 = 11 of the atlas, so its cell starts
    // at (96, 352).
    const QPoint cell((300 % 27) * 32, (300 / 27) * 32);
    // Each exported pixel must be the palette colour of the matching imported atlas pixel; (31,
    // 17) checks a point inside the tile, not only its corner.
    for (const QPoint at : {QPoint(0, 0), QPoint(31, 17)})
        EXPECT_EQ(QImage(picture).pixel(at),
                  PaletteColour(palette, GroundIndexAt(tiles, cell.x() + at.x(), cell.y() + at.y())));
    ASSERT_EQ(RunVelmora({"--export", picture, "--atlas", beside, map}).status, 0);
    // With --atlas the picture is drawn from the atlas beside the program instead.
    EXPECT_EQ(QImage(picture).pixel(0, 0), QImage(beside).pixel(cell));

    const struct {
        QString imported;
        QString besideProgram;
        TerrainAtlasSource::Origin origin;
        QString path;
    } cases[] = {
        {ImportedTerrainPath(), beside, TerrainAtlasSource::Origin::Imported, ImportedTerrainPath()},
        {files.Path("None.png"), beside, TerrainAtlasSource::Origin::BesideProgram, beside},
        {files.Path("None.png"), files.Path("Nor.png"), TerrainAtlasSource::Origin::None, {}},
        {files.Path(""), files.Path(""), TerrainAtlasSource::Origin::None, {}}, // folders are no pictures
    };
    for (const auto& c : cases) {
        // The imported atlas wins when it exists, the one beside the program comes next, and
        // otherwise there is none; a folder in either place counts as absent.
        const TerrainAtlasSource source = ChooseTerrainAtlas(c.imported, c.besideProgram);
        EXPECT_EQ(source.origin, c.origin) << c.imported.toStdString();
        EXPECT_EQ(source.path, c.path);
    }
    // A default source has no origin and describes itself as not found, with tiles drawn black.
    EXPECT_EQ(TerrainAtlasSource{}.Description(), "Атлас тайлов: не найден, тайлы рисуются чёрными.");
}

} // namespace
