/*
 * A scroll area that shows the document's map at one of several zoom levels. Scroll bar values are
 * pixel offsets into the map's laid-out size, which LayOut and UpdateScrollBars keep in step with
 * the zoom level and the viewport. OnInitialUpdate takes a pending map from the document, builds
 * the atlases once and marks the document ready; only then does Map() return the map. Painting
 * draws just the tiles in the clip, through a bitmap made for that paint alone. Zoom, scrolling
 * and pointer moves are reported through signals, and the water animation steps the atlas colours
 * and repaints what changed.
 */
#include "render/VelmoraView.h"

#include "map/AtlasGeometry.h"
#include "map/VelmoraDoc.h"
#include "render/PaintPlan.h"
#include "render/TerrainAtlasSource.h"
#include "render/TileAtlas.h"
#include "render/WaterAnimation.h"
#include "render/ZoomGeometry.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>

namespace {

// A click beside a scroll bar's thumb moves this many tiles, however large the
// window: 800 pixels at 1:1.
constexpr int kPageTiles = 25;
// The grey that fills the viewport beyond the map's right and bottom edges.
constexpr QRgb kOutsideMap = qRgb(100, 100, 100);

// A strip whose width or height comes out zero or negative, as when the map fills the viewport, is
// skipped.
void FillStrip(QPainter& painter, const QRect& strip)
{
    if (!strip.isEmpty())
        painter.fillRect(strip, QColor(kOutsideMap));
}

} // namespace

// The water animation gets two callbacks: one tells whether it may run (a map is ready and the
// terrain picture had a colour cycle), the other steps it.
CVelmoraView::CVelmoraView(CVelmoraDoc& doc, QWidget* parent)
    : QAbstractScrollArea(parent), document(doc),
      water(new WaterAnimation(
          *this, [this] { return document.readyToDraw && waterCycle; }, [this] { AdvanceWater(); }))
{
    // The map covers its part of the viewport in full, so Qt must not clear
    // it first; the paint event fills the rest itself.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setAutoFillBackground(false);
    // The tile under the pointer is told while no button is held too.
    viewport()->setMouseTracking(true);
    UpdateScrollBars();
}

void CVelmoraView::OnInitialUpdate()
{
    viewport()->update();
    if (!document.newMapPending) {
        // With no new map the content is emptied and Map() returns null, so the view shows only
        // grey.
        LayOut(QSize(0, 0));
        document.readyToDraw = false;
        shown.reset();
        water->Update();
        return;
    }
    // Cleared so that a later call without a new load does not lay the same map out again.
    document.newMapPending = false;
    shown = document.map;
    LayOut(ContentSize());
    ScrollTo(QPoint(0, 0));
    // The atlases are built only the first time. ReloadAtlas replaces them afterwards.
    if (atlases.IsNull())
        atlases = TileAtlasLevels(BuildTileAtlas(CurrentTerrainAtlas().path, document.terrainImage, waterCycle));
    // Set only after the atlases exist, so the first paint that sees the map has tiles to draw.
    document.readyToDraw = true;
    ReportVisibleTiles();
    // Called after readyToDraw changes, so the animation's run check sees the new state.
    water->Update();
}

void CVelmoraView::ReloadAtlas(const QString& path)
{
    atlases = TileAtlasLevels(BuildTileAtlas(path, document.terrainImage, waterCycle));
    viewport()->update();
    water->Update();
}

// Steps the colour cycle in the full atlas. For levels above 0 it also refreshes the reduced cells
// of the current level. The changed area is returned in viewport coordinates, and only that part
// is repainted.
QRect CVelmoraView::AdvanceWater()
{
    const CH2Map* map = Map();
    if (!map || !waterCycle)
        return {};
    waterCycle->Step(atlases.MutableFull());
    if (zoomLevel > 0)
        atlases.RefreshCells(waterCycle->Cells(), zoomLevel);
    const QPoint scroll = ScrollPosition();
    const QRect visible(scroll, viewport()->size());
    const QRect changed = waterCycle->ChangedArea(*map, visible, TileSize()).translated(-scroll);
    if (!changed.isEmpty())
        viewport()->update(changed);
    return changed;
}

void CVelmoraView::ZoomAbout(int level, QPoint anchor)
{
    level = std::clamp(level, 0, kZoomLevels - 1);
    if (level == zoomLevel)
        return;
    // Worked out with the current tile size before zoomLevel changes. For example, scroll 100 with
    // anchor 50, going from 32 to 16 pixels: (150 * 16 / 32) − 50 = 25.
    const QPoint scroll = ScrollKeepingAnchor(ScrollPosition(), anchor, TileSize(), TileSizeAt(level));
    zoomLevel = level;
    // The water may have moved on since this level was last shown.
    if (waterCycle)
        atlases.RefreshCells(waterCycle->Cells(), zoomLevel);
    // The ranges are set before ScrollTo, so the new position is not clamped to the old level's
    // extent.
    LayOut(document.readyToDraw ? ContentSize() : QSize(0, 0));
    ScrollTo(scroll);
    viewport()->update();
    ReportVisibleTiles();
    emit zoomLevelChanged(zoomLevel);
}

