#include "render/MapThumbnail.h"

#include "map/AtlasGeometry.h"
#include "map/H2Map.h"
#include "render/PageFit.h"
#include "render/TileAtlasLevels.h"

#include <array>
#include <cstdint>
#include <vector>

namespace {

constexpr QRgb kBlack = 0xFF000000u;

// The zoom level whose tiles are drawn: enough pixels for each tile's share
// of the thumbnail, so that the one smooth scaling reduces rather than
// enlarges. -1 where a tile gets less than two pixels.
int LevelFor(const CH2Map& map, QSize thumbnail)
{
    const double pixelsPerTile = double(thumbnail.width()) / map.width;
    if (pixelsPerTile < 2)
        return -1;
    for (int level = kZoomLevels - 1; level > 0; --level) {
        if (TileSizeAt(level) >= pixelsPerTile)
            return level;
    }
    return 0;
}

// The map at `size` from the tiles' average colours: where pixels are smaller
// than tiles each shows the tile under it, otherwise each is the mean of the
// tiles it covers, summed without a picture of the whole map.
QImage AverageColours(const CH2Map& map, const QImage& averages, QSize size)
{
    std::array<QRgb, kAtlasCells> cellColours;
    for (int i = 0; i < kAtlasCells; ++i)
        cellColours[i] = reinterpret_cast<const QRgb*>(averages.constScanLine(i / kAtlasColumns))[i % kAtlasColumns];
    const auto colourOf = [&](const MapTile& tile) {
        return tile.groundIndex >= 0 && tile.groundIndex < kAtlasCells ? cellColours[tile.groundIndex] : kBlack;
    };

    QImage picture(size, QImage::Format_RGB32);
    if (size.width() > map.width || size.height() > map.height) {
        std::vector<int> columns(static_cast<std::size_t>(size.width()));
        for (int x = 0; x < size.width(); ++x)
            columns[static_cast<std::size_t>(x)] = static_cast<int>(std::int64_t{x} * map.width / size.width());
        // Each row of tiles is looked up once, for the picture rows it covers.
        std::vector<QRgb> tileColours(static_cast<std::size_t>(map.width));
        int lookedUp = -1;
        for (int y = 0; y < size.height(); ++y) {
            const int r = static_cast<int>(std::int64_t{y} * map.height / size.height());
            for (int c = 0; r != lookedUp && c < map.width; ++c)
                tileColours[static_cast<std::size_t>(c)] = colourOf(map.TileAt(c, r));
            lookedUp = r;
            auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
            for (int x = 0; x < size.width(); ++x)
                row[x] = tileColours[static_cast<std::size_t>(columns[static_cast<std::size_t>(x)])];
        }
        return picture;
    }

    struct Sum {
        std::uint64_t red = 0, green = 0, blue = 0, count = 0;
    };
    std::vector<Sum> sums(static_cast<std::size_t>(size.width()) * static_cast<std::size_t>(size.height()));
    for (int r = 0; r < map.height; ++r) {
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
                return int((total + sum.count / 2) / std::max<std::uint64_t>(sum.count, 1));
            };
            row[x] = qRgb(mean(sum.red), mean(sum.green), mean(sum.blue));
        }
    }
    return picture;
}

} // namespace

QImage MapThumbnail(const CH2Map& map, const TileAtlasLevels& atlases, int size)
{
    if (!map.tiles || map.width <= 0 || map.height <= 0 || size < 1 || atlases.IsNull())
        return {};
    const QSize thumbnail =
        FitToPage(QSizeF(double(map.width) * kTileSize, double(map.height) * kTileSize), QRect(0, 0, size, size))
            .size();
    const int level = LevelFor(map, thumbnail);
    if (level < 0)
        return AverageColours(map, atlases.Averages(), thumbnail);
    // The level is chosen so that this picture is at most twice the
    // thumbnail's size each way: a few megabytes at the largest thumbnail.
    const int tileSize = TileSizeAt(level);
    QImage drawn(map.width * tileSize, map.height * tileSize, QImage::Format_RGB32);
    if (drawn.isNull())
        return {};
    map.DrawTiles(drawn, atlases.At(level), 0, 0, map.width - 1, map.height - 1, tileSize);
    if (drawn.size() == thumbnail)
        return drawn;
    return drawn.scaled(thumbnail, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}
