#include "core/catalogue/CatalogueEntry.h"

#include "core/catalogue/ThumbnailAtlas.h"
#include "core/catalogue/ThumbnailCache.h"
#include "core/map/H2Map.h"
#include "core/map/MapGridFile.h"
#include "core/map/MapTexts.h"
#include "core/platform/FilePaths.h"
#include "core/render/MapThumbnail.h"

#include <QByteArrayList>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

// Tiles read at a time when a grid is counted: a few hundred kilobytes.
constexpr std::int32_t kTilesPerRead = 16384;

QByteArray CensusText(const TerrainCensus& census)
{
    QByteArrayList counts;
    for (const std::int32_t count : census.counts)
        counts += QByteArray::number(count);
    return counts.join(' ');
}

// The census a thumbnail carries, if it is whole and fits the map: the cache
// is outside input like the map itself.
std::optional<TerrainCensus> ParseCensus(const QByteArray& text, std::int64_t tiles)
{
    const QByteArrayList counts = text.split(' ');
    if (counts.size() != kTerrainKindCount)
        return std::nullopt;
    TerrainCensus census;
    std::int64_t total = 0;
    for (std::size_t k = 0; k < census.counts.size(); ++k) {
        bool number = false;
        census.counts[k] = counts[static_cast<qsizetype>(k)].toInt(&number);
        if (!number || census.counts[k] < 0)
            return std::nullopt;
        total += census.counts[k];
    }
    if (total > tiles)
        return std::nullopt;
    return census;
}

const QByteArray* TextOf(const ThumbnailCache::Found& thumbnail, const char* key)
{
    for (const auto& [name, value] : thumbnail.texts) {
        if (name == key)
            return &value;
    }
    return nullptr;
}

// The census kept with a current thumbnail, if it is there and sound.
std::optional<TerrainCensus> CensusIn(const ThumbnailCache::Found& thumbnail, const CatalogueEntry& entry)
{
    const QByteArray* census = TextOf(thumbnail, kCensusTextKey);
    return census ? ParseCensus(*census, std::int64_t{entry.width} * entry.height) : std::nullopt;
}

// Whether a thumbnail is to be made: there is none, or the program made it
// (it keeps its census there) with other tiles. Another program's is left
// as it is: the cache is shared.
bool NeedsThumbnail(const std::optional<ThumbnailCache::Found>& thumbnail, const ThumbnailAtlas& atlas)
{
    if (!thumbnail)
        return true;
    const QByteArray* drawnWith = TextOf(*thumbnail, kAtlasTextKey);
    return TextOf(*thumbnail, kCensusTextKey) && (!drawnWith || *drawnWith != atlas.digest);
}

// Goes over the grid a run of tiles at a time, the runs going across rows so
// that a narrow map takes few reads, handing each run and the grid index of
// its first tile to `take`. False when it could not be read.
bool GoOverGrid(MapGridFile& grid, const std::function<void(const MapTile*, std::int32_t, std::int64_t)>& take)
{
    const std::int32_t width = grid.Width();
    if (width <= 0 || grid.Height() <= 0)
        return true;
    const std::int64_t total = std::int64_t{width} * grid.Height();
    std::vector<MapTile> run(static_cast<std::size_t>(std::min<std::int64_t>(total, kTilesPerRead)));
    for (std::int64_t first = 0; first < total; first += kTilesPerRead) {
        const auto count = static_cast<std::int32_t>(std::min<std::int64_t>(kTilesPerRead, total - first));
        if (!grid.ReadTiles(static_cast<std::int32_t>(first / width), static_cast<std::int32_t>(first % width), count,
                            run.data()))
            return false;
        take(run.data(), count, first);
    }
    return true;
}

bool CountGrid(MapGridFile& grid, TerrainCensus& census)
{
    return GoOverGrid(
        grid, [&census](const MapTile* run, std::int32_t count, std::int64_t) { CountTiles(census, run, count); });
}

