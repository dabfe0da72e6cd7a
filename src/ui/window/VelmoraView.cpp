#include "ui/window/VelmoraView.h"

#include "core/document/VelmoraDoc.h"
#include "core/map/AtlasGeometry.h"
#include "core/render/PaintPlan.h"
#include "core/render/TerrainAtlasSource.h"
#include "core/render/TileAtlas.h"
#include "core/render/ZoomGeometry.h"
#include "ui/window/FocusFrameStyle.h"
#include "ui/window/WaterAnimation.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>

namespace {

// A click beside a scroll bar's thumb moves this many tiles, however large the
// window: 800 pixels at 1:1.
constexpr int kPageTiles = 25;
constexpr QRgb kOutsideMap = qRgb(100, 100, 100);

void FillStrip(QPainter& painter, const QRect& strip)
{
    if (!strip.isEmpty())
        painter.fillRect(strip, QColor(kOutsideMap));
}

} // namespace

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
    markTimer.setSingleShot(true);
    connect(&markTimer, &QTimer::timeout, this, &CVelmoraView::EndMark);
    setAccessibleName(tr("Карта"));
    setAccessibleDescription(
        tr("Стрелки, Page Up, Page Down, Home и End прокручивают карту; Shift+F10 открывает её контекстное меню"));
    UpdateScrollBars();
}

void CVelmoraView::OnInitialUpdate()
{
    mark.reset(); // it was another map's
    viewport()->update();
    if (!document.newMapPending) {
        document.readyToDraw = false;
        shown.reset();
        LayOut(nullptr);
        water->Update();
        return;
    }
    document.newMapPending = false;
    shown = document.map;
    if (atlases.IsNull())
        atlases = TileAtlasLevels(BuildTileAtlas(CurrentTerrainAtlas().path, document.terrainImage, waterCycle));
    LayOut(shown.get());
    ScrollTo(QPoint(0, 0));
    document.readyToDraw = true;
    ReportVisibleTiles();
    ReportPointerAgain();
    water->Update();
}

void CVelmoraView::ReloadAtlas(const QString& path)
{
    atlases = TileAtlasLevels(BuildTileAtlas(path, document.terrainImage, waterCycle));
    fittedPicture = QImage();
    viewport()->update();
    water->Update();
}

QRect CVelmoraView::AdvanceWater()
{
    const CH2Map* map = Map();
    if (!map || !waterCycle)
        return {};
    waterCycle->Step(atlases.MutableFull());
    if (SourceLevel() > 0)
        atlases.RefreshCells(waterCycle->Cells(), SourceLevel());
    // The cells' area in the drawn level's pixels, then on the screen.
    const QPoint shift = MapOrigin() - ScrollPosition();
    const double scale = TilePixels() / TileSize();
    const QRect visible =
        QRectF(QRectF(-shift, viewport()->size()).topLeft() / scale, QSizeF(viewport()->size()) / scale)
            .toAlignedRect();
    const QRect cells = waterCycle->ChangedArea(*map, visible, TileSize());
    if (cells.isEmpty())
        return {};
    QRect changed = QRectF(QPointF(cells.topLeft()) * scale, QSizeF(cells.size()) * scale).toAlignedRect();
    if (scale != 1) { // the reduced picture is made anew; the filter reaches a pixel further
        fittedPicture = QImage();
        changed.adjust(-1, -1, 1, 1);
    }
    changed = changed.translated(shift).intersected(viewport()->rect());
    if (!changed.isEmpty())
        viewport()->update(changed);
    return changed;
}

int CVelmoraView::ZoomLevel() const { return SourceLevel(); }

int CVelmoraView::SourceLevel() const { return fitted ? SourceLevelFor(fitTile) : zoomLevel; }

double CVelmoraView::TilePixels() const { return fitted ? fitTile : TileSizeAt(zoomLevel); }

