#pragma once

#include <QImage>
#include <QString>

class CH2Map;

// Whether `path` names a map file by its extension, in any letter case.
bool IsMapFileName(const QString& path);

// Draws the whole map, width * 32 by height * 32 pixels, from `atlas`.
// Returns a null image when the picture would not fit in memory or in a PNG.
QImage RenderWholeMap(const CH2Map& map, const QImage& atlas);

// Writes the picture of the whole map to `path` as a PNG image. The file is
// written aside and renamed into place, so a failure never leaves half a
// picture, and a path with a map file's extension is refused, so that a map is
// never overwritten. Returns what went wrong, in words for the user, or an
// empty string.
QString ExportMapPicture(const CH2Map& map, const QImage& atlas, const QString& path);
