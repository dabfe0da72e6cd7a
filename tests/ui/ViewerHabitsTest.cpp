// Following the open map as its file changes, and the window's place when it
// is not maximized.

#include "MapFixtures.h"
#include "MessageBoxWatcher.h"
#include "ObjectsPart.h"
#include "TestDelays.h"
#include "TestFiles.h"

#include "ResourceIds.h"
#include "core/document/VelmoraDoc.h"
#include "ui/shell/FileChangeWatcher.h"
#include "ui/shell/VelmoraApp.h"
#include "ui/window/MainFrame.h"
#include "ui/window/PictureSaveCommand.h"
#include "ui/window/VelmoraView.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QSettings>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// With an objects part, as real maps have, so that opening them leaves no status line.
const QByteArray kMap = EncodeMapFile(40, 30, GenerateTerrain(40, 30, 4), EncodeObjectsPart({}));
// The two maps differ in width, 40 against 50 tiles, so a test tells which one was read from
// map->width.
const QByteArray kOtherMap = EncodeMapFile(50, 60, GenerateTerrain(50, 60, 2), EncodeObjectsPart({}));

// Waits until `done` holds (for at most ten seconds, for loaded machines),
// then a few times the settling time, in which nothing more may happen.
template <typename Condition>
void Settle(Condition done)
{
    // The wait ends early when `done` holds. The extra five settling times, 100 ms, give any
    // second signal the chance to show.
    static_cast<void>(QTest::qWaitFor(done, 10000)); // what follows checks the outcome
    QTest::qWait(int(5 * kTestDelay.count()));
}

TEST(FileChangeWatcher, ReportsAChangeOnceItHasSettledAndARemoval)
{
    TestFiles files;
    const QString map = files.Write("Map.mp2", kMap);
    FileChangeWatcher watcher(kTestDelay);
    QSignalSpy changed(&watcher, &FileChangeWatcher::changed);
    QSignalSpy removed(&watcher, &FileChangeWatcher::removed);
    watcher.Watch(map, FileChangeWatcher::StateOf(map));

    // Two writes within the settling time are one change.
    files.Write("Map.mp2", kOtherMap);
    files.Write("Map.mp2", kMap + "more");
    Settle([&] { return changed.count() > 0; });
    EXPECT_EQ(changed.count(), 1);

    // An editor's save: a new file renamed over the old one.
    const QString written = files.Write("Map.tmp", kOtherMap);
    // The rename puts a new file in place of the watched one, and it still counts as one change.
    ASSERT_EQ(::rename(written.toUtf8().constData(), map.toUtf8().constData()), 0);
    Settle([&] { return changed.count() > 1; });
    EXPECT_EQ(changed.count(), 2);

    // Another file of the folder is no change of the map.
    files.Write("Other.mp2", kMap);
    QTest::qWait(int(5 * kTestDelay.count()));
    EXPECT_EQ(changed.count(), 2);

    // A removal is reported on its own and not as a change.
    QFile::remove(map);
    Settle([&] { return removed.count() > 0; });
    EXPECT_EQ(removed.count(), 1);
    EXPECT_EQ(changed.count(), 2);
}

TEST(FileChangeWatcher, AChangeMadeWhileTheFileWasReadIsReported)
{
    TestFiles files;
    const QString map = files.Write("Map.mp2", kMap);
    // The state is taken before the second write, as if the program had just read the file.
    // Watching with that state reports a change made between the read and the start of the watch.
    const auto asRead = FileChangeWatcher::StateOf(map);
    files.Write("Map.mp2", kOtherMap); // while the program reads the first
    FileChangeWatcher watcher(kTestDelay);
    QSignalSpy changed(&watcher, &FileChangeWatcher::changed);
    watcher.Watch(map, asRead);
    Settle([&] { return changed.count() > 0; });
    EXPECT_EQ(changed.count(), 1);
}