// The entry of `file` with what its header says, the map opened in `grid`;
// with `error` when it could not be opened.
CatalogueEntry OpenEntry(const FoundMapFile& file, MapGridFile& grid)
{
    CatalogueEntry entry;
    entry.path = file.path;
    entry.stamp = file.stamp;
    if (!grid.Open(file.path)) {
        entry.error = grid.ErrorString();
        return entry;
    }
    const CH2Map& header = grid.Header();
    entry.name = MapName(header);
    entry.description = MapDescription(header);
    entry.width = header.width;
    entry.height = header.height;
    entry.facts = FactsOf(header);
    return entry;
}

// Draws the thumbnail of a counted map and keeps it with its census and the
// atlas's digest; a map that cannot be drawn is marked so that it is not
// tried again.
void StoreThumbnail(MapGridFile& grid, const CatalogueEntry& entry, const ThumbnailCache& cache,
                    const ThumbnailAtlas& atlas)
{
    const QImage thumbnail = grid.Width() > 0 && grid.Height() > 0
                                 ? MapThumbnail(grid, atlas.levels, static_cast<int>(ThumbnailCache::Size::Normal))
                                 : QImage();
    if (thumbnail.isNull())
        cache.StoreFailure(entry.path, entry.stamp);
    else
        cache.Store(
            entry.path, entry.stamp, ThumbnailCache::Size::Normal, thumbnail,
            {{QByteArray(kCensusTextKey), CensusText(entry.census)}, {QByteArray(kAtlasTextKey), atlas.digest}});
}

} // namespace

QString CatalogueEntry::FileName() const { return DisplayPath(path.mid(path.lastIndexOf(u'/') + 1)); }

CatalogueEntry ReadCatalogueEntry(const FoundMapFile& file, const ThumbnailCache* cache, const ThumbnailAtlas* atlas)
{
    MapGridFile grid;
    CatalogueEntry entry = OpenEntry(file, grid);
    const auto fail = [&entry, cache](const QString& reason) {
        entry.error = reason;
        if (cache && !cache->HasFailure(entry.path, entry.stamp))
            cache->StoreFailure(entry.path, entry.stamp);
        return entry;
    };
    if (!entry.Readable())
        return fail(entry.error);
    const std::optional<ThumbnailCache::Found> thumbnail =
        cache ? cache->Find(entry.path, entry.stamp, ThumbnailCache::Size::Normal) : std::nullopt;
    // A thumbnail made again keeps the census counted now, never the one it
    // replaces.
    const bool remake =
        cache && atlas && NeedsThumbnail(thumbnail, *atlas) && !cache->HasFailure(entry.path, entry.stamp);
    const std::optional<TerrainCensus> kept = thumbnail && !remake ? CensusIn(*thumbnail, entry) : std::nullopt;
    entry.censusFromThumbnail = kept.has_value();
    if (kept)
        entry.census = *kept;
    else if (!CountGrid(grid, entry.census))
        return fail(grid.ErrorString());
    if (remake)
        StoreThumbnail(grid, entry, *cache, *atlas);
    return entry;
}

std::optional<CatalogueEntry> RecheckCatalogueEntry(const FoundMapFile& file, const ThumbnailCache& cache,
                                                    const ThumbnailAtlas* atlas)
{
    const QString thumbnail = cache.ThumbnailPath(file.path, ThumbnailCache::Size::Normal);
    if (!ThumbnailCache::LoadPicture(thumbnail, ThumbnailCache::Size::Normal).isNull())
        return std::nullopt;
    cache.Remove(file.path, ThumbnailCache::Size::Normal);
    return ReadCatalogueEntry(file, &cache, atlas);
}

CatalogueMap ReadCatalogueMap(const FoundMapFile& file)
{
    MapGridFile grid;
    CatalogueMap map{OpenEntry(file, grid), nullptr, {}};
    CatalogueEntry& entry = map.entry;
    if (!entry.Readable())
        return map;
    ActionTiles actions(entry.width, entry.height);
    const bool read = GoOverGrid(grid, [&](const MapTile* run, std::int32_t count, std::int64_t first) {
        CountTiles(entry.census, run, count);
        actions.Collect(run, count, first);
    });
    if (!read) {
        entry.error = grid.ErrorString();
        return map;
    }
    ObjectsRead objects = grid.ReadObjects(actions);
    map.objects = std::move(objects.objects);
    map.objectsFailure = std::move(objects.failure);
    return map;
}
