#include "core/stats/TerrainCensus.h"

#include "core/map/H2Map.h"

#include <limits>

namespace {

// The count runs at the speed of reading the grid: eight tiles at a time are
// compared with each of the nine bounds in one vector operation. Counting,
// per bound, the tiles that are not below it avoids a table of counters that
// every tile would have to update in turn; a kind's count is then the
// difference of two neighbouring bounds' counts.
using Lanes = std::int16_t __attribute__((vector_size(16)));
constexpr int kLanes = 8;
// A lane gains at most one per step, so it cannot overflow before this many.
constexpr std::int64_t kStepsPerFlush = std::numeric_limits<std::int16_t>::max();

using NotBelowCounts = std::array<std::int64_t, kTerrainKindCount>;

void CountVectorised(const MapTile* tiles, std::int64_t steps, NotBelowCounts& notBelow)
{
    Lanes acc[kTerrainKindCount] = {};
    for (std::int64_t s = 0; s < steps; ++s, tiles += kLanes) {
        const Lanes g = {tiles[0].groundIndex, tiles[1].groundIndex, tiles[2].groundIndex, tiles[3].groundIndex,
                         tiles[4].groundIndex, tiles[5].groundIndex, tiles[6].groundIndex, tiles[7].groundIndex};
        for (int k = 0; k < kTerrainKindCount; ++k)
            acc[k] -= g >= static_cast<std::int16_t>(kTerrainUpperBounds[static_cast<std::size_t>(k)]); // -1 where true
    }
    for (int k = 0; k < kTerrainKindCount; ++k) {
        for (int lane = 0; lane < kLanes; ++lane)
            notBelow[static_cast<std::size_t>(k)] += acc[k][lane];
    }
}

void CountOneByOne(const MapTile* tiles, std::int64_t count, NotBelowCounts& notBelow)
{
    for (std::int64_t i = 0; i < count; ++i) {
        for (int k = 0; k < kTerrainKindCount; ++k)
            notBelow[static_cast<std::size_t>(k)] +=
                tiles[i].groundIndex >= kTerrainUpperBounds[static_cast<std::size_t>(k)];
    }
}

} // namespace

void CountTerrain(TerrainCensus& census, const CH2Map& map)
{
    if (map.height <= 0 || map.width <= 0)
        return;
    CountTiles(census, map.tiles.get(), std::int64_t{map.width} * map.height);
}

void CountTiles(TerrainCensus& census, const MapTile* tiles, std::int64_t count)
{
    NotBelowCounts notBelow{};
    std::int64_t done = 0;
    while (count - done >= kLanes) {
        const std::int64_t steps = std::min((count - done) / kLanes, kStepsPerFlush);
        CountVectorised(tiles + done, steps, notBelow);
        done += steps * kLanes;
    }
    CountOneByOne(tiles + done, count - done, notBelow);

    // Kind k holds the tiles not below bound k - 1 that are below bound k;
    // the tiles not below the last bound belong to no kind.
    std::int64_t notBelowPrevious = count;
    for (int k = 0; k < kTerrainKindCount; ++k) {
        const std::int64_t n = notBelow[static_cast<std::size_t>(k)];
        census.counts[static_cast<std::size_t>(k)] += static_cast<std::int32_t>(notBelowPrevious - n);
        notBelowPrevious = n;
    }
}
