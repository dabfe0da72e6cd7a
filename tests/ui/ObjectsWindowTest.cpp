// What stands on the map, in the window: the markers' command and its
// setting, the facts in the overview pane, the object under the pointer, the
// map's information dialog and the status line for a damaged objects part.

#include "MessageBoxWatcher.h"
#include "ObjectFixtures.h"
#include "TestFiles.h"

#include "ResourceIds.h"
#include "core/graphics/GameSearch.h"
#include "ui/customize/CustomizationManager.h"
#include "ui/customize/MenuHost.h"
#include "ui/shell/VelmoraApp.h"
#include "ui/window/MainFrame.h"
#include "ui/window/MapFactsPanel.h"
#include "ui/window/MapInfoDialog.h"
#include "ui/window/ObjectListPane.h"
#include "ui/window/OverviewPane.h"
#include "ui/window/VelmoraView.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSettings>
#include <QStatusBar>
#include <QTest>
#include <QTreeView>

#include <gtest/gtest.h>

namespace {

// Every test starts from cleared "Tarvell"/"Velmora" settings, with the game search recorded as
// done through RememberGameSearchDone. The application is started in the constructor.
class ObjectsWindow : public ::testing::Test {
protected:
    ObjectsWindow()
    {
        QSettings settings("Tarvell", "Velmora");
        settings.clear();
        RememberGameSearchDone(settings);
        Start();
    }

    // Closing the main frame ends each test, including tests that replaced app through Start or by
    // hand.
    ~ObjectsWindow() override { app->MainFrame().close(); }

    // Replaces any earlier app with a new one. A test calls this again to open the window a second
    // time over the same settings.
    void Start()
    {
        app = std::make_unique<CVelmoraApp>();
        EXPECT_TRUE(app->InitInstance());
    }

    QAction* Command(int command) { return app->Commands().Action(command); }
    // Both helpers dereference findChild's result without a check, so the view and the pane must
    // exist.
    CVelmoraView& View() { return *app->MainFrame().findChild<CVelmoraView*>(); }
    OverviewPane& Pane() { return *app->MainFrame().findChild<OverviewPane*>(); }
    QString Status() { return app->MainFrame().statusBar()->currentMessage(); }

