#pragma once

#include "SampleMap.h"
#include "core/map/H2Map.h"
#include "core/platform/Archive.h"

#include <QBuffer>
#include <QtEndian>

#include <vector>

// `bytes` with the 32-bit little-endian `value` written at `offset`.
inline QByteArray WithInt32At(QByteArray bytes, int offset, std::int32_t value)
{
    qToLittleEndian(value, bytes.data() + offset);
    return bytes;
}

// Reads `bytes` as a map file into `map`.
inline void ReadMap(const QByteArray& bytes, CH2Map& map)
{
    QByteArray data = bytes;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    CArchive archive(&buffer);
    map.Serialize(archive);
}

// A map in memory with the given tiles, as if read from a file.
inline CH2Map MakeMap(int width, int height, const std::vector<MapTile>& tiles)
{
    CH2Map map;
    map.magic = CH2Map::kMagic;
    map.width = width;
    map.height = height;
    map.tiles = std::make_unique<MapTile[]>(tiles.size());
    std::copy(tiles.begin(), tiles.end(), map.tiles.get());
    return map;
}

// A map of width x height tiles that all have the same ground index.
inline CH2Map UniformMap(int width, int height, std::int16_t groundIndex, std::uint8_t mirrorFlags = 0)
{
    const auto count = static_cast<std::size_t>(std::max(0, width) * std::max(0, height));
    return MakeMap(width, height, std::vector<MapTile>(count, MakeTile(groundIndex, mirrorFlags)));
}
