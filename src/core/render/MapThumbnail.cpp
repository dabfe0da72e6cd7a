#include "core/render/MapThumbnail.h"

#include "core/map/AtlasGeometry.h"
#include "core/map/H2Map.h"
#include "core/map/TileGridSource.h"
#include "core/render/PageFit.h"
#include "core/render/TileAtlasLevels.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

namespace {

constexpr QRgb kBlack = 0xFF000000u;
// Tiles read at a time from a row of the grid: a few hundred kilobytes,
// however wide the map.
constexpr std::int32_t kTilesPerRead = 16384;

// A map in memory as a grid source.
class GridInMemory : public TileGridSource {
public:
    explicit GridInMemory(const CH2Map& map) : map_(map) {}
    std::int32_t Width() const override { return map_.width; }
    std::int32_t Height() const override { return map_.height; }
    bool ReadTiles(std::int32_t row, std::int32_t column, std::int32_t count, MapTile* tiles) override
    {
        std::memcpy(tiles, &map_.TileAt(column, row), static_cast<std::size_t>(count) * sizeof(MapTile));
        return true;
    }

private:
    const CH2Map& map_;
};

// Hands the tiles of `row`, left to right, to `take(first, tiles, count)`, a
// run of at most kTilesPerRead at a time. False when the grid could not be
// read.
template <typename Take>
bool ForEachRunOfRow(TileGridSource& grid, std::int32_t row, std::vector<MapTile>& run, Take take)
{
    const std::int32_t width = grid.Width();
    for (std::int32_t first = 0; first < width; first += kTilesPerRead) {
        const std::int32_t count = std::min(kTilesPerRead, width - first);
        run.resize(static_cast<std::size_t>(count));
        if (!grid.ReadTiles(row, first, count, run.data()))
            return false;
        take(first, run.data(), count);
    }
    return true;
}

// The same a tile at a time: `take(column, tile)`.
template <typename Take>
bool ForEachTileOfRow(TileGridSource& grid, std::int32_t row, std::vector<MapTile>& run, Take take)
{
    return ForEachRunOfRow(grid, row, run, [&take](std::int32_t first, const MapTile* tiles, std::int32_t count) {
        for (std::int32_t i = 0; i < count; ++i)
            take(first + i, tiles[i]);
    });
}

// The zoom level whose tiles are drawn: enough pixels for each tile's share
// of the thumbnail, so that the one smooth scaling reduces rather than
// enlarges. -1 where a tile gets less than two pixels.
int LevelFor(std::int32_t mapWidth, QSize thumbnail)
{
    const double pixelsPerTile = double(thumbnail.width()) / mapWidth;
    if (pixelsPerTile < 2)
        return -1;
    for (int level = kZoomLevels - 1; level > 0; --level) {
        if (TileSizeAt(level) >= pixelsPerTile)
            return level;
    }
    return 0;
}

// Each tile's average colour, by ground index.
class TileColours {
public:
    explicit TileColours(const QImage& averages)
    {
        for (int i = 0; i < kAtlasCells; ++i)
            cells_[static_cast<std::size_t>(i)] =
                reinterpret_cast<const QRgb*>(averages.constScanLine(i / kAtlasColumns))[i % kAtlasColumns];
    }
    QRgb Of(const MapTile& tile) const
    {
        return tile.groundIndex >= 0 && tile.groundIndex < kAtlasCells
                   ? cells_[static_cast<std::size_t>(tile.groundIndex)]
                   : kBlack;
    }

private:
    std::array<QRgb, kAtlasCells> cells_;
};

// Where pixels are smaller than tiles: each pixel shows the tile under it.
QImage TilesUnderPixels(TileGridSource& grid, const TileColours& colours, QSize size)
{
    const std::int32_t width = grid.Width();
    const std::int32_t height = grid.Height();
    std::vector<std::int32_t> columns(static_cast<std::size_t>(size.width()));
    for (int x = 0; x < size.width(); ++x)
        columns[static_cast<std::size_t>(x)] = static_cast<std::int32_t>(std::int64_t{x} * width / size.width());

    QImage picture(size, QImage::Format_RGB32);
    std::vector<MapTile> run;
    // Each row of tiles is read once, for the picture rows it covers.
    std::vector<QRgb> rowColours(static_cast<std::size_t>(size.width()));
    std::int32_t lookedUp = -1;
    for (int y = 0; y < size.height(); ++y) {
        const auto r = static_cast<std::int32_t>(std::int64_t{y} * height / size.height());
        if (r != lookedUp) {
            std::size_t x = 0;
            const bool read =
                ForEachRunOfRow(grid, r, run, [&](std::int32_t first, const MapTile* tiles, std::int32_t count) {
                    for (; x < columns.size() && columns[x] < first + count; ++x)
                        rowColours[x] = colours.Of(tiles[columns[x] - first]);
                });
            if (!read)
                return {};
            lookedUp = r;
        }
        std::copy(rowColours.begin(), rowColours.end(), reinterpret_cast<QRgb*>(picture.scanLine(y)));
    }
    return picture;
}

// Where pixels are larger than tiles: each pixel is the mean of the tiles it
// covers, summed a picture row at a time as the grid's rows go by.
QImage MeansOfTiles(TileGridSource& grid, const TileColours& colours, QSize size)
{
    struct Sum {
        std::uint64_t red = 0, green = 0, blue = 0, count = 0;
    };
    const std::int32_t width = grid.Width();
    const std::int32_t height = grid.Height();
    QImage picture(size, QImage::Format_RGB32);
    std::vector<Sum> sums(static_cast<std::size_t>(size.width()));
    const auto finishRow = [&](int y) {
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const Sum& sum = sums[static_cast<std::size_t>(x)];
            const auto mean = [&](std::uint64_t total) {
                return int((total + sum.count / 2) / std::max<std::uint64_t>(sum.count, 1));
            };
            row[x] = qRgb(mean(sum.red), mean(sum.green), mean(sum.blue));
        }
        std::fill(sums.begin(), sums.end(), Sum{});
    };

