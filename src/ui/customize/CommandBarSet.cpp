/*
 * Holds every bar in a map by key and emits a signal after each addition, removal or edit, so that
 * widgets can rebuild from the set. Keys come out in the map's sorted order.
 */
#include "ui/customize/CommandBarSet.h"

void CommandBarSet::Add(const QString& key, CommandBar bar)
{
    // An existing bar under the same key is replaced, and the signal is still barAdded.
    bars_[key] = std::move(bar);
    emit barAdded(key);
}

void CommandBarSet::RemoveBar(const QString& key)
{
    // The signal is emitted only if a bar was really erased.
    if (bars_.erase(key) > 0)
        emit barRemoved(key);
}

QStringList CommandBarSet::Keys() const
{
    QStringList keys;
    for (const auto& [key, bar] : bars_)
        keys += key;
    return keys;
}

void CommandBarSet::Edit(const QString& key, const std::function<void(CommandBar&)>& change)
{
    const auto found = bars_.find(key);
    if (found == bars_.end())
        return;
    change(found->second);
    emit barChanged(key);
}

void CommandBarSet::Move(const QString& fromKey, int from, const QString& toKey, int to)
{
    if (!Contains(fromKey) || !Contains(toKey))
        return;
    if (fromKey == toKey) {
        Edit(fromKey, [&](CommandBar& bar) { bar.Move(from, to); });
        return;
    }
    const auto& items = Bar(fromKey).Items();
    if (from < 0 || from >= static_cast<int>(items.size()))
        return;
    // The entry is copied before Remove, which would leave the `items` reference pointing at
    // changed data. The target's Insert moves the entry instead of adding it twice if that bar
    // already holds it. Each of the two bars emits barChanged.
    const BarItem item = items[from];
    Edit(fromKey, [&](CommandBar& bar) { bar.Remove(from); });
    Edit(toKey, [&](CommandBar& bar) { bar.Insert(to, item); });
}
