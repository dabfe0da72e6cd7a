#pragma once

#include "render/PaletteCycle.h"

#include <QImage>
#include <QString>

#include <optional>

// The tile atlas: the 432 ground images on one 864 x 512 surface in the
// format that paints use (QImage::Format_RGB32), so that drawing a tile is a
// plain copy of rows. Built once per run from a picture file.

// Data/Terrain.png in the directory of the running executable.
QString DefaultTerrainPath();

// A black atlas with the picture at `path` drawn on it at 1:1 from the
// top-left corner. The picture is decoded into `terrainImage` only while it is
// drawn, and released afterwards. A picture that is missing or cannot be
// decoded leaves the atlas black: the map is still drawn, and nothing is said.
QImage BuildTileAtlas(const QString& path, QImage& terrainImage);
// The same, keeping in `cycle` the colour cycle of a palette picture (nothing
// for any other), before the decoded picture is released.
QImage BuildTileAtlas(const QString& path, QImage& terrainImage, std::optional<PaletteCycle>& cycle);

// Draws `picture` onto `atlas` at (0, 0), one pixel to one pixel; what lies
// beyond the atlas is dropped. A picture without alpha is copied; one with
// alpha is blended over what the atlas holds (see the definition for the rule).
void DrawAtlasPicture(QImage& atlas, const QImage& picture);
