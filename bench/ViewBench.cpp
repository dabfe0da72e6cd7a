// Repainting the whole view, 1920 x 1080 pixels over the middle of a 144 x 144
// map, against memcpy of the viewport's bytes; and the same at 1:2, 1:4 and
// 1:8 over a 512 x 512 map, so that the map fills the view at every level.

#include "RatioReporter.h"
#include "SampleMap.h"

#include "map/VelmoraDoc.h"
#include "render/VelmoraView.h"

#include <QImage>
#include <QScrollBar>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace {

constexpr QSize kViewport(1920, 1080);
constexpr int kMapSide = 144;
constexpr int kLargeMapSide = 512;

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

void RepaintViewScreen(benchmark::State& state)
{
    ViewScene scene;
    if (scene.view.viewport()->size() != kViewport || !scene.document.readyToDraw) {
        state.SkipWithError("the view was not laid out at the screen's size");
        return;
    }
    for (auto _ : state) {
        scene.view.viewport()->render(&scene.screen);
        benchmark::ClobberMemory();
    }
}

void RepaintViewScreenReduced(benchmark::State& state)
{
    ViewScene scene(kLargeMapSide, static_cast<int>(state.range(0)));
    if (scene.view.viewport()->size() != kViewport || scene.view.ZoomLevel() != state.range(0)) {
        state.SkipWithError("the view was not laid out at the screen's size and level");
        return;
    }
    for (auto _ : state) {
        scene.view.viewport()->render(&scene.screen);
        benchmark::ClobberMemory();
    }
}

void MemcpyViewScreen(benchmark::State& state)
{
    const std::size_t bytes = std::size_t(kViewport.width()) * kViewport.height() * 4;
    const std::vector<char> source(bytes, 1);
    std::vector<char> screen(bytes);
    for (auto _ : state) {
        std::memcpy(screen.data(), source.data(), bytes);
        benchmark::ClobberMemory();
    }
}

BENCHMARK(RepaintViewScreen)->Unit(benchmark::kMicrosecond);
BENCHMARK(RepaintViewScreenReduced)->Unit(benchmark::kMicrosecond)->Arg(1)->Arg(2)->Arg(3);
BENCHMARK(MemcpyViewScreen)->Unit(benchmark::kMicrosecond);

const RegisterPair kRepaint("RepaintViewScreen", "MemcpyViewScreen", "at most 3");
const RegisterPair kRepaintHalf("RepaintViewScreenReduced/1", "MemcpyViewScreen", "at most 3");
const RegisterPair kRepaintQuarter("RepaintViewScreenReduced/2", "MemcpyViewScreen", "at most 3");
const RegisterPair kRepaintEighth("RepaintViewScreenReduced/3", "MemcpyViewScreen", "at most 3");

} // namespace
