// Drawing tiles, against memcpy of the same number of bytes and against the
// straightforward Qt way of drawing them.

#include "RatioReporter.h"
#include "SampleMap.h"

#include "core/image/MapExport.h"
#include "core/map/AtlasGeometry.h"
#include "core/map/H2Map.h"
#include "core/render/TileAtlasLevels.h"

#include <QImage>
#include <QPainter>

#include <cstring>
#include <random>

namespace {

// Thirty-four rows are the fewest whole 32-pixel rows that cover 1080 pixels, hence 1088.
constexpr int kScreenColumns = 60; // 1920 x 1088 pixels
constexpr int kScreenRows = 34;
constexpr int kExportSide = 144;

// The fixed seed gives every run the same pixels. The top byte is forced to 0xFF, so every pixel
// is opaque.
QImage RandomAtlas()
{
    QImage atlas(kAtlasWidth, kAtlasHeight, QImage::Format_RGB32);
    std::mt19937 random(1);
    for (int y = 0; y < atlas.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(atlas.scanLine(y));
        for (int x = 0; x < atlas.width(); ++x)
            row[x] = 0xFF000000u | (random() & 0xFFFFFFu);
    }
    return atlas;
}

// Random ground indices, a quarter of the tiles mirrored.
CH2Map RandomMap(int width, int height)
{
    // A seed of its own makes the layout repeat between runs. A tile is mirrored when random() % 4
    // is 0, and then its flags are 1, 2 or 3. Ground indices fall in 0 to kAtlasCells - 1.
    std::mt19937 random(2);
    CH2Map map;
    map.width = width;
    map.height = height;
    map.tiles = std::make_unique<MapTile[]>(static_cast<std::size_t>(width * height));
    for (int i = 0; i < width * height; ++i) {
        const auto flags = static_cast<std::uint8_t>(random() % 4 == 0 ? 1 + random() % 3 : 0);
        map.tiles[static_cast<std::size_t>(i)] = MakeTile(static_cast<std::int16_t>(random() % kAtlasCells), flags);
    }
    return map;
}

// One static instance, from TheScene, serves DrawTilesScreen, MemcpyScreen and
// PainterPerTileScreen. All three write the same target of 60 x 34 tiles, so their byte counts
// match.
struct Scene {
    QImage atlas = RandomAtlas();
    CH2Map map = RandomMap(kScreenColumns, kScreenRows);
    QImage target{kScreenColumns * kTileSize, kScreenRows* kTileSize, QImage::Format_RGB32};
};

Scene& TheScene()
{
    static Scene scene;
    return scene;
}

void DrawTilesScreen(benchmark::State& state)
{
    Scene& s = TheScene();
    for (auto _ : state) {
        // The last column and row are inclusive, so all 60 x 34 tiles are drawn. ClobberMemory
        // makes the writes into the target count as observable.
        s.map.DrawTiles(s.target, s.atlas, 0, 0, kScreenColumns - 1, kScreenRows - 1);
        benchmark::ClobberMemory();
    }
}

// The tiles that fill the same screen at a reduced level.
void DrawTilesScreenReduced(benchmark::State& state)
{
    // The level comes from the Arg values 1 to 3. Multiplying the tile counts by
    // ReductionAt(level), with tiles of TileSizeAt(level) pixels, is meant to fill the same pixel
    // target as the 1:1 screen.
    const int level = static_cast<int>(state.range(0));
    const int columns = kScreenColumns * ReductionAt(level);
    const int rows = kScreenRows * ReductionAt(level);
    // The atlas levels and the map are made before the loop, so only drawing is timed.
    const TileAtlasLevels atlases(RandomAtlas());
    const CH2Map map = RandomMap(columns, rows);
    QImage target(kScreenColumns * kTileSize, kScreenRows * kTileSize, QImage::Format_RGB32);
    for (auto _ : state) {
        map.DrawTiles(target, atlases.At(level), 0, 0, columns - 1, rows - 1, TileSizeAt(level));
        benchmark::ClobberMemory();
    }
}

void MemcpyScreen(benchmark::State& state)
{
    Scene& s = TheScene();
    // The copy is taken once. Each memcpy then moves exactly the target's sizeInBytes, as many
    // bytes as a full draw writes.
    const QImage source = s.target.copy();
    for (auto _ : state) {
        std::memcpy(s.target.bits(), source.constBits(), static_cast<std::size_t>(source.sizeInBytes()));
        benchmark::ClobberMemory();
    }
}

void PainterPerTileScreen(benchmark::State& state)
{
    Scene& s = TheScene();
    for (auto _ : state) {
        QPainter painter(&s.target);
        for (int r = 0; r < kScreenRows; ++r) {
            for (int c = 0; c < kScreenColumns; ++c) {
                const MapTile& tile = s.map.TileAt(c, r);
                // For an index stored row by row as row * kAtlasColumns + column, % gives the
                // atlas column and / gives the row.
                const QRect source((tile.groundIndex % kAtlasColumns) * kTileSize,
                                   (tile.groundIndex / kAtlasColumns) * kTileSize, kTileSize, kTileSize);
                const bool flipX = tile.mirrorFlags & kMirrorLeftToRight;
                const bool flipY = tile.mirrorFlags & kMirrorTopToBottom;
                // A scale of -1 mirrors an axis. Shifting the origin by one extra kTileSize keeps
                // the tile in its cell: for flipX, x' = (c + 1) * kTileSize - x maps 0..kTileSize
                // onto c * kTileSize..(c + 1) * kTileSize.
                painter.setTransform(QTransform(flipX ? -1 : 1, 0, 0, flipY ? -1 : 1,
                                                c * kTileSize + (flipX ? kTileSize : 0),
                                                r * kTileSize + (flipY ? kTileSize : 0)));
                painter.drawImage(QRect(0, 0, kTileSize, kTileSize), s.atlas, source);
            }
        }
    }
}

void RenderWholeMap144(benchmark::State& state)
{
    const QImage atlas = RandomAtlas();
    const CH2Map map = RandomMap(kExportSide, kExportSide);
    for (auto _ : state) {
        // RenderWholeMap returns a new picture each iteration, which the memcpy baseline matches
        // by allocating inside its loop.
        const QImage picture = RenderWholeMap(map, atlas);
        benchmark::DoNotOptimize(picture.constBits());
    }
}

void MemcpyWholeMap144(benchmark::State& state)
{
    // This is the byte count of a 144 x 144 tile picture at 4 bytes per RGB32 pixel. Starting from
    // std::size_t keeps the product out of int arithmetic.
    const std::size_t bytes = std::size_t{kExportSide} * kExportSide * kTileSize * kTileSize * 4;
    const std::unique_ptr<char[]> source(new char[bytes]);
    // Filling the source touches its pages once, so the timed copies do not include their
    // first-touch cost.
    std::memset(source.get(), 1, bytes);
    for (auto _ : state) {
        const std::unique_ptr<char[]> picture(new char[bytes]);
        std::memcpy(picture.get(), source.get(), bytes);
        benchmark::DoNotOptimize(picture.get());
    }
}

BENCHMARK(DrawTilesScreen)->Unit(benchmark::kMicrosecond);
// Each Arg becomes state.range(0), the level.
BENCHMARK(DrawTilesScreenReduced)->Unit(benchmark::kMicrosecond)->Arg(1)->Arg(2)->Arg(3);
BENCHMARK(MemcpyScreen)->Unit(benchmark::kMicrosecond);
BENCHMARK(PainterPerTileScreen)->Unit(benchmark::kMicrosecond);
BENCHMARK(RenderWholeMap144)->Unit(benchmark::kMillisecond);
BENCHMARK(MemcpyWholeMap144)->Unit(benchmark::kMillisecond);

const RegisterPair kDrawVsMemcpy("DrawTilesScreen", "MemcpyScreen", "at most 1.3");
const RegisterPair kDrawHalf("DrawTilesScreenReduced/1", "MemcpyScreen", "at most 1.6");
const RegisterPair kDrawQuarter("DrawTilesScreenReduced/2", "MemcpyScreen", "at most 1.6");
const RegisterPair kDrawEighth("DrawTilesScreenReduced/3", "MemcpyScreen", "at most 1.6");
// A goal of 0.5 asks the tile drawer to take at most half the time of one QPainter draw per tile.
const RegisterPair kDrawVsPainter("DrawTilesScreen", "PainterPerTileScreen", "at most 0.5");
// With an empty goal the ratio is printed without a target.
const RegisterPair kExport("RenderWholeMap144", "MemcpyWholeMap144", "");

} // namespace
