#pragma once

#include <QString>

class CH2Map;
class QImage;
class QIODevice;

// Whether the picture of the whole map at `tileSize` pixels a tile is small
// enough for a PNG file (each side at most 2^31 - 1 pixels).
bool FitsInPng(const CH2Map& map, int tileSize);

// Draws the whole map, tiles of `tileSize` pixels from `atlas` (the atlas of
// that size), into a PNG picture on `device`. The picture is drawn and
// compressed a band of tile rows at a time, so the memory it takes is bounded
// by a band, whatever the map's size. Returns what went wrong, in words for
// the user, or an empty string.
QString WriteMapPicturePng(const CH2Map& map, const QImage& atlas, int tileSize, QIODevice& device);
