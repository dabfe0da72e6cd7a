// A file manager's thumbnail of a map (read, drawn from reduced tiles, scaled
// to 256 pixels, written as PNG), against reading the same map alone.

#include "RatioReporter.h"
#include "SampleMap.h"

#include "framework/Archive.h"
#include "map/H2Map.h"
#include "render/MapThumbnail.h"
#include "render/TileAtlas.h"

#include <QBuffer>
#include <QFile>
#include <QImageWriter>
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
    const QImage atlas = BuildTileAtlas(DefaultTerrainPath(), terrainImage);
    for (auto _ : state) {
        const CH2Map map = ReadMap(path);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter(&buffer, "png").write(MapThumbnail(map, atlas, 256));
        benchmark::DoNotOptimize(png.data());
    }
}

BENCHMARK(ReadMapAlone)->Unit(benchmark::kMicrosecond);
BENCHMARK(ThumbnailOfMap)->Unit(benchmark::kMicrosecond);

const RegisterPair kPair("ThumbnailOfMap", "ReadMapAlone", "at most 3");

} // namespace
