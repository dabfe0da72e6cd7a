#pragma once

#include <QImage>
#include <QRectF>
#include <QWidget>

#include <memory>

class CH2Map;
class TileAtlasLevels;

// The map to show, kept for as long as it is shown; null for none.
using MapSnapshot = std::shared_ptr<const CH2Map>;

// The whole map at a glance: drawn once, at the largest tile size at which
// it fits the widget (32 down to 4 pixels from the reduced atlases, 2 and 1
// pixel from the tiles' average colours), with the view's visible part
// outlined on it. A click or a drag asks for the view to be centred there.
class MapOverview : public QWidget {
    Q_OBJECT
public:
    explicit MapOverview(QWidget* parent = nullptr);

    // Shows `map`, drawn from `atlases`, which must stay while they are
    // shown; nothing for no map.
    void ShowMap(MapSnapshot map, const TileAtlasLevels* atlases);
    // The part of the map the view shows, in tiles.
    void SetVisibleTiles(const QRectF& tiles);

    // Pixels a tile takes in the picture; 0 while no map is shown.
    int TileSize() const { return tileSize_; }
    // Where the picture's top-left corner lies in the widget.
    QPoint PictureOrigin() const;
    // The outline of the view's part as drawn, in the widget's pixels.
    QRectF VisibleOutline() const;

    // As tall as the map needs at the width it is given.
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override { return {300, heightForWidth(300)}; }

signals:
    void centreRequested(const QPointF& tile);
    void pointerOverTile(const QPoint& tile);
    void pointerLeftMap();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void Redraw();
    // The map to draw, if there is one to draw and tiles to draw it with.
    const CH2Map* Map() const;
    QPointF TileAt(QPoint widgetPoint) const;

    MapSnapshot map_;
    const TileAtlasLevels* atlases_ = nullptr;
    QImage picture_;
    int tileSize_ = 0;
    QRectF visible_;
};
