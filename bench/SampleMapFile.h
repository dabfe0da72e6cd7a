#pragma once

#include "SampleMap.h"

#include "framework/Archive.h"
#include "map/H2Map.h"
#include "map/MapObjectsReader.h"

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

// The map at `path` read whole, its objects included, as the window reads it.
inline CH2Map ReadMapWithObjects(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    CArchive archive(&file);
    CH2Map map;
    map.Serialize(archive);
    ReadObjectsAfterGrid(archive, map);
    return map;
}
