#include "RatioReporter.h"

#include <QApplication>
#include <QTemporaryDir>

#include <cstdio>

std::vector<BenchmarkPair>& BenchmarkPairs()
{
    static std::vector<BenchmarkPair> pairs;
    return pairs;
}

namespace {

// The console report, plus each run's time per iteration kept by name.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                seconds_[run.benchmark_name()] = run.GetAdjustedRealTime();
        }
    }

    void PrintRatios() const
    {
        std::printf("\n%-44s %-30s %8s   %s\n", "benchmark", "baseline", "ratio", "goal");
        for (const BenchmarkPair& pair : BenchmarkPairs()) {
            const auto own = seconds_.find(pair.name);
            const auto base = seconds_.find(pair.baseline);
            if (own == seconds_.end() || base == seconds_.end())
                continue;
            std::printf("%-44s %-30s %7.2fx   %s\n", pair.name.c_str(), pair.baseline.c_str(),
                        own->second / base->second, pair.goal.c_str());
        }
    }

private:
    std::map<std::string, double> seconds_;
};

} // namespace

int main(int argc, char** argv)
{
    // The view's benchmark paints a widget; the offscreen platform needs no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The view draws from the atlas beside the program, whatever the user
    // has imported, so that every machine measures the same thing.
    const QTemporaryDir data;
    qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
    // Thumbnails the benchmarks make stay out of the user's cache.
    const QTemporaryDir cache;
    qputenv("XDG_CACHE_HOME", cache.path().toLocal8Bit());
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
