// The map collection pane: reading a folder tree, narrowing it, following
// it on disk, and opening and stepping through maps in its order.

#include "ObjectsPart.h"
#include "SampleMap.h"
#include "TestDelays.h"
#include "TestFiles.h"

#include "ResourceIds.h"
#include "Resources.h"
#include "core/catalogue/CatalogueEntry.h"
#include "core/catalogue/ThumbnailAtlas.h"
#include "core/catalogue/ThumbnailCache.h"
#include "ui/collection/CatalogueFilterModel.h"
#include "ui/collection/CatalogueModel.h"
#include "ui/collection/CollectionPane.h"
#include "ui/commands/CommandTable.h"
#include "ui/shell/VelmoraApp.h"
#include "ui/window/MainFrame.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

#include <unistd.h>

namespace {

// A map of the given size whose header names it (in code page 1251, as the
// game writes names).
QByteArray NamedMap(int side, const QByteArray& cp1251Name, std::uint8_t victory = 0)
{
    QByteArray file = EncodeMapFile(side, side, GenerateTerrain(side, side, 5), EncodeObjectsPart({}));
    HeaderFacts facts;
    facts.present = {1, 1, 0, 0, 0, 0};
    facts.human = {1, 0, 0, 0, 0, 0};
    facts.computer = {1, 1, 0, 0, 0, 0};
    facts.victory = victory;
    WriteHeaderFacts(file, facts);
    file.replace(58, cp1251Name.size() + 1, cp1251Name + '\0');
    return file;
}

QStringList ShownFiles(const CatalogueFilterModel& rows)
{
    QStringList files;
    for (int row = 0; row < rows.rowCount(); ++row)
        files += rows.index(row, CatalogueModel::File).data().toString();
    return files;
}

// Alpha (S), Ёлка (M) and Берег (L) in a folder and its subfolder, and a
// file that holds no map.
class Collection : public ::testing::Test {
protected:
    Collection()
    {
        QDir(files.Path({})).mkpath("b");
        files.Write("A.mp2", NamedMap(36, "Alpha"));
        files.Write("b/B10.mp2", NamedMap(108, "\xc1\xe5\xf0\xe5\xe3", 1)); // Берег
        files.Write("b/B2.mp2", NamedMap(72, "\xa8\xeb\xea\xe0"));          // Ёлка
        files.Write("junk.mp2", "not a map");
    }

    // Waits for the pane to have read its folder and to list `rows` maps.
    static void WaitForRows(CollectionPane& pane, int rows)
    {
        EXPECT_TRUE(QTest::qWaitFor([&] { return !pane.IsScanning() && pane.Rows().rowCount() == rows; }, 20000))
            << pane.Rows().rowCount() << " rows";
    }

    // The window's pane shown, with A.mp2 open; null when the window has none.
    CollectionPane* ShowPaneOnA(CVelmoraApp& app)
    {
        if (!app.InitInstance())
            return nullptr;
        auto* pane = app.MainFrame().findChild<CollectionPane*>();
        if (pane && !pane->isVisible())
            app.Commands().Action(Command::ShowCollection)->trigger();
        return pane && app.OpenMap(files.Path("A.mp2")) ? pane : nullptr;
    }

    // A pane of its own on the folder, read through.
    CollectionPane& PaneOnTheFolder()
    {
        standalone.show();
        standalone.SetFolder(files.Path({}));
        WaitForRows(standalone, 4);
        return standalone;
    }

