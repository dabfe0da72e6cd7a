#pragma once

#include <QImage>

class CH2Map;
class TileAtlasLevels;

// The picture of the whole map reduced to fit in size x size pixels with its
// proportions kept, as file managers show it. It is drawn from the reduced
// atlases, at the smallest tile size that gives each tile at least its share
// of the thumbnail's pixels, then scaled once with smooth filtering: the
// full-size picture of the map is never made. Where a tile gets less than two
// pixels its average colour stands for it, with no scaling. Null for a map
// without tiles or a size below 1.
QImage MapThumbnail(const CH2Map& map, const TileAtlasLevels& atlases, int size);
