// A picture is never written over a map, however the name leads to it, nor
// into anything that is not a regular file; --export-dir gives every map a
// picture of its own.

#include "MapFixtures.h"
#include "TestFiles.h"

#include "core/image/MapExport.h"
#include "core/platform/WriteTarget.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// A 1 x 1 map, written both under map names and under picture names, so the content and not only
// the name marks a file as a map.
const QByteArray kMapBytes = EncodeMapFile(1, 1, std::vector<MapTile>{MakeTile(1)});

QString MapHere(const QString& path)
{
    return QStringLiteral("Картинка легла бы в файл карты %1, а карта никогда не заменяется картинкой. Выберите "
                          "другое имя.")
        .arg(path);
}

class ExportTargets : public ::testing::Test {
protected:
    ExportTargets()
    {
        // The canonical form of the test folder, so expected paths match the resolved ones
        // CheckWriteTarget gives even when the temporary folder is itself reached through a link.
        root = QFileInfo(files.Path("")).canonicalFilePath();
        files.Write("Victim.mx2", kMapBytes);
        files.Write("Disguised.png", kMapBytes); // a map under a picture's name
        files.Write("Old.png", "an earlier picture");
        QDir(root).mkpath("deep/inner");
        files.Write("deep/Hidden.png", kMapBytes);
        QDir(root).mkdir("Folder.png");
    }

    void Link(const QString& name, const QString& target) const
    {
        // The target is stored as given, so a relative one is resolved from the link's own folder:
        // ToMap.png leads to the Victim.mx2 beside it.
        ASSERT_EQ(symlink(QFile::encodeName(target).constData(), QFile::encodeName(files.Path(name)).constData()), 0);
    }

    QString At(const QString& name) const { return root + '/' + name; }

    TestFiles files;
    QString root;
};

TEST_F(ExportTargets, TheFileThatWouldBeReplacedDecides)
{
    Link("ToMap.png", "Victim.mx2");
    Link("ToMagic.png", "Disguised.png");
    Link("Chain.png", "ToMap.png");
    // This link leads nowhere, yet it is refused: the file it would create has a map extension,
    // .H2C in capitals.
    Link("Dangling.png", "Gone.H2C");
    Link("ToPicture.png", "Old.png");
    Link("Loop.png", "Loop.png");
    // sub/../Hidden.png resolves sub to deep/inner first, so .. climbs to deep, where Hidden.png
    // holds a map.
    Link("sub", "deep/inner");
    ASSERT_EQ(mkfifo(QFile::encodeName(files.Path("Pipe.png")).constData(), 0600), 0);
    // Binding a Unix socket leaves a socket file named Socket.png, the third non-regular case
    // beside the FIFO and /dev/null.
    const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray socketPath = QFile::encodeName(files.Path("Socket.png"));
    // sun_path has a fixed size; the path must fit with room for the terminating zero that the
    // zeroed address supplies.
    ASSERT_LT(socketPath.size(), qsizetype(sizeof(address.sun_path)));
    std::copy(socketPath.begin(), socketPath.end(), address.sun_path);
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);

    const QString notRegular =
        "Это не обычный файл (канал, устройство или сокет): картинку можно записать только в обычный файл.";
    // No path is resolved for a map extension, a link loop, or a path through a missing folder or
    // through a file; every other case follows links and judges the file reached, by its content
    // as well, as Disguised.png shows.
    const struct {
        QString typed;
        QString path; // empty: no path is resolved
        QString refusal;
    } cases[] = {
        {"New.png", At("New.png"), {}},
        {"Old.png", At("Old.png"), {}},
        {"ToPicture.png", At("Old.png"), {}},
        {"deep/inner/../../New.png", At("New.png"), {}},
        {"out.MP2", {}, "Картинку нельзя записать в файл карты: выберите имя с расширением .png."},
        {"ToMap.png", At("Victim.mx2"), MapHere(At("Victim.mx2"))},
        {"Chain.png", At("Victim.mx2"), MapHere(At("Victim.mx2"))},
        {"ToMagic.png", At("Disguised.png"), MapHere(At("Disguised.png"))},
        {"Disguised.png", At("Disguised.png"), MapHere(At("Disguised.png"))},
        {"Dangling.png", At("Gone.H2C"), MapHere(At("Gone.H2C"))},
        // `..` after a link leads where the system goes, not where the letters say.
        {"sub/../Hidden.png", At("deep/Hidden.png"), MapHere(At("deep/Hidden.png"))},
        {"Folder.png", At("Folder.png"), "Это папка: картинку можно записать только в обычный файл."},
        {"Pipe.png", At("Pipe.png"), notRegular},
        {"Socket.png", At("Socket.png"), notRegular},
        {"/dev/null", "/dev/null", notRegular},
        {"Loop.png", {}, "Слишком много символических ссылок подряд: возможно, они ссылаются по кругу."},
        {"Nowhere/out.png", {}, "Нет такого файла или папки."},
        {"Old.png/out.png", {}, "Часть пути не является папкой."},
    };
    for (const auto& c : cases) {
        // /dev/null is taken as written; every other name is placed in the test folder.
        const QString typed = c.typed.startsWith('/') ? c.typed : files.Path(c.typed);
        const WriteTarget target = CheckWriteTarget(typed, WriteRule::UserChoice);
        EXPECT_EQ(target.refusal, c.refusal) << c.typed.toStdString();
        EXPECT_EQ(target.path, c.path) << c.typed.toStdString();
    }
    close(listener);
    // identity is the same for a link and its target and empty for a file that does not exist yet,
    // so two names of one file can be told apart from two files.
    EXPECT_EQ(CheckWriteTarget(files.Path("ToPicture.png"), WriteRule::UserChoice).identity,
              CheckWriteTarget(files.Path("Old.png"), WriteRule::UserChoice).identity);
    EXPECT_TRUE(CheckWriteTarget(files.Path("New.png"), WriteRule::UserChoice).identity.isEmpty());
}

