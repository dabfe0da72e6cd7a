// The window as a user drives it: opening maps, the caption, the menus and
// shortcuts, the recent files, dropping files, the context menu.

#include "GameFixtures.h"
#include "MapFixtures.h"
#include "MessageBoxWatcher.h"
#include "TestDelays.h"
#include "TestFiles.h"

#include "ResourceIds.h"
#include "Resources.h"
#include "core/document/VelmoraDoc.h"
#include "core/graphics/GameSearch.h"
#include "core/platform/FilePaths.h"
#include "core/render/TerrainAtlasSource.h"
#include "ui/commands/CommandHints.h"
#include "ui/customize/CustomizationManager.h"
#include "ui/customize/MenuHost.h"
#include "ui/shell/VelmoraApp.h"
#include "ui/window/MainFrame.h"
#include "ui/window/VelmoraView.h"
#include "ui/window/WaterAnimation.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QScrollBar>
#include <QSettings>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

namespace {

// The shared default map bytes for Write: a 40 by 30 map. The 'Short' case below keeps only its
// first 200 bytes, and other tests flip single bytes of a copy.
const QByteArray kMap = EncodeMapFile(40, 30, GenerateTerrain(40, 30, 4));

// Each test gets a fresh application built on emptied settings, so recent files, the saved
// workspace and pane states from one test never reach the next.
class Window : public ::testing::Test {
protected:
    Window()
    {
        // Settings are cleared and the game search is marked done before the app exists.
        // InitInstance reads them, so clearing them later would leave the old state already
        // loaded.
        QSettings settings("Tarvell", "Velmora");
        settings.clear();
        // The first start's search for the game counts as done: no test
        // looks through this machine.
        RememberGameSearchDone(settings);
        app = std::make_unique<CVelmoraApp>();
        // A start that fails is recorded as a failure, but the test body still runs against
        // whatever the app built.
        EXPECT_TRUE(app->InitInstance());
    }

    // The frame is closed before the app is destroyed. Because app is declared after files, it is
    // destroyed first, and the temporary map files outlive it.
    ~Window() override { app->MainFrame().close(); }

    // Every call writes a fresh file under the test's folder and returns its path. Left out, the
    // bytes are the shared 40 by 30 map.
    QString Write(const QString& name, const QByteArray& bytes = kMap) { return files.Write(name, bytes); }

    QAction* Command(int command) { return app->Commands().Action(command); }

    // Looks the view up among the frame's children on every call, so it follows whichever view the
    // frame holds at the time.
    CVelmoraView& View() { return *app->MainFrame().findChild<CVelmoraView*>(); }

