/*
 * Draws the whole map as one picture, at the largest tile size that fits the widget, with owner
 * dots on it and an outline of the visible area over it. It also turns mouse positions into tile
 * coordinates and emits them as signals. ShowMap stores the snapshot and atlases. Redraw then
 * rebuilds picture_ and tileSize_, which the paint and mouse handlers read. A tileSize_ of zero
 * means nothing is drawn, and every handler stops on it.
 */
#include "ui/window/MapOverview.h"

#include "core/map/H2Map.h"
#include "core/render/ObjectMarkers.h"
#include "core/render/TileAtlasLevels.h"
#include "core/render/ZoomGeometry.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

// Two tones, so that the outline shows on snow, sand and water alike.
const QColor kOutline(255, 255, 0);
const QColor kOutlineShadow(0, 0, 0);
constexpr int kEmptyHeight = 150;

// The largest tile size at which `map` fits `room`; never below one pixel.
int FittingTileSize(const CH2Map& map, QSize room)
{
    // The size halves on each pass. The qint64 keeps the map's width or height times the size from
    // overflowing int.
    for (int size = kTileSize; size > 1; size /= 2) {
        if (qint64{map.width} * size <= room.width() && qint64{map.height} * size <= room.height())
            return size;
    }
    return 1;
}

QImage DrawAtTileSize(const CH2Map& map, const QImage& atlas, int tileSize)
{
    // A picture too large to allocate comes back null. Drawing is then skipped, and Redraw leaves
    // tileSize_ at zero.
    QImage picture(map.width * tileSize, map.height * tileSize, QImage::Format_RGB32);
    if (!picture.isNull())
        map.DrawTiles(picture, atlas, 0, 0, map.width - 1, map.height - 1, tileSize);
    return picture;
}

QImage DrawWholeMap(const CH2Map& map, const TileAtlasLevels& atlases, int tileSize)
{
    for (int level = 0; level < kZoomLevels; ++level) {
        if (TileSizeAt(level) == tileSize)
            return DrawAtTileSize(map, atlases.At(level), tileSize);
    }
    // Below the smallest reduced atlas a tile is its average colour: drawn a
    // pixel a tile, then each pixel repeated.
    const QImage averages = DrawAtTileSize(map, atlases.Averages(), TileAtlasLevels::kAverageTileSize);
    // Scaling with Qt's default fast transformation repeats pixels, so a tile size of 2 turns each
    // average pixel into a 2x2 block.
    return tileSize == 1 ? averages : averages.scaled(averages.size() * tileSize);
}

} // namespace

MapOverview::MapOverview(QWidget* parent) : QWidget(parent)
{
    // Tracking makes mouseMoveEvent arrive with no button held, so pointerOverTile follows the
    // hover.
    setMouseTracking(true);
    setMinimumWidth(150);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

int MapOverview::heightForWidth(int width) const
{
    const CH2Map* map = Map();
    if (!map)
        return kEmptyHeight;
    // The picture's tile size is that of a square as wide as the widget.
    return map->height * FittingTileSize(*map, QSize(width, width));
}

void MapOverview::ShowMap(MapSnapshot snapshot, const TileAtlasLevels* atlases)
{
    map_ = std::move(snapshot);
    atlases_ = atlases;
    // The geometry is updated first so the layout asks for the new height. Redraw then picks the
    // tile size from the widget's current size.
    updateGeometry();
    Redraw();
}

const CH2Map* MapOverview::Map() const
{
    const CH2Map* map = map_.get();
    // A null snapshot, a map with no rows or columns, or absent or null atlases all count as no
    // map.
    return map && map->width > 0 && map->height > 0 && atlases_ && !atlases_->IsNull() ? map : nullptr;
}

void MapOverview::SetVisibleTiles(const QRectF& tiles)
{
    visible_ = tiles;
    update();
}

QPoint MapOverview::PictureOrigin() const { return CentredOrigin(picture_.size(), size()); }

QRectF MapOverview::VisibleOutline() const
{
    // For example, visible tiles at (10,5) sized 20x15 at tile size 4 become a rectangle at origin
    // plus (40,20), sized 80x60.
    return {QPointF(PictureOrigin()) + visible_.topLeft() * tileSize_, visible_.size() * tileSize_};
}

void MapOverview::Redraw()
{
    // These are cleared first, so a missing map or a failed drawing leaves tileSize_ at zero.
    picture_ = QImage();
    tileSize_ = 0;
    if (const CH2Map* map = Map()) {
        const int size = FittingTileSize(*map, this->size());
        picture_ = DrawWholeMap(*map, *atlases_, size);
        if (map->objects)
            DrawOwnerDots(picture_, *map->objects, map->width, map->height);
        if (!picture_.isNull())
            tileSize_ = size;
    }
    update();
}

// This divides by tileSize_, so callers check that it is nonzero first.
QPointF MapOverview::TileAt(QPoint widgetPoint) const { return QPointF(widgetPoint - PictureOrigin()) / tileSize_; }

void MapOverview::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    if (tileSize_ == 0)
        return;
    painter.drawImage(PictureOrigin(), picture_);
    // The outline is clipped to the picture, so a view reaching past the map is cut at the map's
    // edge.
    const QRectF outline = VisibleOutline().intersected(QRectF(PictureOrigin(), picture_.size()));
    if (!outline.isEmpty()) {
        // The rectangle is inset by half a pixel so the one-pixel pen lands on whole pixels. The
        // three-pixel black pen beneath it shows on both sides of the yellow line.
        const QRectF line = outline.adjusted(0.5, 0.5, -0.5, -0.5);
        painter.setPen(QPen(kOutlineShadow, 3));
        painter.drawRect(line);
        painter.setPen(QPen(kOutline, 1));
        painter.drawRect(line);
    }
}

void MapOverview::resizeEvent(QResizeEvent*)
{
    const CH2Map* map = Map();
    // The widget redraws only when the fitting tile size changes; other resizes just recentre the
    // existing picture.
    if (map && FittingTileSize(*map, size()) != tileSize_)
        Redraw();
    updateGeometry(); // the height follows the width
}

void MapOverview::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && tileSize_ > 0)
        emit centreRequested(TileAt(event->position().toPoint()));
}

void MapOverview::mouseMoveEvent(QMouseEvent* event)
{
    const CH2Map* map = Map();
    if (tileSize_ == 0 || !map)
        return;
    const QPointF tile = TileAt(event->position().toPoint());
    if (event->buttons() & Qt::LeftButton)
        emit centreRequested(tile);
    // Truncation to int happens only inside the map, where coordinates are non-negative, so it
    // acts as floor.
    if (tile.x() >= 0 && tile.y() >= 0 && tile.x() < map->width && tile.y() < map->height)
        emit pointerOverTile(QPoint(static_cast<int>(tile.x()), static_cast<int>(tile.y())));
    else
        emit pointerLeftMap();
}

void MapOverview::leaveEvent(QEvent*) { emit pointerLeftMap(); }
