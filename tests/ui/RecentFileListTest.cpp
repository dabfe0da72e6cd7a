/*
 * Exercises the recent-file list on its own and through the running program. Most tests drive
 * RecentFileList directly with paths that need not exist. The RecentFileSettings fixture saves and
 * loads through a fresh QSettings on a temporary INI file for each step, so each check sees what
 * reached the disk. MenuText is checked against a table of rows, and the last test waits for a
 * newly opened map to reach the program's profile.
 */
#include "MapFixtures.h"
#include "TestDelays.h"
#include "TestFiles.h"

#include "ResourceIds.h"
#include "core/graphics/GameSearch.h"
#include "ui/shell/SettingsFile.h"
#include "ui/shell/VelmoraApp.h"
#include "ui/window/MainFrame.h"

#include "core/platform/FilePaths.h"
#include "ui/window/RecentFileList.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The group under which Save writes its File1, File2 and further keys; tests read the INI back
// through it, so it has to match the list's own group name.
const QString kGroup = QStringLiteral("Recent File List");

// Paths that need not exist: a missing file is known by its absolute path.
QString MapPath(const QString& name) { return QStringLiteral("/maps/") + name; }

TEST(RecentFileList, NewestFirstAndAnAddedFileAlreadyListedMovesToTheTop)
{
    RecentFileList list;
    for (const char* name : {"A.mp2", "B.mp2", "C.mp2"})
        list.Add(MapPath(name));
    EXPECT_EQ(list.Entries(), QStringList({MapPath("C.mp2"), MapPath("B.mp2"), MapPath("A.mp2")}));

    list.Add(MapPath("A.mp2"));
    EXPECT_EQ(list.Entries(), QStringList({MapPath("A.mp2"), MapPath("C.mp2"), MapPath("B.mp2")}));
}

// newestFirst is built by prepending each path, so it ends as Map9 down to Map0. Dropping its last
// item leaves the nine the list is expected to keep, which shows a default capacity of nine.
TEST(RecentFileList, TenAddsKeepTheLastNine)
{
    RecentFileList list;
    QStringList newestFirst;
    for (int number = 0; number < 10; ++number) {
        const QString path = MapPath(QStringLiteral("Map%1.mp2").arg(number));
        list.Add(path);
        newestFirst.prepend(path);
    }
    newestFirst.removeLast();
    EXPECT_EQ(list.Entries(), newestFirst);
}

TEST(RecentFileList, AddKeepsAbsolutePathsAndIgnoresAnEmptyOne)
{
    RecentFileList list;
    list.Add(QStringLiteral("Relative.mp2"));
    list.Add(QString());
    EXPECT_EQ(list.Entries(), QStringList{QDir::current().absoluteFilePath("Relative.mp2")});
}

// Entries are matched by the file they reach: the second path differs only by a sub/.. detour, and
// the third is a link to the same file. Each add therefore replaces the single entry, which then
// holds the newest path with its .. cleaned out.
TEST(RecentFileList, TheSameFileUnderAnotherPathIsListedOnceUnderTheNewestPath)
{
    TestFiles files;
    const QString map = files.Write("Map.mp2", "map");
    // The sub folder has to exist for sub/../Map.mp2 to name a real path.
    ASSERT_TRUE(QDir(files.Path(QString())).mkdir("sub"));
    ASSERT_TRUE(QFile::link(map, files.Path("Link.mp2")));

    RecentFileList list;
    list.Add(map);
    list.Add(files.Path("sub/../Map.mp2"));
    EXPECT_EQ(list.Entries(), QStringList{map});

    // The link reaches the same file yet is listed under its own name, not its target's.
    list.Add(files.Path("Link.mp2"));
    EXPECT_EQ(list.Entries(), QStringList{files.Path("Link.mp2")});
}

#if !defined(Q_OS_WIN) && !defined(Q_OS_DARWIN)
// Outside Windows and macOS file names are case-sensitive, so these are two files and the newer
// one leads.
TEST(RecentFileList, PathsDifferingInCaseAreDifferentFiles)
{
    RecentFileList list;
    list.Add(MapPath("Dragon.mp2"));
    list.Add(MapPath("DRAGON.mp2"));
    EXPECT_EQ(list.Entries(), QStringList({MapPath("DRAGON.mp2"), MapPath("Dragon.mp2")}));
}
#endif