    TestFiles files;
    std::unique_ptr<CVelmoraApp> app;
};

TEST_F(ObjectsWindow, TheObjectsToggleIsOnByDefaultAndKeptInTheSettings)
{
    ASSERT_TRUE(Command(Command::ShowObjects)->isCheckable());
    EXPECT_TRUE(Command(Command::ShowObjects)->isChecked());
    EXPECT_EQ(app->MainFrame().Customization().Catalogue().Name(Command::ShowObjects), QStringLiteral("Объекты"));
    EXPECT_TRUE(View().ObjectsShown());
    Command(Command::ShowObjects)->trigger();
    EXPECT_FALSE(View().ObjectsShown());
    EXPECT_FALSE(Command(Command::ShowObjects)->isChecked());
    EXPECT_TRUE(QTest::qWaitFor([] { return QSettings("Tarvell", "Velmora").value("Objects/Shown") == false; }, 5000))
        << "written to the profile a moment later";

    // The settings are not cleared here, so the second Start reads the value written to the
    // profile by the toggle.
    app->MainFrame().close();
    Start();
    EXPECT_FALSE(View().ObjectsShown()) << "the choice outlives the window";
}

TEST_F(ObjectsWindow, TheMapsFactsAndThePointersObjectAreShown)
{
    ASSERT_TRUE(app->OpenMap(files.Write("Every.mp2", EveryObjectMap().File())));
    // An empty status line means the objects part was read without complaint. The damaged-part
    // test expects a message there.
    EXPECT_TRUE(Status().isEmpty()) << Status().toStdString();
    const QString facts = Pane().findChild<MapFactsPanel*>()->text();
    EXPECT_TRUE(facts.contains(QStringLiteral("Сложность: Сложная"))) << facts.toStdString();
    EXPECT_TRUE(facts.contains(QStringLiteral("Победа: захватить город «Тарвел» (6, 0)"))) << facts.toStdString();

    Pane().ShowTileUnderPointer(QPoint(1, 0));
    bool named = false;
    for (const QLabel* label : Pane().findChildren<QLabel*>())
        named = named || label->text() == QStringLiteral("Замок «Аламар» — синий, рыцарь · (1, 0) · Трава");
    EXPECT_TRUE(named) << "the object first, then the place and the ground";

    ASSERT_TRUE(Command(Command::MapInfo)->isEnabled());
    Command(Command::MapInfo)->trigger();
    auto* dialog = app->MainFrame().findChild<MapInfoDialog*>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Сведения о карте"));
    const QString text = dialog->findChild<QPlainTextEdit*>()->toPlainText();
    // Each expected line, with its two-space indent, must appear somewhere in the dialog's plain
    // text.
    for (const char* line : {"  (3, 2) На север — Аламар", "  (4, 2) Помогите!", "  (5, 2) Засада!",
                             "  день 29, затем каждые 7 дн.: Прибыл корабль.", "  Говорят, за рекой золото.",
                             "  Ответы: зеркало, mirror", "  Города и замки: 3"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(line))) << line << "\n" << text.toStdString();
    dialog->close();
}

// A map larger than the view, with a castle far from the top-left corner
// and a sign near it.
QByteArray FarCastleMap()
{
    // A 64 x 64 grass map is 2048 pixels at 32 pixels a tile, larger than an 800 x 600 window. A
    // tile's index is row * 64 + column, so (50, 40) is tiles[2610] and (3, 3) is tiles[195].
    constexpr int kSide = 64;
    std::vector<MapTile> tiles(kSide * kSide, MakeTile(EveryObjectMap::kGrass));
    tiles[40 * kSide + 50] = ObjectTile(EveryObjectMap::kGrass, 0xA3, 0xFF, 1);
    tiles[3 * kSide + 3] = ObjectTile(EveryObjectMap::kGrass, 0x82, 0xFF, 2);
    ObjectsPart part;
    // The town entry sits at x 50, y 40, the same tile as the castle's object tile.
    part.towns = {{50, 40, 0x83}};
    part.blocks = {TownBlock(1, QStringLiteral("Дальний"), 3, true), SignBlock(QStringLiteral("К Дальнему"))};
    return EncodeMapFile(kSide, kSide, tiles, EncodeObjectsPart(part));
}

TEST_F(ObjectsWindow, TheListOfObjectsTakesTheViewToAnObjectAndFollowsThePointer)
{
    // The fixture's app is closed and replaced by one whose objectMark delay is 20 ms. This lets
    // the ring vanish well within the 5000 ms wait below.
    app->MainFrame().close();
    AppDelays delays;
    delays.objectMark = std::chrono::milliseconds(20);
    app = std::make_unique<CVelmoraApp>(delays);
    ASSERT_TRUE(app->InitInstance());
    app->MainFrame().resize(800, 600);
    app->MainFrame().show();
    ASSERT_TRUE(app->OpenMap(files.Write("Far.mp2", FarCastleMap())));
    auto* pane = app->MainFrame().findChild<ObjectListPane*>();
    ASSERT_TRUE(pane);
    EXPECT_FALSE(pane->isVisible()) << "until asked for";
    EXPECT_TRUE(app->MainFrame().Customization().PaneList().contains(pane->toggleViewAction()));

    Command(Command::ObjectList)->trigger();
    EXPECT_TRUE(pane->isVisible());
    EXPECT_TRUE(Command(Command::ObjectList)->isChecked());
    app->MainFrame().activateWindow();
    // Focus is checked only if the window actually becomes active. Otherwise the check is skipped
    // rather than failed.
    if (QTest::qWaitForWindowActive(&app->MainFrame())) {
        EXPECT_TRUE(pane->Search().hasFocus());
    }
    QAbstractItemModel& list = *pane->List().model();
    // Two top-level rows. The first is the towns group, with its count in brackets.
    ASSERT_EQ(list.rowCount(), 2);
    EXPECT_EQ(list.index(0, 0).data().toString(), QStringLiteral("Города и замки (1)"));

    // Upper-case "ДАЛЬН" still finds both "Дальний" and the sign "К Дальнему", leaving two group
    // rows. "замок" matches only the castle, so a single group remains, and the castle is its
    // first child.
    pane->Search().setText(QStringLiteral("ДАЛЬН"));
    ASSERT_EQ(list.rowCount(), 2) << "the castle, and the sign that names it";
    pane->Search().setText(QStringLiteral("замок"));
    ASSERT_EQ(list.rowCount(), 1);
    const QModelIndex castle = list.index(0, 0, list.index(0, 0));
    EXPECT_EQ(castle.data().toString(), QStringLiteral("Замок «Дальний» — зелёный, чернокнижник"));
    EXPECT_EQ(castle.siblingAtColumn(1).data().toString(), QStringLiteral("(50, 40)"));

    pane->List().setCurrentIndex(castle);
    const QRect shown(View().ScrollPosition(), View().viewport()->size());
    // The castle's centre in view pixels is (50 * 32 + 16, 40 * 32 + 16) = (1616, 1296). It must
    // fall inside the rectangle made of the scroll position and the viewport size.
    EXPECT_TRUE(shown.contains(QPoint(50 * 32 + 16, 40 * 32 + 16))) << "the castle in sight";
    EXPECT_EQ(View().MarkedTile(), QPoint(50, 40));
    // MarkedTile converts to false once the ring has gone.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !View().MarkedTile(); }, 5000)) << "the ring goes after a moment";

    // Fitting the map first means that activating the sign later only marks its tile; the view
    // stays fitted.
    Command(Command::ZoomToFit)->trigger();
    pane->Search().clear();
    // The view's signal is emitted directly, standing in for the pointer moving over tile (3, 3).
    emit View().pointerOverTile(QPoint(3, 3));
    EXPECT_EQ(pane->List().currentIndex().data().toString(), QStringLiteral("Указатель: К Дальнему"));
    EXPECT_FALSE(View().MarkedTile()) << "the pointer selects without taking the view";
    emit pane->List().activated(pane->List().currentIndex());
    EXPECT_TRUE(View().IsFitted()) << "the whole map is in sight already";
    EXPECT_EQ(View().MarkedTile(), QPoint(3, 3));
}

TEST_F(ObjectsWindow, ADamagedObjectsPartOpensTheGroundWithAStatusLine)
{
    EveryObjectMap map;
    // Chopping the last byte of blocks[5], the sixth block, leaves its text without a terminating
    // zero. The status line counts blocks from one, so it names block 6.
    map.part.blocks[5].chop(1);
    // The watcher lives through the opening. Any message box would be recorded and accepted, and
    // the test expects none.
    MessageBoxWatcher boxes;
    ASSERT_TRUE(app->OpenMap(files.Write("Damaged.mp2", map.File())));
    EXPECT_TRUE(boxes.Texts().isEmpty());
    EXPECT_TRUE(app->Document().readyToDraw);
    EXPECT_EQ(Status(),
              QStringLiteral("Объекты карты не прочитаны: текст в блоке данных 6 не кончается нулевым байтом"));
    EXPECT_TRUE(Pane().findChild<MapFactsPanel*>()->text().contains(QStringLiteral("Объекты карты не прочитаны")));
}

} // namespace