    TestFiles files;
    CommandTable commands{&LoadString};
    QSettings settings{files.Path("profile.ini"), QSettings::IniFormat};
    CollectionPane standalone{commands, settings};
};

// Short delays, so that tests never wait on the program's own.
constexpr std::chrono::milliseconds kShortDelay{5};

// The map files under `root` (links to folders not followed), relative to
// it, as the File column shows them.
QStringList MapFilesUnder(const QString& root)
{
    QStringList maps;
    for (QDirIterator it(root, {"*.mp2"}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
        maps += QDir(root).relativeFilePath(it.next());
    maps.sort();
    return maps;
}

// The pane's status line.
const QLabel* StatusOf(const CollectionPane& pane)
{
    for (const QLabel* label : pane.findChildren<QLabel*>()) {
        if (label->accessibleName() == "Состояние коллекции")
            return label;
    }
    ADD_FAILURE() << "no status line";
    return new QLabel; // leaked by a failing test alone
}

// Every file under `folder` with its size and time of change, links not
// followed: what must not change.
QStringList Snapshot(const QString& folder)
{
    QStringList entries;
    for (QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                         QDirIterator::Subdirectories);
         it.hasNext();) {
        const QFileInfo info(it.next());
        entries += QStringLiteral("%1 %2 %3")
                       .arg(info.filePath())
                       .arg(info.size())
                       .arg(info.lastModified().toMSecsSinceEpoch());
    }
    entries.sort();
    return entries;
}

// A pane of its own with short delays and the given limits, on a tree of
// the test's: A.mp2 and sub/B.mp2 in it, Far.mp2 in a folder beside it.
class FollowedTree : public ::testing::Test {
protected:
    void MakeTree()
    {
        ASSERT_TRUE(QDir().mkpath(At("sub")));
        ASSERT_TRUE(QDir().mkpath(files.Path("far/deeper")));
        files.Write("tree/A.mp2", NamedMap(36, "A"));
        files.Write("tree/sub/B.mp2", NamedMap(36, "B"));
        files.Write("far/deeper/Far.mp2", NamedMap(36, "Far"));
    }
    QString At(const QString& relative) const { return files.Path("tree/" + relative); }
    void Link(const char* target, const QString& relative) const
    {
        ASSERT_EQ(::symlink(target, QFile::encodeName(At(relative)).constData()), 0);
    }

    std::unique_ptr<CollectionPane> Pane(WalkLimits limits = {})
    {
        auto pane = std::make_unique<CollectionPane>(commands, settings, nullptr,
                                                     CollectionOptions{limits, kShortDelay, kShortDelay});
        pane->show();
        pane->SetFolder(files.Path("tree"));
        return pane;
    }

    // Waits until the pane lists `expected`, read through.
    static bool Lists(CollectionPane& pane, QStringList expected)
    {
        expected.sort();
        return QTest::qWaitFor(
            [&] {
                QStringList shown = ShownFiles(pane.Rows());
                shown.sort();
                return !pane.IsScanning() && shown == expected;
            },
            20000);
    }

    TestFiles files;
    CommandTable commands{&LoadString};
    QSettings settings{files.Path("profile.ini"), QSettings::IniFormat};
};

// Whatever happens to the tree, the pane ends up listing each map file once
// and none that is gone, and nothing outside the tree is written.
TEST_F(FollowedTree, ListsEachMapOnceAndNoneThatIsGone)
{
    const struct {
        const char* what;
        std::function<void()> before; // before the pane reads the tree
        std::function<void()> after;  // once it has
        QStringList linked;           // the maps first listed through links
        QStringList listed;           // in the end
    } cases[] = {
        {"loops to the parent, the root and the folder itself",
         [this] {
             Link("..", "sub/up");
             Link("../../tree", "sub/top");
             Link(".", "self");
         },
         [] {},
         {},
         {"A.mp2", "sub/B.mp2"}},
        {"a link out of the tree",
         [this] { Link("../far", "out"); },
         [] {},
         {"out/deeper/Far.mp2"},
         {"A.mp2", "out/deeper/Far.mp2", "sub/B.mp2"}},
        {"a folder renamed",
         [this] {
             ASSERT_TRUE(QDir().mkpath(At("sub/inner")));
             files.Write("tree/sub/inner/C.mp2", NamedMap(36, "C"));
         },
         [this] { ASSERT_TRUE(QDir().rename(At("sub"), At("moved"))); },
         {},
         {"A.mp2", "moved/B.mp2", "moved/inner/C.mp2"}},
        {"a folder removed", [] {}, [this] { QDir(At("sub")).removeRecursively(); }, {}, {"A.mp2"}},
        {"a folder removed and made again",
         [] {},
         [this] {
             QDir(At("sub")).removeRecursively();
             ASSERT_TRUE(QDir().mkpath(At("sub")));
             files.Write("tree/sub/New.mp2", NamedMap(36, "New"));
         },
         {},
         {"A.mp2", "sub/New.mp2"}},
    };
    for (const auto& c : cases) {
        QDir(files.Path("tree")).removeRecursively();
        QDir(files.Path("far")).removeRecursively();
        MakeTree();
        c.before();
        const QStringList outside = Snapshot(files.Path("far"));
        const auto pane = Pane();
        EXPECT_TRUE(Lists(*pane, MapFilesUnder(files.Path("tree")) + c.linked))
            << c.what << ": " << ShownFiles(pane->Rows()).join(", ").toStdString();
        c.after();
        EXPECT_TRUE(Lists(*pane, c.listed)) << c.what << ": " << ShownFiles(pane->Rows()).join(", ").toStdString();
        EXPECT_EQ(Snapshot(files.Path("far")), outside) << c.what;
    }
}

TEST_F(Collection, ListsTheTreeInPathOrderGreysWhatCannotBeReadAndNarrows)
{
    CollectionPane& pane = PaneOnTheFolder();
    CatalogueFilterModel& rows = pane.Rows();
    EXPECT_EQ(ShownFiles(rows), (QStringList{"A.mp2", "b/B2.mp2", "b/B10.mp2", "junk.mp2"}));
    const QModelIndex junk = rows.index(3, CatalogueModel::Name);
    EXPECT_EQ(junk.data().toString(), "В файле нет карты.");
    EXPECT_TRUE(junk.data(Qt::ForegroundRole).isValid()) << "greyed";
    EXPECT_EQ(rows.index(1, CatalogueModel::Name).data().toString(), "Ёлка");
    EXPECT_EQ(rows.index(1, CatalogueModel::Size).data().toString(), "M 72");

    const struct {
        QString search;
        int sizeChoice; // 0: any
        QStringList shown;
    } cases[] = {
        {"елка", 0, {"b/B2.mp2"}}, // ё as е, any case
        {"ALP", 0, {"A.mp2"}},     // the name
        {"b10", 0, {"b/B10.mp2"}}, // the file name
        {"junk", 0, {"junk.mp2"}}, // a broken file by its name
        {"", 3, {"b/B10.mp2"}},    // L
        {"", 4, {}},               // XL
        {"елка", 2, {"b/B2.mp2"}}, // both
        {"", 0, {"A.mp2", "b/B2.mp2", "b/B10.mp2", "junk.mp2"}},
    };
    auto* search = pane.findChild<QLineEdit*>();
    QComboBox* size = pane.findChildren<QComboBox*>().at(0);
    for (const auto& c : cases) {
        search->setText(c.search);
        size->setCurrentIndex(c.sizeChoice);
        // The search waits for the typing to pause.
        static_cast<void>(QTest::qWaitFor([&] { return ShownFiles(rows) == c.shown; }, 5000));
        EXPECT_EQ(ShownFiles(rows), c.shown) << c.search.toStdString() << " " << c.sizeChoice;
    }

    // Sorted by size, largest first; what cannot be read stays last.
    pane.findChild<QTableView*>()->sortByColumn(CatalogueModel::Size, Qt::DescendingOrder);
    EXPECT_EQ(ShownFiles(rows), (QStringList{"b/B10.mp2", "b/B2.mp2", "A.mp2", "junk.mp2"}));
}

TEST_F(Collection, FollowsFilesAddedRemovedAndReplaced)
{
    CollectionPane& pane = PaneOnTheFolder();

    files.Write("b/New.mp2", NamedMap(36, "Fresh"));
    QFile::remove(files.Path("A.mp2"));
    // Replaced the way editors save: written aside, renamed over.
    files.Write("junk.tmp", NamedMap(36, "Mended"));
    ASSERT_EQ(::rename(QFile::encodeName(files.Path("junk.tmp")).constData(),
                       QFile::encodeName(files.Path("junk.mp2")).constData()),
              0);
    QDir(files.Path({})).mkpath("c");
    files.Write("c/C.mp2", NamedMap(36, "Deep"));

    CatalogueFilterModel& rows = pane.Rows();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return ShownFiles(rows) == QStringList{"b/B2.mp2", "b/B10.mp2", "b/New.mp2", "c/C.mp2", "junk.mp2"}
                   && rows.index(4, CatalogueModel::Name).data().toString() == "Mended";
        },
        20000))
        << ShownFiles(rows).join(", ").toStdString();
}

