/*
 * Counts uses per command number in an ordered map and derives a total and whole-percent shares
 * from it. The counts are saved as a JSON object keyed by the decimal command number, which
 * Restore reads back with toInt.
 */
#include "ui/customize/UsageCounter.h"

#include <cmath>
#include <limits>
#include <numeric>

void UsageCounter::Record(int command)
{
    // operator[] starts an unseen command at 0. Counts stop at the qint32 maximum, the same bound
    // Restore accepts.
    qint64& count = counts_[command];
    if (count < std::numeric_limits<qint32>::max())
        ++count;
}

qint64 UsageCounter::Count(int command) const
{
    const auto found = counts_.find(command);
    return found == counts_.end() ? 0 : found->second;
}

qint64 UsageCounter::Total() const
{
    return std::accumulate(counts_.begin(), counts_.end(), qint64{0},
                           [](qint64 sum, const auto& entry) { return sum + entry.second; });
}

int UsageCounter::Percent(int command) const
{
    const qint64 total = Total();
    // Integer division rounds down: with counts 1 and 2, the total is 3 and the first command gets
    // 33 percent.
    return total == 0 ? 0 : static_cast<int>(Count(command) * 100 / total);
}

QJsonObject UsageCounter::ToJson() const
{
    QJsonObject json;
    for (const auto& [command, count] : counts_)
        json[QString::number(command)] = count;
    return json;
}

bool UsageCounter::Restore(const QJsonObject& saved, const std::function<bool(int)>& exists)
{
    // Entries are collected in a separate map, so a bad entry returns false and leaves counts_
    // untouched.
    std::map<int, qint64> counts;
    for (auto it = saved.begin(); it != saved.end(); ++it) {
        bool isNumber = false;
        const int command = it.key().toInt(&isNumber);
        // A value that is not a number reads as -1 and is refused, as negative, oversized and
        // fractional counts are.
        const double count = it.value().toDouble(-1);
        if (!isNumber || count < 0 || count > std::numeric_limits<qint32>::max() || count != std::trunc(count))
            return false;
        // Unknown commands are skipped; they do not make the data count as damaged.
        if (exists(command))
            counts[command] = static_cast<qint64>(count);
    }
    counts_ = std::move(counts);
    return true;
}
