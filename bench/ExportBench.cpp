// Exporting a whole map as PNG, streamed in bands, against drawing the whole
// picture and saving it with Qt's own PNG writer; the peak memory of the
// program exporting a map of 512 x 512 tiles; and that of a map 100,000 tiles
// wide and one tall, whose bands are bounded by bytes, against the same map
// turned on its side.

#include "PeakMemory.h"
#include "RatioReporter.h"
#include "SampleMap.h"

#include "core/image/MapExport.h"
#include "core/map/H2Map.h"
#include "core/render/TileAtlas.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <vector>

namespace {

constexpr int kExportSide = 144;
constexpr int kLargeSide = 512;

// A generated 144 x 144 map and the default atlas, the export's usual case.
struct ExportScene {
    ExportScene()
    {
        map.width = kExportSide;
        map.height = kExportSide;
        const std::vector<MapTile> tiles = GenerateTerrain(kExportSide, kExportSide, 5);
        map.tiles = std::make_unique<MapTile[]>(tiles.size());
        std::copy(tiles.begin(), tiles.end(), map.tiles.get());
        QImage terrainImage;
        atlas = BuildTileAtlas(DefaultTerrainPath(), terrainImage);
    }

    QString Path(const char* name) const { return directory.filePath(name); }

    CH2Map map;
    QImage atlas;
    QTemporaryDir directory;
};

void ExportPngInBands144(benchmark::State& state)
{
    const ExportScene scene;
    const QString out = scene.Path("Bands.png");
    for (auto _ : state) {
        if (!ExportMapPicture(scene.map, scene.atlas, out).isEmpty())
            state.SkipWithError("the export failed");
    }
    state.counters["file_MB"] = static_cast<double>(QFileInfo(out).size()) / 1e6;
}

void QtSavePng144(benchmark::State& state)
{
    const ExportScene scene;
    const QString out = scene.Path("Qt.png");
    const QImage picture = RenderWholeMap(scene.map, scene.atlas);
    for (auto _ : state) {
        if (!picture.save(out, "PNG"))
            state.SkipWithError("Qt could not save the picture");
    }
    state.counters["file_MB"] = static_cast<double>(QFileInfo(out).size()) / 1e6;
}

// The peak resident size of the program itself exporting a 512 x 512 map at
// 1:1, a picture of 1 GiB of pixels. GNU time runs it: a child forked from
// this large process would count this process's pages as its own.
void PeakMemoryExport512(benchmark::State& state)
{
    QTemporaryDir directory;
    QFile mapFile(directory.filePath("Large.mp2"));
    if (!mapFile.open(QIODevice::WriteOnly) || mapFile.write(MakeSampleMap(kLargeSide, kLargeSide, 9)) < 0) {
        state.SkipWithError("could not write the map");
        return;
    }
    mapFile.close();
    const QString program = QDir(QCoreApplication::applicationDirPath()).filePath("velmora");
    const QString peakFile = directory.filePath("peak.txt");
    for (auto _ : state) {
        const int status = QProcess::execute("/usr/bin/time", {"-f", "%M", "-o", peakFile, program, "--export",
                                                               directory.filePath("Large.png"), mapFile.fileName()});
        if (status != 0)
            state.SkipWithError("the export failed");
    }
    QFile peak(peakFile);
    if (peak.open(QIODevice::ReadOnly))
        state.counters["peak_MB"] = peak.readAll().trimmed().toDouble() / 1024.0;
}

// A row of 100,000 tiles drawn whole would take 400 MB at 1:1.
void PeakMemoryExportWideMap(benchmark::State& state)
{
    constexpr std::int32_t kLongSide = 100000;
    const QTemporaryDir directory;
    const auto write = [&directory](const char* name, std::int32_t width, std::int32_t height) {
        QFile file(directory.filePath(name));
        const std::vector<MapTile> tiles = GenerateTerrain(width, height, 3);
        return file.open(QIODevice::WriteOnly) && file.write(EncodeMapFile(width, height, tiles)) > 0;
    };
    if (!write("Wide.mp2", kLongSide, 1) || !write("Tall.mp2", 1, kLongSide)) {
        state.SkipWithError("could not write the maps");
        return;
    }
    ComparePeaks(state, {"--export", directory.filePath("Wide.png"), directory.filePath("Wide.mp2")},
                 {"--export", directory.filePath("Tall.png"), directory.filePath("Tall.mp2")}, 2);
}

BENCHMARK(ExportPngInBands144)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(QtSavePng144)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(PeakMemoryExport512)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(PeakMemoryExportWideMap)->Unit(benchmark::kSecond)->Iterations(1);

const RegisterPair kExportPng("ExportPngInBands144/iterations:3", "QtSavePng144/iterations:3", "at most 0.35");

} // namespace