QPoint CVelmoraView::MapOrigin() const
{
    // 1:1 keeps the map in the top-left corner, the way the view always was.
    if (!fitted && zoomLevel == 0)
        return {};
    return CentredOrigin(Map() ? content : QSize(0, 0), viewport()->size());
}

void CVelmoraView::Rescale(QPoint anchor, const std::function<void()>& change)
{
    const QPoint originBefore = MapOrigin();
    const double before = TilePixels();
    const QPoint scroll = ScrollPosition();
    change();
    LayOut(Map());
    ScrollTo(ScrollKeepingAnchor(scroll, anchor - originBefore, before, TilePixels()) + MapOrigin() - originBefore);
    viewport()->update();
    ReportVisibleTiles();
    ReportPointerAgain();
    emit zoomLevelChanged(ZoomLevel());
}

void CVelmoraView::ZoomAbout(int level, QPoint anchor)
{
    level = std::clamp(level, 0, kZoomLevels - 1);
    if (!fitted && level == zoomLevel)
        return;
    Rescale(anchor, [this, level] {
        fitted = false;
        zoomLevel = level;
    });
}

void CVelmoraView::SetZoomLevel(int level) { ZoomAbout(level, viewport()->rect().center()); }

// From the fitted mode, in and out go to the nearest level on that side.
void CVelmoraView::ZoomIn(QPoint anchor)
{
    int level = zoomLevel - 1;
    if (fitted) {
        level = SourceLevelFor(fitTile);
        if (TileSizeAt(level) <= fitTile)
            --level;
    }
    ZoomAbout(std::max(level, 0), anchor);
}

void CVelmoraView::ZoomOut(QPoint anchor)
{
    int level = zoomLevel + 1;
    if (fitted) {
        level = 0;
        while (level < kZoomLevels - 1 && TileSizeAt(level) >= fitTile)
            ++level;
    }
    ZoomAbout(level, anchor);
}

bool CVelmoraView::CanZoomIn() const { return TilePixels() < kTileSize; }

bool CVelmoraView::CanZoomOut() const { return TilePixels() > TileSizeAt(kZoomLevels - 1); }

void CVelmoraView::ZoomToFit()
{
    Rescale(viewport()->rect().center(), [this] { fitted = true; });
}

void CVelmoraView::CentreOn(QPointF tile)
{
    const QPointF centre = tile * TilePixels() - QPointF(viewport()->width(), viewport()->height()) / 2;
    ScrollTo(centre.toPoint() + MapOrigin());
}

const CH2Map* CVelmoraView::Map() const { return document.readyToDraw ? shown.get() : nullptr; }

void CVelmoraView::OnDraw(QPainter& painter, const QRect& clipBox)
{
    const CH2Map* map = Map();
    if (!map)
        return;
    if (TilePixels() != TileSize()) {
        DrawFitted(painter, clipBox, *map);
        return;
    }
    const std::optional<PaintPlan> plan = PlanPaint(clipBox, map->width, map->height, TileSize());
    if (!plan)
        return;
    paintBitmap = QImage(plan->imageSize, QImage::Format_RGB32);
    if (!paintBitmap.isNull()) {
        map->DrawTiles(paintBitmap, atlases.At(SourceLevel()), plan->c0, plan->r0, plan->c1, plan->r1, TileSize());
        if (objectsShown && map->objects)
            markers.Draw(paintBitmap, *map->objects, plan->c0, plan->r0, plan->c1, plan->r1, TileSize());
        // The tiles are opaque: a plain copy, with no blending to work out.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(plan->destination, paintBitmap, plan->source);
    }
    paintBitmap = QImage();
}