TEST_F(Collection, OpensTheChosenMapAndStepsInTheListsOrder)
{
    CVelmoraApp app;
    CollectionPane* pane = ShowPaneOnA(app);
    ASSERT_NE(pane, nullptr);
    // The open map's folder is the collection while none is chosen.
    const QString root = QFileInfo(files.Path("A.mp2")).absolutePath();
    EXPECT_EQ(pane->Folder(), root);
    WaitForRows(*pane, 4);

    // Largest first: B10 (L), B2 (M), A (S), then junk, which cannot be read.
    // In the folder of A.mp2 no other map could be stepped to.
    pane->findChild<QTableView*>()->sortByColumn(CatalogueModel::Size, Qt::DescendingOrder);
    const struct {
        int command;
        const char* shown;
        int selected;
    } steps[] = {
        {Command::NextMap, "B10.mp2", 0}, // past junk, wrapping around
        {Command::NextMap, "B2.mp2", 1},
        {Command::PreviousMap, "B10.mp2", 0},
        {Command::PreviousMap, "A.mp2", 2}, // wrapping back, past junk
    };
    for (const auto& step : steps) {
        app.Commands().Action(step.command)->trigger();
        EXPECT_EQ(app.MainFrame().windowTitle(), QStringLiteral("Velmora - ") + step.shown);
        EXPECT_EQ(pane->CurrentView().currentIndex().row(), step.selected) << "the open map is selected";
    }
    EXPECT_EQ(pane->Folder(), root) << "a map of the collection's tree keeps the collection";

    // Enter on a row opens its map.
    QAbstractItemView& view = pane->CurrentView();
    view.setFocus();
    view.setCurrentIndex(pane->Rows().index(1, CatalogueModel::Name));
    QTest::keyClick(&view, Qt::Key_Return);
    EXPECT_EQ(app.MainFrame().windowTitle(), "Velmora - B2.mp2");
}