    TestFiles files;
    std::unique_ptr<CVelmoraApp> app;
};

TEST_F(Window, CaptionNamesTheDocument)
{
    // With no map open, the caption carries the untitled name.
    EXPECT_EQ(app->MainFrame().windowTitle(), "Velmora - Без названия");
    EXPECT_TRUE(app->OpenMap(Write("Archipelago.mp2")));
    EXPECT_EQ(app->MainFrame().windowTitle(), "Velmora - Archipelago.mp2");
    EXPECT_TRUE(app->Document().readyToDraw);
}

TEST_F(Window, FailedOpensTellWhyAndResetTheDocument)
{
    ASSERT_TRUE(app->OpenMap(Write("Good.mp2")));
    // Only the first byte differs from a good map. The table records that such a file and an empty
    // one both open without a box but leave nothing to draw. A file cut to 200 bytes fails with a
    // format message and resets the caption to untitled.
    QByteArray otherMagic = kMap;
    otherMagic[0] = 'Z';
    const struct {
        QString name;
        QByteArray bytes;
        bool opens;
        QString message;
        QString caption;
    } cases[] = {
        {"Other.mp2", otherMagic, true, {}, "Velmora - Other.mp2"},
        {"Empty.mp2", {}, true, {}, "Velmora - Empty.mp2"},
        {"Short.mp2", kMap.left(200), false, "Непредусмотренный формат файла.", "Velmora - Без названия"},
    };
    for (const auto& c : cases) {
        // Good.mp2 is reopened before each case, so every case starts from a drawable document and
        // a false readyToDraw can only come from that case's file.
        ASSERT_TRUE(app->OpenMap(Write("Good.mp2")));
        // A new watcher per case, so Texts() holds only the boxes this case raised.
        MessageBoxWatcher boxes;
        EXPECT_EQ(app->OpenMap(Write(c.name, c.bytes)), c.opens) << c.name.toStdString();
        EXPECT_EQ(boxes.Texts(), c.message.isEmpty() ? QStringList{} : QStringList{c.message});
        EXPECT_EQ(app->MainFrame().windowTitle(), c.caption);
        EXPECT_FALSE(app->Document().readyToDraw) << "nothing to draw after " << c.name.toStdString();
    }

    MessageBoxWatcher boxes;
    // Path() names a file in the test folder without writing it, so the open fails for a missing
    // file.
    EXPECT_FALSE(app->OpenMap(files.Path("Missing.mp2")));
    EXPECT_EQ(boxes.Texts(), QStringList{"Нет такого файла или папки."}) << "the window speaks Russian";
}

TEST_F(Window, SecondMapStartsAtTheTopLeft)
{
    // The window is made small so both scroll bars have room to move. Scrolled to 300 and 200, the
    // scroll bars must both return to 0 when a second map, 50 by 60, is opened.
    app->MainFrame().resize(400, 300);
    ASSERT_TRUE(app->OpenMap(Write("First.mp2")));
    View().horizontalScrollBar()->setValue(300);
    View().verticalScrollBar()->setValue(200);
    ASSERT_TRUE(app->OpenMap(Write("Second.mp2", EncodeMapFile(50, 60, GenerateTerrain(50, 60, 1)))));
    EXPECT_EQ(View().horizontalScrollBar()->value(), 0);
    EXPECT_EQ(View().verticalScrollBar()->value(), 0);
}

TEST_F(Window, MenusMatchTheResources)
{
    QMenuBar* bar = app->MainFrame().findChild<QMenuBar*>();
    ASSERT_TRUE(bar);
    std::vector<MenuEntry> expected = MainMenu();
    // The map menu is a resource of its own, spliced into the main menu at kMapMenuPlace. The next
    // two checks pin its neighbours on either side.
    expected.insert(expected.begin() + kMapMenuPlace, MapMenu());
    const QList<QAction*> popups = bar->actions();
    ASSERT_EQ(popups.size(), static_cast<int>(expected.size()));
    EXPECT_EQ(popups[static_cast<int>(kMapMenuPlace) - 1]->text(), "&Вид");
    EXPECT_EQ(popups[static_cast<int>(kMapMenuPlace) + 1]->text(), "&Сервис");
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const MenuEntry& popup = expected[i];
        EXPECT_EQ(popups[static_cast<int>(i)]->text(), popup.text);
        QMenu* menu = popups[static_cast<int>(i)]->menu();
        // Every command of the resource stands in the menu under its text.
        for (const MenuEntry& item : popup.items) {
            // Separators and submenus are skipped. So is the first recent-file item, whose text
            // follows the recent list rather than the resource, as the recent-files test shows.
            if (item.kind != MenuEntry::Kind::Item || item.command == Command::FirstRecentFile)
                continue;
            QAction* action = Command(item.command);
            EXPECT_TRUE(menu->actions().contains(action)) << item.text.toStdString();
            // A resource item's text is "label<TAB>shortcut". Section 0 must match the action's
            // text, and a non-empty section 1 must match its shortcut in portable form.
            EXPECT_EQ(action->text(), item.text.section('\t', 0, 0));
            const QString hint = item.text.section('\t', 1);
            if (!hint.isEmpty()) {
                EXPECT_EQ(action->shortcut().toString(), hint);
            }
        }
    }
    // The map menu's items show from the start in the personalised menus.
    for (const MenuEntry& item : MapMenu().items) {
        if (item.kind == MenuEntry::Kind::Item) {
            EXPECT_TRUE(app->MainFrame().Customization().Menus().Personalization().ShowsCommand(item.command))
                << item.text.toStdString();
        }
    }
    // Undo carries two sequences, in this order. The comparison is of the whole list.
    EXPECT_EQ(Command(Command::EditUndo)->shortcuts(),
              (QList<QKeySequence>{QKeySequence("Ctrl+Z"), QKeySequence("Alt+Backspace")}));
    EXPECT_EQ(Command(Command::PreviousPane)->shortcuts(), QList<QKeySequence>{QKeySequence("Shift+F6")});
    EXPECT_EQ(Command(Command::FileOpen)->statusTip(), "Открытие существующей карты");
}

