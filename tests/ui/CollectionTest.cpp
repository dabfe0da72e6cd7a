// The map collection pane: reading a folder tree, narrowing it, following
// it on disk, and opening and stepping through maps in its order.

#include "ObjectsPart.h"
#include "SampleMap.h"
#include "TestFiles.h"

#include "ResourceIds.h"
#include "Resources.h"
#include "ui/collection/CatalogueFilterModel.h"
#include "ui/collection/CatalogueModel.h"
#include "ui/collection/CollectionPane.h"
#include "ui/commands/CommandTable.h"
#include "ui/shell/VelmoraApp.h"
#include "ui/window/MainFrame.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QSettings>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdio>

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
    ASSERT_TRUE(app.InitInstance());
    auto* pane = app.MainFrame().findChild<CollectionPane*>();
    ASSERT_NE(pane, nullptr);
    if (!pane->isVisible())
        app.Commands().Action(Command::ShowCollection)->trigger();
    ASSERT_TRUE(app.OpenMap(files.Path("A.mp2")));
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

} // namespace