// Zooming from the keyboard or menu keeps the viewport's centre in place.
void CVelmoraView::SetZoomLevel(int level) { ZoomAbout(level, viewport()->rect().center()); }

// FitZoomLevel gives the first level at which the whole map fits the viewport, or the last level
// when none fits.
void CVelmoraView::ZoomToFit()
{
    if (const CH2Map* map = Map())
        SetZoomLevel(FitZoomLevel(QSize(map->width, map->height), maximumViewportSize()));
}

// `tile` may be fractional. Scroll bars clamp the values, so near an edge the tile is not centred.
// For tile (10.5, 4) at 32 pixels in a 640 x 480 viewport, the target is (16, −112), and y becomes
// 0.
void CVelmoraView::CentreOn(QPointF tile)
{
    const QSize room = viewport()->size();
    ScrollTo(QPoint(static_cast<int>(tile.x() * TileSize()) - room.width() / 2,
                    static_cast<int>(tile.y() * TileSize()) - room.height() / 2));
}

const CH2Map* CVelmoraView::Map() const { return document.readyToDraw ? shown.get() : nullptr; }

// Reads `shown`, so it is called only while a map is shown.
QSize CVelmoraView::ContentSize() const
{
    return {MapPixelExtent(shown->width, TileSize()), MapPixelExtent(shown->height, TileSize())};
}

// `clipBox` is in map pixels. PlanPaint picks the tiles it touches, and no plan means nothing to
// draw. The bitmap lives only for this paint, so no picture of the map is kept between paints, and
// a failed allocation simply draws nothing.
void CVelmoraView::OnDraw(QPainter& painter, const QRect& clipBox)
{
    const CH2Map* map = Map();
    if (!map)
        return;
    const std::optional<PaintPlan> plan = PlanPaint(clipBox, map->width, map->height, TileSize());
    if (!plan)
        return;
    paintBitmap = QImage(plan->imageSize, QImage::Format_RGB32);
    if (!paintBitmap.isNull()) {
        map->DrawTiles(paintBitmap, atlases.At(zoomLevel), plan->c0, plan->r0, plan->c1, plan->r1, TileSize());
        if (objectsShown && map->objects)
            markers.Draw(paintBitmap, *map->objects, plan->c0, plan->r0, plan->c1, plan->r1, TileSize());
        // The tiles are opaque: a plain copy, with no blending to work out.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(plan->destination, paintBitmap, plan->source);
    }
    paintBitmap = QImage();
}

void CVelmoraView::SetObjectsShown(bool shown)
{
    objectsShown = shown;
    viewport()->update();
}

// The grey is filled in viewport coordinates before the translation, and the map is then drawn
// with the clip moved into map pixels.
void CVelmoraView::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    FillOutsideMap(painter);
    const QPoint scroll = ScrollPosition();
    painter.translate(-scroll);
    OnDraw(painter, event->rect().translated(scroll));
}

void CVelmoraView::resizeEvent(QResizeEvent*)
{
    UpdateScrollBars();
    ReportVisibleTiles();
}

void CVelmoraView::scrollContentsBy(int dx, int dy)
{
    // What is already drawn moves along; only what comes into view is painted.
    viewport()->scroll(dx, dy);
    ReportVisibleTiles();
}

// Home and End reach both corners at once, top-left or bottom-right.
void CVelmoraView::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Home:
        TriggerOnBothScrollBars(QAbstractSlider::SliderToMinimum);
        break;
    case Qt::Key_End:
        TriggerOnBothScrollBars(QAbstractSlider::SliderToMaximum);
        break;
    default:
        // The arrows move by a tile, Page Up and Page Down by a page.
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    event->accept();
}

void CVelmoraView::wheelEvent(QWheelEvent* event)
{
    if (event->modifiers() & Qt::ControlModifier) {
        const int notches = event->angleDelta().y();
        // A forward turn goes one level down and a backward turn one level up, one level per event
        // however large the delta, keeping the tile under the pointer in place.
        if (notches != 0)
            ZoomAbout(zoomLevel + (notches > 0 ? -1 : 1), event->position().toPoint());
        event->accept();
        return;
    }
    // Shift turns the wheel sideways, as everywhere on the desktop; the
    // scroll bar alone would take it for a page down.
    if (event->modifiers() == Qt::ShiftModifier && event->angleDelta().x() == 0) {
        QWheelEvent sideways(event->position(), event->globalPosition(), event->pixelDelta().transposed(),
                             event->angleDelta().transposed(), event->buttons(), Qt::NoModifier, event->phase(),
                             event->inverted(), event->source());
        QCoreApplication::sendEvent(horizontalScrollBar(), &sideways);
        event->accept();
        return;
    }
    QAbstractScrollArea::wheelEvent(event);
}

