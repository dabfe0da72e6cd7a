// The map file type registered with the desktop in the user's data folder,
// rewritten at every start and taken back by /Unregister.

#include "ProcessRun.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QThread>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Returns the whole file decoded as UTF-8, or an empty string when it cannot be opened, so a
// missing file fails the content checks that follow instead of stopping the test.
QString Read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Every file a registration writes, relative to the data folder: after registering each must
// exist, and after unregistering none may remain, so a file added to the registration has to be
// listed here too.
const QStringList kRegistrationFiles = {
    "applications/com.tarvell.velmora.desktop",
    "icons/hicolor/16x16/apps/com.tarvell.velmora.png",
    "icons/hicolor/16x16/mimetypes/application-x-velmora-map.png",
    "icons/hicolor/24x24/apps/com.tarvell.velmora.png",
    "icons/hicolor/256x256/apps/com.tarvell.velmora.png",
    "icons/hicolor/256x256/mimetypes/application-x-velmora-map.png",
    "icons/hicolor/32x32/apps/com.tarvell.velmora.png",
    "icons/hicolor/32x32/mimetypes/application-x-velmora-map.png",
    "icons/hicolor/48x48/apps/com.tarvell.velmora.png",
    "icons/hicolor/48x48/mimetypes/application-x-velmora-map.png",
    "icons/hicolor/64x64/mimetypes/application-x-velmora-map.png",
    "icons/hicolor/128x128/mimetypes/application-x-velmora-map.png",
    "icons/hicolor/scalable/apps/com.tarvell.velmora.svg",
    "mime/packages/com.tarvell.velmora.xml",
    "thumbnailers/com.tarvell.velmora.thumbnailer",
};

TEST(Registration, RegisterWritesTheTypeTheProgramAndItsIcons)
{
    Sandbox sandbox;
    // A clean registration both exits with status 0 and writes nothing to the error stream.
    const ProcessResult run = RunVelmora({"/Register"}, sandbox);
    EXPECT_EQ(run.status, 0) << run.errors.toStdString();
    EXPECT_TRUE(run.errors.isEmpty()) << run.errors.toStdString();
    const QString data = sandbox.DataHome();
    for (const QString& file : kRegistrationFiles)
        EXPECT_TRUE(QFileInfo::exists(data + '/' + file)) << file.toStdString();
    EXPECT_FALSE(QFileInfo::exists(sandbox.ConfigHome() + "/Tarvell/Velmora.conf")) << "no settings saved";

    // Run from a build, the entries name the program by its path, and
    // TryExec hides them once the build is gone.
    const QString program = QFileInfo(VELMORA_EXECUTABLE).canonicalFilePath();
    // The entry is split into lines and each expected line must appear whole, so a key with an
    // extra or changed value fails; TryExec and Exec must carry the canonical path of the built
    // program.
    const QString desktop = Read(data + "/applications/com.tarvell.velmora.desktop");
    for (const QString& line :
         QStringList{"Name=Velmora", "GenericName=Map Viewer", "GenericName[ru]=Просмотр карт", "TryExec=" + program,
                     "Exec=" + program + " %f", "MimeType=application/x-velmora-map;", "Icon=com.tarvell.velmora",
                     "Categories=Graphics;Viewer;", "StartupWMClass=Velmora", "StartupNotify=true"})
        EXPECT_TRUE(desktop.split('\n').contains(line)) << line.toStdString() << "\n" << desktop.toStdString();
    EXPECT_FALSE(desktop.contains("Action")) << "launchers start actions without a file";

    const QString mime = Read(data + "/mime/packages/com.tarvell.velmora.xml");
    EXPECT_TRUE(mime.contains("<mime-type type=\"application/x-velmora-map\">"));
    EXPECT_TRUE(mime.contains("<comment>Heroes of Might and Magic II map</comment>"));
    EXPECT_TRUE(mime.contains("<comment xml:lang=\"ru\">Карта Heroes of Might and Magic II</comment>"));
    EXPECT_TRUE(Read(data + "/icons/hicolor/scalable/apps/com.tarvell.velmora.svg").startsWith("<svg "));

    EXPECT_TRUE(Read(data + "/thumbnailers/com.tarvell.velmora.thumbnailer")
                    .contains("TryExec=" + program + "\nExec=" + program
                              + " --thumbnail %s %i %o\nMimeType=application/x-velmora-map;"));
    // Only checked where update-mime-database is installed; without it no per-type file can be
    // expected under mime/application.
    if (!QStandardPaths::findExecutable("update-mime-database").isEmpty()) {
        EXPECT_TRUE(QFileInfo::exists(data + "/mime/application/x-velmora-map.xml")) << "the MIME cache is updated";
    }
}

