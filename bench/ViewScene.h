#pragma once

#include "SampleMap.h"

#include "core/document/VelmoraDoc.h"
#include "ui/window/VelmoraView.h"

#include <QImage>
#include <QScrollBar>

#include <algorithm>
#include <memory>
#include <vector>

inline constexpr QSize kViewport(1920, 1080);
inline constexpr int kMapSide = 144;

// The view laid out over a generated map and scrolled to its middle, its
// viewport exactly kViewport. Made per benchmark, since a widget must go
// before the application does.
struct ViewScene {
    explicit ViewScene(int mapSide = kMapSide, int zoomLevel = 0)
    {
        document.map = std::make_unique<CH2Map>();
        document.map->width = mapSide;
        document.map->height = mapSide;
        const std::vector<MapTile> tiles = GenerateTerrain(mapSide, mapSide, 5);
        document.map->tiles = std::make_unique<MapTile[]>(tiles.size());
        std::copy(tiles.begin(), tiles.end(), document.map->tiles.get());
        document.newMapPending = true;

        view.setFrameShape(QFrame::NoFrame);
        view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.resize(kViewport);
        view.show();
        view.OnInitialUpdate();
        view.SetZoomLevel(zoomLevel);
        for (QScrollBar* bar : {view.horizontalScrollBar(), view.verticalScrollBar()})
            bar->setValue(bar->maximum() / 2);
    }

    CVelmoraDoc document;
    CVelmoraView view{document};
    QImage screen{kViewport, QImage::Format_RGB32};
};
