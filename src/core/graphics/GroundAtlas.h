#pragma once

#include "core/graphics/TileSet.h"

#include <QImage>
#include <QList>
#include <QString>

#include <optional>

// The game's ground images as the tile atlas: GROUND32.TIL's 432 images of
// 32 x 32 in ground-index order, image g in the atlas cell of g, on an
// 864 x 512 palette image (QImage::Format_Indexed8) whose colour table is the
// game's palette, so that every pixel keeps its palette index. Nothing, and
// `error` set in the user's words, when the tile set is not 432 images of
// 32 x 32.
std::optional<QImage> GroundAtlasImage(const TileSet& ground, const QList<QRgb>& palette, QString& error);
