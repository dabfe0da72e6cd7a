#pragma once

#include <cstdint>

struct TerrainCensus;

// Shows a map's census and its total number of tiles to the user: the
// terrain dialog in the window.
class TerrainInfoDisplay {
public:
    virtual ~TerrainInfoDisplay() = default;
    virtual void ShowTerrainInfo(const TerrainCensus& census, std::int32_t total) = 0;
};