TEST_F(Window, CommandsWithoutAHandlerAreGreyedAndDoNothing)
{
    for (int command : {Command::EditUndo, Command::EditCut, Command::EditCopy, Command::EditPaste, Command::FileSave,
                        Command::NextPane, Command::PreviousPane})
        EXPECT_FALSE(Command(command)->isEnabled()) << command;
    for (int command :
         {Command::FileNew, Command::FileOpen, Command::AppAbout, Command::AppExit, Command::ViewStatusBar})
        EXPECT_TRUE(Command(command)->isEnabled()) << command;
    // Save As depends on a map being shown. The commands above depend on nothing.
    EXPECT_FALSE(Command(Command::FileSaveAs)->isEnabled()) << "no map shown";
    ASSERT_TRUE(app->OpenMap(Write("Map.mp2")));
    EXPECT_TRUE(Command(Command::FileSaveAs)->isEnabled());
}

TEST_F(Window, ZoomCommandsHaveShortcutsOfTheirOwnAndTheOverviewIsAPane)
{
    const struct {
        int command;
        QList<QKeySequence> keys;
    } shortcuts[] = {
        {Command::ZoomIn, {QKeySequence("Ctrl++"), QKeySequence("Ctrl+=")}},
        {Command::ZoomOut, {QKeySequence("Ctrl+-")}},
        {Command::ZoomFirstLevel, {QKeySequence("Ctrl+0")}},
        {Command::ZoomToFit, {QKeySequence("Ctrl+9")}},
    };
    for (const auto& s : shortcuts) {
        EXPECT_EQ(Command(s.command)->shortcuts(), s.keys) << s.command;
        // Each zoom command must be an action of the frame itself. Qt only fires an action's
        // window shortcut while the action belongs to a widget in a shown window, so this lets the
        // keys work with no menu open.
        EXPECT_TRUE(app->MainFrame().actions().contains(Command(s.command))) << s.command;
    }
    EXPECT_EQ(app->MainFrame().Customization().Catalogue().Name(Command::ZoomToFit), "Вся карта");

    // A wide window and a square 144 by 144 map, so the view's height limits the fit. For example,
    // a viewport at most 864 pixels tall gives 864 / 144 = 6 pixels per tile.
    app->MainFrame().resize(1600, 1000);
    app->MainFrame().show();
    ASSERT_TRUE(app->OpenMap(Write("Big.mp2", EncodeMapFile(144, 144, GenerateTerrain(144, 144, 2)))));
    Command(Command::ZoomToFit)->trigger();
    EXPECT_TRUE(View().IsFitted());
    EXPECT_DOUBLE_EQ(View().TilePixels(), View().maximumViewportSize().height() / 144.0)
        << "the map as tall as the view";
    EXPECT_TRUE(Command(Command::ZoomToFit)->isChecked());
    // Once the map is fitted, the level action two after the first is left unchecked.
    EXPECT_FALSE(Command(Command::ZoomFirstLevel + 2)->isChecked());
    Command(Command::ZoomIn)->trigger();
    EXPECT_FALSE(View().IsFitted()) << "another zoom leaves the fitted mode";
    // Zooming in from the fitted scale goes to the nearest level above it, here level 2, and
    // leaves fitted mode.
    EXPECT_EQ(View().ZoomLevel(), 2) << "the nearest level above the fitted scale";
    Command(Command::ZoomFirstLevel)->trigger();
    EXPECT_EQ(View().ZoomLevel(), 0);

    // The pane list menu that createPopupMenu returns belongs to the caller, so unique_ptr deletes
    // it.
    std::unique_ptr<QMenu> panes(app->MainFrame().createPopupMenu());
    QStringList names;
    for (const QAction* action : panes->actions())
        names += action->text();
    EXPECT_TRUE(names.contains("Обзор карты")) << names.join(", ").toStdString();
}

