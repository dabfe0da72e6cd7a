// The peak memory of importing the game's graphics from a sparse archive whose
// records declare 4 GiB files, against importing from a real, complete one:
// what an archive declares is never reserved, so the broken one costs no more.

#include "GameFiles.h"
#include "PeakMemory.h"
#include "RatioReporter.h"

#include "core/map/AtlasGeometry.h"

namespace {

void PeakMemoryImportOfSparseArchive(benchmark::State& state)
{
    const QTemporaryDir directory;
    const QString sparse = directory.filePath("sparse/HEROES2.AGG");
    const QString real = directory.filePath("real/HEROES2.AGG");
    QDir(directory.path()).mkpath("sparse");
    QDir(directory.path()).mkpath("real");
    QFile realFile(real);
    const QByteArray archive = WriteAggArchive(
        {{"GROUND32.TIL", WriteTileSet(kAtlasCells, kTileSize, kTileSize, QByteArray(kAtlasCells * 32 * 32, 7))},
         {"KB.PAL", QByteArray(768, 21)}});
    if (!WriteSparseAggArchive(sparse, {"GROUND32.TIL", "KB.PAL"}, 0xFFFF'FFFFu) || !realFile.open(QIODevice::WriteOnly)
        || realFile.write(archive) != archive.size()) {
        state.SkipWithError("could not write the archives");
        return;
    }
    realFile.close();
    ComparePeaks(state, {"--import-graphics", sparse}, {"--import-graphics", real}, 1.5);
}

BENCHMARK(PeakMemoryImportOfSparseArchive)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
