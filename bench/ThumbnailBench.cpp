// A file manager's thumbnail of a map (read, drawn from reduced tiles, scaled
// to 256 pixels), against reading the same map alone. The atlases are made
// once, as the program makes them; writing the PNG file is left out, being
// the image library's work and not the drawing's. The collection's thumbnail
// of a map (its grid read a band at a time, drawn, and stored in the shared
// cache as a PNG file), against the same. And the peak memory of the
// program's thumbnail of a sparse map declaring 14,654 x 14,654 tiles (4 GB
// of grid, a few kilobytes on disk), against that of a real 144 x 144 map.

#include "PeakMemory.h"
#include "RatioReporter.h"
#include "SampleMap.h"
#include "SampleMapFile.h"

#include "core/catalogue/ThumbnailCache.h"
#include "core/map/H2Map.h"
#include "core/map/MapGridFile.h"
#include "core/render/MapThumbnail.h"
#include "core/render/TileAtlas.h"
#include "core/render/TileAtlasLevels.h"

#include <QTemporaryDir>

namespace {

constexpr int kMapSize = 144;

QString MapFile() { return SampleMapFile(kMapSize, 3); }

void ReadMapAlone(benchmark::State& state)
{
    const QString path = MapFile();
    for (auto _ : state) {
        const CH2Map map = ReadSampleMap(path);
        benchmark::DoNotOptimize(map.tiles.get());
    }
}

void ThumbnailOfMap(benchmark::State& state)
{
    const QString path = MapFile();
    QImage terrainImage;
    const TileAtlasLevels atlases(BuildTileAtlas(DefaultTerrainPath(), terrainImage));
    for (auto _ : state) {
        const CH2Map map = ReadSampleMap(path);
        const QImage thumbnail = MapThumbnail(map, atlases, 256);
        benchmark::DoNotOptimize(thumbnail.constBits());
    }
}

void StoreThumbnailOfMap(benchmark::State& state)
{
    const QString path = MapFile();
    const QTemporaryDir cacheHome;
    const ThumbnailCache cache(cacheHome.path());
    const FileStamp stamp = StampOf(path).value_or(FileStamp{});
    QImage terrainImage;
    const TileAtlasLevels atlases(BuildTileAtlas(DefaultTerrainPath(), terrainImage));
    for (auto _ : state) {
        MapGridFile grid;
        grid.Open(path);
        const QImage thumbnail = MapThumbnail(grid, atlases, 256);
        if (!cache.Store(path, stamp, ThumbnailCache::Size::Large, thumbnail, {})) {
            state.SkipWithError("could not store the thumbnail");
            return;
        }
    }
}

void PeakMemoryThumbnailOfSparseMap(benchmark::State& state)
{
    constexpr int kDeclaredSide = 14654;
    const QTemporaryDir directory;
    const QString sparse = directory.filePath("sparse.mp2");
    if (!WriteSparseMap(sparse, kDeclaredSide)) {
        state.SkipWithError("could not write the map");
        return;
    }
    ComparePeaks(state, {"--thumbnail", "256", sparse, directory.filePath("sparse.png")},
                 {"--thumbnail", "256", MapFile(), directory.filePath("real.png")}, 1.5);
}

BENCHMARK(ReadMapAlone)->Unit(benchmark::kMicrosecond);
BENCHMARK(ThumbnailOfMap)->Unit(benchmark::kMicrosecond);
BENCHMARK(StoreThumbnailOfMap)->Unit(benchmark::kMicrosecond);
BENCHMARK(PeakMemoryThumbnailOfSparseMap)->Unit(benchmark::kMillisecond)->Iterations(1);

const RegisterPair kPair("ThumbnailOfMap", "ReadMapAlone", "at most 3");
const RegisterPair kStored("StoreThumbnailOfMap", "ReadMapAlone", "at most 3");

} // namespace
