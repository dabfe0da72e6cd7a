// The collection's listing of 1,000 maps whose thumbnails are cached (the
// folder walk and each map's entry, its census taken from the thumbnail),
// against reading the same files whole as the program opens a map. The
// memory a list of 10,000 entries takes, its objects and their texts. And
// the peak memory of --catalog --json on a folder holding a sparse map that
// declares 14,654 x 14,654 tiles (4 GB of grid, a few kilobytes on disk),
// against the plain --catalog of the same folder.

#include "PeakMemory.h"
#include "RatioReporter.h"
#include "SampleMap.h"
#include "SampleMapFile.h"

#include "core/catalogue/CatalogueEntry.h"
#include "core/catalogue/MapFolderScan.h"
#include "core/catalogue/ThumbnailAtlas.h"
#include "core/catalogue/ThumbnailCache.h"
#include "core/map/H2Map.h"
#include "core/render/TileAtlas.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <array>

namespace {

constexpr int kListedMaps = 1000;
constexpr int kEntriesInMemory = 10000;
constexpr double kMemoryGoalMegabytes = 200;

// The 1,000 maps, of the four standard sizes, in folders of 100 as players
// keep them, and a thumbnail cache of their own that holds every map's
// thumbnail: made once per run.
struct CachedCollection {
    QTemporaryDir folder;
    QString maps = folder.filePath(QStringLiteral("maps"));
    ThumbnailCache cache{folder.filePath(QStringLiteral("cache"))};

    CachedCollection()
    {
        const std::array<QByteArray, 4> samples = {MakeSampleMap(36, 36, 1), MakeSampleMap(72, 72, 2),
                                                   MakeSampleMap(108, 108, 3), MakeSampleMap(144, 144, 4)};
        for (int i = 0; i < kListedMaps; ++i) {
            const QString subfolder = QStringLiteral("%1/Part %2").arg(maps).arg(i / 100);
            QDir().mkpath(subfolder);
            QFile file(QStringLiteral("%1/Map %2.mp2").arg(subfolder).arg(i));
            file.open(QIODevice::WriteOnly);
            file.write(samples[static_cast<std::size_t>(i) % samples.size()]);
        }
        QImage terrainImage;
        const ThumbnailAtlas atlas(BuildTileAtlas(DefaultTerrainPath(), terrainImage));
        for (const FoundMapFile& file : FindMapFiles(maps).maps)
            ReadCatalogueEntry(file, &cache, &atlas);
    }
};

const CachedCollection& Collection()
{
    static const CachedCollection collection;
    return collection;
}

void ListCachedCollection(benchmark::State& state)
{
    const CachedCollection& collection = Collection();
    for (auto _ : state) {
        const MapTree tree = FindMapFiles(collection.maps);
        for (const FoundMapFile& file : tree.maps) {
            const CatalogueEntry entry = ReadCatalogueEntry(file, &collection.cache, nullptr);
            benchmark::DoNotOptimize(entry.census.counts.data());
        }
    }
}

// The baseline: the same files, each read whole, its objects included.
void ReadCollectionWhole(benchmark::State& state)
{
    const QStringList paths = [] {
        QStringList found;
        for (const FoundMapFile& file : FindMapFiles(Collection().maps).maps)
            found += file.path;
        return found;
    }();
    for (auto _ : state) {
        for (const QString& path : paths) {
            const CH2Map map = ReadSampleMap(path, MapParts::WithObjects);
            benchmark::DoNotOptimize(map.tiles.get());
        }
    }
}

std::size_t TextBytes(const QString& text) { return static_cast<std::size_t>(text.capacity()) * sizeof(QChar); }

// What one entry holds: the object and what it owns beside.
std::size_t EntryBytes(const CatalogueEntry& entry)
{
    std::size_t bytes = sizeof(CatalogueEntry) + TextBytes(entry.path) + TextBytes(entry.error) + TextBytes(entry.name)
                        + TextBytes(entry.description) + entry.facts.players.capacity() * sizeof(PlayerFacts);
    for (const ConditionFacts* condition : {&entry.facts.victory, &entry.facts.loss})
        bytes += condition->rawParameters.capacity() * sizeof(int);
    return bytes;
}

// 10,000 entries as the collection keeps them, each with its own path and
// texts (the 1,000 maps' entries, ten times over under other names).
void MemoryOfTenThousandEntries(benchmark::State& state)
{
    const QList<FoundMapFile> files = FindMapFiles(Collection().maps).maps;
    std::size_t bytes = 0;
    for (auto _ : state) {
        QList<CatalogueEntry> list;
        list.reserve(kEntriesInMemory);
        for (int i = 0; i < kEntriesInMemory; ++i) {
            FoundMapFile file = files[i % files.size()];
            CatalogueEntry entry = ReadCatalogueEntry(file, &Collection().cache, nullptr);
            entry.path = QStringLiteral("%1/Copy %2/%3").arg(Collection().maps).arg(i / files.size()).arg(i);
            list.append(std::move(entry));
        }
        bytes = static_cast<std::size_t>(list.capacity() - list.size()) * sizeof(CatalogueEntry);
        for (const CatalogueEntry& entry : list)
            bytes += EntryBytes(entry);
        benchmark::DoNotOptimize(list.data());
    }
    const double megabytes = static_cast<double>(bytes) / 1e6;
    state.counters["list_MB"] = megabytes;
    state.counters["goal_MB"] = kMemoryGoalMegabytes;
    if (megabytes > kMemoryGoalMegabytes)
        state.SkipWithError("the list takes more memory than its goal");
}

void PeakMemoryCatalogueJsonOfSparseMap(benchmark::State& state)
{
    constexpr int kDeclaredSide = 14654;
    const QTemporaryDir directory;
    const QString sparse = directory.filePath("sparse.mp2");
    if (!WriteSparseMap(sparse, kDeclaredSide)) {
        state.SkipWithError("could not write the map");
        return;
    }
    ComparePeaks(state, {"--catalog", directory.path(), "--json"}, {"--catalog", directory.path()}, 1.5);
}

BENCHMARK(ReadCollectionWhole)->Unit(benchmark::kMillisecond);
BENCHMARK(ListCachedCollection)->Unit(benchmark::kMillisecond);
BENCHMARK(PeakMemoryCatalogueJsonOfSparseMap)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(MemoryOfTenThousandEntries)->Unit(benchmark::kMillisecond)->Iterations(1);

const RegisterPair kListing("ListCachedCollection", "ReadCollectionWhole", "at most 2");

} // namespace
