// Reading a map from a file in the page cache, against reading the same bytes
// into one buffer.

#include "RatioReporter.h"
#include "SampleMapFile.h"

#include "core/map/H2Map.h"

#include <QFile>

namespace {

// Seed 1 is shared with ObjectsBench, so both read the same generated file, written once per run
// by SampleMapFile.
QString MapFile(int size) { return SampleMapFile(size, 1); }

void ReadMapFile(benchmark::State& state)
{
    // The path is fetched before the loop, so generating and writing the sample file is never
    // timed.
    const QString path = MapFile(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const CH2Map map = ReadSampleMap(path);
        benchmark::DoNotOptimize(map.tiles.get());
    }
    // Both benchmarks report iterations times the file's size, so their throughputs compare byte
    // for byte.
    state.SetBytesProcessed(state.iterations() * QFile(path).size());
}

void ReadPlainBytes(benchmark::State& state)
{
    const QString path = MapFile(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        // Allocating the buffer inside the loop charges the baseline an allocation per read too.
        std::unique_ptr<char[]> buffer(new char[static_cast<std::size_t>(file.size())]);
        file.read(buffer.get(), file.size());
        benchmark::DoNotOptimize(buffer.get());
    }
    state.SetBytesProcessed(state.iterations() * QFile(path).size());
}

BENCHMARK(ReadMapFile)->Arg(144)->Arg(2048)->Unit(benchmark::kMicrosecond);
BENCHMARK(ReadPlainBytes)->Arg(144)->Arg(2048)->Unit(benchmark::kMicrosecond);

// A time ratio of 1.25 is a throughput of 1 / 1.25 = 0.8 of the plain read.
const RegisterPair kSmall("ReadMapFile/144", "ReadPlainBytes/144", "at most 1.25 (0.8 of the throughput)");
const RegisterPair kLarge("ReadMapFile/2048", "ReadPlainBytes/2048", "at most 1.25 (0.8 of the throughput)");

} // namespace
