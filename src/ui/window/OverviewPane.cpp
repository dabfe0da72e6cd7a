#include "ui/window/OverviewPane.h"

#include "ResourceIds.h"
#include "Resources.h"
#include "core/map/H2Map.h"
#include "core/map/MapTexts.h"
#include "core/stats/TileDescription.h"
#include "ui/commands/CommandTable.h"
#include "ui/window/MapFactsPanel.h"
#include "ui/window/MapOverview.h"
#include "ui/window/OneLineLabel.h"
#include "ui/window/VelmoraView.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QLabel* WrappingLabel(QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

// The pane's scrolling body. It asks for the same width whatever the map's
// texts, so that stepping from map to map never moves the miniature or the
// view; a text longer than the pane wraps, and what is taller scrolls.
class FixedWidthScrollArea : public QScrollArea {
public:
    using QScrollArea::QScrollArea;

    QSize sizeHint() const override
    {
        constexpr int kWidthInCharacters = 42;
        return {fontMetrics().averageCharWidth() * kWidthInCharacters, QScrollArea::sizeHint().height()};
    }
};

} // namespace

OverviewPane::OverviewPane(CommandTable& commands, QWidget* parent) : QDockWidget(LoadString(PaneId::Overview), parent)
{
    setObjectName(QString::number(PaneId::Overview));
    auto* scroll = new FixedWidthScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // The keyboard scrolls the pane's texts: a screen reader names what it scrolls.
    scroll->setAccessibleName(windowTitle());
    auto* body = new QWidget(scroll);
    auto* layout = new QVBoxLayout(body);
    overview_ = new MapOverview(body);
    name_ = WrappingLabel(body);
    QFont bold = name_->font();
    bold.setBold(true);
    name_->setFont(bold);
    description_ = WrappingLabel(body);
    facts_ = new MapFactsPanel(body);
    size_ = WrappingLabel(body);
    // The miniature at the top, as tall as the map needs; below it the texts,
    // the tile line one line always, so that nothing moves as the pointer
    // moves.
    pointer_ = new OneLineLabel(body);
    layout->addWidget(overview_);
    layout->addWidget(MakeZoomButtons(commands));
    layout->addWidget(name_);
    layout->addWidget(description_);
    layout->addWidget(facts_);
    for (QLabel* label : {size_, pointer_})
        layout->addWidget(label);
    layout->addStretch(1);
    scroll->setWidget(body);
    setWidget(scroll);

    connect(overview_, &MapOverview::pointerOverTile, this, &OverviewPane::ShowTileUnderPointer);
    connect(overview_, &MapOverview::pointerLeftMap, this, &OverviewPane::ClearTileUnderPointer);
}

QWidget* OverviewPane::MakeZoomButtons(CommandTable& commands)
{
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    for (int level = 0; level < kZoomLevels; ++level) {
        auto* button = new QToolButton(row);
        button->setDefaultAction(commands.Action(Command::ZoomFirstLevel + level));
        layout->addWidget(button);
    }
    auto* fit = new QToolButton(row);
    fit->setDefaultAction(commands.Action(Command::ZoomToFit));
    layout->addWidget(fit);
    layout->addStretch();
    return row;
}

void OverviewPane::ShowMap(MapSnapshot snapshot, const TileAtlasLevels* atlases)
{
    map_ = std::move(snapshot);
    overview_->ShowMap(map_, atlases);
    const CH2Map* map = map_.get();
    name_->setText(map ? MapName(*map) : QString());
    description_->setText(map ? MapDescription(*map) : QString());
    facts_->ShowMap(map);
    size_->setText(map ? tr("Размер: %1 x %2").arg(map->width).arg(map->height) : QString());
    ClearTileUnderPointer();
}

void OverviewPane::ShowTileUnderPointer(const QPoint& tile)
{
    const CH2Map* map = map_.get();
    if (map && tile.x() >= 0 && tile.y() >= 0 && tile.x() < map->width && tile.y() < map->height)
        pointer_->setText(DescribeTileUnderPointer(*map, tile));
    else
        ClearTileUnderPointer();
}

void OverviewPane::ClearTileUnderPointer() { pointer_->clear(); }

void LinkOverviewToView(OverviewPane& pane, CVelmoraView& view)
{
    QObject::connect(&view, &CVelmoraView::visibleTilesChanged, &pane.Overview(), &MapOverview::SetVisibleTiles);
    QObject::connect(&view, &CVelmoraView::pointerOverTile, &pane, &OverviewPane::ShowTileUnderPointer);
    QObject::connect(&view, &CVelmoraView::pointerLeftMap, &pane, &OverviewPane::ClearTileUnderPointer);
    QObject::connect(&pane.Overview(), &MapOverview::centreRequested, &view, &CVelmoraView::CentreOn);
}
