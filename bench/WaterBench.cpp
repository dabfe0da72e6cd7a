// One step of the water's colour cycle in the view (the cycling cells of the
// atlas rewritten, the part of a 1920 x 1080 view that shows them repainted)
// against one full repaint of the same view.

#include "RatioReporter.h"
#include "ViewScene.h"

#include "core/map/AtlasGeometry.h"
#include "core/stats/TerrainKind.h"

#include <QTemporaryDir>

#include <random>

namespace {

// A palette atlas in which the first `share(g)` of the pixels of cell g, from
// 0 to 1, row by row, show a cycling entry, as water lies along a coast.
template <typename Share>
QImage CyclingPalettePicture(Share share)
{
    QImage picture(kAtlasWidth, kAtlasHeight, QImage::Format_Indexed8);
    QList<QRgb> colours;
    std::mt19937 random(3);
    for (int i = 0; i < 256; ++i)
        colours += qRgb(random() % 256, random() % 256, random() % 256);
    picture.setColorTable(colours);
    for (int y = 0; y < picture.height(); ++y) {
        uchar* row = picture.scanLine(y);
        for (int x = 0; x < picture.width(); ++x) {
            const int g = (y / kTileSize) * kAtlasColumns + x / kTileSize;
            const double place = ((y % kTileSize) * kTileSize + x % kTileSize) / double(kTileSize * kTileSize);
            row[x] = static_cast<uchar>(place < share(g) ? 214 + random() % 28 : random() % 214);
        }
    }
    return picture;
}

// As the game's tiles are: water and lava move all over, and the first
// sixteen images of every other kind, its shores, in part.
double GameLikeShare(int g)
{
    if (g < TerrainStretchEnd(TerrainKind::Water)
        || (g >= TerrainStretchBegin(TerrainKind::Lava) && g < TerrainStretchEnd(TerrainKind::Lava)))
        return 1;
    for (int k = 1; k < kTerrainKindCount; ++k) {
        const int begin = TerrainStretchBegin(static_cast<TerrainKind>(k));
        if (g >= begin && g < begin + 16)
            return 0.25;
    }
    return 0;
}

// The worst case: every cell moves all over.
double AllOfEveryCell(int) { return 1; }

// The view over its map, drawing from a palette atlas.
struct WaterScene {
    explicit WaterScene(const QImage& picture)
    {
        const QString path = folder.filePath("Terrain.png");
        picture.save(path);
        scene.view.ReloadAtlas(path);
    }

    QTemporaryDir folder;
    ViewScene scene;
};

void RepaintPaletteViewScreen(benchmark::State& state)
{
    WaterScene water(CyclingPalettePicture(GameLikeShare));
    ViewScene& scene = water.scene;
    for (auto _ : state) {
        scene.view.viewport()->render(&scene.screen);
        benchmark::ClobberMemory();
    }
}

void StepAndRepaint(benchmark::State& state, const QImage& picture)
{
    WaterScene water(picture);
    ViewScene& scene = water.scene;
    if (scene.view.AdvanceWater() != QRect(QPoint(0, 0), kViewport)) {
        state.SkipWithError("the step does not change the whole view");
        return;
    }
    for (auto _ : state) {
        const QRect changed = scene.view.AdvanceWater();
        scene.view.viewport()->render(&scene.screen, changed.topLeft(), QRegion(changed));
        benchmark::ClobberMemory();
    }
}

void WaterStepViewScreen(benchmark::State& state) { StepAndRepaint(state, CyclingPalettePicture(GameLikeShare)); }

void WaterStepEveryCellViewScreen(benchmark::State& state)
{
    StepAndRepaint(state, CyclingPalettePicture(AllOfEveryCell));
}

BENCHMARK(WaterStepViewScreen)->Unit(benchmark::kMicrosecond);
BENCHMARK(WaterStepEveryCellViewScreen)->Unit(benchmark::kMicrosecond);
BENCHMARK(RepaintPaletteViewScreen)->Unit(benchmark::kMicrosecond);

const RegisterPair kWaterStep("WaterStepViewScreen", "RepaintPaletteViewScreen", "at most 1.2");
const RegisterPair kWaterStepWorst("WaterStepEveryCellViewScreen", "RepaintPaletteViewScreen", "");

} // namespace
