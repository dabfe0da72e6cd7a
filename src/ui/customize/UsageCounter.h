#pragma once

#include <QJsonObject>

#include <functional>
#include <map>

// How often each command was used, by number, whichever way it was chosen.
class UsageCounter {
public:
    void Record(int command);
    void Reset() { counts_.clear(); }

    qint64 Count(int command) const;
    qint64 Total() const;
    // The command's share of all recorded uses, in whole percent (rounded down).
    int Percent(int command) const;

    QJsonObject ToJson() const;
    // False, leaving the counts as they were, when `saved` is damaged;
    // counts of commands that no longer exist are dropped.
    bool Restore(const QJsonObject& saved, const std::function<bool(int)>& exists);

private:
    std::map<int, qint64> counts_;
};
