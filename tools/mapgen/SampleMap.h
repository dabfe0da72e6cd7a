#pragma once

#include "core/map/MapTile.h"

#include <QByteArray>
#include <QByteArrayView>

#include <cstdint>
#include <span>
#include <vector>

// Makers of map files for tests, benchmarks, fuzzing seeds and the bundled
// sample. Everything is made from scratch, deterministically.

// A grid of width * height tiles from a seed: islands in water with beaches at
// their shores and regions of the other kinds inland, ground indices spread
// over each kind's stretch, a share of the tiles mirrored.
std::vector<MapTile> GenerateTerrain(int width, int height, std::uint32_t seed);

// The bytes of a map file: a header like a real map's with the given size,
// the tile records, then `trailer` (real maps carry more data after the grid).
// `width` and `height` are written as given, so that broken files can be made
// too; `tiles` need not hold width * height records.
QByteArray EncodeMapFile(std::int32_t width, std::int32_t height, std::span<const MapTile> tiles,
                         QByteArrayView trailer = {});

// A complete sample map: generated terrain with two players' castles and
// heroes, and one of each object and text the program shows where they fit.
QByteArray MakeSampleMap(int width, int height, std::uint32_t seed);

// A tile with the given ground index and mirror flags and its other bytes zero.
MapTile MakeTile(std::int16_t groundIndex, std::uint8_t mirrorFlags = 0);
