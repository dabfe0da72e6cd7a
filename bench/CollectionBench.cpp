// How long the window waits for its event loop while the collection pane
// reads a tree of 10,000 maps whose thumbnails are yet to be made: the
// longest wait of a 1 ms timer (the longest frame) during the whole scan,
// against the same loop with the pane shown and idle. And what the list of
// 10,000 maps adds to the resident memory (list_mb).

#include "RatioReporter.h"
#include "SampleMap.h"

#include "Resources.h"
#include "ui/collection/CatalogueFilterModel.h"
#include "ui/collection/CollectionPane.h"
#include "ui/commands/CommandTable.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <unistd.h>

namespace {

double ResidentMegabytes()
{
    QFile status(QStringLiteral("/proc/self/statm"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    return status.readAll().split(' ').value(1).toDouble() * static_cast<double>(::sysconf(_SC_PAGESIZE)) / 1048576.0;
}

constexpr int kMaps = 10000;

// A hundred folders of maps of 36 x 36 tiles, written once per run.
QString MapFolder()
{
    static QTemporaryDir dir;
    static const bool written = [] {
        const QByteArray map = MakeSampleMap(36, 36, 7);
        for (int i = 0; i < kMaps; ++i) {
            const QString folder = dir.filePath(QStringLiteral("f%1").arg(i % 100));
            QDir().mkpath(folder);
            QFile file(QStringLiteral("%1/map%2.mp2").arg(folder).arg(i));
            if (!file.open(QIODevice::WriteOnly) || file.write(map) != map.size())
                return false;
        }
        return true;
    }();
    return written ? dir.path() : QString();
}

void LongestFrame(benchmark::State& state, bool scanning)
{
    const QString folder = MapFolder();
    if (folder.isEmpty()) {
        state.SkipWithError("the maps could not be written");
        return;
    }
    for (auto _ : state) {
        // A cache of this run's own, so that every thumbnail is made.
        const QTemporaryDir cache;
        qputenv("XDG_CACHE_HOME", cache.path().toLocal8Bit());
        CommandTable commands(&LoadString);
        QSettings settings(cache.filePath(QStringLiteral("profile.ini")), QSettings::IniFormat);
        CollectionPane pane(commands, settings);
        pane.resize(1200, 500);
        pane.show();
        QTest::qWait(100);

        QElapsedTimer clock;
        qint64 last = 0;
        qint64 longest = 0;
        QTimer tick;
        tick.setInterval(1);
        QObject::connect(&tick, &QTimer::timeout, [&] {
            const qint64 now = clock.nsecsElapsed();
            longest = std::max(longest, now - last);
            last = now;
        });
        const double residentBefore = ResidentMegabytes();
        clock.start();
        tick.start();
        if (scanning) {
            pane.SetFolder(folder);
            if (!QTest::qWaitFor([&] { return !pane.IsScanning() && pane.Rows().rowCount() == kMaps; }, 600000))
                state.SkipWithError("the scan did not end");
            QTest::qWait(1000); // and the folders listed once more after it
        } else {
            QTest::qWait(2000);
        }
        state.SetIterationTime(static_cast<double>(longest) / 1e9);
        state.counters["longest_frame_ms"] = static_cast<double>(longest) / 1e6;
        state.counters["list_mb"] = ResidentMegabytes() - residentBefore;
    }
}

const RegisterPair kPair("CollectionLongestFrameWhileScanning/iterations:1/manual_time",
                         "CollectionLongestFrameIdle/iterations:1/manual_time",
                         "longest frame under 50 ms (longest_frame_ms)");

BENCHMARK_CAPTURE(LongestFrame, Scanning, true)
    ->Name("CollectionLongestFrameWhileScanning")
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LongestFrame, Idle, false)
    ->Name("CollectionLongestFrameIdle")
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace
