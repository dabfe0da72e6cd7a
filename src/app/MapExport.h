#pragma once

#include "app/ExportTarget.h"

#include <QImage>
#include <QString>

class CH2Map;

// Draws the whole map, width * 32 by height * 32 pixels, from `atlas`.
// Returns a null image when the picture would not fit in memory or in a PNG.
QImage RenderWholeMap(const CH2Map& map, const QImage& atlas);

// Writes the picture of the whole map to `path` as a PNG image. The target is
// checked first (CheckExportTarget): a map is never overwritten, however the
// name leads to it, and only a regular file is replaced. The file is written
// aside and renamed into place, so a failure never leaves half a picture.
// Returns what went wrong, in words for the user, or an empty string.
QString ExportMapPicture(const CH2Map& map, const QImage& atlas, const QString& path);
