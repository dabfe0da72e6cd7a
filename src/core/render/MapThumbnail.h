#pragma once

#include <QImage>

class CH2Map;
class TileAtlasLevels;
class TileGridSource;

// The picture of the whole map reduced to fit in size x size pixels with its
// proportions kept, as file managers show it. It is drawn from the reduced
// atlases, at the smallest tile size that gives each tile at least its share
// of the thumbnail's pixels, then scaled once with smooth filtering: the
// full-size picture of the map is never made. Where a tile gets less than two
// pixels its average colour stands for it, with no scaling, and the grid is
// read a band of rows at a time and reduced as it goes: whatever the map's
// size, the memory taken is in proportion to the thumbnail's.
//
// Null for a map without tiles, a size below 1, or a grid that could not be
// read (the source then says why).
QImage MapThumbnail(TileGridSource& grid, const TileAtlasLevels& atlases, int size);

// The same for a map held in memory.
QImage MapThumbnail(const CH2Map& map, const TileAtlasLevels& atlases, int size);
