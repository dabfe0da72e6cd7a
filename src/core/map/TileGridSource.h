#pragma once

#include "core/map/MapTile.h"

#include <cstdint>

// A map's grid of tiles, handed out a run of tiles at a time, so that work
// over the whole grid (a thumbnail) need not hold it whole.
class TileGridSource {
public:
    virtual ~TileGridSource() = default;

    virtual std::int32_t Width() const = 0;
    virtual std::int32_t Height() const = 0;

    // Copies the `count` tiles of row `row` from column `column` on into
    // `tiles`, going on into the rows below when the run is longer than the
    // rest of the row (the grid is row-major); the caller keeps the run
    // inside the grid. False when they cannot be had (a read that failed).
    virtual bool ReadTiles(std::int32_t row, std::int32_t column, std::int32_t count, MapTile* tiles) = 0;
};
