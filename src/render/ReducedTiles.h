#pragma once

#include <QImage>

#include <array>

class CH2Map;

// Tiles drawn smaller than their 32 x 32 pixels, for pictures of a whole map
// that must not be made at full size.

// The atlas with its cells reduced to 16, 8, 4 and 1 pixels (a 1-pixel cell
// is the cell's average colour), smoothly, keeping the layout of 27 cells a
// row. Made once, like the atlas itself.
class ReducedAtlases {
public:
    static constexpr std::array<int, 4> kTileSizes = {1, 4, 8, 16};

    explicit ReducedAtlases(const QImage& atlas);

    // The atlas at `tileSize`, one of kTileSizes or 32.
    const QImage& At(int tileSize) const;

private:
    QImage full_;
    std::array<QImage, kTileSizes.size()> reduced_;
};

// The whole map with each tile tileSize pixels square, from the atlas at that
// size, upright or mirrored as its flags say; a ground index without a cell is
// black. Null when the picture would be larger than 64 MiB.
QImage DrawMapAtTileSize(const CH2Map& map, const ReducedAtlases& atlases, int tileSize);

// The whole map at `size` from the tiles' average colours: where pixels are
// smaller than tiles each shows the tile under it, otherwise each is the mean
// of the tiles it covers.
QImage AverageMapColours(const CH2Map& map, const ReducedAtlases& atlases, QSize size);
