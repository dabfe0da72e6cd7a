#include "render/ReducedTiles.h"

#include "map/AtlasGeometry.h"
#include "map/H2Map.h"

#include <cstdint>
#include <vector>

namespace {

constexpr std::int64_t kMaxPixels = std::int64_t{16} << 20;
constexpr QRgb kBlack = 0xFF000000u;

bool HasCell(const MapTile& tile) { return tile.groundIndex >= 0 && tile.groundIndex < kAtlasCells; }

} // namespace

QImage ReduceAtlas(const QImage& atlas, int tileSize)
{
    const QImage reduced = tileSize == kTileSize ? atlas
                                                 : atlas.scaled(kAtlasColumns * tileSize, kAtlasRows * tileSize,
                                                                Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return reduced.convertToFormat(QImage::Format_RGB32);
}

QImage DrawMapAtTileSize(const CH2Map& map, const QImage& reducedAtlas, int tileSize)
{
    if (std::int64_t{map.width} * map.height * tileSize * tileSize > kMaxPixels)
        return {};
    QImage picture(map.width * tileSize, map.height * tileSize, QImage::Format_RGB32);
    for (int r = 0; r < map.height; ++r) {
        for (int c = 0; c < map.width; ++c) {
            const MapTile& tile = map.TileAt(c, r);
            const int cellX = tile.groundIndex % kAtlasColumns * tileSize;
            const int cellY = tile.groundIndex / kAtlasColumns * tileSize;
            for (int y = 0; y < tileSize; ++y) {
                auto* row = reinterpret_cast<QRgb*>(picture.scanLine(r * tileSize + y)) + c * tileSize;
                if (!HasCell(tile)) {
                    std::fill_n(row, tileSize, kBlack);
                    continue;
                }
                const int sourceY = tile.mirrorFlags & kMirrorTopToBottom ? tileSize - 1 - y : y;
                const auto* source = reinterpret_cast<const QRgb*>(reducedAtlas.constScanLine(cellY + sourceY)) + cellX;
                for (int x = 0; x < tileSize; ++x)
                    row[x] = source[tile.mirrorFlags & kMirrorLeftToRight ? tileSize - 1 - x : x];
            }
        }
    }
    return picture;
}

QImage AverageMapColours(const CH2Map& map, const QImage& atlas, QSize size)
{
    const QImage averages = ReduceAtlas(atlas, 1);
    struct Sum {
        std::uint64_t red = 0, green = 0, blue = 0, count = 0;
    };
    std::vector<Sum> sums(static_cast<std::size_t>(size.width()) * static_cast<std::size_t>(size.height()));
    for (int r = 0; r < map.height; ++r) {
        const auto y = static_cast<std::size_t>(std::int64_t{r} * size.height() / map.height);
        for (int c = 0; c < map.width; ++c) {
            const MapTile& tile = map.TileAt(c, r);
            const QRgb colour = HasCell(tile)
                                    ? averages.pixel(tile.groundIndex % kAtlasColumns, tile.groundIndex / kAtlasColumns)
                                    : kBlack;
            Sum& sum = sums[y * static_cast<std::size_t>(size.width())
                            + static_cast<std::size_t>(std::int64_t{c} * size.width() / map.width)];
            sum.red += qRed(colour);
            sum.green += qGreen(colour);
            sum.blue += qBlue(colour);
            ++sum.count;
        }
    }
    QImage picture(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const Sum& sum = sums[static_cast<std::size_t>(y) * static_cast<std::size_t>(size.width()) + x];
            const auto mean = [&](std::uint64_t total) {
                return int((total + sum.count / 2) / std::max<std::uint64_t>(sum.count, 1));
            };
            row[x] = qRgb(mean(sum.red), mean(sum.green), mean(sum.blue));
        }
    }
    return picture;
}
