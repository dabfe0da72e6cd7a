/*
 * Builds the reduced copies of the 1:1 tile atlas and reduces single cells anew after the 1:1
 * atlas changes. Each reduction goes through ReduceImage, so a cell refreshed alone matches the
 * first reduction.
 */
#include "core/render/TileAtlasLevels.h"

#include <cstring>
#include <vector>

TileAtlasLevels::TileAtlasLevels(QImage full)
{
    // Every reduction is made from `full` before it is moved into levels_[0]; once moved, `full`
    // would be empty.
    for (int level = 1; level < kZoomLevels; ++level)
        levels_[static_cast<std::size_t>(level)] = ReduceImage(full, ReductionAt(level));
    // Reducing by the tile size turns each cell into one pixel, its average colour.
    averages_ = ReduceImage(full, kTileSize);
    levels_[0] = std::move(full);
}

void TileAtlasLevels::RefreshCells(const std::vector<int>& cells, int level)
{
    // Level 0 is the 1:1 atlas itself, already changed in place.
    if (level == 0)
        return;
    QImage& reduced = levels_[static_cast<std::size_t>(level)];
    const int size = TileSizeAt(level);
    for (const int g : cells) {
        const int column = g % kAtlasColumns;
        const int row = g / kAtlasColumns;
        const QImage cell =
            ReduceImage(levels_[0].copy(column * kTileSize, row * kTileSize, kTileSize, kTileSize), ReductionAt(level));
        for (int y = 0; y < size; ++y)
            std::memcpy(reduced.scanLine(row * size + y) + column * size * 4, cell.constScanLine(y),
                        static_cast<std::size_t>(size) * 4);
    }
}

QImage ReduceImage(const QImage& image, int factor)
{
    Q_ASSERT(image.format() == QImage::Format_RGB32 && factor > 0);
    Q_ASSERT(image.width() % factor == 0 && image.height() % factor == 0);
    const int width = image.width() / factor;
    const int height = image.height() / factor;
    QImage reduced(width, height, QImage::Format_RGB32);
    // A failed allocation gives a null image, returned without writing to it.
    if (reduced.isNull())
        return reduced;
    const auto blockPixels = static_cast<std::uint32_t>(factor * factor);
    // Red, green and blue sums of one row of blocks, gathered a source row at
    // a time so that the source is read in order.
    std::vector<std::uint32_t> sums(static_cast<std::size_t>(width) * 3);
    for (int y = 0; y < height; ++y) {
        std::fill(sums.begin(), sums.end(), 0u);
        for (int sy = y * factor; sy < (y + 1) * factor; ++sy) {
            const auto* in = reinterpret_cast<const QRgb*>(image.constScanLine(sy));
            std::uint32_t* sum = sums.data();
            for (int x = 0; x < width; ++x, sum += 3) {
                for (int i = 0; i < factor; ++i, ++in) {
                    sum[0] += (*in >> 16) & 0xFF;
                    sum[1] += (*in >> 8) & 0xFF;
                    sum[2] += *in & 0xFF;
                }
            }
        }
        auto* out = reinterpret_cast<QRgb*>(reduced.scanLine(y));
        const std::uint32_t* sum = sums.data();
        for (int x = 0; x < width; ++x, sum += 3) {
            // Rounds half up. With factor 2 and a sum of 7, (7 + 2) / 4 gives 2.
            const auto mean = [blockPixels](std::uint32_t s) { return (s + blockPixels / 2) / blockPixels; };
            out[x] = 0xFF000000u | mean(sum[0]) << 16 | mean(sum[1]) << 8 | mean(sum[2]);
        }
    }
    return reduced;
}
