// The collection with the shared thumbnail cache: the census kept with the
// thumbnails it makes, read back without the grid; other programs'
// thumbnails left alone; failures marked once.

#include "SampleMap.h"
#include "TestFiles.h"

#include "core/catalogue/CatalogueEntry.h"
#include "core/catalogue/FileStamp.h"
#include "core/catalogue/ThumbnailAtlas.h"
#include "core/catalogue/ThumbnailCache.h"
#include "core/render/TileAtlas.h"

#include <QByteArrayList>
#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Returns the census text of the normal-size thumbnail for the file's path and stamp, or a marker
// string for no thumbnail or no census, so each outcome compares as a distinct value.
QByteArray CensusTextOf(const ThumbnailCache& cache, const FoundMapFile& file)
{
    const auto found = cache.Find(file.path, file.stamp, ThumbnailCache::Size::Normal);
    if (!found)
        return "no thumbnail";
    for (const auto& [key, value] : found->texts) {
        if (key == kCensusTextKey)
            return value;
    }
    return "no census";
}

// Each test gets fresh files, a thumbnail cache in their folder, and an atlas built from the
// default terrain picture, whose digest is stored with thumbnails under kAtlasTextKey.
class CachedCatalogue : public ::testing::Test {
protected:
    FoundMapFile Map(const QString& name, const QByteArray& bytes) const
    {
        const QString path = files.Write(name, bytes);
        return {path, StampOf(path).value()};
    }
    TestFiles files;
    ThumbnailCache cache{files.Path("cache")};
    // The QImage passed is needed only as BuildTileAtlas's second argument and is dropped
    // afterwards.
    ThumbnailAtlas atlas{[] {
        QImage terrain;
        return BuildTileAtlas(DefaultTerrainPath(), terrain);
    }()};
};

TEST_F(CachedCatalogue, TheCensusIsKeptWithTheThumbnailAndReadBackFromIt)
{
    // 4 x 1 tiles: water, grass, grass, beach.
    const FoundMapFile map = Map(
        "Map.mp2", EncodeMapFile(4, 1, std::vector<MapTile>{MakeTile(0), MakeTile(40), MakeTile(41), MakeTile(420)}));
    // With no thumbnail yet, the grid is counted and its census stored with the new thumbnail: 1
    // water, 2 grass and 1 beach over the nine kinds.
    const CatalogueEntry cold = ReadCatalogueEntry(map, &cache, &atlas);
    ASSERT_TRUE(cold.Readable());
    EXPECT_EQ(CensusTextOf(cache, map), "1 2 0 0 0 0 0 0 1");

    // Each case plants a thumbnail with the current digest; only the text of nine counts summing
    // to the map's 4 tiles is believed, while a sum of 5, too few counts, letters or a negative
    // count fall back to the grid's counts.
    const struct {
        QByteArray stored; // the census text of the thumbnail in the cache
        std::array<std::int32_t, kTerrainKindCount> read;
    } cases[] = {
        {"0 0 0 0 0 0 0 4 0", {0, 0, 0, 0, 0, 0, 0, 4, 0}}, // taken from the cache, not the grid
        {"0 0 0 0 0 0 0 5 0", {1, 2, 0, 0, 0, 0, 0, 0, 1}}, // more tiles than the map has
        {"1 2 3", {1, 2, 0, 0, 0, 0, 0, 0, 1}},
        {"a b c d e f g h i", {1, 2, 0, 0, 0, 0, 0, 0, 1}},
        {"-1 0 0 0 0 0 0 0 0", {1, 2, 0, 0, 0, 0, 0, 0, 1}},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(cache.Store(map.path, map.stamp, ThumbnailCache::Size::Normal, QImage(4, 1, QImage::Format_RGB32),
                                {{kCensusTextKey, c.stored}, {kAtlasTextKey, atlas.digest}}));
        EXPECT_EQ(ReadCatalogueEntry(map, &cache, &atlas).census.counts, c.read) << c.stored.constData();
        // A thumbnail with a matching stamp and digest is not rewritten, even when its census text
        // is rejected.
        EXPECT_EQ(CensusTextOf(cache, map), c.stored) << "a current thumbnail is not replaced";
    }
}

TEST_F(CachedCatalogue, AnotherProgramsThumbnailIsLeftAlone)
{
    const FoundMapFile map = Map("Map.mp2", MakeSampleMap(8, 8, 1));
    // No texts at all, as a thumbnail written by another program would have.
    ASSERT_TRUE(cache.Store(map.path, map.stamp, ThumbnailCache::Size::Normal, QImage(8, 8, QImage::Format_RGB32), {}));
    const CatalogueEntry entry = ReadCatalogueEntry(map, &cache, &atlas);
    // Counted from the 8 x 8 grid, 64 tiles, and no census is added to that thumbnail.
    EXPECT_EQ(std::accumulate(entry.census.counts.begin(), entry.census.counts.end(), 0), 64);
    EXPECT_EQ(CensusTextOf(cache, map), "no census");
}

TEST_F(CachedCatalogue, FailuresAreMarkedAndAMarkedMapIsStillListed)
{
    const FoundMapFile broken = Map("Broken.mp2", "not a map");
    EXPECT_FALSE(ReadCatalogueEntry(broken, &cache, &atlas).Readable());
    EXPECT_TRUE(cache.HasFailure(broken.path, broken.stamp));

    const FoundMapFile marked = Map("Marked.mp2", MakeSampleMap(8, 8, 2));
    // An existing failure mark stops a thumbnail being made, but the entry is still read from the
    // map.
    ASSERT_TRUE(cache.StoreFailure(marked.path, marked.stamp));
    const CatalogueEntry entry = ReadCatalogueEntry(marked, &cache, &atlas);
    EXPECT_TRUE(entry.Readable());
    EXPECT_EQ(entry.width, 8);
    EXPECT_EQ(CensusTextOf(cache, marked), "no thumbnail") << "not tried again";

    const FoundMapFile empty = Map("Empty.mp2", EncodeMapFile(0, 0, {}));
    EXPECT_TRUE(ReadCatalogueEntry(empty, &cache, &atlas).Readable());
    // A 0 x 0 map reads fine, yet has no tiles to draw, so it is marked as a failure.
    EXPECT_TRUE(cache.HasFailure(empty.path, empty.stamp)) << "a map without tiles has no thumbnail to make";
}

// Cache files that are not what they seem are made again, with the census
// of the map: a picture that does not decode is not believed once it is
// checked, and a thumbnail of the program's drawn with other tiles is made
// again from the map, its census with it.
TEST_F(CachedCatalogue, ThumbnailsThatCannotBeTrustedAreMadeAgain)
{
    const FoundMapFile map = Map(
        "Map.mp2", EncodeMapFile(4, 1, std::vector<MapTile>{MakeTile(0), MakeTile(40), MakeTile(41), MakeTile(420)}));
    const QByteArray counted = "1 2 0 0 0 0 0 0 1";
    const QString thumbnail = cache.ThumbnailPath(map.path, ThumbnailCache::Size::Normal);
    // The planted census claims all four tiles are beach, so an entry showing the grid's counts
    // proves it was not believed; an empty digest leaves the atlas text out.
    const auto storeOurs = [&](const QByteArray& atlasDigest) {
        ThumbnailCache::Texts texts{{kCensusTextKey, "0 0 0 0 0 0 0 0 4"}}; // all beach
        if (!atlasDigest.isEmpty())
            texts.append({kAtlasTextKey, atlasDigest});
        ASSERT_TRUE(
            cache.Store(map.path, map.stamp, ThumbnailCache::Size::Normal, QImage(4, 1, QImage::Format_RGB32), texts));
    };
    const struct {
        const char* what;
        std::function<void()> plant;
    } cases[] = {
        {"a picture that does not decode",
         [&] {
             storeOurs(atlas.digest);
             QFile file(thumbnail);
             ASSERT_TRUE(file.open(QIODevice::ReadWrite));
             // Just past the IDAT chunk type, so the bytes overwritten are the PNG's compressed
             // picture data.
             file.seek(file.readAll().indexOf("IDAT") + 4);
             file.write(QByteArray(8, '\xFF')); // into the compressed picture
         }},
        {"drawn with another atlas", [&] { storeOurs("0123456789abcdef"); }},
        {"drawn before atlases were recorded", [&] { storeOurs({}); }},
        {"a failure mark of the file before its permissions were mended",
         [&] {
             QFile::remove(thumbnail);
             FileStamp before = map.stamp;
             // Differs from the file's stamp only in its status-change time, as after a permission
             // change, so the mark belongs to an earlier state.
             --before.statusChanged;
             ASSERT_TRUE(cache.StoreFailure(map.path, before));
         }},
    };
    for (const auto& c : cases) {
        c.plant();
        CatalogueEntry entry = ReadCatalogueEntry(map, &cache, &atlas);
        // A census read from the thumbnail is checked again against its picture; when the recheck
        // gives nothing, the first entry stands.
        if (entry.censusFromThumbnail)
            entry = RecheckCatalogueEntry(map, cache, &atlas).value_or(entry);
        QByteArrayList shown;
        for (const std::int32_t count : entry.census.counts)
            shown += QByteArray::number(count);
        EXPECT_EQ(shown.join(' '), counted) << c.what;
        EXPECT_EQ(CensusTextOf(cache, map), counted) << c.what;
        const auto found = cache.Find(map.path, map.stamp, ThumbnailCache::Size::Normal);
        ASSERT_TRUE(found) << c.what;
        EXPECT_FALSE(ThumbnailCache::LoadPicture(found->path, ThumbnailCache::Size::Normal).isNull()) << c.what;
        EXPECT_TRUE(found->texts.contains({kAtlasTextKey, atlas.digest})) << c.what;
        EXPECT_FALSE(cache.HasFailure(map.path, map.stamp)) << c.what;
    }
}

} // namespace
