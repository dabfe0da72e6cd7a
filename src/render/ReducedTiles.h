#pragma once

#include <QImage>

class CH2Map;

// Tiles drawn smaller than their 32 x 32 pixels, for pictures of a whole map
// that must not be made at full size.

// The atlas with every cell reduced to tileSize x tileSize pixels (a divisor
// of 32), smoothly, keeping the layout of 27 cells a row; at 1 pixel a cell
// is its average colour.
QImage ReduceAtlas(const QImage& atlas, int tileSize);

// The whole map with each tile tileSize pixels square, from an atlas reduced
// to that size, upright or mirrored as its flags say; a ground index without
// a cell is black. Null when the picture would be larger than 64 MiB.
QImage DrawMapAtTileSize(const CH2Map& map, const QImage& reducedAtlas, int tileSize);

// The whole map reduced to `size` (at most one pixel per tile each way):
// each pixel the mean of the average colours of the tiles it covers.
QImage AverageMapColours(const CH2Map& map, const QImage& atlas, QSize size);
