// A file manager's thumbnail of a map (read, drawn from reduced tiles, scaled
// to 256 pixels), against reading the same map alone. The atlases are made
// once, as the program makes them; writing the PNG file is left out, being
// the image library's work and not the drawing's.

#include "RatioReporter.h"
#include "SampleMap.h"

#include "framework/Archive.h"
#include "map/H2Map.h"
#include "render/MapThumbnail.h"
#include "render/TileAtlas.h"
#include "render/TileAtlasLevels.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

constexpr int kMapSize = 144;

QString MapFile()
{
    static QTemporaryDir dir;
    const QString path = dir.filePath("thumbnail.mp2");
    if (!QFile::exists(path)) {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(MakeSampleMap(kMapSize, kMapSize, 3));
    }
    return path;
}

CH2Map ReadMap(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    CArchive archive(&file);
    CH2Map map;
    map.Serialize(archive);
    return map;
}

void ReadMapAlone(benchmark::State& state)
{
    const QString path = MapFile();
    for (auto _ : state) {
        const CH2Map map = ReadMap(path);
        benchmark::DoNotOptimize(map.tiles.get());
    }
}

void ThumbnailOfMap(benchmark::State& state)
{
    const QString path = MapFile();
    QImage terrainImage;
    const TileAtlasLevels atlases(BuildTileAtlas(DefaultTerrainPath(), terrainImage));
    for (auto _ : state) {
        const CH2Map map = ReadMap(path);
        const QImage thumbnail = MapThumbnail(map, atlases, 256);
        benchmark::DoNotOptimize(thumbnail.constBits());
    }
}

BENCHMARK(ReadMapAlone)->Unit(benchmark::kMicrosecond);
BENCHMARK(ThumbnailOfMap)->Unit(benchmark::kMicrosecond);

const RegisterPair kPair("ThumbnailOfMap", "ReadMapAlone", "at most 3");

} // namespace