// Between two levels the map is drawn whole from the larger one and reduced
// with a smooth filter once, into a picture no larger than the view; paints
// copy from it until the scale, the map, the atlas, the objects shown or the
// water change. The markers go on after the reduction, at the tile size
// shown, so that small tiles show only the kinds that small tiles show.
void CVelmoraView::DrawFitted(QPainter& painter, const QRect& clipBox, const CH2Map& map)
{
    const QRect box = clipBox.intersected(QRect(QPoint(0, 0), content));
    if (box.isEmpty())
        return;
    if (fittedPicture.isNull()) {
        const QImage whole = RenderWholeLevel(map);
        fittedPicture = QImage(content, QImage::Format_RGB32);
        if (whole.isNull() || fittedPicture.isNull())
            return;
        QPainter reduce(&fittedPicture);
        reduce.setRenderHint(QPainter::SmoothPixmapTransform);
        reduce.scale(TilePixels() / TileSize(), TilePixels() / TileSize());
        reduce.drawImage(0, 0, whole);
        reduce.resetTransform();
        if (objectsShown && map.objects)
            markers.DrawOver(reduce, QRectF(fittedPicture.rect()), *map.objects, map.width, map.height);
    }
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(box.topLeft(), fittedPicture, box);
}

QImage CVelmoraView::RenderWholeLevel(const CH2Map& map) const
{
    QImage whole(map.width * TileSize(), map.height * TileSize(), QImage::Format_RGB32);
    if (whole.isNull())
        return whole;
    map.DrawTiles(whole, atlases.At(SourceLevel()), 0, 0, map.width - 1, map.height - 1, TileSize());
    return whole;
}

void CVelmoraView::SetObjectsShown(bool visible)
{
    objectsShown = visible;
    fittedPicture = QImage();
    viewport()->update();
}

void CVelmoraView::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    FillOutsideMap(painter);
    const QPoint shift = MapOrigin() - ScrollPosition();
    painter.translate(shift);
    OnDraw(painter, event->rect().translated(-shift));
    if (mark && event->rect().intersects(MarkRect())) {
        painter.resetTransform();
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter.setBrush(Qt::NoBrush);
        // Two tones, so that the ring shows on every ground.
        const QRect ring = MarkRect().adjusted(1, 1, -2, -2);
        painter.setPen(QPen(Qt::black, 3));
        painter.drawRect(ring);
        painter.setPen(QPen(Qt::yellow, 1));
        painter.drawRect(ring);
    }
    if (focusShown && hasFocus()) {
        painter.resetTransform();
        FocusFrameStyle::DrawFrame(painter, viewport()->rect(), palette());
    }
}

void CVelmoraView::MarkTile(QPoint tile, std::chrono::milliseconds duration)
{
    EndMark();
    mark = tile;
    viewport()->update(MarkRect());
    markTimer.start(duration);
}

void CVelmoraView::EndMark()
{
    if (!mark)
        return;
    viewport()->update(MarkRect());
    mark.reset();
}

QRect CVelmoraView::MarkRect() const
{
    constexpr int kMargin = 4;
    const double size = TilePixels();
    const QRectF tile(QPointF(*mark) * size, QSizeF(size, size));
    return tile.translated(MapOrigin() - ScrollPosition())
        .toAlignedRect()
        .adjusted(-kMargin, -kMargin, kMargin, kMargin);
}

// The frame shows when the keyboard brought the focus, as a user moving
// through the window needs to see where it went; a click, or the program
// giving the map its keys, needs no frame around the map.
void CVelmoraView::focusInEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusInEvent(event);
    switch (event->reason()) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason:
        focusShown = true;
        break;
    case Qt::ActiveWindowFocusReason:
    case Qt::PopupFocusReason:
        break; // back as it was
    default:
        focusShown = false;
        break;
    }
    viewport()->update(FocusFrame());
}

void CVelmoraView::focusOutEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update(FocusFrame());
}

QRegion CVelmoraView::FocusFrame() const
{
    const QRect whole = viewport()->rect();
    const int width = FocusFrameStyle::kWidth;
    return QRegion(whole).subtracted(whole.adjusted(width, width, -width, -width));
}

void CVelmoraView::resizeEvent(QResizeEvent*)
{
    // The fitted map follows the window; a centred one moves with its middle.
    LayOut(Map());
    viewport()->update();
    ReportVisibleTiles();
}

