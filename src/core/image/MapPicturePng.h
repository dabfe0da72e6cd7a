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

// Draws the whole map, tiles of `tileSize` pixels from `atlas` (the atlas of
// that size), into a PNG picture on `device`. The picture is drawn and
// compressed a band of tile rows at a time, so the memory it takes is bounded
// by a band, whatever the map's size. `objects`, if given, are marked over
// the ground. Returns what went wrong, in words for the user, or an empty
// string.
QString WriteMapPicturePng(const CH2Map& map, const QImage& atlas, int tileSize, QIODevice& device,
                           const ExportProgress& progress = {}, const MapObjects* objects = nullptr);
