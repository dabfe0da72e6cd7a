/*
 * Tests the map view widget on its own, wired to a document and a single-document template by the
 * fixture. The tests open generated terrain maps and grab the pixels the viewport really painted.
 * They compare those pixels with whole-map renders at the matching zoom level, and with a grey
 * background where no map lies. Other checks cover the scroll bars' ranges and steps, the fitted
 * zoom mode and its centring, and keys, wheel, drag and context-menu input. The last checks are
 * water colour cycling in a palette atlas and which object markers show at small scales. Read
 * failures reach the fixture through FailureReporter and are collected, so a test can tell an open
 * that reported a problem from one that did not.
 */
#include "ObjectFixtures.h"
#include "SampleMap.h"
#include "TestFiles.h"

#include "core/document/FailureReporter.h"
#include "core/document/SingleDocTemplate.h"
#include "core/document/VelmoraDoc.h"
#include "core/image/MapExport.h"
#include "core/map/MapObjects.h"
#include "core/render/TileAtlas.h"
#include "core/render/TileAtlasLevels.h"
#include "ui/window/VelmoraView.h"

#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <functional>

namespace {

constexpr QRgb kGrey = qRgb(100, 100, 100);
// At 32 pixels a tile this viewport holds 50 x 37.5 tiles, so a 36 x 36 map fits and a 144 x 144
// one scrolls.
constexpr QSize kViewport(1600, 1200);

QImage Filled(QSize size, QRgb colour)
{
    // RGB32 matches the format that Screen converts the grab to, so pixels compare exactly.
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Whether `area` of `screen` shows `expected`, naming the first pixel that does not.
testing::AssertionResult AreaShows(const QImage& screen, const QRect& area, const QImage& expected)
{
    for (int y = 0; y < area.height(); ++y) {
        for (int x = 0; x < area.width(); ++x) {
            // Both images are indexed from (0, 0) of their own, and `area` says where `expected`
            // lies on `screen`.
            const QRgb shown = screen.pixel(area.x() + x, area.y() + y);
            if (shown != expected.pixel(x, y))
                return testing::AssertionFailure() << "pixel (" << area.x() + x << ", " << area.y() + y << ") is "
                                                   << QColor(shown).name().toStdString() << ", not "
                                                   << QColor(expected.pixel(x, y)).name().toStdString();
        }
    }
    return testing::AssertionSuccess();
}

testing::AssertionResult AreaIsGrey(const QImage& screen, const QRect& area)
{
    // The reference image is built at the area's own size, since AreaShows reads `expected` from
    // its top-left corner.
    return AreaShows(screen, area, Filled(area.size(), kGrey));
}

// The window's view over the document machinery, with a viewport of 1600 x
// 1200 pixels while no scroll bar shows.
class View : public ::testing::Test, public FailureReporter {
protected:
    View()
    {
        // The view is attached before any document is opened, so the template can tell it about
        // each map it reads.
        docTemplate.SetView(&view);
        // The frame takes room on both sides. Adding it twice leaves the viewport exactly 1600 x
        // 1200 while no scroll bar shows.
        const int frame = 2 * view.frameWidth();
        view.resize(kViewport + QSize(frame, frame));
        view.show();
        // Grabs before the window is exposed would show nothing, so the constructor waits for it.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&view));
    }

    // Only the file name and message are kept. A test prints the list when an open fails, and an
    // empty list is part of Open's success.
    void ReportFailure(const QString& path, const QString& message) override
    {
        failures.append(QFileInfo(path).fileName() + ": " + message);
    }

    // Opens a map file of generated terrain, then lets the scroll bars settle.
    bool Open(int width, int height)
    {
        // Every map is written under a name of its own size, and the fixed seed 7 gives the same
        // terrain on each run.
        const QString name = QString("Map%1x%2.mp2").arg(width).arg(height);
        const bool opened = docTemplate.OpenDocumentFile(
            files.Write(name, EncodeMapFile(width, height, GenerateTerrain(width, height, 7))));
        // Scroll bar ranges and visibility are set from queued events after the read, so they are
        // handled before the caller checks them.
        QCoreApplication::processEvents();
        // A read that succeeded but reported a failure still counts as a failed open.
        return opened && failures.isEmpty();
    }

    // The viewport as the window shows it, once the paints due have been made.
    QImage Screen() const
    {
        QCoreApplication::processEvents();
        // Grabbing the window on screen checks what was really painted, not what the view would
        // draw.
        const QImage window = view.screen()->grabWindow(view.winId()).toImage();
        // The viewport sits inside the view's frame, and its offset within the grabbed window is
        // taken from the widgets.
        const QRect viewport(view.viewport()->mapTo(&view, QPoint(0, 0)), view.viewport()->size());
        return window.copy(viewport).convertToFormat(QImage::Format_RGB32);
    }

    // This is the whole map at 1:1 from the view's own atlas, the reference the screen is compared
    // against.
    QImage MapPicture() const { return RenderWholeMap(*doc->map, view.Atlas()); }
    QImage MapPictureAt(int level) const
    {
        // At a reduced level the reference uses that level's atlas and tile size, so its pixels
        // match what the view draws there.
        return RenderWholeMap(*doc->map, view.Atlases().At(level), TileSizeAt(level));
    }

    // Turns the wheel by one notch over `point` of the viewport, with Ctrl held.
    void CtrlWheel(QPoint point, int notches)
    {
        // One notch is an angle of 120. A negative count turns the wheel towards the user, which
        // the Ctrl-wheel test below shows zooms out.
        QWheelEvent wheel(point, view.viewport()->mapToGlobal(point), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                          Qt::ControlModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(view.viewport(), &wheel);
    }
    QPoint ScrollPosition() const { return {view.horizontalScrollBar()->value(), view.verticalScrollBar()->value()}; }
    QPoint ScrollMaximum() const
    {
        return {view.horizontalScrollBar()->maximum(), view.verticalScrollBar()->maximum()};
    }

    void ScrollTo(QPoint position)
    {
        view.horizontalScrollBar()->setValue(position.x());
        view.verticalScrollBar()->setValue(position.y());
    }

    void ExpectNoScrollBars() const
    {
        EXPECT_EQ(ScrollMaximum(), QPoint(0, 0));
        EXPECT_FALSE(view.horizontalScrollBar()->isVisible());
        EXPECT_FALSE(view.verticalScrollBar()->isVisible());
    }

    TestFiles files;
    QStringList failures;
    CVelmoraDoc* doc = new CVelmoraDoc;
    // Members are built in the order declared. The document exists before the template takes it
    // over, and the view takes a reference to it. The view is destroyed first, before the template
    // deletes the document.
    CSingleDocTemplate docTemplate{std::unique_ptr<CDocument>(doc), *this};
    CVelmoraView view{*doc};
};

TEST_F(View, SmallMapSitsTopLeftWithGreyAroundIt)
{
    ASSERT_TRUE(Open(36, 36)) << failures.join("\n").toStdString();
    ASSERT_EQ(view.viewport()->size(), kViewport);
    EXPECT_TRUE(doc->readyToDraw);
    EXPECT_FALSE(doc->newMapPending);
    ExpectNoScrollBars();

    const QImage screen = Screen();
    // The map is 36 x 32 = 1152 pixels each way. It leaves 448 grey columns to the right and 48
    // grey rows below in the 1600 x 1200 viewport.
    EXPECT_TRUE(AreaShows(screen, QRect(0, 0, 1152, 1152), MapPicture()));
    EXPECT_TRUE(AreaIsGrey(screen, QRect(1152, 0, 1600 - 1152, 1200)));
    EXPECT_TRUE(AreaIsGrey(screen, QRect(0, 1152, 1152, 1200 - 1152)));
}

TEST_F(View, LargeMapScrollsUntilItsLastTileIsInView)
{
    ASSERT_TRUE(Open(144, 144));
    for (const QScrollBar* bar : {view.horizontalScrollBar(), view.verticalScrollBar()}) {
        EXPECT_TRUE(bar->isVisible());
        // A single step is one tile of 32 pixels, and a page is 25 tiles, 800 pixels.
        EXPECT_EQ(bar->singleStep(), 32);
        EXPECT_EQ(bar->pageStep(), 800);
    }
    const QSize viewport = view.viewport()->size();
    // The map is 144 x 32 = 4608 pixels. With both bars shown the viewport is smaller than 1600 x
    // 1200, so the maximum comes from its actual size.
    EXPECT_EQ(ScrollMaximum(), QPoint(4608 - viewport.width(), 4608 - viewport.height()));

    ScrollTo(ScrollMaximum());
    const QRect shown(ScrollMaximum(), viewport);
    EXPECT_TRUE(AreaShows(Screen(), QRect(QPoint(0, 0), viewport), MapPicture().copy(shown)));

    const int frame = 2 * view.frameWidth();
    // After a resize the maxima follow the new viewport, so the last tile can still be reached.
    view.resize(QSize(2000, 1000) + QSize(frame, frame));
    QCoreApplication::processEvents();
    EXPECT_EQ(ScrollMaximum(), QPoint(4608 - view.viewport()->width(), 4608 - view.viewport()->height()));
}

TEST_F(View, ScreenKeepsShowingTheMapAsItScrolls)
{
    ASSERT_TRUE(Open(144, 144));
    const QImage map = MapPicture();
    // The positions are not whole tiles, so partly shown tiles at every edge are checked too.
    for (const QPoint position : {QPoint(37, 0), QPoint(37, 91), QPoint(1000, 1003), QPoint(995, 990)}) {
        ScrollTo(position);
        const QRect shown(position, view.viewport()->size());
        EXPECT_TRUE(AreaShows(Screen(), QRect(QPoint(0, 0), shown.size()), map.copy(shown)))
            << "at " << position.x() << ", " << position.y();
    }
}

TEST_F(View, EveryZoomLevelKeepsTheScrollRulesScaled)
{
    ASSERT_TRUE(Open(144, 144));
    for (int level = 1; level < kZoomLevels; ++level) {
        SCOPED_TRACE(testing::Message() << "level " << level);
        // The scroll rules are those of level 0 scaled by the tile size: a step of one tile and a
        // page of 25.
        const int tile = TileSizeAt(level);
        view.SetZoomLevel(level);
        QCoreApplication::processEvents();
        EXPECT_EQ(view.ZoomLevel(), level);
        const QSize viewport = view.viewport()->size();
        const int extent = 144 * tile;
        EXPECT_EQ(ScrollMaximum(),
                  QPoint(std::max(0, extent - viewport.width()), std::max(0, extent - viewport.height())));
        for (const QScrollBar* bar : {view.horizontalScrollBar(), view.verticalScrollBar()}) {
            EXPECT_EQ(bar->singleStep(), tile);
            EXPECT_EQ(bar->pageStep(), 25 * tile);
        }
        ScrollTo(ScrollMaximum());
        const QImage screen = Screen();
        const QRect shown(ScrollMaximum(),
                          QSize(std::min(extent, viewport.width()), std::min(extent, viewport.height())));
        // A map narrower or shorter than the view stands in its middle.
        const QPoint origin(std::max(0, (viewport.width() - extent) / 2),
                            std::max(0, (viewport.height() - extent) / 2));
        EXPECT_EQ(view.MapOrigin(), origin);
        EXPECT_TRUE(AreaShows(screen, QRect(origin, shown.size()), MapPictureAt(level).copy(shown)));
        if (extent < viewport.width()) {
            EXPECT_TRUE(AreaIsGrey(screen, QRect(0, 0, origin.x(), viewport.height())));
            EXPECT_TRUE(AreaIsGrey(
                screen, QRect(origin.x() + extent, 0, viewport.width() - extent - origin.x(), viewport.height())));
        }
    }
    // Going back to 1:1 gives the level-0 range again.
    view.SetZoomLevel(0);
    EXPECT_EQ(ScrollMaximum(), QPoint(4608 - view.viewport()->width(), 4608 - view.viewport()->height()));
}

// The fitted mode: the whole map at the largest scale that fits, centred,
// drawn from the nearest larger level and reduced with a smooth filter, or
// drawn as it is where the scale is a level's own.
TEST_F(View, TheFittedMapFillsTheViewAtAnyScaleAndStandsInItsMiddle)
{
    const struct {
        QSize map;
        double tile;
        int level;
    } cases[] = {
        {{36, 36}, 32, 0},  {{144, 144}, 1200.0 / 144, 1}, {{100, 40}, 16, 1}, {{200, 50}, 8, 2}, {{50, 120}, 10, 1},
        {{300, 300}, 4, 3},
    };
    // Fitted mode is set once, before any map is read, and the loop checks that each open keeps
    // it.
    view.ZoomToFit();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.map.width() << " x " << c.map.height());
        ASSERT_TRUE(Open(c.map.width(), c.map.height()));
        EXPECT_TRUE(view.IsFitted()) << "the mode holds for every map read";
        EXPECT_DOUBLE_EQ(view.TilePixels(), c.tile);
        EXPECT_EQ(view.ZoomLevel(), c.level);
        ExpectNoScrollBars();

        // The small addition keeps a product such as 144 x (1200 / 144) from truncating to 1199.
        const QSize picture(int(c.map.width() * c.tile + 1e-6), int(c.map.height() * c.tile + 1e-6));
        // For 100 x 40 at 16 the picture is 1600 x 640, so the origin is (0, 280).
        const QPoint origin((kViewport.width() - picture.width()) / 2, (kViewport.height() - picture.height()) / 2);
        EXPECT_EQ(view.MapOrigin(), origin);
        QImage expected = Filled(kViewport, kGrey);
        QPainter painter(&expected);
        painter.translate(origin);
        painter.setClipRect(QRect(QPoint(0, 0), picture));
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // The reference is drawn the way the test expects the view to draw: the level's picture
        // scaled down to the fitted tile size with a smooth filter, clipped to the picture's own
        // size.
        painter.scale(c.tile / TileSizeAt(c.level), c.tile / TileSizeAt(c.level));
        painter.drawImage(0, 0, MapPictureAt(c.level));
        painter.end();
        EXPECT_TRUE(AreaShows(Screen(), QRect(QPoint(0, 0), kViewport), expected));
    }

    // The mode follows the window's size, and any other zoom leaves it.
    view.resize(view.size() / 2);
    QCoreApplication::processEvents();
    // The last map was 300 x 300. Half the window would fit it at 2 pixels a tile, but the scale
    // stops at 4.
    EXPECT_DOUBLE_EQ(view.TilePixels(), 4) << "1:8 at the least";
    ASSERT_TRUE(Open(36, 36));
    // A 36 x 36 map in the smaller window is fitted by its height, which is smaller than its
    // width.
    EXPECT_DOUBLE_EQ(view.TilePixels(), view.maximumViewportSize().height() / 36.0);
    view.SetZoomLevel(0);
    EXPECT_FALSE(view.IsFitted());
    EXPECT_EQ(view.MapOrigin(), QPoint(0, 0)) << "1:1 keeps the top-left corner";
}

// The tile under a pointer that stays where it is follows every scroll and
// zoom.
TEST_F(View, TheTileUnderAStillPointerIsToldAfterEveryScrollAndZoom)
{
    ASSERT_TRUE(Open(144, 144));
    QSignalSpy told(&view, &CVelmoraView::pointerOverTile);
    const auto press = [this](int key) { QTest::keyClick(&view, Qt::Key(key)); };
    // Cases with a fixed answer share this wrapper. The End case computes its tile only after the
    // scroll maximum is known.
    const auto fixed = [](QPoint tile) { return [tile] { return tile; }; };
    const struct {
        const char* what;
        std::function<void()> act;
        std::function<QPoint()> tile;
    } cases[] = {
        {"End", [&] { press(Qt::Key_End); },
         [&] {
             // The pointer stays at viewport pixel (100, 100). After End it lies over map pixel
             // maximum + 100, and dividing by 32 gives its tile.
             const QPoint end = ScrollMaximum() + QPoint(100, 100);
             return QPoint(end.x() / 32, end.y() / 32);
         }},
        {"Down", [&] { press(Qt::Key_Down); }, fixed({3, 4})},
        {"Page Down", [&] { press(Qt::Key_PageDown); }, fixed({3, 3 + 25})},
        {"wheel",
         [&] {
             ScrollTo({0, 96});
         },
         fixed({3, 6})},
        {"zoom", [&] { view.SetZoomLevel(1); }, fixed({6, 6})},
    };
    for (const auto& c : cases) {
        // Every case starts at 1:1 and scrolled to the top-left, with the pointer moved to (100,
        // 100). It is checked first to be over tile (3, 3), since 100 / 32 = 3.
        view.SetZoomLevel(0);
        ScrollTo({0, 0});
        QMouseEvent move(QEvent::MouseMove, QPointF(100, 100), view.viewport()->mapToGlobal(QPointF(100, 100)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(view.viewport(), &move);
        ASSERT_EQ(told.last().value(0).toPoint(), QPoint(3, 3));
        c.act();
        EXPECT_EQ(told.last().value(0).toPoint(), c.tile()) << c.what;
    }
}

TEST_F(View, CtrlWheelZoomsAboutTheMapPointUnderThePointer)
{
    ASSERT_TRUE(Open(144, 144));
    ScrollTo({1000, 700});
    const QPoint pointer(400, 300);
    CtrlWheel(pointer, -1);
    EXPECT_EQ(view.ZoomLevel(), 1);
    // Zooming out halves map coordinates: (1400, 1000) becomes (700, 500). Subtracting the pointer
    // (400, 300) gives the scroll position (300, 200). Zooming back in doubles it again to (1000,
    // 700).
    EXPECT_EQ(ScrollPosition(), QPoint(300, 200)) << "map pixel (1400, 1000) at 1:1 stays under the pointer";
    CtrlWheel(pointer, 1);
    EXPECT_EQ(view.ZoomLevel(), 0);
    EXPECT_EQ(ScrollPosition(), QPoint(1000, 700));
    CtrlWheel(pointer, 1);
    EXPECT_EQ(view.ZoomLevel(), 0) << "1:1 is the largest scale";

    // Near the map's corner the scroll bars hold the view inside the map.
    ScrollTo({0, 0});
    // The point (10, 10) at the top-left would need a negative scroll after zooming. The bars
    // clamp it to 0.
    CtrlWheel(QPoint(10, 10), -1);
    EXPECT_EQ(ScrollPosition(), QPoint(0, 0));
}

TEST_F(View, NextMapStartsTopLeftAtItsOwnSizeFromTheSameAtlas)
{
    EXPECT_TRUE(view.Atlas().isNull());
    ASSERT_TRUE(Open(144, 144));
    QImage scratch;
    // The first map builds the atlas from the default terrain. A second build from the same path
    // gives an equal image.
    EXPECT_EQ(view.Atlas(), BuildTileAtlas(DefaultTerrainPath(), scratch));
    const qint64 atlasKey = view.Atlas().cacheKey();
    ScrollTo({1000, 700});

    ASSERT_TRUE(Open(40, 60)); // 1280 x 1920 pixels: scrolls down only
    // A new map starts at the top-left whatever the old scroll position was.
    EXPECT_EQ(ScrollPosition(), QPoint(0, 0));
    EXPECT_EQ(ScrollMaximum(), QPoint(0, 1920 - 1200));
    // The same cache key means the atlas image is kept, not built again, for the next map.
    EXPECT_EQ(view.Atlas().cacheKey(), atlasKey);
    const QImage screen = Screen();
    EXPECT_TRUE(AreaShows(screen, QRect(0, 0, 1280, 1200), MapPicture().copy(0, 0, 1280, 1200)));
    // The vertical bar takes room from the viewport, so the grey strip's width comes from the
    // viewport's real width and not from 1600.
    EXPECT_TRUE(AreaIsGrey(screen, QRect(1280, 0, view.viewport()->width() - 1280, 1200)));
}

TEST_F(View, WaterStepRepaintsTheTilesThatCycle)
{
    // A palette atlas: cell 0 all water (entry 231), every other cell entry 5.
    QImage picture(864, 512, QImage::Format_Indexed8);
    QList<QRgb> colours;
    for (int i = 0; i < 256; ++i)
        colours += qRgb(i, 255 - i, 0);
    picture.setColorTable(colours);
    // Every pixel of the palette atlas takes entry 5 except the first 32 x 32 cell.
    picture.fill(5);
    for (int y = 0; y < 32; ++y)
        std::fill_n(picture.scanLine(y), 32, uchar{231});
    const QString path = files.Path("Water.png");
    ASSERT_TRUE(picture.save(path));
    // Water at (1, 0) and (2, 1).
    const std::vector<MapTile> tiles{MakeTile(100), MakeTile(0),   MakeTile(100),
                                     MakeTile(100), MakeTile(100), MakeTile(0, 3)};
    ASSERT_TRUE(docTemplate.OpenDocumentFile(files.Write("Water.mp2", EncodeMapFile(3, 2, tiles))));
    view.ReloadAtlas(path);
    EXPECT_TRUE(AreaShows(Screen(), QRect(0, 0, 96, 64), MapPicture()));

    // The step returns the viewport area to repaint. Here it is the box around both water tiles: x
    // 32..96 and y 0..64.
    EXPECT_EQ(view.AdvanceWater(), QRect(32, 0, 64, 64));
    // One step moves 231 to 237's colour in the atlas. Pixels of entry 5 keep their colour.
    EXPECT_EQ(view.Atlas().pixel(0, 0), colours[237]) << "231 shows 237's colour after one step";
    EXPECT_EQ(view.Atlas().pixel(32, 0), colours[5]);
    EXPECT_TRUE(AreaShows(Screen(), QRect(0, 0, 96, 64), MapPicture()));

    // A reduced level shows the water as it stands when the view zooms to
    // it, and moves along with it from then on.
    view.SetZoomLevel(1);
    // The level-1 atlas is reduced from the stepped atlas when the zoom happens, and a further
    // step keeps it equal to a fresh reduction.
    EXPECT_EQ(view.Atlases().At(1), ReduceImage(view.Atlas(), 2));
    // At level 1 the tiles are half size and the small map is centred, so the repaint area is
    // halved and shifted by the origin.
    EXPECT_EQ(view.AdvanceWater(), QRect(16, 0, 32, 32).translated(view.MapOrigin()));
    EXPECT_EQ(view.Atlases().At(1), ReduceImage(view.Atlas(), 2));
}

TEST_F(View, NewDocumentTakesTheMapOffTheScreen)
{
    ASSERT_TRUE(Open(144, 144));
    // A new document clears the shown map, so nothing remains to draw or scroll.
    ASSERT_TRUE(docTemplate.NewDocument());
    QCoreApplication::processEvents();
    EXPECT_FALSE(doc->readyToDraw);
    ExpectNoScrollBars();
    EXPECT_TRUE(AreaIsGrey(Screen(), QRect(QPoint(0, 0), kViewport)));
}

TEST_F(View, FailedReadPaintsNoMoreOfTheOldMap)
{
    ASSERT_TRUE(Open(144, 144));
    // A 9 x 9 map with no tile data fails to read. Exactly one failure is reported, and the old
    // map is taken off at once.
    EXPECT_FALSE(docTemplate.OpenDocumentFile(files.Write("Short.mp2", EncodeMapFile(9, 9, {}))));
    EXPECT_EQ(failures.size(), 1);
    EXPECT_FALSE(doc->readyToDraw);
    // Grey at once, with nothing left to scroll.
    EXPECT_TRUE(AreaIsGrey(Screen(), view.viewport()->rect()));
    ExpectNoScrollBars();
}

TEST_F(View, KeysScrollByTileByPageAndToTheEnds)
{
    ASSERT_TRUE(Open(144, 144));
    // Every key is pressed from (1000, 1000), which lies more than a page from either end, so no
    // move is clamped.
    const QPoint start(1000, 1000);
    const struct {
        Qt::Key key;
        QPoint position;
    } cases[] = {
        {Qt::Key_Down, start + QPoint(0, 32)},
        {Qt::Key_Up, start - QPoint(0, 32)},
        {Qt::Key_Right, start + QPoint(32, 0)},
        {Qt::Key_Left, start - QPoint(32, 0)},
        {Qt::Key_PageDown, start + QPoint(0, 800)},
        {Qt::Key_PageUp, start - QPoint(0, 800)},
        {Qt::Key_Home, QPoint(0, 0)},
        {Qt::Key_End, ScrollMaximum()},
    };
    for (const auto& c : cases) {
        ScrollTo(start);
        QTest::keyClick(&view, c.key);
        EXPECT_EQ(ScrollPosition(), c.position) << QKeySequence(c.key).toString().toStdString();
    }
}

TEST_F(View, MiddleButtonDragsTheMapAlong)
{
    ASSERT_TRUE(Open(144, 144));
    ScrollTo({1000, 1000});
    QWidget* viewport = view.viewport();
    QTest::mousePress(viewport, Qt::MiddleButton, {}, QPoint(500, 400));
    EXPECT_EQ(viewport->cursor().shape(), Qt::ClosedHandCursor);
    QTest::mouseMove(viewport, QPoint(400, 450));
    // The scroll follows the drag against the pointer. Moving by (-100, +50) from the press
    // scrolls by (+100, -50). The second move, (+200, -100) from the press, gives (800, 1100).
    EXPECT_EQ(ScrollPosition(), QPoint(1100, 950));
    QTest::mouseMove(viewport, QPoint(700, 300));
    EXPECT_EQ(ScrollPosition(), QPoint(800, 1100));
    QTest::mouseRelease(viewport, Qt::MiddleButton, {}, QPoint(700, 300));
    EXPECT_NE(viewport->cursor().shape(), Qt::ClosedHandCursor);
}

TEST_F(View, ContextMenuOpensOnRightReleaseAndOnTheMenuKey)
{
    QSignalSpy requests(&view, &CVelmoraView::contextMenuRequested);
    QWidget* viewport = view.viewport();
    const auto expectRequestAt = [&](QPoint globalPos) {
        ASSERT_EQ(requests.size(), 1);
        EXPECT_EQ(requests.takeFirst().at(0).toPoint(), globalPos);
    };

    // The same menu rules hold with and without a map open.
    for (const bool withMap : {false, true}) {
        SCOPED_TRACE(withMap ? "with a map" : "without a map");
        if (withMap) {
            ASSERT_TRUE(Open(36, 36));
        }
        QTest::mousePress(viewport, Qt::RightButton, {}, QPoint(10, 20));
        EXPECT_TRUE(requests.isEmpty()) << "not on the press";
        QTest::mouseRelease(viewport, Qt::RightButton, {}, QPoint(10, 20));
        expectRequestAt(viewport->mapToGlobal(QPoint(10, 20)));

        // The release already asked for the menu, so a mouse-reason context event is accepted but
        // asks for nothing. No menu is requested twice.
        QContextMenuEvent fromMouse(QContextMenuEvent::Mouse, QPoint(10, 20), viewport->mapToGlobal(QPoint(10, 20)));
        QCoreApplication::sendEvent(viewport, &fromMouse);
        EXPECT_TRUE(fromMouse.isAccepted()) << "no other widget opens a menu of its own";
        EXPECT_TRUE(requests.isEmpty());

        // A keyboard-reason event is sent to the view, not the viewport, and its global position
        // is passed on as it is.
        QContextMenuEvent fromKey(QContextMenuEvent::Keyboard, QPoint(0, 0), QPoint(321, 123));
        QCoreApplication::sendEvent(&view, &fromKey);
        expectRequestAt(QPoint(321, 123));
    }
}

TEST_F(View, ShiftTurnsTheWheelSideways)
{
    ASSERT_TRUE(Open(144, 144));
    const struct {
        const char* what;
        QPoint angle;
        Qt::KeyboardModifiers modifiers;
        QPoint scrolled; // which way the view moves
    } cases[] = {
        {"wheel", {0, -120}, Qt::NoModifier, {0, 1}},
        {"Shift + wheel", {0, -120}, Qt::ShiftModifier, {1, 0}},
        {"Shift + wheel up", {0, 120}, Qt::ShiftModifier, {-1, 0}},
        {"tilt", {-120, 0}, Qt::NoModifier, {1, 0}},
    };
    for (const auto& c : cases) {
        ScrollTo({1000, 1000});
        const QPointF at(100, 100);
        QWheelEvent wheel(at, view.viewport()->mapToGlobal(at), QPoint(), c.angle, Qt::NoButton, c.modifiers,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(view.viewport(), &wheel);
        const QPoint moved = ScrollPosition() - QPoint(1000, 1000);
        // Only the direction is checked, as the sign of each coordinate. A wheel turned towards
        // the user scrolls down, with Shift it scrolls right, and a tilt to the left also scrolls
        // right.
        EXPECT_EQ(QPoint((moved.x() > 0) - (moved.x() < 0), (moved.y() > 0) - (moved.y() < 0)), c.scrolled) << c.what;
    }
}

// The whole map fitted at fewer than 8 pixels a tile is drawn from a larger
// level and reduced: the markers must follow the size shown, not the level's.
TEST_F(View, TheWholeMapAtSmallTilesMarksOnlyTownsCastlesAndHeroes)
{
    const int frame = 2 * view.frameWidth();
    // The window is sized to show the map at about 6 pixels a tile, so fitting drops below 8.
    view.resize(QSize(EveryObjectMap::kWidth * 6, EveryObjectMap::kHeight * 6) + QSize(frame, frame));
    ASSERT_TRUE(docTemplate.OpenDocumentFile(files.Write("Every.mp2", EveryObjectMap().File())));
    view.ZoomToFit();
    ASSERT_LT(view.TilePixels(), 8);
    const QImage marked = Screen();
    view.SetObjectsShown(false);
    const QImage plain = Screen();
    ASSERT_TRUE(doc->map->objects);
    for (const ObjectMarker& marker : doc->map->objects->markers) {
        // The marker's tile centre is mapped to screen pixels with the fitted tile size, not the
        // size of the level it is drawn from.
        const QPoint centre =
            view.MapOrigin() + (QPointF(marker.x + 0.5, marker.y + 0.5) * view.TilePixels()).toPoint();
        const bool owned =
            marker.kind == ObjectKind::Town || marker.kind == ObjectKind::Castle || marker.kind == ObjectKind::Hero;
        // A pixel that differs between the two grabs is one a marker covers. Only the three kinds
        // may change theirs.
        EXPECT_EQ(marked.pixel(centre) != plain.pixel(centre), owned) << marker.x << ", " << marker.y;
    }
}

} // namespace
