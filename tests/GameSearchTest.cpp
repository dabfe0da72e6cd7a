/*
 * Tests the first-run search for an installed game: which folders are looked in and in what order,
 * and that the first complete archive is imported into the atlas file once, with the settings file
 * remembering that the search ran. A later run, or an atlas already in place, imports nothing.
 */
#include "GameFixtures.h"
#include "TestFiles.h"

#include "core/graphics/GameSearch.h"

#include <QDir>
#include <QImage>

#include <gtest/gtest.h>

namespace {

class GameSearch : public ::testing::Test {
protected:
    // Creates the folder under the test's files and returns its path cleaned of doubled or
    // trailing separators, so it compares equal to the paths the search builds.
    QString Folder(const QString& path) const
    {
        QDir(files.Path("")).mkpath(path);
        return QDir::cleanPath(files.Path(path));
    }

    TestFiles files;
    // Initialised after `files`, which is declared first and must exist before the folder can be
    // made.
    QString home = Folder("home");
};

TEST_F(GameSearch, UsualFoldersAreUnderHomeWineAndTheDataFoldersGames)
{
    Folder("home/GOG Games");
    Folder("home/.wine/drive_c/GOG Games");
    Folder("home/.local/share/wineprefixes/heroes/drive_c/Program Files (x86)");
    const QString userData = Folder("home/.local/share");
    Folder("home/.local/share/games");
    const QString systemData = Folder("system/share");
    Folder("system/share/games");

    // The data folder list holds one that does not exist and the system one twice, once with a
    // trailing slash.
    const QStringList folders = UsualGameFolders(home, {userData, files.Path("no-data"), systemData, systemData + '/'});
    const QStringList expected{
        home + "/GOG Games/Heroes of Might and Magic 2",
        home + "/HEROES2",
        home + "/.wine/drive_c/GOG Games/HoMM 2 Gold",
        home + "/.wine/drive_c/heroes2",
        home + "/.local/share/wineprefixes/heroes/drive_c/Program Files (x86)/Heroes of Might and Magic II",
        userData + "/games/HOMM2",
        systemData + "/games/heroes2",
    };
    // Each expected folder must sit at a later index than the one before; a missing folder gives
    // -1, which fails the check, and max keeps a failure from lowering the bar for the rest.
    qsizetype previous = -1;
    for (const QString& folder : expected) {
        const qsizetype at = folders.indexOf(folder);
        EXPECT_GT(at, previous) << folder.toStdString();
        previous = std::max(previous, at);
    }
    for (const QString& folder : folders)
        EXPECT_FALSE(folder.contains(home + "/Games/")) << "a parent that is not there adds nothing";
    EXPECT_EQ(folders.count(systemData + "/games/heroes2"), 1) << "a data folder named twice is searched once";
}

TEST_F(GameSearch, ImportsFromTheFirstCompleteGameOnlyOnce)
{
    const QByteArray tiles = RandomGroundTiles(1);
    const QByteArray palette = RandomPalette(2);
    const QByteArray otherTiles = RandomGroundTiles(3);
    Folder("incomplete");
    files.Write("incomplete/HEROES2.AGG", WriteAggArchive({{"GROUND32.TIL", otherTiles}}));
    // A few bytes on disk declaring 4 GiB files: refused before anything is read.
    Folder("sparse");
    ASSERT_TRUE(WriteSparseAggArchive(files.Path("sparse/HEROES2.AGG"), {"GROUND32.TIL", "KB.PAL"}, 0xFFFF'FFFFu));
    Folder("game/DATA");
    files.Write("game/DATA/HEROES2.AGG", GameArchive(tiles, palette));
    Folder("later");
    files.Write("later/HEROES2.AGG", GameArchive(otherTiles, palette));
    // Searched in order: a missing folder, an archive without a palette and one whose declared
    // sizes are refused all come before "game", whose DATA holds a complete archive; "later" must
    // not be used.
    const QStringList folders{files.Path("nowhere"), files.Path("incomplete"), files.Path("sparse"), files.Path("game"),
                              files.Path("later")};
    const QString target = files.Path("data/Terrain.png");
    QSettings settings(files.Path("Velmora.conf"), QSettings::IniFormat);

    ASSERT_TRUE(SearchForGameOnce(settings, folders, target));
    // Pixel (33, 0) lies in ground image 1, so it tells the archive in "game" apart from the other
    // tiles in "later".
    EXPECT_EQ(QImage(target).pixelIndex(33, 0), GroundIndexAt(tiles, 33, 0));
    EXPECT_TRUE(GameSearchDone(settings));
    // A second QSettings on the same file sees the group, so the mark reaches the disk, not only
    // memory.
    EXPECT_TRUE(QSettings(files.Path("Velmora.conf"), QSettings::IniFormat).childGroups().contains("GameGraphics"));

    QFile::remove(target);
    EXPECT_FALSE(SearchForGameOnce(settings, folders, target)) << "the search runs once";
    EXPECT_FALSE(QFile::exists(target));

    // An atlas imported already is never searched for.
    QSettings fresh(files.Path("Fresh.conf"), QSettings::IniFormat);
    files.Write("data/Terrain.png", "the player's own");
    EXPECT_FALSE(SearchForGameOnce(fresh, folders, target));
    EXPECT_FALSE(GameSearchDone(fresh));
}

} // namespace