TEST_F(Window, RecentFilesNewestFirstNineAtMost)
{
    EXPECT_EQ(Command(Command::FirstRecentFile)->text(), "Последняя карта");
    EXPECT_FALSE(Command(Command::FirstRecentFile)->isEnabled());
    QStringList paths;
    // Ten maps are opened but only nine entries exist. Entry i carries "&(i+1) " and ends with
    // Map(9-i), so Map9 comes first and Map0 is dropped. Each text is at most the 3-character
    // prefix plus 30.
    for (int i = 0; i < 10; ++i) {
        paths += Write(QString("Map%1.mp2").arg(i));
        ASSERT_TRUE(app->OpenMap(paths.last()));
    }
    for (int i = 0; i < 9; ++i) {
        QAction* entry = Command(Command::FirstRecentFile + i);
        EXPECT_TRUE(entry->isVisible());
        EXPECT_TRUE(entry->text().startsWith(QString("&%1 ").arg(i + 1)));
        EXPECT_TRUE(entry->text().endsWith(QString("Map%1.mp2").arg(9 - i))) << entry->text().toStdString();
        EXPECT_LE(entry->text().size(), 3 + 30);
    }

    // A file that has gone shows why and leaves the list.
    QFile::remove(paths[5]);
    MessageBoxWatcher boxes;
    Command(Command::FirstRecentFile + 4)->trigger();
    EXPECT_EQ(boxes.Texts().size(), 1);
    EXPECT_TRUE(Command(Command::FirstRecentFile + 4)->text().endsWith("Map4.mp2"));
    EXPECT_FALSE(Command(Command::FirstRecentFile + 8)->isVisible());
}

// Drops `urls` on the main window, as a file manager would; true when the
// window takes them.
bool SendDrop(QWidget& window, const QList<QUrl>& urls)
{
    // The enter and drop events are sent one after the other, with the mime data living on the
    // stack for both. The window takes the drop only if it accepts each of them.
    QMimeData mime;
    mime.setUrls(urls);
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &enter);
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &drop);
    return enter.isAccepted() && drop.isAccepted();
}

// Drops `path` on the main window, then lets the window handle it from its
// event loop.
void Drop(QWidget& window, const QString& path)
{
    EXPECT_TRUE(SendDrop(window, {QUrl::fromLocalFile(path)}));
    // The window opens dropped files after the drop returns, so queued events are processed here
    // before the caller checks the result.
    QCoreApplication::processEvents();
}

TEST_F(Window, DroppedFilesOpenLikeFileOpen)
{
    app->MainFrame().show();
    Drop(app->MainFrame(), Write("Dropped.hxc"));
    EXPECT_EQ(app->MainFrame().windowTitle(), "Velmora - Dropped.hxc");
}

// The drag source waits until the drop returns: the files are handled after
// it, and their failures told together.
TEST_F(Window, DropsAreHandledAfterTheDropReturnsWithTheirFailuresInOneBox)
{
    app->MainFrame().show();
    MessageBoxWatcher boxes;
    // One missing file and one cut to 200 bytes, dropped together. Their failures are reported in
    // a single box that counts them, with one "path: reason" line each, in drop order, joined by
    // newlines.
    const QString missing = files.Path("Missing.mp2");
    const QString broken = Write("Broken.mp2", kMap.left(200));
    EXPECT_TRUE(SendDrop(app->MainFrame(), {QUrl::fromLocalFile(missing), QUrl::fromLocalFile(broken)}));
    // Checked straight after the drop returns, before any events run.
    EXPECT_TRUE(boxes.Texts().isEmpty()) << "no box while the drag source waits";
    // qWaitFor processes events while it waits, which lets the queued opening run, for up to 10
    // seconds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !boxes.Texts().isEmpty(); }, 10000));
    EXPECT_EQ(boxes.Texts(), QStringList{"Не удалось открыть файлы (2):"});
    EXPECT_EQ(boxes.Details(),
              QStringList{missing + ": Нет такого файла или папки.\n" + broken + ": Непредусмотренный формат файла."});
}

// Each test that imports leaves no atlas behind for the next.
struct ImportedAtlasRemover {
    // Removes the imported atlas at scope exit, also when an assertion ends the test early.
    ~ImportedAtlasRemover() { QFile::remove(ImportedTerrainPath()); }
};

