// The program's own files (the imported tiles, the desktop registration)
// are never written through a link onto a file that is not theirs: the
// target and the link stay as they were, and the user is told why.

#include "GameFixtures.h"
#include "MapFixtures.h"
#include "TestFiles.h"

#include "core/desktop/ShellRegistration.h"
#include "core/graphics/GraphicsImport.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// What a regular file holds; nothing for anything else, which is not opened.
QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return QFileInfo(path).isFile() && file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Where a link in the place of a program's file may lead: each such target
// is left alone.
class ProgramFileLinks : public ::testing::Test {
protected:
    struct Target {
        const char* name;
        QString path;
        QByteArray bytes; // what it holds, to be kept
    };

    std::vector<Target> Targets() const
    {
        const QString fifo = files.Path("Pipe");
        EXPECT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        return {
            {"a map", files.Write("Victim.mp2", EncodeMapFile(1, 1, std::vector<MapTile>{MakeTile(1)})), {}},
            {"a FIFO", fifo, {}},
            {"a dotfile", files.Write(".profile", "export PATH\n"), {}},
            {"nothing (a dangling link)", files.Path("Gone/Nowhere"), {}},
        };
    }

    // Points `link` at `target`, the link's folder made first.
    void Link(const QString& link, const QString& target) const
    {
        QDir().mkpath(QFileInfo(link).path());
        QFile::remove(link);
        ASSERT_EQ(symlink(QFile::encodeName(target).constData(), QFile::encodeName(link).constData()), 0);
    }

    void ExpectKept(const Target& target, const QString& link) const
    {
        EXPECT_TRUE(QFileInfo(link).isSymLink()) << target.name;
        struct stat status {};
        if (QByteArray(target.name) == "a FIFO") {
            ASSERT_EQ(lstat(QFile::encodeName(target.path).constData(), &status), 0);
            EXPECT_TRUE(S_ISFIFO(status.st_mode));
        } else if (QFileInfo::exists(target.path) || QByteArray(target.name) != "nothing (a dangling link)") {
            EXPECT_EQ(FileBytes(target.path), target.bytes) << target.name;
        } else {
            EXPECT_FALSE(QFileInfo::exists(target.path));
        }
    }

    TestFiles files;
};

TEST_F(ProgramFileLinks, TheImportedTilesAreNotWrittenOntoAnotherFile)
{
    const QString archive = files.Write("HEROES2.AGG", GameArchive(RandomGroundTiles(1), RandomPalette(2)));
    const QString atlas = files.Path("data/Terrain.png");
    for (Target& target : Targets()) {
        target.bytes = FileBytes(target.path);
        Link(atlas, target.path);
        const GraphicsImportOutcome outcome = ImportGameGraphics(archive, atlas);
        EXPECT_FALSE(outcome.imported) << target.name;
        EXPECT_TRUE(outcome.text.startsWith("Не удалось записать атлас тайлов")) << outcome.text.toStdString();
        ExpectKept(target, atlas);
    }
}

TEST_F(ProgramFileLinks, TheRegistrationIsNotWrittenOntoAnotherFile)
{
    FileTypeDescription type;
    type.appId = "com.tarvell.velmora";
    type.mimeType = "application/x-velmora-map";
    const QString data = files.Path("share");
    const ShellRegistration registration(type, data);
    const QString desktop = data + "/applications/com.tarvell.velmora.desktop";
    for (Target& target : Targets()) {
        target.bytes = FileBytes(target.path);
        Link(desktop, target.path);
        const QStringList problems = registration.Register();
        ASSERT_EQ(problems.size(), 1) << target.name;
        EXPECT_TRUE(problems.first().startsWith("Файл " + desktop + " не записан: ")) << problems.first().toStdString();
        ExpectKept(target, desktop);
        EXPECT_FALSE(registration.Unregister()) << "what is not ours is not removed either";
        ExpectKept(target, desktop);
    }
    // A link to a file of the same name, such as a dotfile manager keeps, is
    // ours: it is written through, and stays a link.
    const QString kept = files.Path("dotfiles/com.tarvell.velmora.desktop");
    QDir().mkpath(QFileInfo(kept).path());
    Link(desktop, kept);
    EXPECT_EQ(registration.Register(), QStringList());
    EXPECT_TRUE(QFileInfo(desktop).isSymLink());
    EXPECT_TRUE(FileBytes(kept).startsWith("[Desktop Entry]\n"));
}

} // namespace