// Removed and made again, the file is watched again: each later change is
// read, also one written into the file in place, which only a watch on the
// file itself tells.
TEST(FileChangeWatcher, AFileRemovedAndMadeAgainIsStillWatched)
{
    TestFiles files;
    const QString map = files.Write("Map.mp2", kMap);
    FileChangeWatcher watcher(kTestDelay);
    QSignalSpy changed(&watcher, &FileChangeWatcher::changed);
    QSignalSpy removed(&watcher, &FileChangeWatcher::removed);
    watcher.Watch(map, FileChangeWatcher::StateOf(map));

    // After the removal the name is watched again, so the file made anew is reported as one change
    // under the same path.
    QFile::remove(map);
    Settle([&] { return removed.count() > 0; });
    files.Write("Map.mp2", kOtherMap);
    Settle([&] { return changed.count() > 0; });
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toString(), map);
    for (const QByteArray& bytes : {kMap + "in place", kOtherMap + "again in place"}) {
        QFile file(map);
        // Opening ReadWrite does not truncate and keeps the same file. Only a watch on the file
        // itself can see such a write, and each one counts as a change.
        ASSERT_TRUE(file.open(QIODevice::ReadWrite)); // the same file, written into
        file.write(bytes);
        file.close();
        const qsizetype before = changed.count();
        Settle([&] { return changed.count() > before; });
        EXPECT_EQ(changed.count(), before + 1);
    }
    EXPECT_EQ(removed.count(), 1);
}

class Habits : public ::testing::Test {
protected:
    Habits()
    {
        // Settings are cleared before the start, so a window place or recent list from another
        // test does not apply.
        QSettings("Tarvell", "Velmora").clear();
        EXPECT_TRUE(app.InitInstance());
        // The small window gives the maps here room to scroll, so the position kept across a
        // reload shows.
        app.MainFrame().resize(400, 300);
    }
    ~Habits() override { app.MainFrame().close(); }

    CVelmoraView& View() { return *app.MainFrame().findChild<CVelmoraView*>(); }
    QString StatusMessage() { return app.MainFrame().statusBar()->currentMessage(); }

    TestFiles files;
    // Declared after `files`, the program is destroyed first, while the map files it may still
    // watch remain.
    CVelmoraApp app{TestDelays()};
};

TEST_F(Habits, AMapChangedOnDiskIsReadAgainWhereTheViewStood)
{
    const QString map = files.Write("Map.mp2", kMap);
    ASSERT_TRUE(app.OpenMap(map));
    View().ScrollTo({300, 200});

    files.Write("Map.mp2", kOtherMap);
    // A reload caused by the watcher is seen through the status line it sets.
    Settle([&] { return !StatusMessage().isEmpty(); });
    EXPECT_EQ(app.Document().map->width, 50);
    EXPECT_EQ(View().ScrollPosition(), QPoint(300, 200));
    EXPECT_EQ(StatusMessage(), "Карта перечитана: изменилась на диске.");
    EXPECT_EQ(app.MainFrame().windowTitle(), "Velmora - Map.mp2");

    // A removed file keeps the map that was read, and it still draws.
    QFile::remove(map);
    Settle([&] { return StatusMessage().startsWith("Файл"); });
    EXPECT_TRUE(app.Document().readyToDraw) << "the map stays shown";
    EXPECT_EQ(StatusMessage(), "Файл карты удалён с диска: показана прочитанная раньше карта.");
}

