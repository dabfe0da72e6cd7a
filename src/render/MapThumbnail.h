#pragma once

#include <QImage>

class CH2Map;

// The picture of the whole map reduced to fit in size x size pixels with its
// proportions kept, as file managers show it. It is drawn from reduced tiles,
// at the smallest tile size that still gives at least the thumbnail's pixels,
// then scaled once with smooth filtering: the full-size picture of the map is
// never made. Null for a map without tiles or a size below 1.
QImage MapThumbnail(const CH2Map& map, const QImage& atlas, int size);
