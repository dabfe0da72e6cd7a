// The real program in a real X server, driven from outside as a user would.

#include "MapFixtures.h"
#include "PrivatePlaces.h"
#include "XServer.h"

#include "core/graphics/GameSearch.h"
#include "core/image/MapExport.h"
#include "core/render/TileAtlas.h"

#include <QDir>
#include <QGuiApplication>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>

#include <csignal>

#include <gtest/gtest.h>

#include <X11/keysym.h>

namespace {

// Where the map's picture lies in the screenshot, if it is there.
QPoint FindPicture(const QImage& screen, const QImage& picture)
{
    // Two corners are compared first and the full block only when both match, which keeps the scan
    // over every screen position affordable; the result is (-1, -1) when the picture appears
    // nowhere.
    const QPoint corner(picture.width() - 1, picture.height() - 1);
    for (int y = 0; y + corner.y() < screen.height(); ++y) {
        for (int x = 0; x + corner.x() < screen.width(); ++x) {
            if (screen.pixel(x, y) == picture.pixel(0, 0)
                && screen.pixel(x + corner.x(), y + corner.y()) == picture.pixel(corner)
                && screen.copy(x, y, picture.width(), picture.height()) == picture)
                return {x, y};
        }
    }
    return {-1, -1};
}

// Starts the program as a user would. Its home, settings and data are the
// test's own, under `home`, and the first start's search for the game counts
// as done, so that the program looks nowhere on this machine.
void StartVelmora(QProcess& velmora, const QTemporaryDir& home, const QStringList& arguments)
{
    const PrivatePlaces places(home.path());
    {
        // The braces destroy the QSettings object before the program starts, so the marker has
        // been written to disk by then.
        QSettings settings(places.ConfigHome() + "/Tarvell/Velmora.conf", QSettings::IniFormat);
        RememberGameSearchDone(settings);
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    places.ApplyTo(environment);
    // main forces xcb on this process, and removing the variable keeps the child from inheriting
    // that setting.
    environment.remove("QT_QPA_PLATFORM");
    velmora.setProcessEnvironment(environment);
    // The program's own output goes to the test's output, where a failure can be read.
    velmora.setProcessChannelMode(QProcess::ForwardedChannels);
    velmora.start(VELMORA_EXECUTABLE, arguments);
}

TEST(EndToEnd, OpensAMapMaximizedFollowsItsFileAndRemembersIt)
{
    QTemporaryDir home;
    const QString map = home.filePath("Small.mp2");
    QFile file(map);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(EncodeMapFile(10, 8, GenerateTerrain(10, 8, 9)));
    file.close();

    QProcess velmora;
    StartVelmora(velmora, home, {map});

    // Waits up to 30 s for the window, whose caption carries the map's file name.
    const XWindow window = FindWindowByTitle("Velmora - Small.mp2", 30);
    ASSERT_NE(window.id, 0ul) << "no window captioned after the map";
    // The caption can come before the window manager's state; give it a moment.
    QStringList states = WindowStates(window.id);
    for (int attempt = 0; attempt < 50 && !states.contains("_NET_WM_STATE_MAXIMIZED_VERT"); ++attempt) {
        QThread::msleep(100);
        states = WindowStates(window.id);
    }
    EXPECT_TRUE(states.contains("_NET_WM_STATE_MAXIMIZED_VERT")) << states.join(' ').toStdString();
    EXPECT_TRUE(states.contains("_NET_WM_STATE_MAXIMIZED_HORZ"));

    // The window shows the map as the exporter draws it, and grey beyond it.
    QImage terrainImage;
    // The expected picture is drawn with the same atlas the program loads from Data beside its
    // executable and with the same generated terrain, so the screen must hold it pixel for pixel.
    const QImage atlas = BuildTileAtlas(QFileInfo(VELMORA_EXECUTABLE).dir().filePath("Data/Terrain.png"), terrainImage);
    CH2Map tiles = MakeMap(10, 8, GenerateTerrain(10, 8, 9));
    const QImage picture = RenderWholeMap(tiles, atlas).convertToFormat(QImage::Format_RGB32);
    QImage screen;
    QPoint at(-1, -1);
    // Grabs the window every 100 ms for up to 5 s, since the window may be mapped before it has
    // painted.
    for (int attempt = 0; attempt < 50 && at.x() < 0; ++attempt) {
        QThread::msleep(100);
        screen =
            QGuiApplication::primaryScreen()->grabWindow(window.id).toImage().convertToFormat(QImage::Format_RGB32);
        at = FindPicture(screen, picture);
    }
    ASSERT_GE(at.x(), 0) << "the map's tiles are not on the screen";
    // The pixels 5 past the right edge and 5 below the bottom edge must be the background grey.
    EXPECT_EQ(screen.pixel(at + QPoint(picture.width() + 5, 5)), qRgb(100, 100, 100));
    EXPECT_EQ(screen.pixel(at + QPoint(5, picture.height() + 5)), qRgb(100, 100, 100));

    // An editor saves the map anew: the window follows it.
    const QByteArray edited = EncodeMapFile(12, 9, GenerateTerrain(12, 9, 3));
    // The file is rewritten in place with a different size and terrain, and only the new picture
    // is searched for.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(edited);
    file.close();
    CH2Map editedTiles = MakeMap(12, 9, GenerateTerrain(12, 9, 3));
    const QImage editedPicture = RenderWholeMap(editedTiles, atlas).convertToFormat(QImage::Format_RGB32);
    at = QPoint(-1, -1);
    // Allows up to 10 s for the program to notice the change on disk and redraw.
    for (int attempt = 0; attempt < 100 && at.x() < 0; ++attempt) {
        QThread::msleep(100);
        screen =
            QGuiApplication::primaryScreen()->grabWindow(window.id).toImage().convertToFormat(QImage::Format_RGB32);
        at = FindPicture(screen, editedPicture);
    }
    EXPECT_GE(at.x(), 0) << "the map changed on disk is not shown";

    RequestClose(window.id);
    ASSERT_TRUE(velmora.waitForFinished(20000));
    EXPECT_EQ(velmora.exitCode(), 0);
    // The settings file is read after the program has exited, so it holds what was saved on
    // closing.
    QSettings saved(home.filePath("config/Tarvell/Velmora.conf"), QSettings::IniFormat);
    EXPECT_EQ(saved.value("Recent File List/File1").toString(), map);
}

TEST(EndToEnd, TheRestoredWindowTakesTwoThirdsOfTheScreenAndStaysOnIt)
{
    // Only this test starts a window manager, and it is terminated when windowManager goes out of
    // scope at the end of the test.
    WindowManager windowManager(qEnvironmentVariable("DISPLAY"));
    ASSERT_TRUE(windowManager.Running()) << "openbox did not start";
    QTemporaryDir home;
    QProcess velmora;
    StartVelmora(velmora, home, {});

    const XWindow window = FindWindowByTitle("Velmora - Без названия", 30);
    ASSERT_NE(window.id, 0ul);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QRect client;
    // Waits until the client area spans the whole screen width, which shows that the window
    // started maximized.
    for (int attempt = 0; attempt < 50 && client.width() != screen.width(); ++attempt) {
        QThread::msleep(100);
        client = PlaceOf(window.id).client;
    }
    EXPECT_EQ(client.width(), screen.width()) << "maximized at start";

    // Restoring goes through the window manager, which the request asks to drop both maximized
    // states.
    RequestRestore(window.id);
    WindowPlace place = PlaceOf(window.id);
    // Polls until the width falls below the screen's, that is, until the restore has taken effect.
    for (int attempt = 0; attempt < 50 && place.client.width() >= screen.width(); ++attempt) {
        QThread::msleep(100);
        place = PlaceOf(window.id);
    }
    // The tolerance is 2 pixels; on the 1280 x 1024 Xvfb screen the client should be about 853 x
    // 682.
    EXPECT_NEAR(place.client.width(), screen.width() * 2 / 3, 2);
    EXPECT_NEAR(place.client.height(), screen.height() * 2 / 3, 2);
    EXPECT_TRUE(screen.contains(place.frame)) << "the title bar and the status bar stay on the screen";
    EXPECT_NEAR(place.client.center().x(), screen.center().x(), 2);

    RequestClose(window.id);
    ASSERT_TRUE(velmora.waitForFinished(20000));
}

// A new user right-clicks the toolbar, chooses "Настройка..." from the pane
// list, and the customisation dialog opens beside the window.
TEST(EndToEnd, ToolbarContextMenuOpensTheCustomizeDialog)
{
    QTemporaryDir home;
    QProcess velmora;
    StartVelmora(velmora, home, {});

    const XWindow window = FindWindowByTitle("Velmora - Без названия", 30);
    ASSERT_NE(window.id, 0ul);
    // The toolbar row is the top of the window, its free end at the right.
    QRect client;
    // Waits for a client area at least 800 wide, so that the click below lands on the toolbar row
    // of a window that has been laid out.
    for (int attempt = 0; attempt < 50 && client.width() < 800; ++attempt) {
        QThread::msleep(100);
        client = PlaceOf(window.id).client;
    }
    // The pauses let the window settle and the context menu open before input arrives, since there
    // is nothing else to wait on.
    QThread::msleep(500);
    // Button 3 is the right button. The point is 20 pixels in from the right edge and 12 down, in
    // screen coordinates because PlaceOf returns those.
    Click(client.topRight() + QPoint(-20, 12), 3);
    QThread::msleep(500);
    PressKey(XK_Up); // the last item of the pane list: "Настройка..."
    PressKey(XK_Return);
    const XWindow dialog = FindWindowByTitle("Настройка", 10);
    EXPECT_NE(dialog.id, 0ul) << "no customisation dialog";

    // Both windows are closed by request, so the program exits normally and writes its settings.
    RequestClose(dialog.id);
    RequestClose(window.id);
    ASSERT_TRUE(velmora.waitForFinished(20000));
    EXPECT_EQ(velmora.exitCode(), 0);
    QSettings saved(home.filePath("config/Tarvell/Velmora.conf"), QSettings::IniFormat);
    EXPECT_TRUE(saved.contains("Workspace/Bars/59392")) << "the toolbar's arrangement is kept";
}

// A user's start of the program, with its settings, data and run-time files
// in `home`.
class Start {
public:
    // The program starts at construction, and the destructor makes sure no program outlives its
    // test.
    Start(const QTemporaryDir& home, const QStringList& arguments) { StartVelmora(process, home, arguments); }
    ~Start()
    {
        // A process stopped with Signal(SIGSTOP) is resumed before it is killed, and the
        // destructor then waits for it to end.
        if (process.state() != QProcess::NotRunning) {
            ::kill(pid_t(process.processId()), SIGCONT);
            process.kill();
            process.waitForFinished();
        }
    }
    // Sends the raw signal to the process id directly rather than through QProcess.
    void Signal(int signal) { ::kill(pid_t(process.processId()), signal); }

    QProcess process;
};

QString WriteMap(const QTemporaryDir& home, const QString& name)
{
    // The map is flushed and closed when `file` is destroyed on return, before the caller starts a
    // program with the path.
    QFile file(home.filePath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(EncodeMapFile(6, 5, GenerateTerrain(6, 5, 3)));
    return file.fileName();
}

TEST(EndToEnd, ASecondStartHandsItsMapToTheFirstWindow)
{
    QTemporaryDir home;
    Start first(home, {});
    const XWindow window = FindWindowByTitle("Velmora - Без названия", 30);
    ASSERT_NE(window.id, 0ul);

    // Both starts share `home`, so the second one finds the first through the run-time files
    // there.
    Start second(home, {WriteMap(home, "Handed.mp2")});
    // The second start must exit by itself with status 0 after handing its map over.
    ASSERT_TRUE(second.process.waitForFinished(20000));
    EXPECT_EQ(second.process.exitCode(), 0);
    const XWindow shown = FindWindowByTitle("Velmora - Handed.mp2", 20);
    // The id must be the same: the first program retitled its own window, and no new window
    // appeared.
    EXPECT_EQ(shown.id, window.id) << "the first window shows the map";
    RequestClose(window.id);
    EXPECT_TRUE(first.process.waitForFinished(20000));
}

TEST(EndToEnd, ACrashedFirstStartIsReplacedAndAHungOneGivenUp)
{
    QTemporaryDir home;
    {
        // The inner scope destroys the killed start before the next one runs.
        Start crashed(home, {});
        ASSERT_NE(FindWindowByTitle("Velmora - Без названия", 30).id, 0ul);
        crashed.process.kill(); // its socket stays behind
        crashed.process.waitForFinished();
    }
    Start second(home, {WriteMap(home, "Second.mp2")});
    ASSERT_NE(FindWindowByTitle("Velmora - Second.mp2", 30).id, 0ul) << "no window of its own";

    // The second start listens now; stopped, it never answers.
    second.Signal(SIGSTOP);
    // With the listener stopped, the third start must stop waiting and open its own window within
    // 30 s.
    Start third(home, {WriteMap(home, "Third.mp2")});
    EXPECT_NE(FindWindowByTitle("Velmora - Third.mp2", 30).id, 0ul) << "a hung first start keeps the map from showing";
}

TEST(EndToEnd, DdeWaitsHiddenForAMapAndARestartReopensTheLastOne)
{
    QTemporaryDir home;
    Start waiting(home, {"/dde"});
    // Looks for only 1 s, because the hidden window should never appear with its caption.
    EXPECT_EQ(FindWindowByTitle("Velmora - Без названия", 1).id, 0ul) << "the window stays hidden";
    const QString map = WriteMap(home, "Waited.mp2");
    // The opener hands its map to the waiting start and then exits.
    Start opener(home, {map});
    ASSERT_TRUE(opener.process.waitForFinished(20000));
    EXPECT_EQ(opener.process.exitCode(), 0);
    const XWindow window = FindWindowByTitle("Velmora - Waited.mp2", 20);
    ASSERT_NE(window.id, 0ul);
    RequestClose(window.id);
    // The waiting program must exit on close, so that the map is stored as the last one before the
    // restart.
    ASSERT_TRUE(waiting.process.waitForFinished(20000));

    // A restart-manager start with no map argument must reopen the last map from the shared
    // settings.
    Start restarted(home, {"/RestartByRestartManager:7"});
    const XWindow reopened = FindWindowByTitle("Velmora - Waited.mp2", 30);
    ASSERT_NE(reopened.id, 0ul);
    RequestClose(reopened.id);
    EXPECT_TRUE(restarted.process.waitForFinished(20000));
}

} // namespace

int main(int argc, char** argv)
{
    // The X server, the window manager and this process keep to places of
    // this run's own too.
    ::testing::InitGoogleTest(&argc, argv);
    // Lets the test list be printed without starting Xvfb.
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS(); // listing needs no server
    const QTemporaryDir root;
    PrivatePlaces(root.path()).ApplyToThisProcess();
    XServer server;
    if (!server.Running()) {
        std::fprintf(stderr, "Xvfb did not start\n");
        return 1;
    }
    // Set before QGuiApplication is created and before the first TheDisplay call, because both
    // read DISPLAY to reach this server.
    qputenv("DISPLAY", server.Display().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "xcb");
    // The tests need it for primaryScreen and grabWindow.
    QGuiApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