TEST_F(Habits, AFileThatCannotBeReadAgainLeavesTheMapShownAndIsReadAtTheNextChange)
{
    const QString map = files.Write("Map.mp2", kMap);
    ASSERT_TRUE(app.OpenMap(map));
    // The watcher of message boxes makes sure a failed reread shows no box. It shows only the
    // status line.
    MessageBoxWatcher boxes;
    files.Write("Map.mp2", kOtherMap.left(500)); // half written
    Settle([&] { return !StatusMessage().isEmpty(); });
    EXPECT_EQ(StatusMessage(),
              "Карта не перечитана: Непредусмотренный формат файла. Показана прочитанная раньше карта.");
    EXPECT_TRUE(app.Document().readyToDraw);
    EXPECT_EQ(app.Document().map->width, 40);
    EXPECT_EQ(app.MainFrame().windowTitle(), "Velmora - Map.mp2");

    // The watch stays on after the failure, so the complete file is read at its next change.
    files.Write("Map.mp2", kOtherMap);
    Settle([&] { return StatusMessage().startsWith("Карта перечитана"); });
    EXPECT_EQ(app.Document().map->width, 50);
    EXPECT_TRUE(boxes.Texts().isEmpty());
}

TEST_F(Habits, ReloadReadsTheOpenMapAgainOnDemand)
{
    QAction* reload = app.Commands().Action(Command::ReloadMap);
    EXPECT_FALSE(reload->isEnabled()) << "no map file open";
    EXPECT_EQ(reload->shortcut(), QKeySequence(Qt::Key_F5));
    const QString map = files.Write("Map.mp2", kMap);
    ASSERT_TRUE(app.OpenMap(map));
    files.Write("Map.mp2", kOtherMap);
    // The action reads the file straight away, with no settling wait.
    reload->trigger();
    EXPECT_EQ(app.Document().map->width, 50);
    EXPECT_EQ(StatusMessage(), "Карта перечитана.");
}

TEST_F(Habits, NextAndPreviousMapStepThroughTheFolder)
{
    QAction* next = app.Commands().Action(Command::NextMap);
    QAction* previous = app.Commands().Action(Command::PreviousMap);
    EXPECT_FALSE(next->isEnabled());
    // Map names of other extensions and letter cases count too. Stepping back twice from B passes
    // A and wraps to C.
    for (const char* name : {"A.mp2", "B.MX2", "C.h2c"})
        files.Write(name, kMap);
    ASSERT_TRUE(app.OpenMap(files.Path("A.mp2")));
    next->trigger();
    EXPECT_EQ(app.MainFrame().windowTitle(), "Velmora - B.MX2");
    previous->trigger();
    previous->trigger();
    EXPECT_EQ(app.MainFrame().windowTitle(), "Velmora - C.h2c");
}

TEST_F(Habits, MapsPassedWhileSteppingStayOutOfTheRecentFiles)
{
    for (const char* name : {"A.mp2", "B.mp2", "C.mp2"})
        files.Write(name, kMap);
    const auto recent = [&] {
        QStringList names;
        for (int i = 0; i < kRecentFileCount; ++i) {
            const QAction* item = app.Commands().Action(Command::FirstRecentFile + i);
            if (item->isVisible() && item->isEnabled())
                names += item->toolTip().section(u'/', -1);
        }
        return names;
    };
    ASSERT_TRUE(app.OpenMap(files.Path("A.mp2")));
    const QStringList before = recent();
    ASSERT_EQ(before.value(0), "A.mp2");
    QAction* next = app.Commands().Action(Command::NextMap);
    next->trigger();
    next->trigger();
    // Right after the steps the recent list has not changed, so maps only passed through are not
    // added.
    EXPECT_EQ(recent(), before) << "B and C were passed or not yet looked at";
    // After the stepping delay the map left shown goes to the top. B, passed over, never enters
    // the list.
    EXPECT_TRUE(QTest::qWaitFor([&] { return recent().value(0) == "C.mp2"; }, 5000));
    EXPECT_FALSE(recent().contains("B.mp2"));
    EXPECT_EQ(recent().value(1), "A.mp2") << "C stayed shown";
}