// A player steps with the keys while the list has the keyboard, and through
// the list as filtered when the open map is left out of it.
TEST_F(Collection, TheListsKeysStepThroughWhatItShows)
{
    QSettings("Tarvell", "Velmora").clear(); // the list in its first order, by path
    CVelmoraApp app;
    CollectionPane* pane = ShowPaneOnA(app);
    ASSERT_NE(pane, nullptr);
    WaitForRows(*pane, 4);
    QAbstractItemView& view = pane->CurrentView();
    view.setFocus();
    const auto title = [&] { return app.MainFrame().windowTitle().section(QStringLiteral(" - "), 1); };
    // In the order of paths: A, b/B2, b/B10, junk (which cannot be read).
    const struct {
        Qt::Key key;
        const char* shown;
    } keys[] = {
        {Qt::Key_Space, "B2.mp2"}, {Qt::Key_Backspace, "A.mp2"},   {Qt::Key_End, "B10.mp2"},
        {Qt::Key_Home, "A.mp2"},   {Qt::Key_Backspace, "B10.mp2"},
    };
    for (const auto& step : keys) {
        QTest::keyClick(QApplication::focusWidget(), step.key);
        EXPECT_EQ(title(), QString(step.shown)) << QKeySequence(step.key).toString().toStdString();
    }

    // "Берег" alone is shown: the open A steps into it, whichever way.
    auto* search = pane->findChild<QLineEdit*>();
    search->setText(QStringLiteral("берег"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return pane->Rows().rowCount() == 1; }, 5000));
    for (const int command : {Command::NextMap, Command::PreviousMap}) {
        ASSERT_TRUE(app.OpenMap(files.Path("A.mp2")));
        app.Commands().Action(command)->trigger();
        EXPECT_EQ(title(), QStringLiteral("B10.mp2"));
    }
}

TEST_F(Collection, TabLeavesTheTableAndArrowsMoveInIt)
{
    CollectionPane& pane = PaneOnTheFolder();
    pane.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&pane));
    QAbstractItemView& table = pane.CurrentView();
    for (const Qt::KeyboardModifiers modifiers : {Qt::NoModifier, Qt::ShiftModifier}) {
        table.setFocus();
        table.setCurrentIndex(pane.Rows().index(0, CatalogueModel::Name));
        QTest::keyClick(&table, Qt::Key_Down);
        EXPECT_EQ(table.currentIndex().row(), 1);
        QTest::keyClick(&table, Qt::Key_Tab, modifiers);
        EXPECT_NE(QApplication::focusWidget(), &table) << "with modifiers " << modifiers.toInt();
    }
}