TEST_F(Window, DroppedGameArchiveRedrawsTheMapWithTheGamesTiles)
{
    const ImportedAtlasRemover remover;
    ASSERT_TRUE(app->OpenMap(Write("Map.mp2")));
    const QImage before = View().Atlas();
    const QByteArray tiles = RandomGroundTiles(5);
    const QByteArray palette = RandomPalette(6);
    QByteArray broken = GameArchive(tiles, palette);
    // Flipping one bit of the archive's third byte yields the archive the expected message calls
    // damaged.
    broken[2] = static_cast<char>(broken[2] ^ 1);
    app->MainFrame().show();

    MessageBoxWatcher boxes;
    Drop(app->MainFrame(), Write("broken.agg", broken));
    EXPECT_EQ(boxes.Texts(), QStringList{"Архив повреждён: код файла ICN.TXT не совпадает с его именем."});
    // A failed import leaves the view's atlas as it was.
    EXPECT_EQ(View().Atlas(), before);

    Drop(app->MainFrame(), Write("HEROES2.AGG", GameArchive(tiles, palette)));
    // The good archive raises no further box; the count stays at the damaged archive's one.
    EXPECT_EQ(boxes.Texts().size(), 1);
    EXPECT_EQ(app->MainFrame().windowTitle(), "Velmora - Map.mp2") << "the map stays open";
    for (const QPoint at : {QPoint(0, 0), QPoint(100, 70), QPoint(863, 511)})
        EXPECT_EQ(View().Atlas().pixel(at), PaletteColour(palette, GroundIndexAt(tiles, at.x(), at.y())));
    EXPECT_TRUE(app->MainFrame().statusBar()->currentMessage().startsWith("Тайлы игры взяты из"));
}

TEST_F(Window, WaterMovesOnlyWhileAMapIsOnTheScreen)
{
    const ImportedAtlasRemover remover;
    app->MainFrame().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&app->MainFrame()));
    ASSERT_TRUE(app->OpenMap(Write("Map.mp2")));
    const WaterAnimation& water = View().Water();
    // With the default atlas the water does not move. It starts only after a game archive is
    // imported.
    EXPECT_FALSE(water.IsRunning()) << "the default atlas is no palette picture";

    Drop(app->MainFrame(), Write("HEROES2.AGG", GameArchive(RandomGroundTiles(5), RandomPalette(6))));
    EXPECT_TRUE(water.IsRunning());
    EXPECT_EQ(water.kStepInterval.count(), 220);

    // Minimising and restoring reach the window as events, hence processEvents. Hide and show take
    // effect at once. The water runs only while a map is open in a window that is shown and not
    // minimised.
    app->MainFrame().showMinimized();
    QCoreApplication::processEvents();
    EXPECT_FALSE(water.IsRunning()) << "minimised";
    app->MainFrame().showNormal();
    QCoreApplication::processEvents();
    EXPECT_TRUE(water.IsRunning()) << "restored";
    app->MainFrame().hide();
    EXPECT_FALSE(water.IsRunning()) << "hidden";
    app->MainFrame().show();
    EXPECT_TRUE(water.IsRunning());
    Command(Command::FileNew)->trigger();
    EXPECT_FALSE(water.IsRunning()) << "no map";
}

TEST_F(Window, RightClickOpensTheEditMenuWithItsItemsGreyed)
{
    app->MainFrame().show();
    // The menu opens on releasing the right button, so a release alone is sent. The popup is then
    // found as the application's active popup.
    QTest::mouseRelease(View().viewport(), Qt::RightButton, {}, QPoint(10, 20));
    QMenu* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_TRUE(popup);
    ASSERT_EQ(popup->actions().size(), 3);
    for (QAction* item : popup->actions())
        EXPECT_FALSE(item->isEnabled()) << item->text().toStdString();
    // Closed so that no popup is left open when the test ends.
    popup->close();
}

TEST_F(Window, StatusBarShowsReadyAndCanBeHidden)
{
    app->MainFrame().show();
    QStatusBar* bar = app->MainFrame().statusBar();
    EXPECT_TRUE(bar->currentMessage().isEmpty());
    // "Готово" is a label of the bar, not its message, so the message stays empty while the label
    // shows.
    EXPECT_TRUE(bar->findChild<QLabel*>() && bar->findChild<QLabel*>()->text() == "Готово");
    Command(Command::ViewStatusBar)->trigger();
    EXPECT_FALSE(bar->isVisible());
    // The checked state of View > Status Bar only follows the bar once the command states are
    // refreshed.
    app->Commands().UpdateStates();
    EXPECT_FALSE(Command(Command::ViewStatusBar)->isChecked());
}

