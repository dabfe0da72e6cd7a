// Making the reduced atlases against building the 1:1 atlas from its picture.

#include "RatioReporter.h"

#include "core/render/TileAtlas.h"
#include "core/render/TileAtlasLevels.h"

#include <QImage>

namespace {

// Each iteration builds the 1:1 atlas from the default terrain picture, so loading that picture is
// part of every timing.
void BuildFullAtlas(benchmark::State& state)
{
    QImage terrainImage;
    for (auto _ : state) {
        const QImage atlas = BuildTileAtlas(DefaultTerrainPath(), terrainImage);
        benchmark::DoNotOptimize(atlas.constBits());
    }
}

void BuildReducedAtlases(benchmark::State& state)
{
    QImage terrainImage;
    // The 1:1 atlas is built once, before the loop, so only making the reduced levels is timed.
    const QImage atlas = BuildTileAtlas(DefaultTerrainPath(), terrainImage);
    for (auto _ : state) {
        const TileAtlasLevels levels(atlas);
        // Passing the last level's pixels to DoNotOptimize keeps the compiler from discarding the
        // construction.
        benchmark::DoNotOptimize(levels.At(kZoomLevels - 1).constBits());
    }
}

BENCHMARK(BuildFullAtlas)->Unit(benchmark::kMillisecond);
BENCHMARK(BuildReducedAtlases)->Unit(benchmark::kMillisecond);

// The ratio report divides this benchmark's time per iteration by BuildFullAtlas's and prints the
// goal beside it.
const RegisterPair kReduce("BuildReducedAtlases", "BuildFullAtlas", "at most 2");

} // namespace
