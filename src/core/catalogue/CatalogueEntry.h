#pragma once

#include "core/catalogue/FileStamp.h"
#include "core/catalogue/MapFolderScan.h"
#include "core/map/MapFacts.h"
#include "core/stats/TerrainCensus.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

class ThumbnailCache;
struct MapObjects;
struct ThumbnailAtlas;

// What the collection shows of one map file.
struct CatalogueEntry {
    QString path; // absolute, in the program's form of names
    FileStamp stamp;
    QString error; // why the map could not be read, in words for the user; empty when it was

    QString name; // the map's own
    QString description;
    std::int32_t width = 0;
    std::int32_t height = 0;
    MapFacts facts;
    TerrainCensus census;
    // The census was taken from the texts of a thumbnail whose picture was
    // not decoded (RecheckCatalogueEntry).
    bool censusFromThumbnail = false;

    bool Readable() const { return error.isEmpty(); }
    QString FileName() const; // the last part of the path, as a person reads it
};

// The text chunk in which the program keeps a map's census with the
// thumbnails it makes: nine counts in kind order, separated by spaces.
inline constexpr char kCensusTextKey[] = "Thumb::X-Velmora::Terrain";

// Reads what the collection needs of `file`: the header always (name,
// description, size, facts); the census from the current thumbnail in
// `cache` when that thumbnail carries it, so the grid is not read, nor the
// thumbnail's picture; else from the grid, read a run of tiles at a time.
// Given `atlas`, a thumbnail is then made at the normal size and stored with
// the census and the atlas's digest where there is none, or where the
// program's own was drawn with another atlas, unless a failure is marked for
// this version of the file; another program's current thumbnail is left as it
// is. A map that cannot be read gets `error` (the words the window would
// use), and a failure mark in the cache. `cache` and `atlas` may be null.
CatalogueEntry ReadCatalogueEntry(const FoundMapFile& file, const ThumbnailCache* cache, const ThumbnailAtlas* atlas);

// Checks the thumbnail the census of `file`'s entry was taken from
// (censusFromThumbnail) by decoding its picture, which costs more than
// reading the entry: a list is filled first and checked after. A thumbnail
// that does not decode is not believed: it is removed, and the entry read
// again from the map (its thumbnail made again, given `atlas`). Nothing when
// the entry stands.
std::optional<CatalogueEntry> RecheckCatalogueEntry(const FoundMapFile& file, const ThumbnailCache& cache,
                                                    const ThumbnailAtlas* atlas);

// A map as the command line's JSON catalogue tells it: its entry, and what
// stands on it.
struct CatalogueMap {
    CatalogueEntry entry;
    std::shared_ptr<const MapObjects> objects; // null when they could not be read
    QString objectsFailure;                    // and then why
};

// Reads the whole map at `file` as the window would, its objects included,
// with its grid gone over a run of tiles at a time, never held whole: a map
// that declares a vast grid costs no more memory than a small one.
CatalogueMap ReadCatalogueMap(const FoundMapFile& file);
