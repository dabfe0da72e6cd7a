#pragma once

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <optional>

// The peak resident size, in megabytes, of the program itself run with
// `arguments`, or nothing if it did not run. GNU time runs it: a child forked
// from the benchmark would count the benchmark's pages as its own. The
// program's exit status is not judged: a refusal costs memory too.
inline std::optional<double> ProgramPeakMegabytes(const QStringList& arguments)
{
    const QTemporaryDir directory;
    const QString peakFile = directory.filePath("peak.txt");
    const QString program = QDir(QCoreApplication::applicationDirPath()).filePath("velmora");
    QProcess::execute("/usr/bin/time", QStringList{"-f", "%M", "-o", peakFile, program} + arguments);
    QFile peak(peakFile);
    if (!peak.open(QIODevice::ReadOnly))
        return std::nullopt;
    bool number = false;
    const double kilobytes = peak.readAll().trimmed().split('\n').last().toDouble(&number);
    return number ? std::optional<double>(kilobytes / 1024.0) : std::nullopt;
}

// Runs the program on a case and on its baseline, reports both peaks and
// their ratio, and fails the benchmark when the ratio exceeds `largestRatio`.
inline void ComparePeaks(benchmark::State& state, const QStringList& arguments, const QStringList& baseline,
                         double largestRatio)
{
    std::optional<double> own;
    std::optional<double> base;
    for (auto _ : state) {
        own = ProgramPeakMegabytes(arguments);
        base = ProgramPeakMegabytes(baseline);
    }
    if (!own || !base) {
        state.SkipWithError("the program could not be measured");
        return;
    }
    state.counters["peak_MB"] = *own;
    state.counters["baseline_peak_MB"] = *base;
    state.counters["ratio"] = *own / *base;
    if (*own > largestRatio * *base)
        state.SkipWithError("peak memory above its goal against the baseline");
}
