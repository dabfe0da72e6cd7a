#pragma once

#include "core/map/AtlasGeometry.h"

#include <QImage>

#include <array>
#include <vector>

// The tile atlas at every zoom level, made once from the 1:1 atlas: the atlas
// itself and its reductions to 1/2, 1/4 and 1/8 (tiles of 16, 8 and 4 pixels),
// plus one pixel per cell holding the cell's average colour, for pictures whose
// tiles are smaller still.
//
// A reduced pixel is the rounded mean of the block of 1:1 pixels it covers,
// channel by channel: (sum + n / 2) / n over the n pixels of the block. The
// blocks never straddle two cells, so mirroring a reduced tile gives the
// reduction of the mirrored tile, and drawing stays a copy of rows at every
// level.
class TileAtlasLevels {
public:
    // The tile size of the average-colour atlas.
    static constexpr int kAverageTileSize = 1;

    TileAtlasLevels() = default;
    // `full` must be a kAtlasWidth x kAtlasHeight QImage::Format_RGB32 atlas.
    explicit TileAtlasLevels(QImage full);

    bool IsNull() const { return levels_[0].isNull(); }
    const QImage& Full() const { return levels_[0]; }
    // The 1:1 atlas, to be changed in place (as the water's colour cycle
    // does); RefreshCells then brings a level's reductions of the changed
    // cells along. The average colours stay as first made.
    QImage& MutableFull() { return levels_[0]; }
    // Reduces `cells` (ground indices) of the 1:1 atlas anew into `level`.
    void RefreshCells(const std::vector<int>& cells, int level);
    // The atlas of zoom level 0 to kZoomLevels - 1, tiles of TileSizeAt(level).
    const QImage& At(int level) const { return levels_[static_cast<std::size_t>(level)]; }
    // kAtlasColumns x kAtlasRows pixels: each cell's average colour.
    const QImage& Averages() const { return averages_; }

private:
    std::array<QImage, kZoomLevels> levels_;
    QImage averages_;
};

// `image` (QImage::Format_RGB32, both sides multiples of `factor`) reduced by
// `factor` in both directions, each pixel the rounded mean of its block.
QImage ReduceImage(const QImage& image, int factor);