TEST_F(Habits, SteppingPassesOverMapsThatCannotBeRead)
{
    const QByteArray notAMap = QByteArray(600, 'x');
    files.Write("A.mp2", kMap);
    files.Write("B.mp2", kOtherMap.left(500)); // cut short
    // C is a named pipe. The expected status names B, D and E but not C, so the pipe is passed
    // over without a message.
    ASSERT_EQ(mkfifo(QFile::encodeName(files.Path("C.mp2")).constData(), 0600), 0);
    files.Write("D.mp2", {});
    files.Write("E.mp2", notAMap);
    files.Write("F.mp2", kOtherMap);
    MessageBoxWatcher boxes;
    const struct {
        const char* from;
        int step;
        const char* shown;
        const char* status;
    } cases[] = {
        {"A.mp2", 1, "F.mp2",
         "Пропущена карта B.mp2: Непредусмотренный формат файла.; Пропущена карта D.mp2: В файле нет карты.; "
         "Пропущена карта E.mp2: В файле нет карты."},
        {"F.mp2", 1, "A.mp2", ""}, // wraps
        {"A.mp2", -1, "F.mp2", ""},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(app.OpenMap(files.Path(c.from)));
        app.MainFrame().statusBar()->clearMessage();
        app.Commands().Action(c.step > 0 ? Command::NextMap : Command::PreviousMap)->trigger();
        EXPECT_EQ(app.MainFrame().windowTitle(), QStringLiteral("Velmora - ") + c.shown) << c.from;
        EXPECT_EQ(StatusMessage(), c.status) << c.from;
    }

    // With no other map readable, the map shown stays.
    QFile::remove(files.Path("F.mp2"));
    ASSERT_TRUE(app.OpenMap(files.Path("A.mp2")));
    app.Commands().Action(Command::NextMap)->trigger();
    EXPECT_EQ(app.MainFrame().windowTitle(), "Velmora - A.mp2");
    EXPECT_TRUE(app.Document().readyToDraw);
    EXPECT_TRUE(StatusMessage().endsWith("; В папке нет другой карты, которую можно прочитать."))
        << StatusMessage().toStdString();
    EXPECT_TRUE(boxes.Texts().isEmpty());
}

TEST(PictureSaveCommand, ANameWithoutAnExtensionGetsPng)
{
    const struct {
        const char* typed;
        const char* saved;
    } cases[] = {
        {"/p/Map", "/p/Map.png"},
        {"/p/Map.png", "/p/Map.png"},
        {"/p/Map.PNG", "/p/Map.PNG"},
        {"/p/Map.", "/p/Map.png"},
        {"/p/my.maps/Map", "/p/my.maps/Map.png"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PictureSaveCommand::WithPictureExtension(c.typed), c.saved) << c.typed;
}

// Answers the dialogs that Save As shows: each file dialog with the next
// name of `names` (cancelling once they are used up), each message box with
// OK, keeping its text.
class SaveDialogDriver {
public:
    explicit SaveDialogDriver(QStringList names) : names_(std::move(names))
    {
        // The dialogs run their own event loops, which keep the 10 ms timer firing, so the driver
        // answers from inside them.
        QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
        timer_.start(10);
    }
    QStringList messages;
    QStringList offeredNames;
    QStringList folders;

private:
    void Poll()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            messages += box->text();
            box->accept();
        } else if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
            // The name offered and the folder are kept before the field is overwritten, so a test
            // can check what the dialog proposed.
            offeredNames += dialog->findChild<QLineEdit*>()->text();
            folders += dialog->directory().absolutePath();
            if (names_.isEmpty()) {
                dialog->reject();
                return;
            }
            dialog->findChild<QLineEdit*>()->setText(names_.takeFirst());
            QMetaObject::invokeMethod(dialog, "accept");
        }
    }
    QStringList names_;
    QTimer timer_;
};

