#pragma once

#include "ui/window/MapOverview.h"

#include <QDockWidget>

class CH2Map;
class CommandTable;
class MapFactsPanel;
class CVelmoraView;
class QLabel;
class TileAtlasLevels;

// The "Обзор карты" pane: the whole map with the view's part outlined on it,
// the map's own name, description and size, the tile under the pointer, and
// buttons for the zoom levels and the whole map.
class OverviewPane : public QDockWidget {
    Q_OBJECT
public:
    OverviewPane(CommandTable& commands, QWidget* parent = nullptr);

    // Shows `map`, drawn from `atlases`, which must stay while they are
    // shown, with its texts; nothing for no map.
    void ShowMap(MapSnapshot map, const TileAtlasLevels* atlases);
    void ShowTileUnderPointer(const QPoint& tile);
    void ClearTileUnderPointer();

    MapOverview& Overview() const { return *overview_; }

private:
    QWidget* MakeZoomButtons(CommandTable& commands);

    MapSnapshot map_;
    MapOverview* overview_;
    QLabel* name_;
    QLabel* description_;
    MapFactsPanel* facts_;
    QLabel* size_;
    QLabel* pointer_;
};

// Keeps the pane and the view in step: the outline follows the view, the
// pointer's tile is told from both, and the overview moves the view.
void LinkOverviewToView(OverviewPane& pane, CVelmoraView& view);
