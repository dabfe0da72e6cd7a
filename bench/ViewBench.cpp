// Repainting the whole view, 1920 x 1080 pixels over the middle of a 144 x 144
// map, against memcpy of the viewport's bytes; the same at 1:2, 1:4 and 1:8
// over a 512 x 512 map, so that the map fills the view at every level; and
// the 144 x 144 map fitted to the view (7.5 pixels a tile, reduced from 1:4).

#include "RatioReporter.h"
#include "ViewScene.h"

#include <cstring>
#include <vector>

namespace {

constexpr int kLargeMapSide = 512;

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

void RepaintViewScreenFitted(benchmark::State& state)
{
    ViewScene scene;
    scene.view.ZoomToFit();
    if (scene.view.viewport()->size() != kViewport || !scene.view.IsFitted()) {
        state.SkipWithError("the view was not fitted at the screen's size");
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
BENCHMARK(RepaintViewScreenFitted)->Unit(benchmark::kMicrosecond);
BENCHMARK(MemcpyViewScreen)->Unit(benchmark::kMicrosecond);

const RegisterPair kRepaint("RepaintViewScreen", "MemcpyViewScreen", "at most 2.5");
const RegisterPair kRepaintHalf("RepaintViewScreenReduced/1", "MemcpyViewScreen", "at most 2.5");
const RegisterPair kRepaintQuarter("RepaintViewScreenReduced/2", "MemcpyViewScreen", "at most 2.5");
const RegisterPair kRepaintEighth("RepaintViewScreenReduced/3", "MemcpyViewScreen", "at most 2.5");
const RegisterPair kRepaintFitted("RepaintViewScreenFitted", "MemcpyViewScreen", "at most 4");

} // namespace