TEST(RecentFileList, RemoveDropsOneEntryAndIgnoresAnIndexOutsideTheList)
{
    RecentFileList list;
    for (const char* name : {"A.mp2", "B.mp2", "C.mp2"})
        list.Add(MapPath(name));
    // Created after the adds, so only the signals of the Remove calls are counted.
    QSignalSpy changes(&list, &RecentFileList::changed);

    list.Remove(1);
    EXPECT_EQ(list.Entries(), QStringList({MapPath("C.mp2"), MapPath("A.mp2")}));
    // -1 and 2 both lie outside the two remaining entries, so neither call changes the list or
    // emits changed, and the count stays at one.
    list.Remove(-1);
    list.Remove(2);
    EXPECT_EQ(list.Entries(), QStringList({MapPath("C.mp2"), MapPath("A.mp2")}));
    EXPECT_EQ(changes.count(), 1);
}

TEST(RecentFileList, ChangedOnlyWhenTheEntriesChange)
{
    RecentFileList list;
    QSignalSpy changes(&list, &RecentFileList::changed);
    list.Add(MapPath("A.mp2"));
    list.Add(MapPath("B.mp2"));
    EXPECT_EQ(changes.count(), 2);

    list.Add(MapPath("B.mp2")); // already on top
    list.Add(QString());
    EXPECT_EQ(changes.count(), 2);
}

// The list kept in an INI file of its own, read back through a fresh
// QSettings as the next run of the program would.
class RecentFileSettings : public ::testing::Test {
protected:
    QString IniPath() const { return files.Path("Velmora.ini"); }

    // Each helper opens its own QSettings, which is destroyed on return, so what Save wrote is
    // flushed to the file before another helper reads it.
    void SaveToIni(RecentFileList& list) const
    {
        QSettings settings(IniPath(), QSettings::IniFormat);
        list.Save(settings);
    }

    void LoadFromIni(RecentFileList& list) const
    {
        QSettings settings(IniPath(), QSettings::IniFormat);
        list.Load(settings);
    }

    QStringList SavedKeys() const
    {
        QSettings settings(IniPath(), QSettings::IniFormat);
        settings.beginGroup(kGroup);
        return settings.childKeys();
    }

    TestFiles files;
};

TEST_F(RecentFileSettings, SaveAndLoadKeepTheEntriesInOrder)
{
    RecentFileList saved;
    for (const char* name : {"A.mp2", "B.mp2", "C.mp2"})
        saved.Add(MapPath(name));
    SaveToIni(saved);

    RecentFileList loaded;
    QSignalSpy changes(&loaded, &RecentFileList::changed);
    LoadFromIni(loaded);
    EXPECT_EQ(loaded.Entries(), saved.Entries());
    EXPECT_EQ(changes.count(), 1);

    QSettings settings(IniPath(), QSettings::IniFormat);
    EXPECT_EQ(settings.value(kGroup + "/File1").toString(), MapPath("C.mp2"));
}

// With nine entries saved, File1 to File9 exist. After trimming to two and saving again only File1
// and File2 remain, so Save removes higher keys rather than leaving old values for the next load.
TEST_F(RecentFileSettings, SavingAShorterListDropsTheStaleValues)
{
    RecentFileList list;
    for (int number = 0; number < RecentFileList::kDefaultCapacity; ++number)
        list.Add(MapPath(QStringLiteral("Map%1.mp2").arg(number)));
    SaveToIni(list);
    ASSERT_TRUE(SavedKeys().contains("File9"));

    // Removing the front each time drops the newest, leaving Map1 and Map0.
    while (list.Entries().size() > 2)
        list.Remove(0);
    SaveToIni(list);
    EXPECT_EQ(SavedKeys(), QStringList({"File1", "File2"}));

    RecentFileList loaded;
    LoadFromIni(loaded);
    EXPECT_EQ(loaded.Entries(), list.Entries());
}