TEST_F(Habits, SaveAsOffersTheMapsNameAddsPngAndAsksAgainAfterARefusal)
{
    ASSERT_TRUE(app.OpenMap(files.Write("Island.mp2", kMap)));
    {
        SaveDialogDriver driver({files.Path("Other.h2c"), files.Path("Picture")});
        app.Commands().Action(Command::FileSaveAs)->trigger();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !StatusMessage().isEmpty(); }, 10000));

        // The refused name comes back in the second dialog, after the box that explains that a map
        // file's extension was given.
        EXPECT_EQ(driver.offeredNames, QStringList({"Island.png", "Other.h2c"}));
        ASSERT_EQ(driver.messages.size(), 1);
        EXPECT_TRUE(driver.messages[0].contains("файл карты")) << driver.messages[0].toStdString();
        EXPECT_FALSE(QFileInfo::exists(files.Path("Other.h2c")));
        // The picture is the 40 x 30 map at 32 pixels a tile, 1280 x 960.
        EXPECT_EQ(QImage(files.Path("Picture.png")).size(), QSize(40 * 32, 30 * 32));
        EXPECT_EQ(StatusMessage(), "Картинка карты сохранена: " + files.Path("Picture.png"));
    }

    // The next time the dialog starts where the picture went.
    SaveDialogDriver again({});
    app.Commands().Action(Command::FileSaveAs)->trigger();
    // With no names given, the driver cancels the dialog after noting the folder it opened in.
    EXPECT_EQ(again.folders, QStringList{QFileInfo(files.Path("Picture.png")).absolutePath()});
}

// Maps handed over by later starts wait while the window is taken up (the
// Save As dialog and its writing, a message box) and then open in order.
TEST_F(Habits, MapsHandedOverWhileTheWindowIsBusyOpenAfterwardsInOrder)
{
    const QString broken = files.Write("Broken.mp2", kMap.left(300));
    files.Write("B.mp2", kOtherMap);
    files.Write("C.mp2", kMap);
    const auto handOverTwo = [&] {
        app.OpenFromShell(files.Path("B.mp2"));
        app.OpenFromShell(files.Path("C.mp2"));
    };
    const struct {
        const char* what;
        std::function<void()> occupy;
    } cases[] = {
        {"nothing", [] {}},
        {"Save As",
         [&] {
             SaveDialogDriver driver({files.Path("Picture")});
             app.Commands().Action(Command::FileSaveAs)->trigger();
             EXPECT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(files.Path("Picture.png")); }, 10000));
         }},
        {"an error box",
         [&] {
             MessageBoxWatcher boxes;
             EXPECT_FALSE(app.OpenMap(broken));
             EXPECT_EQ(boxes.Texts(), QStringList{"Непредусмотренный формат файла."});
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(app.OpenMap(files.Write("A.mp2", kMap)));
        // A zero timer runs the hand-over inside whatever modal loop `occupy` enters, while the
        // window is busy.
        QTimer::singleShot(0, handOverTwo); // runs inside whatever loop the window is in then
        c.occupy();
        // B then C open in order, so the title ending on C shows that both waited and none was
        // dropped.
        EXPECT_TRUE(QTest::qWaitFor([&] { return app.MainFrame().windowTitle() == "Velmora - C.mp2"; }, 10000));
        EXPECT_TRUE(app.Document().readyToDraw);
    }
    // Both the picture and A are 40 x 30, while B would be 50 x 60. The saved picture is therefore
    // of the map shown when Save As began.
    EXPECT_EQ(QImage(files.Path("Picture.png")).size(), QSize(40 * 32, 30 * 32)) << "the picture of A";
}

// A change on disk waits while a dialog is open. It is bound to its file: a
// map opened meanwhile is not read again in its place.
TEST_F(Habits, AReloadQueuedBehindADialogReadsOnlyTheMapThatChanged)
{
    ASSERT_TRUE(app.OpenMap(files.Write("A.mp2", kMap)));
    const QString other = files.Write("B.mp2", kOtherMap);
    QSignalSpy changed(app.findChild<FileChangeWatcher*>(), &FileChangeWatcher::changed);
    QDialog dialog;
    QTimer::singleShot(0, [&] {
        files.Write("A.mp2", kOtherMap);
        // A's change is reported while the dialog is open, and its reload waits. B is then opened
        // in its place.
        EXPECT_TRUE(QTest::qWaitFor([&] { return changed.count() > 0; }, 10000)); // the reload of A waits
        EXPECT_TRUE(app.OpenMap(other));
        dialog.accept();
    });
    dialog.exec();
    // The map shown after the dialog is kept. After the waiting reload runs it must be the same
    // one.
    const auto shown = app.Document().ShownMap();
    QTest::qWait(int(5 * kTestDelay.count())); // the reload that waited runs
    EXPECT_EQ(app.Document().ShownMap(), shown) << "B is not read again";
    EXPECT_EQ(app.MainFrame().windowTitle(), "Velmora - B.mp2");
    EXPECT_NE(StatusMessage(), "Карта перечитана: изменилась на диске.");
}

