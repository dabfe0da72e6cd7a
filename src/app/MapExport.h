#pragma once

#include "app/ExportTarget.h"

#include <QImage>
#include <QString>

#include <cstdint>

class CH2Map;

// Whether a map of `width` x `height` tiles can be exported as one picture:
// empty when it can, otherwise why not, in words for the user. Decided from
// the header's size alone, so that a map too large is refused before its
// grid is read. The one place that holds the export's size limits.
QString ExportRefusal(std::int32_t width, std::int32_t height);

// Draws the whole map, width * 32 by height * 32 pixels, from `atlas`.
// Returns a null image when the picture would not fit in memory or in a PNG.
QImage RenderWholeMap(const CH2Map& map, const QImage& atlas);

// Writes the picture of the whole map to `path` as a PNG image. The target is
// checked first (CheckExportTarget): a map is never overwritten, however the
// name leads to it, and only a regular file is replaced. The file is written
// aside and renamed into place, so a failure never leaves half a picture.
// Returns what went wrong, in words for the user, or an empty string.
QString ExportMapPicture(const CH2Map& map, const QImage& atlas, const QString& path);
