// `make install` into a fresh prefix: the program and its Data/ side by side,
// a link on PATH, and desktop files that the desktop's own checkers accept.

#include "MapFixtures.h"
#include "ProcessRun.h"
#include "TestFiles.h"

#include <QFileInfo>
#include <QImage>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace {

TEST(Install, PutsTheProgramItsDataAndItsDesktopFilesInThePrefix)
{
    TestFiles files;
    const QString prefix = files.Path("prefix");
    const ProcessResult install = RunProgram(CMAKE_COMMAND, {"--install", VELMORA_BINARY_DIR, "--prefix", prefix});
    ASSERT_EQ(install.status, 0) << install.errors.toStdString();

    for (const char* file :
         {"lib/velmora/velmora", "lib/velmora/Data/Terrain.png", "share/applications/velmora.desktop",
          "share/mime/packages/velmora.xml", "share/thumbnailers/velmora.thumbnailer",
          "share/metainfo/com.tarvell.velmora.metainfo.xml", "share/man/man1/velmora.1.gz",
          "share/man/ru/man1/velmora.1.gz", "share/icons/hicolor/256x256/apps/velmora.png",
          "share/icons/hicolor/32x32/mimetypes/application-x-velmora-map.png"})
        EXPECT_TRUE(QFileInfo::exists(prefix + '/' + file)) << file;
    const QFileInfo link(prefix + "/bin/velmora");
    EXPECT_TRUE(link.isSymLink());
    EXPECT_EQ(link.canonicalFilePath(), QFileInfo(prefix + "/lib/velmora/velmora").canonicalFilePath());

    // Started through the link, the program finds its tile pictures.
    const QString map = files.Write("Map.mp2", EncodeMapFile(3, 2, GenerateTerrain(3, 2, 1)));
    const ProcessResult exported = RunProgram(link.filePath(), {"--export", files.Path("Map.png"), map});
    EXPECT_EQ(exported.status, 0) << exported.errors.toStdString();
    const QImage picture(files.Path("Map.png"));
    EXPECT_NE(picture.pixel(16, 16), qRgb(0, 0, 0)) << "tiles drawn black: Data/ not found";

    const QString desktop = prefix + "/share/applications/velmora.desktop";
    QFile entry(desktop);
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
    EXPECT_TRUE(entry.readAll().contains("\nExec=velmora %f\n")) << "the installed entry runs the program from PATH";

    const struct {
        QString tool;
        QStringList arguments;
    } checkers[] = {
        {"desktop-file-validate", {desktop}},
        {"appstreamcli", {"validate", "--no-net", prefix + "/share/metainfo/com.tarvell.velmora.metainfo.xml"}},
    };
    for (const auto& checker : checkers) {
        const QString tool = QStandardPaths::findExecutable(checker.tool);
        if (tool.isEmpty())
            continue;
        const ProcessResult check = RunProgram(tool, checker.arguments);
        EXPECT_EQ(check.status, 0) << checker.tool.toStdString() << ": " << (check.out + check.errors).toStdString();
    }
}

} // namespace