// Qt's status bar hides its panes for a message only while it is on the
// screen: a message shown before the window must take "Готово"'s place too.
TEST(StatusBar, AMessageShownBeforeTheWindowTakesThePlaceOfReady)
{
    // Not a fixture test: the app is built with the test delays and starts with a map, so its
    // settings are cleared by hand first.
    TestFiles files;
    QSettings("Tarvell", "Velmora").clear();
    CVelmoraApp app(TestDelays());
    // A map without its objects part: the status bar says so from the start.
    ASSERT_TRUE(app.InitInstance(files.Write("Map.mp2", kMap)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&app.MainFrame()));
    QStatusBar* bar = app.MainFrame().statusBar();
    auto* ready = bar->findChild<QLabel*>();
    ASSERT_TRUE(ready && ready->text() == "Готово");
    EXPECT_TRUE(bar->currentMessage().startsWith("Объекты карты не прочитаны")) << bar->currentMessage().toStdString();
    // The bar shows one text at a time: "Готово" is hidden while any message shows and returns
    // once it is cleared.
    EXPECT_FALSE(ready->isVisible()) << "one text at a time";
    bar->clearMessage();
    EXPECT_TRUE(ready->isVisible());
    bar->showMessage("Другое сообщение");
    EXPECT_FALSE(ready->isVisible());
    // Closed before the app goes out of scope at the end of the test.
    app.MainFrame().close();
}

TEST_F(Window, TheMenuBarCannotBeLostAndEveryPaneAreaOffersThePaneList)
{
    CMainFrame& frame = app->MainFrame();
    // The menu bar sits inside a pane widget. The pane, not the bar, is what gets hidden and
    // shown.
    auto* menuBarPane = frame.findChild<QMenuBar*>()->parentWidget();
    // Panes are found by object names made from their numeric pane ids.
    auto* toolBar = frame.findChild<QToolBar*>(QString::number(PaneId::StandardToolbar));
    ASSERT_TRUE(toolBar);
    frame.show();

    // Even a saved state with every pane hidden brings the menu bar back.
    menuBarPane->hide();
    toolBar->hide();
    QSettings settings("Tarvell", "Velmora");
    frame.SaveWorkspace(settings);
    frame.RestoreWorkspace(settings);
    EXPECT_TRUE(menuBarPane->isVisible());

    std::unique_ptr<QMenu> paneList(frame.createPopupMenu());
    // The first entry of the pane list is the menu bar's, checked and disabled so it cannot be
    // unticked.
    QAction* menuBarItem = paneList->actions().value(0);
    ASSERT_TRUE(menuBarItem);
    EXPECT_EQ(menuBarItem->text(), "Строка меню");
    EXPECT_TRUE(menuBarItem->isChecked());
    EXPECT_FALSE(menuBarItem->isEnabled());

    for (QWidget* area : {static_cast<QWidget*>(frame.statusBar()), menuBarPane}) {
        // The check is queued before the event is sent. If the pane list runs its own event loop,
        // the check and close happen inside it, and closing lets sendEvent return. The list's last
        // item must be the customise entry.
        QTimer::singleShot(0, [] {
            if (QMenu* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                EXPECT_EQ(popup->actions().last()->text(), "Настройка...");
                popup->close();
            } else {
                ADD_FAILURE() << "no pane list";
            }
        });
        // A mouse-caused context menu event at (2, 2) in the area, with the matching screen point.
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2), area->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(area, &event);
    }
}

TEST_F(Window, GreyedMenuItemsShowTheirPromptToo)
{
    app->MainFrame().show();
    QAction* save = Command(Command::FileSave);
    ASSERT_FALSE(save->isEnabled());
    QMenu* fileMenu = nullptr;
    // The menu holding Save is found among all of the frame's menus; the last match wins.
    for (QMenu* menu : app->MainFrame().findChildren<QMenu*>()) {
        if (menu->actions().contains(save))
            fileMenu = menu;
    }
    ASSERT_TRUE(fileMenu);
    // Hovering a disabled item still shows its status tip. Closing the menu clears the message.
    fileMenu->popup(QPoint(0, 0));
    QTest::mouseMove(fileMenu, fileMenu->actionGeometry(save).center());
    EXPECT_EQ(app->MainFrame().statusBar()->currentMessage(), save->statusTip());
    fileMenu->close();
    EXPECT_TRUE(app->MainFrame().statusBar()->currentMessage().isEmpty());
}

