#pragma once

#include "core/map/MapTile.h"
#include "core/stats/TerrainKind.h"

#include <array>
#include <cstdint>

class CH2Map;

// The number of a map's tiles of each terrain kind, indexed by the kind.
struct TerrainCensus {
    std::array<std::int32_t, kTerrainKindCount> counts{};

    std::int32_t& operator[](TerrainKind kind) { return counts[static_cast<std::size_t>(kind)]; }
    std::int32_t operator[](TerrainKind kind) const { return counts[static_cast<std::size_t>(kind)]; }
};

// Adds the map's tiles to the census, each to the kind of its ground index;
// a tile whose index has no kind is left out. The counters are not cleared
// first. A map with no rows or no columns adds nothing. The map must hold a
// grid of width * height records.
void CountTerrain(TerrainCensus& census, const CH2Map& map);

// Adds `count` tiles of a grid to the census the same way, so that a grid
// read a run at a time is counted as the whole map would be.
void CountTiles(TerrainCensus& census, const MapTile* tiles, std::int64_t count);