TEST_F(RecentFileSettings, LoadSkipsWhatIsNotAnAbsolutePathAndRepeats)
{
    // QSettings stores spaces in a section name as %20, so this header names kGroup's section.
    // Only File2 and File8 survive: File1 is empty, 42 and Relative.mp2 are not absolute, the
    // @Rect value is not a string, the comma makes File5 a list of two strings, and File7 repeats
    // File2.
    files.Write("Velmora.ini", "[Recent%20File%20List]\n"
                               "File1=\n"
                               "File2=/maps/Dragon.mp2\n"
                               "File3=42\n"
                               "File4=@Rect(0 0 1 1)\n"
                               "File5=/maps/Lake.mp2, /maps/Sea.mp2\n"
                               "File6=Relative.mp2\n"
                               "File7=/maps/Dragon.mp2\n"
                               "File8=/maps/Lake.mp2\n");
    RecentFileList list;
    // An entry held before the load is gone after it, so Load replaces rather than merges.
    list.Add(MapPath("Replaced.mp2"));
    LoadFromIni(list);
    EXPECT_EQ(list.Entries(), QStringList({MapPath("Dragon.mp2"), MapPath("Lake.mp2")}));
}

TEST_F(RecentFileSettings, LoadKeepsTheNewestUpToTheCapacity)
{
    RecentFileList saved;
    for (const char* name : {"A.mp2", "B.mp2", "C.mp2"})
        saved.Add(MapPath(name));
    SaveToIni(saved);

    // A capacity of 2 keeps File1 and File2, the newest C and B, and drops A.
    RecentFileList loaded(2);
    LoadFromIni(loaded);
    EXPECT_EQ(loaded.Entries(), QStringList({MapPath("C.mp2"), MapPath("B.mp2")}));
}

TEST_F(RecentFileSettings, LoadWithoutSavedListEmptiesTheList)
{
    RecentFileList list;
    list.Add(MapPath("A.mp2"));
    LoadFromIni(list);
    EXPECT_TRUE(list.Entries().isEmpty());
}

struct MenuTextCase {
    const char* what;
    int index;
    QString path;
    QString expected; // written with "/", compared in native separators
};

// MenuText gives & and the one-based number (index 8 gives &9), a space, then the path kept to
// thirty characters. /home/.../very/long/Dragon.mp2 is exactly thirty; keeping campaign/ as well
// would make thirty-nine. The first folder, or a drive, or a server and share, stays ahead of the
// ..., and when even that leaves no room the file name stands alone. Ampersands are doubled only
// after measuring, so the thirty-character R&D path becomes thirty-one.
TEST(RecentFileList, MenuText)
{
    const MenuTextCase cases[] = {
        {"short path unchanged", 0, "/home/user/Dragon.mp2", "&1 /home/user/Dragon.mp2"},
        {"thirty characters unchanged", 0, "/home/user/maps/campaign/a.mp2", "&1 /home/user/maps/campaign/a.mp2"},
        {"middle elided, last folders kept as far as they fit", 0, "/home/user/maps/campaign/very/long/Dragon.mp2",
         "&1 /home/.../very/long/Dragon.mp2"},
        {"drive and first folder kept", 0, "C:/Games/Heroes2/Maps/Campaign/Dragon.mp2", "&1 C:/Games/.../Dragon.mp2"},
        {"server and share kept", 0, "//server/share/maps/campaign/very/long/Dragon.mp2",
         "&1 //server/share/.../Dragon.mp2"},
        {"file name too long to share the line", 0, "/home/user/maps/Dragons_of_the_North_Sea.mp2",
         "&1 Dragons_of_the_North_Sea.mp2"},
        {"file name longer than the line", 0, "/maps/The_Dragons_of_the_Northern_Seas.mp2",
         "&1 The_Dragons_of_the_Northern_Seas.mp2"},
        {"no middle folder to elide", 0, "/a_very_long_folder_of_maps/Dragon.mp2", "&1 Dragon.mp2"},
        {"ampersand doubled after measuring", 0, "/home/user/maps/R&D/Dragon.mp2",
         "&1 /home/user/maps/R&&D/Dragon.mp2"},
        {"ninth entry", 8, "/maps/Dragon.mp2", "&9 /maps/Dragon.mp2"},
    };
    for (const MenuTextCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Rows are written with / and turned into native separators, so the same table holds on
        // Windows.
        EXPECT_EQ(RecentFileList::MenuText(c.index, c.path), QDir::toNativeSeparators(c.expected));
    }
}

} // namespace