TEST(CommandTooltip, ShowsPictureNameLineAndADescriptionAtMost200PixelsWide)
{
    QPixmap picture(16, 15);
    picture.fill(Qt::red);
    const QFont font = QApplication::font();
    const struct {
        QString description;
        bool wraps;
    } cases[] = {
        {"Открыть карту", false},
        {QString("Очень длинное описание команды, которое никак не помещается в одну строку шириной "
                 "двести точек, а потому переносится"),
         true},
    };
    for (const auto& c : cases) {
        // The tooltip is rich text: the bold name, a rule, and the picture inlined as base64 PNG
        // data.
        const QString text = CommandHints::TooltipText(QIcon(picture), "Открыть", c.description, font);
        EXPECT_TRUE(text.contains("<b>Открыть</b>"));
        EXPECT_TRUE(text.contains("<hr>"));
        EXPECT_TRUE(text.contains("<img src=\"data:image/png;base64,"));
        // Laid out as the tooltip lays it out.
        QLabel label;
        label.setFont(font);
        label.setWordWrap(true);
        label.setText(text);
        // oneLine is the width of the description alone. The long one must wrap to within
        // kMaxDescriptionWidth plus 8 pixels. The short one must be at least as wide as a single
        // line.
        const int oneLine = QFontMetrics(font).horizontalAdvance(c.description);
        if (c.wraps)
            EXPECT_LE(label.sizeHint().width(), CommandHints::kMaxDescriptionWidth + 8);
        else
            EXPECT_GE(label.sizeHint().width(), oneLine) << "a short description stays on one line";
    }
}

TEST_F(Window, TheWindowCarriesEveryIconSizeAndAFloatingToolbarShowsItsTitle)
{
    const QList<QSize> sizes = app->MainFrame().windowIcon().availableSizes();
    for (int size : {16, 24, 32, 48, 256})
        EXPECT_TRUE(sizes.contains(QSize(size, size))) << size;

    auto* toolBar = app->MainFrame().findChild<QToolBar*>(QString::number(PaneId::StandardToolbar));
    ASSERT_TRUE(toolBar);
    // The toolbar's title label is hidden while the toolbar is docked.
    QLabel* title = toolBar->findChild<QLabel*>();
    ASSERT_TRUE(title);
    EXPECT_TRUE(title->text().contains("Стандартный"));
    app->MainFrame().show();
    EXPECT_FALSE(title->isVisible());
    // Emitting topLevelChanged(true) stands in for floating the toolbar. Visibility is checked
    // relative to the toolbar, which is not really floated.
    emit toolBar->topLevelChanged(true);
    QCoreApplication::processEvents();
    EXPECT_TRUE(title->isVisibleTo(toolBar));
}

// Shown as the desktop shows such a name, never as the UTF-8 name "Карта.mp2"
// its letters spell, which may be another file's.
TEST_F(Window, MapsNamedInOldCodePagesOpenFromADropAndShowAsTheDesktopShowsThem)
{
    // The file is made with raw POSIX calls from bytes, so no QString conversion changes its name
    // bytes.
    const QByteArray nativeDir = PathToNative(files.Path(QString()));
    const QByteArray path = nativeDir + "/\xCA\xE0\xF0\xF2\xE0.mp2";
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, kMap.constData(), kMap.size()), kMap.size());
    ::close(fd);

    app->MainFrame().show();
    // The URL is built from the percent-encoded raw bytes, keeping '/' as it is, so the window
    // receives the exact bytes of the name.
    EXPECT_TRUE(SendDrop(app->MainFrame(), {QUrl::fromEncoded("file://" + path.toPercentEncoding("/"))}));
    QCoreApplication::processEvents();
    // One replacement character stands for each of the five name bytes, followed by the extension.
    const QString shown = QString(5, QChar::ReplacementCharacter) + ".mp2";
    EXPECT_EQ(app->MainFrame().windowTitle(), "Velmora - " + shown);
    // The recent-file entry shows the name the same way as the caption.
    EXPECT_TRUE(Command(Command::FirstRecentFile)->text().endsWith(shown));
    ::unlink(path.constData());
}

} // namespace
