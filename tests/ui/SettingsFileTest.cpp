// The profile is read only from a regular file of ours, written aside as the
// settings change, and left as it is when it is not ours.

#include "MapFixtures.h"
#include "ObjectsPart.h"
#include "TestDelays.h"
#include "TestFiles.h"

#include "ui/shell/SettingsFile.h"
#include "ui/shell/VelmoraApp.h"
#include "ui/window/MainFrame.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSettings>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Short, so that the test does not wait on the program's own delay.
constexpr std::chrono::milliseconds kWriteDelay{20};

// Returns an empty array when the file cannot be opened, so a missing file and an empty one give
// the same bytes.
QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What lies at `path`, links followed and told: enough to see that nothing
// was replaced.
QString State(const QString& path)
{
    // lstat looks at the path itself rather than what it points to, so a link is reported as a
    // link and its target is then described by the recursive call.
    struct stat status {};
    // This also covers a dangling link's target, which reads as nothing.
    if (lstat(QFile::encodeName(path).constData(), &status) != 0)
        return "nothing";
    if (S_ISLNK(status.st_mode)) {
        const QString target = QFileInfo(path).symLinkTarget();
        return "link to " + target + ", " + State(target);
    }
    if (S_ISFIFO(status.st_mode))
        return "FIFO";
    if (S_ISDIR(status.st_mode))
        return "folder";
    if (!S_ISREG(status.st_mode))
        return "other";
    // Size, owner id and the first 16 bytes in hex, so a file that was rewritten or swapped for
    // another shows a different state.
    return QString("file of %1 bytes, owner %2, %3")
        .arg(status.st_size)
        .arg(status.st_uid)
        .arg(QString::fromLatin1(FileBytes(path).left(16).toHex()));
}

class Profile : public ::testing::Test {
protected:
    // Creates the profile's folder, so each case can put something at path.
    Profile() { QDir().mkpath(QFileInfo(path).path()); }

    void Link(const QString& target) const
    {
        ASSERT_EQ(symlink(QFile::encodeName(target).constData(), QFile::encodeName(path).constData()), 0);
    }

    TestFiles files;
    // Declared after files, so files exists by the time this initializer runs.
    QString path = files.Path("Tarvell/Velmora.conf");
};

