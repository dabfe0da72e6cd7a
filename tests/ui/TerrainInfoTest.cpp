// The terrain information command and its dialog.

#include "MapFixtures.h"
#include "TestFiles.h"

#include "ResourceIds.h"
#include "core/document/VelmoraDoc.h"
#include "ui/shell/VelmoraApp.h"
#include "ui/window/DialogUnits.h"
#include "ui/window/MainFrame.h"
#include "ui/window/TerrainInfo.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QSettings>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// What the dialog showed, read while it is open.
struct Shown {
    QStringList boxes;                     // the nine counts, then the total
    std::vector<std::pair<int, int>> bars; // value and maximum
    // Starts true and is and-ed with each bar's highlight test (red above 150, green below 100).
    // It stays true only when every bar is drawn red, and it also stays true when there are no
    // bars.
    bool errorColour = true;
};

class TerrainInfo : public ::testing::Test {
protected:
    TerrainInfo()
    {
        // Clears the program's stored settings, so no earlier run affects the window.
        QSettings("Tarvell", "Velmora").clear();
        EXPECT_TRUE(app.InitInstance());
    }
    ~TerrainInfo() override { app.MainFrame().close(); }

    // Runs the command; the dialog it opens, if any, is read and closed.
    std::optional<Shown> RunCommand()
    {
        std::optional<Shown> shown;
        // Owned here, so that it cannot fire after this call has returned.
        QTimer reader;
        reader.setSingleShot(true);
        // The zero-delay timer fires inside the dialog's modal event loop once the command opens
        // it. The handler copies every box and bar, then accepts the dialog so the command can
        // finish.
        QObject::connect(&reader, &QTimer::timeout, [&shown] {
            // With no modal dialog open nothing is recorded, and shown stays empty.
            auto* dialog = qobject_cast<CTerrainInfo*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            shown.emplace();
            for (QLineEdit* box : dialog->countBoxes)
                shown->boxes += box->text();
            shown->boxes += dialog->totalBox->text();
            for (QProgressBar* bar : dialog->bars) {
                shown->bars.emplace_back(bar->value(), bar->maximum());
                shown->errorColour = shown->errorColour && bar->palette().color(QPalette::Highlight).red() > 150
                                     && bar->palette().color(QPalette::Highlight).green() < 100;
            }
            dialog->accept();
        });
        // Started before the trigger, since the reading has to happen while the dialog the command
        // opens is still up.
        reader.start(0);
        app.Commands().Action(Command::TerrainInfo)->trigger();
        return shown;
    }

    bool Open(const QByteArray& bytes) { return app.OpenMap(files.Write("Map.mp2", bytes)); }

    TestFiles files;
    CVelmoraApp app;
};

TEST_F(TerrainInfo, WithoutAMapNothingIsShownYetTheCommandStaysEnabled)
{
    EXPECT_TRUE(app.Commands().Action(Command::TerrainInfo)->isEnabled());
    EXPECT_FALSE(RunCommand());
}

// A 72 by 72 map has 5184 tiles. Each bar's maximum is that total and its value is the count in
// its box, and the nine counts add up to it. A second run shows the same counts, so they are
// counted afresh.
TEST_F(TerrainInfo, ShowsTheCountsTheBarsAndTheTotal)
{
    ASSERT_TRUE(Open(EncodeMapFile(72, 72, GenerateTerrain(72, 72, 2))));
    const auto first = RunCommand();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->boxes.last(), "5184");
    EXPECT_TRUE(first->errorColour);
    int sum = 0;
    for (int k = 0; k < 9; ++k) {
        EXPECT_EQ(first->bars[k].first, first->boxes[k].toInt());
        EXPECT_EQ(first->bars[k].second, 5184);
        sum += first->boxes[k].toInt();
    }
    EXPECT_EQ(sum, 5184);
    const auto second = RunCommand();
    ASSERT_TRUE(second);
    EXPECT_EQ(second->boxes, first->boxes) << "counted afresh, not added up";
}

// All 20 tiles of a 4 by 5 map use tile 60, which falls in the second kind. Box 1 and the total
// read 20, and bar 1 is full at 20 of 20.
TEST_F(TerrainInfo, OneKindFillsItsBar)
{
    ASSERT_TRUE(Open(EncodeMapFile(4, 5, std::vector<MapTile>(20, MakeTile(60)))));
    const auto shown = RunCommand();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->boxes, (QStringList{"0", "20", "0", "0", "0", "0", "0", "0", "0", "20"}));
    EXPECT_EQ(shown->bars[1], std::make_pair(20, 20));
    EXPECT_EQ(shown->bars[0].first, 0);
}

// Of the three tiles only tile 0 lands in a kind, the first; 432 and 5000 count only towards the
// total of 3.
TEST_F(TerrainInfo, TilesBeyondTheAtlasCountOnlyInTheTotal)
{
    ASSERT_TRUE(Open(EncodeMapFile(3, 1, std::vector<MapTile>{MakeTile(432), MakeTile(5000), MakeTile(0)})));
    const auto shown = RunCommand();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->boxes, (QStringList{"1", "0", "0", "0", "0", "0", "0", "0", "0", "3"}));
}

TEST_F(TerrainInfo, AnEmptyMapShowsZerosAndEmptyBars)
{
    ASSERT_TRUE(Open(EncodeMapFile(0, 0, {})));
    const auto shown = RunCommand();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->boxes, QStringList(10, "0"));
    for (const auto& [value, maximum] : shown->bars)
        EXPECT_EQ(value, 0);
}

// Positions are given in dialog units and converted by DialogUnits from the dialog's font. Rows
// are 18 units apart starting at y 6: bar 8 sits at 6 plus 8 times 18, which is 150, count box 4
// at 78, and the total row at 168.
TEST(TerrainInfoDialog, ControlsSitWhereTheLayoutPutsThem)
{
    CTerrainInfo dialog;
    const DialogUnits units(dialog.font());
    EXPECT_EQ(dialog.size(), units.ToPixels(QSize(348, 191)));
    EXPECT_EQ(dialog.bars[0]->geometry(), units.ToPixels(102, 6, 240, 12));
    EXPECT_EQ(dialog.bars[8]->geometry(), units.ToPixels(102, 150, 240, 12));
    EXPECT_EQ(dialog.countBoxes[4]->geometry(), units.ToPixels(69, 78, 30, 13));
    EXPECT_EQ(dialog.totalBox->geometry(), units.ToPixels(69, 168, 30, 13));
    EXPECT_FALSE(dialog.totalBox->isEnabled());
    const QList<QLabel*> labels = dialog.findChildren<QLabel*>();
    ASSERT_EQ(labels.size(), 10);
    EXPECT_EQ(labels.first()->text(), "Вода:");
    EXPECT_EQ(labels.last()->text(), "Всего тайлов:");
    EXPECT_EQ(labels.last()->geometry(), units.ToPixels(6, 168, 60, 12));
}

// The fields are set before show and appear in the boxes once shown; the nine-digit total must fit
// the box's width whole.
TEST(TerrainInfoDialog, LongNumbersAreShownWhole)
{
    CTerrainInfo dialog;
    dialog.total = 214748364;
    dialog.counts[0] = 214748364;
    dialog.show();
    QLineEdit* box = dialog.totalBox;
    EXPECT_EQ(box->text(), "214748364");
    EXPECT_LE(QFontMetrics(box->font()).horizontalAdvance(box->text()), box->width());
}

} // namespace
