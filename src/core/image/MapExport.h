#pragma once

#include "core/image/MapPicturePng.h"
#include "core/map/AtlasGeometry.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <cstdint>

class CH2Map;
struct MapObjects;

// Draws the whole map in memory, width * tileSize by height * tileSize
// pixels, from `atlas`, the atlas of that tile size. Returns a null image when
// the picture would take more than 1 GiB.
QImage RenderWholeMap(const CH2Map& map, const QImage& atlas, int tileSize = kTileSize);

// Writes the picture of the whole map to `path` as a PNG image, tiles of
// `tileSize` pixels from `atlas`, the atlas of that size. The target is
// checked first (CheckWriteTarget): a map is never overwritten, however the
// name leads to it, and only a regular file is replaced. The picture is
// streamed to the file a band at a time, so a map of any size whose picture
// PNG can hold is written, aside, and renamed into place, so a failure never
// leaves half a picture. Returns what went wrong, in words for the user, or an
// empty string.
// `progress`, if given, follows the drawing and may stop it: nothing is then
// left behind. `objects`, if given, are marked over the ground.
QString ExportMapPicture(const CH2Map& map, const QImage& atlas, const QString& path, int tileSize = kTileSize,
                         const ExportProgress& progress = {}, const MapObjects* objects = nullptr);

// Writes `picture` to `path` as a PNG image, by the same rules as the export:
// a target that is refused is left alone, and the file is written aside and
// renamed into place. Returns what went wrong, in words for the user, or an
// empty string.
QString WritePngPicture(const QImage& picture, const QString& path);

// The picture names for `--export-dir`, one per map in command-line order:
// "<map name>.png" for the first map of a name, then "<map name>-2.png",
// "-3", ... Names are compared without regard to letter case, so that no two
// pictures clash on a file system that ignores case either.
QStringList ExportDirPictureNames(const QStringList& mapFiles);