void CVelmoraView::scrollContentsBy(int dx, int dy)
{
    // What is already drawn moves along; only what comes into view is painted.
    viewport()->scroll(dx, dy);
    // The focus frame stays at the edges while the map moves under it.
    if (focusShown && hasFocus())
        viewport()->update(FocusFrame() + FocusFrame().translated(dx, dy));
    ReportVisibleTiles();
    ReportPointerAgain();
}

void CVelmoraView::keyPressEvent(QKeyEvent* event)
{
    // Shift+F10 is the menu key of keyboards that have none.
    if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier) {
        const QPoint middle = viewport()->rect().center();
        emit contextMenuRequested(viewport()->mapToGlobal(middle));
        event->accept();
        return;
    }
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
        if (notches > 0)
            ZoomIn(event->position().toPoint());
        else if (notches < 0)
            ZoomOut(event->position().toPoint());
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
    ScrollTo(pan->scroll - (event->position().toPoint() - pan->mouse));
}

void CVelmoraView::mouseReleaseEvent(QMouseEvent* event)
{
    switch (event->button()) {
    case Qt::MiddleButton:
        EndPan();
        break;
    case Qt::RightButton:
        emit contextMenuRequested(viewport()->mapToGlobal(event->position().toPoint()));
        break;
    default:
        QAbstractScrollArea::mouseReleaseEvent(event);
        break;
    }
}

bool CVelmoraView::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::Leave) {
        pointer.reset();
        emit pointerLeftMap();
    }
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

void CVelmoraView::LayOut(const CH2Map* map)
{
    if (map && fitted)
        fitTile = FitTileSize(QSize(map->width, map->height), maximumViewportSize());
    if (!map)
        content = QSize(0, 0);
    else if (fitted)
        content = QSize(FittedExtent(map->width, fitTile), FittedExtent(map->height, fitTile));
    else
        content = QSize(MapPixelExtent(map->width, TileSize()), MapPixelExtent(map->height, TileSize()));
    // The water may have moved on since the level drawn from was last shown.
    if (waterCycle)
        atlases.RefreshCells(waterCycle->Cells(), SourceLevel());
    fittedPicture = QImage();
    UpdateScrollBars();
}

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
    const QRect map(MapOrigin(), document.readyToDraw ? content : QSize(0, 0));
    const QSize room = viewport()->size();
    FillStrip(painter, QRect(0, 0, map.left(), room.height()));
    FillStrip(painter, QRect(map.left() + map.width(), 0, room.width() - map.left() - map.width(), room.height()));
    FillStrip(painter, QRect(map.left(), 0, map.width(), map.top()));
    FillStrip(painter,
              QRect(map.left(), map.top() + map.height(), map.width(), room.height() - map.top() - map.height()));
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
    const double tile = TilePixels();
    emit visibleTilesChanged(QRectF(QPointF(ScrollPosition() - MapOrigin()) / tile, QSizeF(viewport()->size()) / tile));
}

void CVelmoraView::ReportPointer(QPoint viewportPoint)
{
    pointer = viewportPoint;
    const QPointF pixel(viewportPoint - MapOrigin() + ScrollPosition());
    const CH2Map* map = Map();
    if (map && pixel.x() >= 0 && pixel.y() >= 0 && pixel.x() < content.width() && pixel.y() < content.height()) {
        const QPoint tile(int(pixel.x() / TilePixels()), int(pixel.y() / TilePixels()));
        if (tile.x() < map->width && tile.y() < map->height) {
            emit pointerOverTile(tile);
            return;
        }
    }
    emit pointerLeftMap();
}

// After a scroll or a zoom the pointer stands over another tile without
// having moved.
void CVelmoraView::ReportPointerAgain()
{
    if (pointer)
        ReportPointer(*pointer);
}

void CVelmoraView::EndPan()
{
    pan.reset();
    viewport()->unsetCursor();
}