TEST(Registration, EveryStartRewritesWhatWasChangedOrRemoved)
{
    Sandbox sandbox;
    // -REGSERVER is one more spelling of the registration switch; here it only puts the files in
    // place so they can be altered.
    ASSERT_EQ(RunVelmora({"-REGSERVER"}, sandbox).status, 0);
    const QString desktop = sandbox.DataHome() + "/applications/com.tarvell.velmora.desktop";
    // Kept so the next start can be shown to write back exactly this content, not just some entry.
    const QString original = Read(desktop);
    QFile file(desktop);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[Desktop Entry]\nExec=elsewhere\n");
    file.close();
    QFile::remove(sandbox.DataHome() + "/mime/packages/com.tarvell.velmora.xml");

    // A start that opens a window registers first; without a display it then stops.
    RunVelmora({}, sandbox);
    // The altered entry must come back byte for byte, and the deleted MIME package must be
    // recreated.
    EXPECT_EQ(Read(desktop), original);
    EXPECT_TRUE(QFileInfo::exists(sandbox.DataHome() + "/mime/packages/com.tarvell.velmora.xml"));
}

// The registration of the releases before the reverse-DNS name, as they
// wrote it for a build of theirs.
QByteArray FormerDesktopEntry(const QString& program)
{
    // Puts the given path into TryExec and Exec, as an older registration would have written for
    // that build; the entry uses the older icon name and the file name without the reverse-DNS
    // prefix.
    return ("[Desktop Entry]\n"
            "Type=Application\n"
            "Name=Velmora\n"
            "GenericName=Heroes of Might and Magic II map\n"
            "GenericName[ru]=Карта Heroes of Might and Magic II\n"
            "Comment=Viewer for Heroes of Might and Magic II maps\n"
            "Comment[ru]=Просмотр карт Heroes of Might and Magic II\n"
            "Keywords=Heroes;HoMM;map;viewer;\n"
            "Keywords[ru]=Герои;карта;просмотр;\n"
            "TryExec="
            + program + "\nExec=" + program
            + " %f\n"
              "Icon=velmora\n"
              "Terminal=false\n"
              "MimeType=application/x-velmora-map;\n"
              "Categories=Graphics;Viewer;\n"
              "StartupWMClass=Velmora\n")
        .toUtf8();
}

// The older MIME package byte for byte; since it is unchanged, the next registration is expected
// to remove it.
const QByteArray kFormerMimePackage = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                      "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
                                      "  <mime-type type=\"application/x-velmora-map\">\n"
                                      "    <comment>Heroes of Might and Magic II map</comment>\n"
                                      "    <comment xml:lang=\"ru\">Карта Heroes of Might and Magic II</comment>\n"
                                      "    <icon name=\"application-x-velmora-map\"/>\n"
                                      "    <glob pattern=\"*.mx2\"/>\n"
                                      "    <glob pattern=\"*.h2c\"/>\n"
                                      "    <glob pattern=\"*.hxc\"/>\n"
                                      "    <glob pattern=\"*.mp2\" weight=\"40\"/>\n"
                                      "    <magic priority=\"50\">\n"
                                      "      <match type=\"little32\" offset=\"0\" value=\"92\"/>\n"
                                      "    </magic>\n"
                                      "  </mime-type>\n"
                                      "</mime-info>\n";

