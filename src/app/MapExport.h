#pragma once

#include "map/AtlasGeometry.h"

#include <QImage>
#include <QString>

class CH2Map;

// Whether `path` names a map file by its extension, in any letter case.
bool IsMapFileName(const QString& path);

// Draws the whole map in memory, width * tileSize by height * tileSize
// pixels, from `atlas`, the atlas of that tile size. Returns a null image when
// the picture would take more than 1 GiB.
QImage RenderWholeMap(const CH2Map& map, const QImage& atlas, int tileSize = kTileSize);

// Writes the picture of the whole map to `path` as a PNG image, tiles of
// `tileSize` pixels from `atlas`, the atlas of that size. The picture is
// streamed to the file a band at a time, so a map of any size whose picture
// PNG can hold is written. The file is written aside and renamed into place,
// so a failure never leaves half a picture, and a path with a map file's
// extension is refused, so that a map is never overwritten. Returns what went
// wrong, in words for the user, or an empty string.
QString ExportMapPicture(const CH2Map& map, const QImage& atlas, const QString& path, int tileSize = kTileSize);