    std::vector<MapTile> run;
    int y = 0;
    for (std::int32_t r = 0; r < height; ++r) {
        const auto rowY = static_cast<int>(std::int64_t{r} * size.height() / height);
        if (rowY != y)
            finishRow(std::exchange(y, rowY));
        const bool read = ForEachTileOfRow(grid, r, run, [&](std::int32_t c, const MapTile& tile) {
            const QRgb colour = colours.Of(tile);
            Sum& sum = sums[static_cast<std::size_t>(std::int64_t{c} * size.width() / width)];
            sum.red += qRed(colour);
            sum.green += qGreen(colour);
            sum.blue += qBlue(colour);
            ++sum.count;
        });
        if (!read)
            return {};
    }
    finishRow(y);
    return picture;
}

// The map at `size` from the tiles' average colours.
QImage AverageColours(TileGridSource& grid, const QImage& averages, QSize size)
{
    const TileColours colours(averages);
    if (size.width() > grid.Width() || size.height() > grid.Height())
        return TilesUnderPixels(grid, colours, size);
    return MeansOfTiles(grid, colours, size);
}

} // namespace

QImage MapThumbnail(TileGridSource& grid, const TileAtlasLevels& atlases, int size)
{
    const std::int32_t width = grid.Width();
    const std::int32_t height = grid.Height();
    if (width <= 0 || height <= 0 || size < 1 || atlases.IsNull())
        return {};
    const QSize thumbnail =
        FitToPage(QSizeF(double(width) * kTileSize, double(height) * kTileSize), QRect(0, 0, size, size)).size();
    const int level = LevelFor(width, thumbnail);
    if (level < 0)
        return AverageColours(grid, atlases.Averages(), thumbnail);

    // Each tile gets two pixels or more of the thumbnail each way, so the
    // grid read whole here, and the picture drawn from it at most twice the
    // thumbnail's size each way, stay in proportion to the thumbnail.
    CH2Map map;
    map.width = width;
    map.height = height;
    map.tiles.reset(new MapTile[static_cast<std::size_t>(width) * static_cast<std::size_t>(height)]);
    for (std::int32_t r = 0; r < height; ++r) {
        if (!grid.ReadTiles(r, 0, width, &map.tiles[static_cast<std::size_t>(r) * static_cast<std::size_t>(width)]))
            return {};
    }
    const int tileSize = TileSizeAt(level);
    QImage drawn(width * tileSize, height * tileSize, QImage::Format_RGB32);
    if (drawn.isNull())
        return {};
    map.DrawTiles(drawn, atlases.At(level), 0, 0, width - 1, height - 1, tileSize);
    if (drawn.size() == thumbnail)
        return drawn;
    return drawn.scaled(thumbnail, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage MapThumbnail(const CH2Map& map, const TileAtlasLevels& atlases, int size)
{
    if (!map.tiles)
        return {};
    GridInMemory grid(map);
    return MapThumbnail(grid, atlases, size);
}