// For each kind of thing at path, SettingsFile reports a problem, starts with no keys and keeps a
// set value for the session. Save returns that same problem. The State taken afterwards must equal
// the one taken before, so nothing was followed, truncated or replaced.
TEST_F(Profile, WhatIsNotARegularFileOfOursIsNeitherWaitedOnNorReplaced)
{
    const struct {
        const char* name;
        std::function<void()> make;
    } cases[] = {
        {"a FIFO", [&] { ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0); }},
        {"a folder", [&] { QDir().mkpath(path); }},
        {"a link to a map",
         [&] { Link(files.Write("Victim.mp2", EncodeMapFile(1, 1, std::vector<MapTile>{MakeTile(1)}))); }},
        {"a link to a dotfile", [&] { Link(files.Write(".profile", "[General]\nx=1\n")); }},
        {"a dangling link", [&] { Link(files.Path("Gone/Velmora.conf")); }},
        {"a file too large",
         [&] { files.Write("Tarvell/Velmora.conf", "[General]\n" + QByteArray(SettingsFile::kSizeLimit, 'x')); }},
        {"a file of someone else's",
         [&] {
             files.Write("Tarvell/Velmora.conf", "[General]\nx=1\n");
             if (geteuid() == 0) { // only root can give a file away
                 ASSERT_EQ(chown(QFile::encodeName(path).constData(), 65534, 65534), 0);
             }
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears whatever the previous case left, whether a file, a link or a folder.
        QFile::remove(path);
        QDir(path).removeRecursively();
        c.make();
        // Without root the file stays the test's own, which would not be this case, so the case is
        // skipped after being made.
        if (geteuid() != 0 && QByteArray(c.name) == "a file of someone else's")
            continue;
        const QString before = State(path);
        {
            // Scoped so the object is destroyed before the after-state is taken, so whatever its
            // destructor does is included in the comparison.
            SettingsFile profile(path);
            EXPECT_FALSE(profile.Problem().isEmpty());
            EXPECT_TRUE(profile.Settings().allKeys().isEmpty()) << "the settings start empty";
            profile.Settings().setValue("Settings/PreviewPages", 2);
            EXPECT_EQ(profile.Save(), profile.Problem());
            EXPECT_EQ(profile.Settings().value("Settings/PreviewPages").toInt(), 2) << "kept for the session";
        }
        EXPECT_EQ(State(path), before);
    }
}

// The profile path is a link into another folder. Reading goes through the link, and the last of
// three values set in a row, 4, must reach the link's target within the wait. The link must stay a
// link, and the target's folder must hold no other file, hidden ones included.
TEST_F(Profile, ChangesAreWrittenAsideAMomentLaterThroughALinkOfOurs)
{
    const QString kept = files.Path("dotfiles/Velmora.conf");
    QDir().mkpath(QFileInfo(kept).path());
    files.Write("dotfiles/Velmora.conf", "[Settings]\nPreviewPages=1\n");
    Link(kept);
    SettingsFile profile(path, kWriteDelay);
    EXPECT_EQ(profile.Problem(), QString());
    EXPECT_EQ(profile.Settings().value("Settings/PreviewPages").toInt(), 1);
    for (int pages = 2; pages <= 4; ++pages)
        profile.Settings().setValue("Settings/PreviewPages", pages);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return QSettings(kept, QSettings::IniFormat).value("Settings/PreviewPages").toInt() == 4; }, 10000));
    EXPECT_TRUE(QFileInfo(path).isSymLink()) << "the link stays a link";
    EXPECT_EQ(QDir(QFileInfo(kept).path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Velmora.conf"})
        << "nothing left beside it";
}

// What QSettings would not take in whole: it would write back only what it
// took, and the rest of the user's file would be lost.
QByteArray RandomBytes(qsizetype size)
{
    // A fixed seed gives the same bytes on every run, so a failure can be repeated.
    QByteArray bytes(size, '\0');
    QRandomGenerator generator(25);
    for (char& byte : bytes)
        byte = static_cast<char>(generator.bounded(256));
    return bytes;
}

const struct {
    const char* name;
    QByteArray bytes;
} kDamagedProfiles[] = {
    {"random bytes under the size limit", RandomBytes(1000000)},
    {"a line that is not a value", "[Settings]\nPreviewPages=2\nthis is no value\n"},
    {"a section left open", "[Settings\nPreviewPages=2\n"},
    {"text that is not UTF-8", "[Recent File List]\nFile1=/maps/\xCA\xE0\xF0\xF2\xE0.mp2\n"},
};

// The files beside the profile, and what each is (see State), with a digest
// of what a regular one holds: the profile's bytes among them.
QMap<QString, QString> Folder(const QString& path)
{
    // Maps each entry beside the profile, hidden and system ones included, to its State, and adds
    // a SHA-256 digest for regular files. Two snapshots therefore differ if any byte changed or if
    // a lock or temporary file was left.
    QMap<QString, QString> entries;
    const QDir folder = QFileInfo(path).dir();
    for (const QString& name :
         folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System)) {
        const QString entry = folder.filePath(name);
        QString state = State(entry);
        if (QFileInfo(entry).isFile())
            state += ", " + QCryptographicHash::hash(FileBytes(entry), QCryptographicHash::Sha256).toHex();
        entries.insert(name, state);
    }
    return entries;
}

// Each damaged file is treated as a read failure: the problem names the path, no key is taken, and
// Save returns the same problem. The folder snapshot must be unchanged once the object is gone.
TEST_F(Profile, ADamagedProfileIsNeitherTakenNorRewritten)
{
    for (const auto& c : kDamagedProfiles) {
        SCOPED_TRACE(c.name);
        files.Write("Tarvell/Velmora.conf", c.bytes);
        const QMap<QString, QString> before = Folder(path);
        {
            SettingsFile profile(path, kWriteDelay);
            EXPECT_TRUE(profile.Problem().startsWith("Настройки не прочитаны из " + path + ". Файл повреждён"))
                << profile.Problem().toStdString();
            EXPECT_TRUE(profile.Settings().allKeys().isEmpty()) << "nothing half read";
            profile.Settings().setValue("Settings/PreviewPages", 3);
            EXPECT_EQ(profile.Save(), profile.Problem());
        }
        EXPECT_EQ(Folder(path), before) << "the profile kept byte for byte, and no lock left";
    }
}