void CVelmoraView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::MiddleButton) {
        QAbstractScrollArea::mousePressEvent(event);
        return;
    }
    // The press position and scroll are kept, so each move scrolls relative to where the drag
    // began.
    pan = PanStart{event->position().toPoint(), ScrollPosition()};
    viewport()->setCursor(Qt::ClosedHandCursor);
}

void CVelmoraView::mouseMoveEvent(QMouseEvent* event)
{
    ReportPointer(event->position().toPoint());
    if (!pan) {
        QAbstractScrollArea::mouseMoveEvent(event);
        return;
    }
    // A release that went to another window must not leave the view panning.
    if (!(event->buttons() & Qt::MiddleButton)) {
        EndPan();
        return;
    }
    // The content follows the mouse. Starting from mouse (100, 100) and scroll (200, 50), a mouse
    // at (130, 90) gives scroll (170, 60).
    ScrollTo(pan->scroll - (event->position().toPoint() - pan->mouse));
}

void CVelmoraView::mouseReleaseEvent(QMouseEvent* event)
{
    switch (event->button()) {
    case Qt::MiddleButton:
        EndPan();
        break;
    case Qt::RightButton:
        // The menu opens on release; contextMenuEvent drops the mouse-made event, so it is not
        // opened twice.
        emit contextMenuRequested(viewport()->mapToGlobal(event->position().toPoint()));
        break;
    default:
        QAbstractScrollArea::mouseReleaseEvent(event);
        break;
    }
}

bool CVelmoraView::viewportEvent(QEvent* event)
{
    // The status bar drops the tile reading when the pointer leaves the viewport.
    if (event->type() == QEvent::Leave)
        emit pointerLeftMap();
    return QAbstractScrollArea::viewportEvent(event);
}

void CVelmoraView::contextMenuEvent(QContextMenuEvent* event)
{
    // The mouse's menu waits for the right button's release, on every
    // platform, and no other widget may open one of its own meanwhile.
    if (event->reason() != QContextMenuEvent::Mouse)
        emit contextMenuRequested(event->globalPos());
    event->accept();
}

void CVelmoraView::LayOut(QSize contentSize)
{
    content = contentSize;
    UpdateScrollBars();
}

// The range is what the content exceeds the viewport by, or 0 when it fits: content 2048 wide in
// 800 pixels gives 0 to 1248. Steps are kept in whole tiles of the current level.
void CVelmoraView::UpdateScrollBars()
{
    const QSize room = viewport()->size();
    horizontalScrollBar()->setRange(0, std::max(0, content.width() - room.width()));
    verticalScrollBar()->setRange(0, std::max(0, content.height() - room.height()));
    for (QScrollBar* bar : {horizontalScrollBar(), verticalScrollBar()}) {
        bar->setPageStep(kPageTiles * TileSize());
        bar->setSingleStep(TileSize());
    }
}

void CVelmoraView::FillOutsideMap(QPainter& painter) const
{
    // A map still laid out after its read failed is not drawn: grey all over.
    const QSize map = document.readyToDraw ? content : QSize(0, 0);
    const QSize room = viewport()->size();
    FillStrip(painter, QRect(map.width(), 0, room.width() - map.width(), room.height()));
    // The bottom strip spans only the map's width, so it never overlaps the right strip, which
    // already covers the full height.
    FillStrip(painter, QRect(0, map.height(), map.width(), room.height() - map.height()));
}

QPoint CVelmoraView::ScrollPosition() const { return {horizontalScrollBar()->value(), verticalScrollBar()->value()}; }

void CVelmoraView::ScrollTo(QPoint position)
{
    horizontalScrollBar()->setValue(position.x());
    verticalScrollBar()->setValue(position.y());
}

void CVelmoraView::TriggerOnBothScrollBars(QAbstractSlider::SliderAction action)
{
    horizontalScrollBar()->triggerAction(action);
    verticalScrollBar()->triggerAction(action);
}

void CVelmoraView::ReportVisibleTiles()
{
    const double tile = TileSize();
    // Reported in tiles, fractional where the view edge cuts a tile.
    emit visibleTilesChanged(QRectF(QPointF(ScrollPosition()) / tile, QSizeF(viewport()->size()) / tile));
}

void CVelmoraView::ReportPointer(QPoint viewportPoint)
{
    const QPoint pixel = viewportPoint + ScrollPosition();
    const QPoint tile(pixel.x() / TileSize(), pixel.y() / TileSize());
    const CH2Map* map = Map();
    // The sign checks are needed because division truncates towards zero: pixel −5 at 32 pixels
    // would otherwise count as tile 0.
    if (map && pixel.x() >= 0 && pixel.y() >= 0 && tile.x() < map->width && tile.y() < map->height)
        emit pointerOverTile(tile);
    else
        emit pointerLeftMap();
}

void CVelmoraView::EndPan()
{
    // Also called when a move finds the middle button no longer held.
    pan.reset();
    viewport()->unsetCursor();
}