namespace {

// Two lists load the same A, B, C; one adds First, the other adds Second and removes A. Saving the
// second after the first must keep First and still leave A out, giving Second, First, C, B.
TEST_F(RecentFileSettings, TwoWindowsSavingInTurnLoseNeitherOnesFiles)
{
    RecentFileList base;
    for (const char* name : {"A.mp2", "B.mp2", "C.mp2"})
        base.Add(MapPath(name));
    SaveToIni(base);

    RecentFileList first;
    RecentFileList second;
    LoadFromIni(first);
    LoadFromIni(second);
    first.Add(MapPath("First.mp2"));
    second.Add(MapPath("Second.mp2"));
    // indexOf returns a qsizetype, which is cast to the int that Remove takes. A is at index 3
    // once Second has been added.
    second.Remove(static_cast<int>(second.Entries().indexOf(MapPath("A.mp2"))));
    SaveToIni(first);
    SaveToIni(second); // the later save merges with the earlier one

    RecentFileList next;
    LoadFromIni(next);
    EXPECT_EQ(next.Entries(),
              QStringList({MapPath("Second.mp2"), MapPath("First.mp2"), MapPath("C.mp2"), MapPath("B.mp2")}));
}

TEST_F(RecentFileSettings, NamesThatAreNotUtf8AreKeptAsTheirBytes)
{
    const QString foreign = PathFromNative("/maps/\xCA\xE0\xF0\xF2\xE0.mp2");
    RecentFileList saved;
    saved.Add(MapPath("Plain.mp2"));
    saved.Add(foreign);
    SaveToIni(saved);

    RecentFileList loaded;
    LoadFromIni(loaded);
    ASSERT_EQ(loaded.Entries().size(), 2);
    EXPECT_EQ(PathToNative(loaded.Entries()[0]), QByteArray("/maps/\xCA\xE0\xF0\xF2\xE0.mp2"));
    EXPECT_EQ(loaded.Entries()[1], MapPath("Plain.mp2"));
    // For display each of the five undecodable bytes becomes a replacement character, while the
    // stored path keeps its bytes.
    EXPECT_EQ(RecentFileList::MenuText(0, loaded.Entries()[0]),
              "&1 /maps/" + QString(5, QChar::ReplacementCharacter) + ".mp2");
}

// A map opened is in the profile a moment later, while the window is still
// open: a crash then loses neither it nor the commands' usage counts.
TEST(RecentFilesKept, AMapOpenedIsInTheProfileBeforeTheWindowCloses)
{
    const QString profilePath = SettingsFile::ProfilePath("Tarvell", "Velmora");
    {
        QSettings settings(profilePath, QSettings::IniFormat);
        // Cleared so that File1 and the usage counts can only come from this run.
        settings.clear();
        RememberGameSearchDone(settings); // no test looks through this machine
    }
    TestFiles files;
    const QString map = files.Write("Kept.mp2", EncodeMapFile(2, 2, std::vector<MapTile>(4, MakeTile(1))));
    CVelmoraApp app(TestDelays());
    ASSERT_TRUE(app.InitInstance());
    ASSERT_TRUE(app.OpenMap(map));
    app.Commands().Action(Command::ReloadMap)->trigger();
    // The state is saved a moment after the change, then the profile a moment after that.
    const auto saved = [&] {
        const QSettings profile(profilePath, QSettings::IniFormat);
        // A fresh QSettings reads the file as it is now. The usage value is matched as text
        // holding the command's number in quotes, a colon and 1.
        return profile.value(kGroup + "/File1").toString() == QFileInfo(map).absoluteFilePath()
               && profile.value("Workspace/Usage").toString().contains(QString("\"%1\":1").arg(Command::ReloadMap));
    };
    // qWaitFor keeps processing events while it polls, so the program's delayed saves can run; it
    // gives up after ten seconds.
    EXPECT_TRUE(QTest::qWaitFor(saved, 10000));
    app.MainFrame().close();
}

} // namespace
