/*
 * Checks the overview pane in two ways. One fixture links the pane to a standalone view over a
 * generated 144 x 144 map and acts as the template's FailureReporter, so a reported failure fails
 * the test. It checks the outline of the view's visible part, click-and-drag scrolling, a
 * miniature that stays put as the tile line changes, and the texts the pane shows. A second
 * fixture runs the whole application from cleared settings to check the pane's width from map to
 * map and the dropping of saved dock sizes.
 */
#include "SampleMap.h"
#include "TestFiles.h"

#include "ResourceIds.h"
#include "Resources.h"
#include "core/document/FailureReporter.h"
#include "core/document/SingleDocTemplate.h"
#include "core/document/VelmoraDoc.h"
#include "core/graphics/GameSearch.h"
#include "ui/commands/CommandTable.h"
#include "ui/shell/VelmoraApp.h"
#include "ui/window/MainFrame.h"
#include "ui/window/MapOverview.h"
#include "ui/window/OverviewPane.h"
#include "ui/window/VelmoraView.h"

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The pane beside the view, linked as the window links them, over a map of
// 144 x 144 tiles: at 300 x 300 pixels the overview draws 2 pixels a tile.
class Overview : public ::testing::Test, public FailureReporter {
protected:
    // The template gets the view first. The view is sized and shown, the pane is linked and given
    // a fixed 300 x 300 miniature, and only then is the map opened and handed to the pane.
    // processEvents flushes pending layout.
    Overview()
    {
        docTemplate.SetView(&view);
        view.resize(800, 600);
        view.show();
        LinkOverviewToView(pane, view);
        pane.Overview().setFixedSize(300, 300);
        pane.show();
        EXPECT_TRUE(docTemplate.OpenDocumentFile(
            files.Write("Big.mp2", EncodeMapFile(144, 144, GenerateTerrain(144, 144, 3)))));
        pane.ShowMap(doc->ShownMap(), &view.Atlases());
        QCoreApplication::processEvents();
    }

    void ReportFailure(const QString&, const QString& message) override { ADD_FAILURE() << message.toStdString(); }

    // Read from the scroll bars, so the position is in view pixels at the current zoom.
    QPoint ScrollPosition() const { return {view.horizontalScrollBar()->value(), view.verticalScrollBar()->value()}; }

    TestFiles files;
    // doc is created here and ownership passes to docTemplate. The raw pointer stays for access,
    // and declaration order builds doc before the template and the view that use it.
    CVelmoraDoc* doc = new CVelmoraDoc;
    CSingleDocTemplate docTemplate{std::unique_ptr<CDocument>(doc), *this};
    CVelmoraView view{*doc};
    CommandTable commands{&LoadString};
    OverviewPane pane{commands};
};

TEST_F(Overview, OutlinesTheViewsPartAndFollowsIt)
{
    MapOverview& overview = pane.Overview();
    // 144 tiles at 2 pixels is 288, which fits in 300. At 3 pixels a tile the picture would need
    // 432.
    ASSERT_EQ(overview.TileSize(), 2);
    const QPointF origin = overview.PictureOrigin();
    EXPECT_EQ(origin, QPointF(6, 6)) << "288 pixels centred in 300";
    // A 32-pixel view tile becomes 2 overview pixels, so view pixels are divided by 32 and
    // multiplied by 2.
    const QSizeF shown = QSizeF(view.viewport()->size()) / 32 * 2;
    EXPECT_EQ(overview.VisibleOutline(), QRectF(origin, shown));

    // 640 / 32 = 20 tiles, and 20 * 2 = 40 overview pixels across. 320 / 32 = 10 tiles, which is
    // 20 pixels down.
    view.horizontalScrollBar()->setValue(640);
    view.verticalScrollBar()->setValue(320);
    EXPECT_EQ(overview.VisibleOutline(), QRectF(origin + QPointF(40, 20), shown));

    view.SetZoomLevel(2);
    const QRectF outline = overview.VisibleOutline();
    // The expectations take the view's tiles as 8 pixels wide at zoom level 2, so view pixels are
    // divided by 8 and multiplied by 2.
    EXPECT_EQ(outline.size(), QSizeF(view.viewport()->size()) / 8 * 2);
    EXPECT_EQ(outline.topLeft(), origin + QPointF(ScrollPosition()) / 8 * 2);
}