// A link out to a tree far larger than a collection: the pane stops at its
// limits, says so, and watches no more folders than they allow.
TEST_F(FollowedTree, StopsAtItsLimitsAndSaysSo)
{
    MakeTree();
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(QDir().mkpath(files.Path(QStringLiteral("far/%1").arg(i))));
        files.Write(QStringLiteral("far/%1/M.mp2").arg(i), NamedMap(36, "M"));
    }
    Link("../far", "out");
    const auto pane = Pane({4, 1000});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !pane->IsScanning() && pane->Rows().rowCount() > 0; }, 20000));
    const QString status = "Папок в коллекции больше 4: прочитаны только первые 4.";
    EXPECT_TRUE(QTest::qWaitFor([&] { return StatusOf(*pane)->text().endsWith(status); }, 5000))
        << StatusOf(*pane)->text().toStdString();
    files.Write("tree/sub/Later.mp2", NamedMap(36, "Later"));
    ASSERT_TRUE(QDir().mkpath(At("sub/more")));
    EXPECT_TRUE(QTest::qWaitFor([&] { return pane->Rows().rowCount() == 4; }, 20000));
    EXPECT_LE(pane->findChild<QFileSystemWatcher*>()->directories().size(), 4);
    QTest::qWait(50); // the refreshes the new folder set off
    EXPECT_LE(pane->findChild<QFileSystemWatcher*>()->directories().size(), 4);
}

// A scan started over another keeps its Прервать, and only the user's
// cancelling is told as such.
TEST_F(FollowedTree, ANewScanKeepsItsCancelButton)
{
    MakeTree();
    const auto pane = Pane();
    pane->SetFolder(files.Path("far"));
    QToolButton* cancel = nullptr;
    for (QToolButton* button : pane->findChildren<QToolButton*>()) {
        if (button->text() == "&Прервать")
            cancel = button;
    }
    ASSERT_NE(cancel, nullptr);
    const QLabel* status = StatusOf(*pane);
    EXPECT_TRUE(cancel->isVisible()) << "while the new scan runs";
    EXPECT_FALSE(status->text().contains("прервано")) << status->text().toStdString();
    EXPECT_TRUE(Lists(*pane, {"deeper/Far.mp2"}));
    EXPECT_FALSE(cancel->isVisible());
    EXPECT_FALSE(status->text().contains("прервано")) << status->text().toStdString();
}

// Removing the selected map hands the selection to its neighbour in the
// order shown: the next one, or the one before at the end; also when so many
// rows go at once that the list is redone whole.
TEST_F(FollowedTree, TheSelectionGoesToTheNeighbourOfARemovedMap)
{
    MakeTree();
    const QByteArray map = NamedMap(8, "M");
    QStringList odd;
    for (int i = 0; i < 140; ++i) {
        const QString name = QStringLiteral("M%1.mp2").arg(i, 3, 10, QChar(u'0'));
        files.Write("tree/" + name, map);
        if (i % 2 == 1)
            odd += name;
    }
    const auto pane = Pane();
    ASSERT_TRUE(Lists(*pane, MapFilesUnder(files.Path("tree"))));
    pane->findChild<QTableView*>()->sortByColumn(CatalogueModel::File, Qt::DescendingOrder);
    ASSERT_EQ(ShownFiles(pane->Rows()).mid(0, 3), (QStringList{"sub/B.mp2", "M139.mp2", "M138.mp2"}));
    const auto selected = [&] { return pane->Rows().PathAt(pane->CurrentView().currentIndex().row()); };
    const struct {
        const char* what;
        QStringList removed;
        const char* selected;
        const char* then;
    } cases[] = {
        {"one map", {"M100.mp2"}, "M100.mp2", "M099.mp2"},
        {"the last map", {"A.mp2"}, "A.mp2", "M000.mp2"},
        {"every other map", odd, "M051.mp2", "M050.mp2"},
    };
    for (const auto& c : cases) {
        pane->CurrentView().setCurrentIndex(
            pane->Rows().index(static_cast<int>(ShownFiles(pane->Rows()).indexOf(c.selected)), CatalogueModel::Name));
        ASSERT_EQ(selected(), At(c.selected)) << c.what;
        for (const QString& name : c.removed)
            ASSERT_TRUE(QFile::remove(At(name)));
        EXPECT_TRUE(Lists(*pane, MapFilesUnder(files.Path("tree")))) << c.what;
        EXPECT_EQ(selected(), At(c.then)) << c.what;
        EXPECT_TRUE(pane->CurrentView().selectionModel()->isRowSelected(pane->CurrentView().currentIndex().row()))
            << c.what;
    }
}