// Another instance (or an editor) damages the profile while the program runs.
TEST_F(Profile, AProfileDamagedMeanwhileIsNotRewritten)
{
    // The file is absent when the object is made and is damaged before the first save. Save
    // reports the write failure naming the path, problemFound fires once, and the damaged bytes
    // must outlast the destructor.
    for (const auto& c : kDamagedProfiles) {
        SCOPED_TRACE(c.name);
        QFile::remove(path);
        QMap<QString, QString> before;
        {
            SettingsFile profile(path, kWriteDelay);
            QSignalSpy problems(&profile, &SettingsFile::problemFound);
            files.Write("Tarvell/Velmora.conf", c.bytes);
            // Taken after the damage, so the comparison checks that the damaged file itself was
            // left alone.
            before = Folder(path);
            profile.Settings().setValue("Settings/PreviewPages", 3);
            EXPECT_TRUE(profile.Save().startsWith("Настройки не записаны в " + path + ". Файл повреждён"));
            EXPECT_EQ(problems.count(), 1);
        }
        EXPECT_EQ(Folder(path), before);
    }
}

// Each Save merges with the file on disk: second reads back first's A/one after its own save, and
// first's later B/two of 3 replaces second's 2.
TEST_F(Profile, TwoInstancesKeepEachOthersValues)
{
    SettingsFile first(path);
    SettingsFile second(path);
    first.Settings().setValue("A/one", 1);
    EXPECT_EQ(first.Save(), QString());
    second.Settings().setValue("B/two", 2);
    EXPECT_EQ(second.Save(), QString());
    EXPECT_EQ(second.Settings().value("A/one").toInt(), 1);
    first.Settings().setValue("B/two", 3); // the later value wins
    EXPECT_EQ(first.Save(), QString());

    const QSettings written(path, QSettings::IniFormat);
    EXPECT_EQ(written.value("A/one").toInt(), 1);
    EXPECT_EQ(written.value("B/two").toInt(), 3);
}

// The settings are written a last time as the program ends, after its window
// has gone: a failure then is told to no one, and the profile stays as it is.
TEST(ProgramProfile, AProfileThatCannotBeWrittenOrReadWholeEndsTheProgramQuietly)
{
    TestFiles files;
    const QString map = files.Write("Map.mp2", EncodeMapFile(4, 4, GenerateTerrain(4, 4, 1), EncodeObjectsPart({})));
    const QString path = SettingsFile::ProfilePath("Tarvell", "Velmora");
    const QString folder = QFileInfo(path).path();
    QDir().mkpath(folder);
    // Kept so the folder can be made writable again after the read-only case.
    const QFile::Permissions open = QFileInfo(folder).permissions();
    // beforeStart picks when spoil runs: before the program starts, so that reading the profile
    // fails, or after a map is opened, so that the final write fails. status is the start expected
    // of the status bar message.
    const struct {
        const char* name;
        bool beforeStart;
        std::function<void()> spoil;
        const char* status;
    } cases[] = {
        {"a random profile under the size limit", true,
         [&] {
             QFile profile(path);
             ASSERT_TRUE(profile.open(QIODevice::WriteOnly));
             profile.write(RandomBytes(1000000));
         },
         "Настройки не прочитаны"},
        {"the profile replaced by a FIFO", false,
         [&] {
             QFile::remove(path);
             ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
         },
         "Настройки не записаны"},
        {"the folder made read-only", false, [&] { QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner); },
         "Настройки не записаны"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (geteuid() == 0 && QByteArray(c.name) == "the folder made read-only")
            continue; // nothing is read-only to root
        QFile::remove(path);
        if (c.beforeStart)
            c.spoil();
        auto app = std::make_unique<CVelmoraApp>(TestDelays());
        ASSERT_TRUE(app->InitInstance());
        ASSERT_TRUE(app->OpenMap(map)); // the recent files change
        if (!c.beforeStart)
            c.spoil();
        const QMap<QString, QString> before = Folder(path);
        app->MainFrame().close();
        // After close the status bar still holds the last message, and it must begin with this
        // case's prefix.
        EXPECT_TRUE(app->MainFrame().statusBar()->currentMessage().startsWith(c.status))
            << app->MainFrame().statusBar()->currentMessage().toStdString();
        // Destroying the program makes its last write of the settings; the folder must then match
        // the snapshot taken before close.
        app.reset();
        EXPECT_EQ(Folder(path), before) << "the profile as it was, and no lock left";
        // Restores the folder's permissions and removes the profile, so the next case starts
        // writable and without a profile.
        QFile::setPermissions(folder, open);
        QFile::remove(path);
    }
}

} // namespace