// Later starts may hand maps over without end while a dialog is open: the
// newest 64 wait, each once, and the failures among them are told in one box.
TEST_F(Habits, HandOversBehindADialogAreBoundedAndTheirFailuresToldTogether)
{
    ASSERT_TRUE(app.OpenMap(files.Write("A.mp2", kMap)));
    const QString good = files.Write("Good.mp2", kOtherMap);
    const auto missing = [&](int i) { return files.Path(QString("Missing%1.mp2").arg(i)); };
    QDialog dialog;
    QTimer::singleShot(0, [&] {
        // After this, 101 names remain: m50 moves to the end, after Good. The newest 64 are
        // m37..m49, m51..m99, Good and m50. Of these, all but Good fail, giving 63.
        for (int i = 0; i < 100; ++i)
            app.OpenFromShell(missing(i));
        app.OpenFromShell(good);
        app.OpenFromShell(missing(50)); // again: once, in its newest place
        dialog.accept();
    });
    MessageBoxWatcher boxes;
    dialog.exec();
    Settle([&] { return !boxes.Texts().isEmpty(); });
    ASSERT_EQ(boxes.Texts(), QStringList{"Не удалось открыть файлы (63):"});
    QStringList told;
    for (int i = 37; i < 100; ++i) {
        if (i != 50)
            told += missing(i) + ": Нет такого файла или папки.";
    }
    told += missing(50) + ": Нет такого файла или папки.";
    // The box lists the first 10 failures and one line for the other 53. The full list of 63 goes
    // into the details.
    EXPECT_EQ(boxes.Details().value(0).split('\n'), told.mid(0, 10) << "…и ещё 53 (все — в подробностях).")
        << "the box fits on the screen";
    EXPECT_EQ(boxes.Detailed().value(0).split('\n'), told);
    // Good opens among the hand-overs and stays shown, since the missing file after it fails.
    EXPECT_EQ(app.MainFrame().windowTitle(), "Velmora - Good.mp2");
}

TEST(WindowPlacement, TheRestoredWindowStaysOnTheScreenBelowItsTitleBar)
{
    const QRect screen(0, 0, 1920, 1080);
    const struct {
        const char* what;
        QRect window;
        bool centre;
        QRect expected;
    } cases[] = {
        {"first start: two thirds, centred", {0, 0, 1280, 720}, true, {320, 195, 1280, 720}},
        {"the user's place", {100, 100, 800, 600}, false, {100, 100, 800, 600}},
        {"as large as the screen", {0, 0, 1920, 1080}, false, {0, 30, 1920, 1050}},
        {"off to the right", {1500, 500, 800, 600}, false, {1120, 480, 800, 600}},
        {"above the screen", {-50, -200, 800, 600}, false, {0, 30, 800, 600}},
    };
    // The 30 pixels are kept free at the top for the title bar. Centring uses the 1050 rows below
    // it: 30 + (1050 - 720) / 2 = 195. A window too far right or down moves back by its overflow,
    // so 1920 - 800 = 1120 and 1080 - 600 = 480. A full-screen one loses 30 rows of height.
    for (const auto& c : cases)
        EXPECT_EQ(CMainFrame::FitOnScreen(c.window, screen, 30, c.centre), c.expected) << c.what;
}

} // namespace