// The program's own files (settings, imported tiles, registration) are
// written through a link only to a file of the same name, and only the
// user's own.
TEST_F(ExportTargets, TheProgramsOwnFilesAreReplacedOnlyWhereTheyAreOurs)
{
    // Velmora.conf links to a file of the same name and is accepted; velmora.desktop and
    // Elsewhere.conf link to other names and are left alone, Elsewhere.conf even though its target
    // does not exist.
    QDir(root).mkdir("dotfiles");
    files.Write("dotfiles/Velmora.conf", "[General]\n");
    files.Write(".profile", "export PATH\n");
    Link("Velmora.conf", "dotfiles/Velmora.conf");
    Link("Terrain.png", "Victim.mx2");
    Link("Hidden.png", "deep/Hidden.png");
    Link("velmora.desktop", ".profile");
    // The same name, but the folder on the way is missing, so the refusal is the system's "no such
    // file".
    Link("Gone.conf", "Nowhere/Gone.conf");
    Link("Elsewhere.conf", "Other.conf");
    ASSERT_EQ(mkfifo(QFile::encodeName(files.Path("Pipe.conf")).constData(), 0600), 0);
    // When not root, the last case repeats New.conf with no refusal, so the table keeps its size
    // either way.
    const bool asRoot = geteuid() == 0; // only root can give a file to someone else
    if (asRoot) {
        files.Write("Theirs.conf", "[General]\n");
        // An owner other than the running user, which the Theirs.conf refusal reports.
        ASSERT_EQ(chown(QFile::encodeName(files.Path("Theirs.conf")).constData(), 65534, 65534), 0);
    }

    const struct {
        QString name;
        QString refusal;
    } cases[] = {
        {"New.conf", {}},
        {"Velmora.conf", {}},
        {"Terrain.png", "На этом месте файл карты " + At("Victim.mx2") + ", а карта никогда не заменяется."},
        {"Hidden.png", "На этом месте файл карты " + At("deep/Hidden.png") + ", а карта никогда не заменяется."},
        {"velmora.desktop", "Это ссылка на чужой файл " + At(".profile") + ": он оставлен как есть."},
        {"Elsewhere.conf", "Это ссылка на чужой файл " + At("Other.conf") + ": он оставлен как есть."},
        {"Gone.conf", "Нет такого файла или папки."},
        {"Pipe.conf", "На этом месте не обычный файл (канал, устройство или сокет): он оставлен как есть."},
        {"Folder.png", "На этом месте папка, а не файл: она оставлена как есть."},
        {asRoot ? "Theirs.conf" : "New.conf",
         asRoot ? "Файл " + At("Theirs.conf") + " принадлежит другому пользователю: он оставлен как есть." : ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CheckWriteTarget(files.Path(c.name), WriteRule::ProgramFile).refusal, c.refusal)
            << c.name.toStdString();
    // An accepted link is written through: the path given back is its target's.
    EXPECT_EQ(CheckWriteTarget(files.Path("Velmora.conf"), WriteRule::ProgramFile).path, At("dotfiles/Velmora.conf"));
}

// Save As in the window writes through ExportMapPicture: the same rule holds.
TEST_F(ExportTargets, SaveAsFollowsTheRule)
{
    Link("ToMap.png", "Victim.mx2");
    Link("ToPicture.png", "Old.png");
    const CH2Map map = UniformMap(2, 1, 5);
    // Only where the bytes land and the picture's size are checked; a 2 x 1 map at 32 pixels gives
    // 64 x 32.
    QImage atlas(864, 512, QImage::Format_RGB32);
    atlas.fill(Qt::darkGreen);

    EXPECT_EQ(ExportMapPicture(map, atlas, files.Path("ToMap.png")), MapHere(At("Victim.mx2")));
    QFile victim(files.Path("Victim.mx2"));
    ASSERT_TRUE(victim.open(QIODevice::ReadOnly));
    EXPECT_EQ(victim.readAll(), kMapBytes);

    // An empty string means the export succeeded.
    EXPECT_EQ(ExportMapPicture(map, atlas, files.Path("ToPicture.png")), QString());
    EXPECT_TRUE(QFileInfo(files.Path("ToPicture.png")).isSymLink()) << "the link stays a link";
    EXPECT_EQ(QImage(files.Path("Old.png")).size(), QSize(64, 32)) << "its target receives the picture";
}

TEST(ExportDirNames, EveryMapGetsAPictureOfItsOwn)
{
    const struct {
        QStringList maps;
        QStringList pictures;
    } cases[] = {
        {{"a/X.mp2", "b/Y.mp2"}, {"X.png", "Y.png"}},
        {{"a/X.mp2", "b/X.mp2"}, {"X.png", "X-2.png"}},
        {{"X.mp2", "X.h2c", "X.MX2"}, {"X.png", "X-2.png", "X-3.png"}},
        {{"X.mp2", "x.hxc"}, {"X.png", "x-2.png"}},
        {{"X.mp2", "X-2.mp2", "X.h2c"}, {"X.png", "X-2.png", "X-3.png"}},
        {{"X-2.mp2", "X.mp2", "X.h2c"}, {"X-2.png", "X.png", "X-3.png"}},
        {{"Карта.mp2", "КАРТА.mp2"}, {"Карта.png", "КАРТА-2.png"}},
        {{"a/X.mp2", "a/X.mp2"}, {"X.png", "X-2.png"}},
    };
    // Each picture keeps the letters of its own map: x.hxc after X.mp2 becomes x-2.png, not
    // X-2.png.
    for (const auto& c : cases)
        EXPECT_EQ(ExportDirPictureNames(c.maps), c.pictures) << c.maps.join(' ').toStdString();
}

} // namespace