TEST_F(Overview, ClickAndDragMoveTheView)
{
    const QPoint origin = pane.Overview().PictureOrigin();
    // (100, 60) from the origin at 2 pixels a tile is tile (50, 30).
    QTest::mouseClick(&pane.Overview(), Qt::LeftButton, {}, origin + QPoint(100, 60));
    const QSize viewport = view.viewport()->size();
    // Tile (50, 30) comes to the middle of the view.
    EXPECT_EQ(ScrollPosition(), QPoint(50 * 32 - viewport.width() / 2, 30 * 32 - viewport.height() / 2));

    QTest::mousePress(&pane.Overview(), Qt::LeftButton, {}, origin + QPoint(10, 10));
    // The move carries LeftButton among its buttons, so together with the press it forms a drag.
    // (200, 150) falls on tile (100, 75).
    QMouseEvent drag(QEvent::MouseMove, QPointF(origin + QPoint(200, 150)), QPointF(), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(&pane.Overview(), &drag);
    EXPECT_EQ(ScrollPosition(), QPoint(100 * 32 - viewport.width() / 2, 75 * 32 - viewport.height() / 2));
    QTest::mouseRelease(&pane.Overview(), Qt::LeftButton, {}, origin + QPoint(200, 150));

    // Beyond the map's edge, the view stops at the map's edge.
    QTest::mouseClick(&pane.Overview(), Qt::LeftButton, {}, origin + QPoint(287, 287));
    EXPECT_EQ(ScrollPosition(), QPoint(view.horizontalScrollBar()->maximum(), view.verticalScrollBar()->maximum()));
}

// The miniature sits at the top, as tall as the map needs, and nothing in the
// pane moves as the tile line fills and empties.
TEST_F(Overview, TheMiniatureStaysInPlaceWhateverTheTileLineSays)
{
    OverviewPane narrow{commands};
    narrow.resize(200, 700);
    narrow.ShowMap(doc->ShownMap(), &view.Atlases());
    narrow.show();
    QCoreApplication::processEvents();
    const MapOverview& overview = narrow.Overview();
    // In a 200-wide pane the tile size is not fixed, so the expected height is 144 times whatever
    // TileSize gives.
    EXPECT_EQ(overview.height(), 144 * overview.TileSize()) << "as tall as the map needs";
    // Captures both the miniature's rectangle in pane coordinates and the picture's origin within
    // it.
    const auto place = [&] {
        return std::pair{QRect(overview.mapTo(&narrow, QPoint(0, 0)), overview.size()), overview.PictureOrigin()};
    };
    const auto before = place();
    // Two rounds, so a layout that changes only on the second fill or emptying is caught too.
    for (int i = 0; i < 2; ++i) {
        narrow.ShowTileUnderPointer(QPoint(12, 40)); // longer than the pane is wide
        QCoreApplication::processEvents();
        EXPECT_EQ(place(), before);
        narrow.ClearTileUnderPointer();
        QCoreApplication::processEvents();
        EXPECT_EQ(place(), before);
    }
}

TEST_F(Overview, ShowsTheMapsTextsAndTheTileUnderThePointer)
{
    QStringList texts;
    for (const QLabel* label : pane.findChildren<QLabel*>())
        texts += label->text();
    EXPECT_TRUE(texts.contains("Velmora sample"));
    EXPECT_TRUE(texts.contains("Islands in a quiet sea."));
    EXPECT_TRUE(texts.contains("Размер: 144 x 144"));

    emit view.pointerOverTile(QPoint(12, 40));
    // The tile is read from the document, so the expected image number follows whatever terrain
    // was generated.
    const MapTile& tile = doc->map->TileAt(12, 40);
    const auto pointerText = [this] {
        for (const QLabel* label : pane.findChildren<QLabel*>()) {
            if (label->text().startsWith("Колонка"))
                return label->text();
        }
        return QString();
    };
    EXPECT_TRUE(pointerText().startsWith("Колонка 12, строка 40: "));
    EXPECT_TRUE(pointerText().contains(QStringLiteral("изображение %1").arg(tile.groundIndex)));
    // Whether the label is emptied or removed, pointerText returns an empty string.
    emit view.pointerLeftMap();
    EXPECT_EQ(pointerText(), QString());
}

// The pane in the window, as a player steps from map to map.
class OverviewInWindow : public ::testing::Test {
protected:
    // Start is left to each test. The destructor checks app, since a test may reset it.
    OverviewInWindow()
    {
        QSettings settings("Tarvell", "Velmora");
        settings.clear();
        RememberGameSearchDone(settings);
    }

    ~OverviewInWindow() override
    {
        if (app)
            app->MainFrame().close();
    }

    void Start()
    {
        app = std::make_unique<CVelmoraApp>();
        ASSERT_TRUE(app->InitInstance());
        QCoreApplication::processEvents();
    }

    OverviewPane& Pane() const { return *app->MainFrame().findChild<OverviewPane*>(); }
    // The central widget stands for the view: only its geometry is compared.
    QWidget& View() const { return *app->MainFrame().centralWidget(); }

    TestFiles files;
    std::unique_ptr<CVelmoraApp> app;
};

// A map's description, in its header after the name.
QByteArray WithDescription(QByteArray file, const QByteArray& description)
{
    // replace swaps exactly description.size() bytes at the offset, so the file keeps its length.
    constexpr int kDescriptionOffset = 118;
    file.replace(kDescriptionOffset, description.size(), description);
    return file;
}

TEST_F(OverviewInWindow, ThePaneKeepsItsWidthFromMapToMapAndScrollsWhatIsTaller)
{
    Start();
    const QByteArray plain = EncodeMapFile(36, 36, GenerateTerrain(36, 36, 3));
    // "Wordy" is a 100-letter word followed by a 40-letter one. "Tall" turns 28 spaces into 28
    // "tall " words, 140 bytes that wrap into many lines.
    const QStringList maps = {
        files.Write("Plain.mp2", plain),
        files.Write("Wordy.mp2", WithDescription(plain, QByteArray(100, 'W') + ' ' + QByteArray(40, 'o'))),
        files.Write("Tall.mp2", WithDescription(plain, QByteArray(28, ' ').replace(" ", "tall "))),
    };
    ASSERT_TRUE(app->OpenMap(maps[0]));
    QCoreApplication::processEvents();
    // The first map's pane width and view geometry are the reference. The loop reopens that map
    // too.
    const int width = Pane().width();
    const QRect view = View().geometry();
    for (const QString& map : maps) {
        ASSERT_TRUE(app->OpenMap(map));
        QCoreApplication::processEvents();
        EXPECT_EQ(Pane().width(), width) << map.toStdString();
        EXPECT_EQ(View().geometry(), view) << map.toStdString();
    }
    // On a low window every text is still there to be scrolled to.
    app->MainFrame().showNormal();
    app->MainFrame().resize(800, 300);
    QCoreApplication::processEvents();
    const QScrollArea* scroll = Pane().findChild<QScrollArea*>();
    ASSERT_NE(scroll, nullptr);
    EXPECT_GT(scroll->verticalScrollBar()->maximum(), 0);
}

TEST_F(OverviewInWindow, SavedPaneSizesThatCrampTheViewAreDropped)
{
    Start();
    CMainFrame& frame = app->MainFrame();
    // Giving the pane three quarters of the frame's width leaves the view less than half.
    frame.resizeDocks({&Pane()}, {frame.width() * 3 / 4}, Qt::Horizontal);
    QCoreApplication::processEvents();
    ASSERT_LT(View().width() * 2, frame.width()) << "the layout saved leaves the view a sliver";
    // The frame is closed and the app destroyed before the second Start, which reads back the
    // layout kept from the first.
    frame.close();
    app.reset();

    Start();
    // Each dimension of the view must get at least half of the frame's.
    EXPECT_GE(View().width() * 2, app->MainFrame().width());
    EXPECT_GE(View().height() * 2, app->MainFrame().height());
}

} // namespace
