/*
 * Shrinks the tile atlas once to each reduced tile size and builds whole-map pictures from those
 * copies, so no full-size picture of a large map is needed. DrawMapAtTileSize copies each tile's
 * cell row by row from the atlas at its size, mirrored as the tile's flags say. AverageMapColours
 * reads the 1-pixel atlas, where each pixel is one cell's average, and either samples tiles or
 * averages them into the requested size. Both draw a ground index outside the atlas as black.
 */
#include "render/ReducedTiles.h"

#include "map/AtlasGeometry.h"
#include "map/H2Map.h"

#include <array>
#include <cstdint>
#include <vector>

namespace {

// 16 × 2^20 pixels, which is 64 MiB at the four bytes a Format_RGB32 pixel takes.
constexpr std::int64_t kMaxPixels = std::int64_t{16} << 20;
constexpr QRgb kBlack = 0xFF000000u;

bool HasCell(const MapTile& tile) { return tile.groundIndex >= 0 && tile.groundIndex < kAtlasCells; }

} // namespace

// The full atlas is converted once, so At hands back references to images of one format. Each
// reduced copy is scaled from it with the columns and rows kept, so a cell index finds its cell
// the same way at every size.
ReducedAtlases::ReducedAtlases(const QImage& atlas) : full_(atlas.convertToFormat(QImage::Format_RGB32))
{
    for (std::size_t i = 0; i < kTileSizes.size(); ++i)
        reduced_[i] = full_
                          .scaled(kAtlasColumns * kTileSizes[i], kAtlasRows * kTileSizes[i], Qt::IgnoreAspectRatio,
                                  Qt::SmoothTransformation)
                          .convertToFormat(QImage::Format_RGB32);
}

const QImage& ReducedAtlases::At(int tileSize) const
{
    for (std::size_t i = 0; i < kTileSizes.size(); ++i) {
        if (kTileSizes[i] == tileSize)
            return reduced_[i];
    }
    // Any size not in kTileSizes, such as 32, gets the full atlas.
    return full_;
}

QImage DrawMapAtTileSize(const CH2Map& map, const ReducedAtlases& atlases, int tileSize)
{
    const QImage& reducedAtlas = atlases.At(tileSize);
    // The product is formed in 64 bits from the first factor on. A 256 x 256 map at 16 pixels
    // makes exactly 16 × 2^20 pixels and is drawn, while a 257 x 257 map at that size is refused.
    if (std::int64_t{map.width} * map.height * tileSize * tileSize > kMaxPixels)
        return {};
    QImage picture(map.width * tileSize, map.height * tileSize, QImage::Format_RGB32);
    for (int r = 0; r < map.height; ++r) {
        for (int c = 0; c < map.width; ++c) {
            const MapTile& tile = map.TileAt(c, r);
            // This is the cell's origin in the reduced atlas; for an index without a cell it is
            // never read.
            const int cellX = tile.groundIndex % kAtlasColumns * tileSize;
            const int cellY = tile.groundIndex / kAtlasColumns * tileSize;
            for (int y = 0; y < tileSize; ++y) {
                auto* row = reinterpret_cast<QRgb*>(picture.scanLine(r * tileSize + y)) + c * tileSize;
                if (!HasCell(tile)) {
                    std::fill_n(row, tileSize, kBlack);
                    continue;
                }
                // Mirroring reads the source row or column from the far edge: with tileSize 4,
                // output row 0 of a flipped tile takes source row 3.
                const int sourceY = tile.mirrorFlags & kMirrorTopToBottom ? tileSize - 1 - y : y;
                const auto* source = reinterpret_cast<const QRgb*>(reducedAtlas.constScanLine(cellY + sourceY)) + cellX;
                for (int x = 0; x < tileSize; ++x)
                    row[x] = source[tile.mirrorFlags & kMirrorLeftToRight ? tileSize - 1 - x : x];
            }
        }
    }
    return picture;
}

QImage AverageMapColours(const CH2Map& map, const ReducedAtlases& atlases, QSize size)
{
    // Each ground index's average colour, black for one without a cell.
    std::array<QRgb, kAtlasCells> cellColours;
    // In the 1-pixel atlas each cell is one pixel, so index i lies at row i / kAtlasColumns,
    // column i % kAtlasColumns.
    const QImage& averages = atlases.At(1);
    for (int i = 0; i < kAtlasCells; ++i)
        cellColours[i] = reinterpret_cast<const QRgb*>(averages.constScanLine(i / kAtlasColumns))[i % kAtlasColumns];
    const auto colourOf = [&](const MapTile& tile) { return HasCell(tile) ? cellColours[tile.groundIndex] : kBlack; };

    QImage picture(size, QImage::Format_RGB32);
    if (size.width() > map.width || size.height() > map.height) {
        // Tiles larger than pixels: each pixel shows the tile under it.
        std::vector<int> columns(static_cast<std::size_t>(size.width()));
        for (int x = 0; x < size.width(); ++x)
            columns[static_cast<std::size_t>(x)] = static_cast<int>(std::int64_t{x} * map.width / size.width());
        for (int y = 0; y < size.height(); ++y) {
            auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
            // The chosen row's tiles are indexed from its first tile.
            const MapTile* tiles = &map.TileAt(0, static_cast<int>(std::int64_t{y} * map.height / size.height()));
            for (int x = 0; x < size.width(); ++x)
                row[x] = colourOf(tiles[columns[static_cast<std::size_t>(x)]]);
        }
        return picture;
    }

    struct Sum {
        std::uint64_t red = 0, green = 0, blue = 0, count = 0;
    };
    std::vector<Sum> sums(static_cast<std::size_t>(size.width()) * static_cast<std::size_t>(size.height()));
    for (int r = 0; r < map.height; ++r) {
        // Every tile adds to the one pixel it falls in. For a map 100 wide and a picture 40 wide,
        // tile 99 goes to pixel 99 * 40 / 100 = 39.
        const auto y = static_cast<std::size_t>(std::int64_t{r} * size.height() / map.height);
        for (int c = 0; c < map.width; ++c) {
            const QRgb colour = colourOf(map.TileAt(c, r));
            Sum& sum = sums[y * static_cast<std::size_t>(size.width())
                            + static_cast<std::size_t>(std::int64_t{c} * size.width() / map.width)];
            sum.red += qRed(colour);
            sum.green += qGreen(colour);
            sum.blue += qBlue(colour);
            ++sum.count;
        }
    }
    for (int y = 0; y < size.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const Sum& sum = sums[static_cast<std::size_t>(y) * static_cast<std::size_t>(size.width()) + x];
            const auto mean = [&](std::uint64_t total) {
                // Rounded to nearest by adding half the count: totals of 10 over 4 tiles give (10
                // + 2) / 4 = 3. A count of 0 is divided as 1, giving black.
                return int((total + sum.count / 2) / std::max<std::uint64_t>(sum.count, 1));
            };
            row[x] = qRgb(mean(sum.red), mean(sum.green), mean(sum.blue));
        }
    }
    return picture;
}