// Thumbnails that arrive once the grid has drawn its cells repaint them.
TEST_F(FollowedTree, TheGridRedrawsTheCellOfAThumbnailThatArrives)
{
    MakeTree();
    const auto pane = Pane();
    pane->SetGrid(true);
    ASSERT_TRUE(Lists(*pane, MapFilesUnder(files.Path("tree"))));
    QSignalSpy changes(&pane->Rows(), &QAbstractItemModel::dataChanged);
    pane->CurrentView().viewport()->repaint(); // asks for the pictures, which come later
    const auto nameCellTold = [&] {
        for (const QList<QVariant>& change : changes) {
            const auto first = change[0].toModelIndex();
            const auto last = change[1].toModelIndex();
            if (first.column() <= CatalogueModel::Name && last.column() >= CatalogueModel::Name
                && change[2].value<QList<int>>().contains(Qt::DecorationRole))
                return true;
        }
        return false;
    };
    EXPECT_TRUE(QTest::qWaitFor(nameCellTold, 20000));
}

// A thumbnail planted in the shared cache for a map, current by its texts,
// with figures of its own and a picture that does not decode: the pane ends
// up showing the map's own figures and a thumbnail that decodes.
TEST_F(FollowedTree, TheFiguresOfABrokenThumbnailAreNotBelieved)
{
    MakeTree();
    const QString map = At("A.mp2");
    const ThumbnailCache cache;
    CurrentThumbnailAtlas atlas;
    ASSERT_NE(atlas.Get(), nullptr);
    ASSERT_TRUE(cache.Store(map, StampOf(map).value(), ThumbnailCache::Size::Normal, QImage(8, 8, QImage::Format_RGB32),
                            {{kCensusTextKey, "0 0 0 0 0 0 0 0 1296"}, {kAtlasTextKey, atlas.Get()->digest}}));
    const QString thumbnail = cache.ThumbnailPath(map, ThumbnailCache::Size::Normal);
    {
        QFile file(thumbnail);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        file.seek(file.readAll().indexOf("IDAT") + 4);
        file.write(QByteArray(8, '\xFF'));
    }
    const auto pane = Pane();
    ASSERT_TRUE(Lists(*pane, MapFilesUnder(files.Path("tree"))))
        << ShownFiles(pane->Rows()).join(", ").toStdString() << pane->IsScanning();
    const auto terrainOfA = [&] {
        return pane->Rows()
            .index(static_cast<int>(ShownFiles(pane->Rows()).indexOf("A.mp2")), CatalogueModel::Terrain)
            .data()
            .toString();
    };
    EXPECT_TRUE(QTest::qWaitFor([&] { return !terrainOfA().startsWith("Побережье"); }, 20000))
        << terrainOfA().toStdString();
    EXPECT_FALSE(ThumbnailCache::LoadPicture(thumbnail, ThumbnailCache::Size::Normal).isNull());
}

// A first start on a large screen (1600 x 1200) shows six rows of thumbnails
// at least, whatever the window's size before it is maximized.
TEST_F(Collection, TheTableStartsWithSixRowsOnALargeScreen)
{
    if (QGuiApplication::primaryScreen()->availableGeometry().height() < 1200)
        GTEST_SKIP() << "needs a screen of 1600 x 1200 (ctest's CollectionOnALargeScreen gives it one)";
    QSettings("Tarvell", "Velmora").clear();
    CVelmoraApp app(TestDelays());
    CollectionPane* pane = ShowPaneOnA(app);
    ASSERT_NE(pane, nullptr);
    const auto* table = pane->findChild<QTableView*>();
    ASSERT_TRUE(table->isVisible());
    const int sixRows = 6 * table->verticalHeader()->defaultSectionSize();
    EXPECT_TRUE(QTest::qWaitFor([&] { return table->viewport()->height() >= sixRows; }, 2000))
        << "pane " << pane->height() << " of a window of " << app.MainFrame().height();
    app.MainFrame().close();
}

} // namespace
