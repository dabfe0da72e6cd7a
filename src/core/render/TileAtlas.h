#pragma once

#include "core/render/PaletteCycle.h"

#include <QImage>
#include <QString>

#include <optional>

// The tile atlas: the 432 ground images on one 864 x 512 surface in the
// format that paints use (QImage::Format_RGB32), so that drawing a tile is a
// plain copy of rows. Built once per run from a picture file.

// Terrain.png in the Data/ folder beside the running executable (a build,
// an unpacked folder), else in ../share/velmora/Data/ (an installed program).
QString DefaultTerrainPath();

// The largest tile picture decoded, on either side: four times the atlas's
// width and more. A picture that declares more is refused before decoding, so
// that a few bytes cannot make the program reserve gigabytes.
inline constexpr int kMaxTerrainPictureSide = 4096;

// Decodes the picture file at `path` whole into `picture`. Only a regular
// file is read: a FIFO, a pipe or a device fails at once and never blocks. A
// picture larger than kMaxTerrainPictureSide on a side, or one that does not
// decode to its end (a truncated file), fails and leaves `picture` null.
// Returns the reason, in words for the user, or an empty string.
QString LoadTerrainPicture(const QString& path, QImage& picture);

// A black atlas with `picture` drawn on it (DrawAtlasPicture).
QImage MakeTileAtlas(const QImage& picture);

// A black atlas with the picture at `path` drawn on it at 1:1 from the
// top-left corner. The picture is decoded into `terrainImage` only while it is
// drawn, and released afterwards. A picture that is missing or cannot be
// decoded whole (LoadTerrainPicture) leaves the atlas black: the map is still
// drawn, and nothing is said.
QImage BuildTileAtlas(const QString& path, QImage& terrainImage);
// The same, keeping in `cycle` the colour cycle of a palette picture (nothing
// for any other), before the decoded picture is released.
QImage BuildTileAtlas(const QString& path, QImage& terrainImage, std::optional<PaletteCycle>& cycle);
