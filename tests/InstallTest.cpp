// `make install` into a fresh prefix: the program in bin, its Data/ in
// share/velmora, desktop files that the desktop's own checkers accept and
// that type maps as maps, and a program that leaves the registration to them.

#include "MapFixtures.h"
#include "ProcessRun.h"
#include "TestFiles.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QImage>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <vector>

namespace {

QByteArray Read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

class Installed : public ::testing::Test {
protected:
    void SetUp() override
    {
        const ProcessResult install = RunProgram(CMAKE_COMMAND, {"--install", VELMORA_BINARY_DIR, "--prefix", prefix});
        ASSERT_EQ(install.status, 0) << install.errors.toStdString();
    }

    TestFiles files;
    QString prefix = files.Path("prefix");
    QString share = prefix + "/share";
    QString program = prefix + "/bin/velmora";
};

TEST_F(Installed, PutsTheProgramItsDataAndItsDesktopFilesInThePrefix)
{
    for (const char* file :
         {"share/velmora/Data/Terrain.png", "share/applications/com.tarvell.velmora.desktop",
          "share/mime/packages/com.tarvell.velmora.xml", "share/thumbnailers/com.tarvell.velmora.thumbnailer",
          "share/metainfo/com.tarvell.velmora.metainfo.xml", "share/man/man1/velmora.1.gz",
          "share/man/ru/man1/velmora.1.gz", "share/icons/hicolor/256x256/apps/com.tarvell.velmora.png",
          "share/icons/hicolor/scalable/apps/com.tarvell.velmora.svg",
          "share/icons/hicolor/256x256/mimetypes/application-x-velmora-map.png", "share/doc/velmora/README.md",
          "share/doc/velmora/NEWS"})
        EXPECT_TRUE(QFileInfo::exists(prefix + '/' + file)) << file;
    EXPECT_TRUE(QFileInfo(program).isFile() && !QFileInfo(program).isSymLink()) << "the program itself is in bin";

    // The program finds its tile pictures in ../share/velmora.
    const QString map = files.Write("Map.mp2", EncodeMapFile(3, 2, GenerateTerrain(3, 2, 1)));
    const ProcessResult exported = RunProgram(program, {"--export", files.Path("Map.png"), map});
    EXPECT_EQ(exported.status, 0) << exported.errors.toStdString();
    const QImage picture(files.Path("Map.png"));
    EXPECT_NE(picture.pixel(16, 16), qRgb(0, 0, 0)) << "tiles drawn black: Data/ not found";

    const QString desktop = share + "/applications/com.tarvell.velmora.desktop";
    EXPECT_TRUE(Read(desktop).contains("\nExec=velmora %f\n")) << "the installed entry runs the program from PATH";

    const struct {
        QString tool;
        QStringList arguments;
    } checkers[] = {
        {"desktop-file-validate", {desktop}},
        {"appstreamcli", {"validate", "--no-net", share + "/metainfo/com.tarvell.velmora.metainfo.xml"}},
    };
    for (const auto& checker : checkers) {
        const QString tool = QStandardPaths::findExecutable(checker.tool);
        if (tool.isEmpty())
            continue;
        const ProcessResult check = RunProgram(tool, checker.arguments);
        EXPECT_EQ(check.status, 0) << checker.tool.toStdString() << ": " << (check.out + check.errors).toStdString();
    }
}

// .mp2 is MPEG audio's extension too: the first bytes decide between the
// two types. Installed, the package's MIME package sits beside the
// system's, in one database; the test builds that database in the prefix
// and asks what the desktops ask: the shared-mime-info database (as Qt and
// GLib read it), File::MimeInfo (`mimetype`), and xdg-utils outside GNOME
// and KDE, which asks File::MimeInfo and lets content beat a file name only
// at magic priority 80 or more.
TEST_F(Installed, MapsAreMapsAndMpegAudioStaysAudioForEveryDesktop)
{
    for (const char* tool : {"update-mime-database", "update-desktop-database", "mimetype", "xdg-mime"})
        ASSERT_FALSE(QStandardPaths::findExecutable(tool).isEmpty()) << tool << ": make deps installs it";
    const QDir systemPackages("/usr/share/mime/packages", "*.xml");
    ASSERT_FALSE(systemPackages.isEmpty()) << "shared-mime-info has no types";
    for (const QString& package : systemPackages.entryList())
        ASSERT_TRUE(QFile::copy(systemPackages.filePath(package), share + "/mime/packages/" + package));
    ASSERT_EQ(RunProgram(QStandardPaths::findExecutable("update-mime-database"), {share + "/mime"}).status, 0);
    ASSERT_EQ(RunProgram(QStandardPaths::findExecutable("update-desktop-database"), {share + "/applications"}).status,
              0);

    const QByteArray map = EncodeMapFile(3, 2, GenerateTerrain(3, 2, 1));
    const auto sized = [&](std::int32_t width, std::int32_t height) {
        return WithInt32At(WithInt32At(map, CH2Map::kWidthOffset, width), CH2Map::kHeightOffset, height);
    };
    // MPEG-1 layer II at 192 kbit/s and 44.1 kHz: a frame header and its frame.
    const QByteArray frame = QByteArray("\xFF\xFD\xA0\x04", 4) + QByteArray(622, '\x55');
    const char* const mapType = "application/x-velmora-map";
    const struct {
        const char* name;
        QByteArray bytes;
        const char* type; // or the start of its name
    } cases[] = {
        {"map.mp2", map, mapType},
        {"MAP.MP2", map, mapType},
        {"map.mx2", map, mapType},
        {"map named otherwise", map, mapType},
        {"widest.mp2", sized(65535, 65535), mapType},
        {"wide.mp2", sized(65536, 2), "audio/"},
        {"tall.mp2", sized(3, 65536), "audio/"},
        {"frame.mp2", frame + frame, "audio/"},
        {"tagged.mp2", QByteArray("ID3\x03\x00\x00\x00\x00\x00\x00", 10) + frame, "audio/"},
        {"begins with 92.mp2", QByteArray("\x5C\x00\x00\x00", 4) + frame, "audio/"},
    };
    QStringList paths;
    for (const auto& c : cases)
        paths += files.Write(c.name, c.bytes);

    Sandbox sandbox;
    sandbox.SetSystemDataDirs(share);
    QProcessEnvironment environment = sandbox.Environment();
    // What xdg-utils takes for a desktop without a file manager of its own.
    environment.insert("XDG_CURRENT_DESKTOP", "X-Generic");
    environment.remove("DBUS_SESSION_BUS_ADDRESS");
    const auto ask = [&](const QString& tool, const QStringList& arguments) {
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(tool, arguments);
        EXPECT_TRUE(process.waitForFinished(30000)) << tool.toStdString();
        return QString::fromUtf8(process.readAllStandardOutput()).split('\n');
    };
    // xdg-mime asks about one file at a time: the questions run side by side.
    std::vector<std::unique_ptr<QProcess>> xdgMime;
    for (const QString& path : paths) {
        xdgMime.push_back(std::make_unique<QProcess>());
        xdgMime.back()->setProcessEnvironment(environment);
        xdgMime.back()->start("xdg-mime", {"query", "filetype", path});
    }
    const QStringList database = ask(VELMORA_MIME_PROBE, paths);
    const QStringList mimetype = ask("mimetype", QStringList{"--brief"} + paths);
    ASSERT_GE(database.size(), std::size(cases));
    ASSERT_GE(mimetype.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        QProcess& xdgQuery = *xdgMime[i];
        EXPECT_TRUE(xdgQuery.waitForFinished(30000)) << "xdg-mime";
        const struct {
            const char* asked;
            QString type;
        } answers[] = {
            {"the database", database[int(i)]},
            {"mimetype", mimetype[int(i)]},
            {"xdg-mime", QString::fromUtf8(xdgQuery.readAllStandardOutput()).split('\n').first()},
        };
        for (const auto& answer : answers)
            EXPECT_TRUE(answer.type.startsWith(cases[i].type))
                << cases[i].name << ", " << answer.asked << ": " << answer.type.toStdString();
    }
    EXPECT_EQ(ask("xdg-mime", {"query", "default", mapType}).first(), "com.tarvell.velmora.desktop")
        << "xdg-open runs the program's own entry";
}

// The package's files are the registration: a copy for the user would hide
// them and outlive the package.
TEST_F(Installed, ProgramWithItsRegistrationWritesNothingForTheUserAndTakesBackCopies)
{
    Sandbox sandbox;
    sandbox.SetSystemDataDirs(share);
    for (const QStringList& arguments : {QStringList{"/Register"}, QStringList{}})
        RunProgram(program, arguments, {}, &sandbox);
    EXPECT_TRUE(QDir(sandbox.DataHome()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
        << "nothing written for the user";

    // A run from a build registers for the user; the user then hides its menu entry.
    sandbox.SetSystemDataDirs(files.Path("no-system-data"));
    ASSERT_EQ(RunVelmora({"/Register"}, sandbox).status, 0);
    const QString data = sandbox.DataHome();
    const QString entry = data + "/applications/com.tarvell.velmora.desktop";
    const QByteArray edited = Read(entry) + "NoDisplay=true\n";
    Write(entry, edited);
    const QString other = data + "/applications/other.desktop";
    Write(other, "[Desktop Entry]\n");

    sandbox.SetSystemDataDirs(share);
    const ProcessResult run = RunProgram(program, {"/Register"}, {}, &sandbox);
    EXPECT_EQ(run.status, 0) << run.errors.toStdString();
    QStringList left;
    for (QDirIterator it(data, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QString file = QDir(data).relativeFilePath(it.next());
        if (!file.startsWith("mime/") || file.startsWith("mime/packages/")) // the MIME cache is the tool's
            left += file;
    }
    left.sort();
    EXPECT_EQ(left, QStringList({"applications/com.tarvell.velmora.desktop", "applications/mimeinfo.cache",
                                 "applications/other.desktop"}));
    EXPECT_EQ(Read(entry), edited) << "the user's own entry stays";
    EXPECT_TRUE(QFileInfo::exists(other));
}

} // namespace
