// Counting the terrain of a 2048 x 2048 map, against a loop that only sums
// every record's ground index.

#include "RatioReporter.h"
#include "SampleMap.h"

#include "core/map/H2Map.h"
#include "core/stats/TerrainCensus.h"

namespace {

constexpr int kSide = 2048;

const CH2Map& LargeMap()
{
    // A static set by a lambda builds the map on the first call only, so both benchmarks share it
    // and its generation stays out of their timings.
    static const CH2Map map = [] {
        CH2Map m;
        m.width = kSide;
        m.height = kSide;
        const std::vector<MapTile> tiles = GenerateTerrain(kSide, kSide, 3);
        // The array holds width times height tiles, 2048 x 2048 = 4,194,304.
        m.tiles = std::make_unique<MapTile[]>(tiles.size());
        std::copy(tiles.begin(), tiles.end(), m.tiles.get());
        return m;
    }();
    return map;
}

void CountTerrain2048(benchmark::State& state)
{
    const CH2Map& map = LargeMap();
    for (auto _ : state) {
        TerrainCensus census;
        CountTerrain(census, map);
        // Handing the census to DoNotOptimize keeps the counting from being removed as unused.
        benchmark::DoNotOptimize(census);
    }
}

void SumGroundIndices2048(benchmark::State& state)
{
    const CH2Map& map = LargeMap();
    for (auto _ : state) {
        std::int64_t sum = 0;
        // Starting the product from std::size_t keeps it out of int arithmetic.
        for (std::size_t i = 0; i < std::size_t{kSide} * kSide; ++i)
            sum += map.tiles[i].groundIndex;
        benchmark::DoNotOptimize(sum);
    }
}

BENCHMARK(CountTerrain2048)->Unit(benchmark::kMillisecond);
BENCHMARK(SumGroundIndices2048)->Unit(benchmark::kMillisecond);

// A ratio of 1.25 means the census takes 1.25 times as long as the plain sum, that is 1 / 1.25 =
// 0.8 of its speed.
const RegisterPair kCensus("CountTerrain2048", "SumGroundIndices2048", "at most 1.25 (0.8 of the speed)");

} // namespace
