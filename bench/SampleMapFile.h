#pragma once

#include "SampleMap.h"

#include "core/map/H2Map.h"
#include "core/map/MapObjectsReader.h"
#include "core/platform/Archive.h"

#include <QFile>
#include <QString>
#include <QTemporaryDir>

// The generated sample map of `side` x `side` tiles from `seed`, written once
// per run to a folder of the benchmarks' own and read from there.
inline QString SampleMapFile(int side, int seed)
{
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("map%1-%2.mp2").arg(side).arg(seed));
    if (!QFile::exists(path)) {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(MakeSampleMap(side, side, seed));
    }
    return path;
}

// A map declaring `side` x `side` tiles whose grid is a hole in the file:
// vast as the reader sees it, a few kilobytes on disk. False when it could
// not be written.
inline bool WriteSparseMap(const QString& path, int side)
{
    QFile file(path);
    // Growing the file by resize leaves a hole where the grid would be.
    return file.open(QIODevice::WriteOnly) && file.write(EncodeMapFile(side, side, {})) >= 0
           && file.resize(CH2Map::kHeaderSize + qint64{side} * side * qint64{sizeof(MapTile)});
}

// The map at `path` read as the window reads it: its grid, and with
// MapParts::WithObjects what stands on it too.
enum class MapParts { Terrain, WithObjects };
inline CH2Map ReadSampleMap(const QString& path, MapParts parts = MapParts::Terrain)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    CArchive archive(&file);
    CH2Map map;
    map.Serialize(archive);
    if (parts == MapParts::WithObjects)
        ReadObjectsAfterGrid(archive, map);
    return map;
}