// Makes the parent folders first; a fatal assertion in a void helper returns only from the helper,
// so the calling test goes on after a failed open.
void Write(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

TEST(Registration, TakesBackTheRegistrationOfEarlierReleasesUnlessChanged)
{
    Sandbox sandbox;
    const QString data = sandbox.DataHome();
    // Registers first so the current icon exists; its bytes are reused as the older release's
    // 16-pixel icon, so that copy is identical to what the program writes.
    ASSERT_EQ(RunVelmora({"/Register"}, sandbox).status, 0);
    QFile icon(data + "/icons/hicolor/16x16/apps/com.tarvell.velmora.png");
    ASSERT_TRUE(icon.open(QIODevice::ReadOnly));
    const QByteArray iconBytes = icon.readAll();

    // The older build's path appears both in the older entry and in the altered thumbnailer.
    const QString oldBuild = "/home/player/old-build/velmora";
    Write(data + "/applications/velmora.desktop", FormerDesktopEntry(oldBuild));
    Write(data + "/mime/packages/velmora.xml", kFormerMimePackage);
    Write(data + "/icons/hicolor/16x16/apps/velmora.png", iconBytes);
    // The player made the old thumbnailer theirs.
    const QByteArray changed = "[Thumbnailer Entry]\nTryExec=" + oldBuild.toUtf8() + "\nExec=" + oldBuild.toUtf8()
                               + " --thumbnail %s %i %o --objects\nMimeType=application/x-velmora-map;\n";
    // It carries an extra --objects argument that the program never wrote, so it counts as changed
    // and must survive the next registration.
    Write(data + "/thumbnailers/velmora.thumbnailer", changed);

    const ProcessResult run = RunVelmora({"/Register"}, sandbox);
    EXPECT_EQ(run.status, 0) << run.errors.toStdString();
    // The three unchanged older files are removed by the second registration.
    for (const char* file :
         {"applications/velmora.desktop", "mime/packages/velmora.xml", "icons/hicolor/16x16/apps/velmora.png"})
        EXPECT_FALSE(QFileInfo::exists(data + '/' + file)) << file;
    // Compared as bytes, so any rewrite of the altered thumbnailer fails, even one that keeps the
    // same text.
    EXPECT_EQ(Read(data + "/thumbnailers/velmora.thumbnailer").toUtf8(), changed) << "the player's own stays";
    for (const QString& file : kRegistrationFiles)
        EXPECT_TRUE(QFileInfo::exists(data + '/' + file)) << file.toStdString() << ": the files of both names stay";
}

// A cache tool reads every file of its folder, and a stranger's FIFO there
// holds it until someone writes to it. A start that goes on to its window
// waits on no tool: the program has ended here while the tool it started
// still waits on the FIFO. A FIFO in the place of the program's own file is
// neither opened nor replaced.
TEST(Registration, AStartWaitsOnNoCacheToolAndOpensNoFifo)
{
    // Skipped without the desktop database tool, since only a tool that reads the folder can be
    // held by the FIFO.
    if (QStandardPaths::findExecutable("update-desktop-database").isEmpty())
        GTEST_SKIP() << "no update-desktop-database on this system";
    Sandbox sandbox;
    const QString applications = sandbox.DataHome() + "/applications";
    QDir().mkpath(applications);
    const QByteArray stranger = QFile::encodeName(applications + "/stranger.desktop");
    // A FIFO named like a desktop entry: any reader that opens it blocks until a writer appears.
    ASSERT_EQ(mkfifo(stranger.constData(), 0600), 0);

    RunVelmora({}, sandbox); // registers, then finds no display
    EXPECT_TRUE(QFileInfo(applications + "/com.tarvell.velmora.desktop").isFile());
    // The tool still reads the FIFO once the program has ended: a writer can open it.
    int writer = -1;
    const QDeadlineTimer deadline(10000);
    // Under POSIX a non-blocking open for writing fails while no reader has the FIFO open, so an
    // open that succeeds within the ten-second deadline shows the tool is still blocked reading it
    // after the program has exited.
    while ((writer = ::open(stranger.constData(), O_WRONLY | O_NONBLOCK)) < 0 && !deadline.hasExpired())
        QThread::msleep(10);
    EXPECT_GE(writer, 0) << "no cache tool was left running";
    if (writer >= 0)
        ::close(writer); // the tool reads an empty file and ends

    const QString ours = applications + "/com.tarvell.velmora.desktop";
    QFile::remove(ours);
    // The program's own entry is now a FIFO; registering must neither block on it nor replace it.
    ASSERT_EQ(mkfifo(QFile::encodeName(ours).constData(), 0600), 0);
    const ProcessResult run = RunVelmora({"/Register"}, sandbox);
    EXPECT_EQ(run.status, 0);
    // A file that cannot be written is reported as the program's localised message followed by the
    // reason, and the exit status stays 0.
    EXPECT_TRUE(run.errors.startsWith("velmora: Файл " + ours + " не записан: ")) << run.errors.toStdString();
    struct stat status {};
    // lstat examines the path itself rather than anything it might lead to.
    ASSERT_EQ(lstat(QFile::encodeName(ours).constData(), &status), 0);
    EXPECT_TRUE(S_ISFIFO(status.st_mode)) << "left as it is";
}

TEST(Registration, UnregisterRemovesTheRegistrationAndTheSettings)
{
    Sandbox sandbox;
    // /RegisterPerUser gives the same registration; a settings value is then saved so that
    // unregistering has a settings file and its folder to remove.
    ASSERT_EQ(RunVelmora({"/RegisterPerUser"}, sandbox).status, 0);
    QDir().mkpath(sandbox.ConfigHome() + "/Tarvell");
    QSettings(sandbox.ConfigHome() + "/Tarvell/Velmora.conf", QSettings::IniFormat)
        .setValue("Settings/PreviewPages", 2);
    // Another file in the data folder is not the program's to remove.
    QFile other(sandbox.DataHome() + "/applications/other.desktop");
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.close();

    // Switch words ignore case, so /unregister is the same as /Unregister.
    const ProcessResult run = RunVelmora({"/unregister"}, sandbox);
    EXPECT_EQ(run.status, 0);
    // Even a successful unregistration prints its message on the error stream, with exit status 0.
    EXPECT_EQ(run.errors, "velmora: Удалены записи системного реестра и файл INI (если он существовал).\n");
    for (const QString& file : kRegistrationFiles)
        EXPECT_FALSE(QFileInfo::exists(sandbox.DataHome() + '/' + file)) << file.toStdString();
    EXPECT_TRUE(other.exists());
    EXPECT_FALSE(QFileInfo::exists(sandbox.ConfigHome() + "/Tarvell")) << "the maker's folder was left empty";

    // Something the program cannot remove is reported: here a folder where an icon should be.
    QDir().mkpath(sandbox.DataHome() + "/icons/hicolor/16x16/apps/com.tarvell.velmora.png/inside");
    // A folder with contents in an icon's place cannot be removed as a file, so this
    // unregistration must end with status 1 and the message for an incomplete removal.
    const ProcessResult refused = RunVelmora({"/UnregserverPerUser"}, sandbox);
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.errors, "velmora: Не все записи системного реестра (или файла INI) были удалены.\n");
}

} // namespace
