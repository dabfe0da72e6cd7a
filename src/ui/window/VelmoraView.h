#pragma once

#include "core/document/DocumentView.h"
#include "core/render/ObjectMarkers.h"
#include "core/render/PaletteCycle.h"
#include "core/render/TileAtlasLevels.h"

#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QImage>
#include <QRegion>
#include <QTimer>

#include <chrono>

#include <functional>
#include <memory>
#include <optional>

class CH2Map;
class CVelmoraDoc;
class WaterAnimation;

// The window's view of the document: the map at full size, one 32 x 32 tile
// image per tile, scrolled by the scroll bars, the keyboard, the wheel and by
// dragging with the middle button. Where the map does not reach, the view is
// grey. It zooms out to 1:2, 1:4 and 1:8 (Ctrl + wheel, or the zoom
// commands), drawing each level from its reduced atlas the way it draws 1:1,
// and fits the whole map to the window at any scale between (the fitted
// mode, which follows the window's size and every map shown until another
// zoom is chosen). A map smaller than the window stands in its middle, but
// at 1:1, where it stands in the top-left corner.
class CVelmoraView : public QAbstractScrollArea, public DocumentView {
    Q_OBJECT

public:
    explicit CVelmoraView(CVelmoraDoc& doc, QWidget* parent = nullptr);

    // Lays out the document's new map, if it has one, at the top-left, and
    // takes it off the screen otherwise.
    void OnInitialUpdate() override;

    // Draws the map's part of `clipBox`, a rectangle in the scroll area's
    // coordinates, with `painter` set up for those coordinates. The painter is
    // left copying (QPainter::CompositionMode_Source) rather than blending.
    void OnDraw(QPainter& painter, const QRect& clipBox);

    // The point of the map at the viewport's top-left corner, and scrolling
    // there (as far as the map reaches).
    QPoint ScrollPosition() const;
    void ScrollTo(QPoint position);

    // The tile images, built with the first map from the atlas in use (see
    // CurrentTerrainAtlas).
    const QImage& Atlas() const { return atlases.Full(); }
    const TileAtlasLevels& Atlases() const { return atlases; }

    // The zoom level (see AtlasGeometry.h), kept from map to map; in the
    // fitted mode, the level drawn from.
    int ZoomLevel() const;
    // Whether the fitted mode is on, and the pixels a tile takes now.
    bool IsFitted() const { return fitted; }
    double TilePixels() const;
    // Where the map's top-left corner stands in the viewport while it is
    // not scrolled: off the corner when the map is smaller and centred.
    QPoint MapOrigin() const;

    // Zooms to `level`, leaving the fitted mode, keeping the map point under
    // `anchor`, a point of the viewport, where it is.
    void ZoomAbout(int level, QPoint anchor);
    // Zooms to `level` about the middle of the viewport.
    void SetZoomLevel(int level);
    // The next level in or out from the scale shown, about `anchor`.
    void ZoomIn(QPoint anchor);
    void ZoomOut(QPoint anchor);
    bool CanZoomIn() const;
    bool CanZoomOut() const;
    // Turns the fitted mode on: the whole map at the largest scale that fits.
    void ZoomToFit();
    // Scrolls so that the point `tile` (in tiles, fractions allowed) of the
    // map is in the middle of the viewport, as far as the scroll bars go.
    void CentreOn(QPointF tile);

    // Rings the tile `tile` for `duration`, to show where an object chosen
    // elsewhere stands; a new ring takes the place of the last.
    void MarkTile(QPoint tile, std::chrono::milliseconds duration);
    std::optional<QPoint> MarkedTile() const { return mark; }

    // Whether the objects' markers are drawn over the ground.
    bool ObjectsShown() const { return objectsShown; }
    void SetObjectsShown(bool visible);

    // Builds the atlas anew from the picture at `path`, as after the game's
    // graphics were imported, and redraws the map with it.
    void ReloadAtlas(const QString& path);

    // One step of the water's colour cycle: the cycling cells of the atlas are
    // rewritten and the part of the viewport that shows them is repainted.
    // Returns that part, in the viewport's coordinates.
    QRect AdvanceWater();
    const WaterAnimation& Water() const { return *water; }

signals:
    // On a right-button release or the context-menu key; `globalPos` is the
    // point on the screen where the menu should open.
    void contextMenuRequested(const QPoint& globalPos);
    void zoomLevelChanged(int level);
    // The part of the map the viewport shows, in tiles, after every scroll,
    // resize, zoom and layout.
    void visibleTilesChanged(const QRectF& tiles);
    // The tile under the pointer as it moves over the map, and its leaving it.
    void pointerOverTile(const QPoint& tile);
    void pointerLeftMap();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // Where a middle-button drag began: the mouse on the viewport, and the
    // scroll position then.
    struct PanStart {
        QPoint mouse;
        QPoint scroll;
    };

    void LayOut(const CH2Map* map);
    // The viewport's edges, where the focus frame is drawn.
    QRegion FocusFrame() const;
    // Changes the scale, keeping the map point under `anchor` in place.
    void Rescale(QPoint anchor, const std::function<void()>& change);
    void DrawFitted(QPainter& painter, const QRect& clipBox, const CH2Map& map);
    QImage RenderWholeLevel(const CH2Map& map) const;
    void UpdateScrollBars();
    void FillOutsideMap(QPainter& painter) const;
    void TriggerOnBothScrollBars(QAbstractSlider::SliderAction action);
    void EndPan();
    // The level whose atlas is drawn from, and its tile size.
    int SourceLevel() const;
    int TileSize() const { return TileSizeAt(SourceLevel()); }
    // The map to draw: the one laid out, while the document lets it be drawn.
    const CH2Map* Map() const;
    void ReportVisibleTiles();
    void ReportPointer(QPoint viewportPoint);
    void ReportPointerAgain();
    // The ring around the marked tile, in the viewport's coordinates.
    QRect MarkRect() const;
    void EndMark();

    CVelmoraDoc& document;
    // The map laid out last, kept for as long as it is shown.
    std::shared_ptr<const CH2Map> shown;
    TileAtlasLevels atlases;
    int zoomLevel = 0;
    bool fitted = false;
    double fitTile = kTileSize;
    // The pointer over the viewport, so that the tile under it is told
    // again after every scroll and zoom; none while it is elsewhere.
    std::optional<QPoint> pointer;
    ObjectMarkerPainter markers;
    bool objectsShown = true;
    // Whether the focus frame is drawn while the view has the keyboard.
    bool focusShown = false;
    // The atlas's colour cycle, when its picture is a palette image.
    std::optional<PaletteCycle> waterCycle;
    WaterAnimation* water;
    // The surface one paint draws its tiles on; null outside a paint.
    QImage paintBitmap;
    // The fitted map between two levels, reduced once; null until needed.
    QImage fittedPicture;
    // The map's size in pixels as laid out; empty when no map is.
    QSize content{0, 0};
    std::optional<PanStart> pan;
    std::optional<QPoint> mark;
    QTimer markTimer;
};
