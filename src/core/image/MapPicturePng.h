#pragma once

#include "core/map/AtlasGeometry.h"

#include <QString>

#include <cstdint>
#include <functional>

class CH2Map;
struct MapObjects;
class QImage;
class QIODevice;

// Whether a map of `width` x `height` tiles can be exported as one picture
// with tiles of `tileSize` pixels: empty when it can, otherwise why not, in
// words for the user. Decided from the header's size alone, so that a map too
// large is refused before its grid is read. The one place that holds the
// export's size limits.
QString ExportRefusal(std::int32_t width, std::int32_t height, int tileSize = kTileSize);

// Told after each band how many of the map's tile rows are written; answers
// whether to go on.
using ExportProgress = std::function<bool(int rowsDone, int rowsTotal)>;

// What a picture stopped by its progress reports.
QString ExportCancelledText();

// How the picture of a map is drawn and written in bands, so that what the
// bands hold is bounded by bytes whatever the map's shape: whole rows of tiles
// while one fits in the band's bytes; otherwise each row of tiles in stripes
// of pixel rows, each stripe drawn a chunk of columns at a time (the chunk's
// tiles drawn again for every stripe). A band never holds less than one row of
// pixels, which PNG writes whole.
struct ExportBands {
    int tileRows;     // rows of tiles a band covers
    int pixelRows;    // rows of pixels a band holds
    int chunkColumns; // columns of tiles drawn at a time: all of them unless striped
    bool striped;

    // What the band and the chunk hold together, in bytes, for a map
    // `width` tiles wide.
    qint64 Bytes(std::int32_t width, int tileSize) const;
};

// What a band holds at most, beyond one row of pixels.
inline constexpr qint64 kExportBandBytes = 8 << 20;

ExportBands PlanExportBands(std::int32_t width, std::int32_t height, int tileSize, qint64 bandBytes = kExportBandBytes);

// Draws the whole map, tiles of `tileSize` pixels from `atlas` (the atlas of
// that size), into a PNG picture on `device`, in bands (PlanExportBands), so
// the memory it takes is bounded whatever the map's size and shape. The
// pixels do not depend on the bands. `objects`, if given, are marked over the
// ground. Returns what went wrong, in words for the user, or an empty string.
QString WriteMapPicturePng(const CH2Map& map, const QImage& atlas, int tileSize, QIODevice& device,
                           const ExportProgress& progress = {}, const MapObjects* objects = nullptr,
                           qint64 bandBytes = kExportBandBytes);
