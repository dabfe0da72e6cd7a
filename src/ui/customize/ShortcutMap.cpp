/*
 * Holds each command's current keys beside the defaults they started from and reports every change
 * through the changed signal. Assign keeps one owner per key by first removing the key from every
 * list. ToJson and Restore carry the map as an object from command numbers to arrays of portable
 * key text. Restore builds its result on the side and replaces the current keys only once all of
 * saved has checked out.
 */
#include "ui/customize/ShortcutMap.h"

#include <QJsonArray>
#include <QSet>

void ShortcutMap::SetDefaults(const std::map<int, QList<QKeySequence>>& defaults)
{
    defaults_ = defaults;
    // Setting defaults also discards the current keys.
    keys_ = defaults;
    emit changed();
}

QList<QKeySequence> ShortcutMap::Keys(int command) const
{
    const auto found = keys_.find(command);
    // An unknown command yields an empty list, and no entry is created for it.
    return found == keys_.end() ? QList<QKeySequence>{} : found->second;
}

int ShortcutMap::CommandFor(const QKeySequence& keys) const
{
    // A linear search in command number order, so the lowest-numbered holder of the keys wins.
    for (const auto& [command, list] : keys_) {
        if (list.contains(keys))
            return command;
    }
    return 0;
}

void ShortcutMap::Assign(int command, const QKeySequence& keys)
{
    if (keys.isEmpty())
        return;
    // The target's own list is searched too, so giving a command a key it already has does not
    // list it twice.
    for (auto& [other, list] : keys_)
        list.removeAll(keys);
    // operator[] creates an entry for a command that had none.
    keys_[command].append(keys);
    emit changed();
}

void ShortcutMap::Remove(int command, const QKeySequence& keys)
{
    const auto found = keys_.find(command);
    // changed is emitted only when a key was actually removed.
    if (found != keys_.end() && found->second.removeAll(keys) > 0)
        emit changed();
}

void ShortcutMap::ResetAll()
{
    keys_ = defaults_;
    emit changed();
}

// Every command that has or had keys is kept, an empty list included, so
// that a command whose keys the user removed is told from a new one.
QJsonObject ShortcutMap::ToJson() const
{
    QJsonObject json;
    for (const auto& [command, list] : keys_) {
        QJsonArray keys;
        for (const QKeySequence& key : list)
            keys.append(key.toString(QKeySequence::PortableText));
        json[QString::number(command)] = keys;
    }
    return json;
}

bool ShortcutMap::Restore(const QJsonObject& saved, const std::function<bool(int)>& exists)
{
    std::map<int, QList<QKeySequence>> restored;
    QSet<QKeySequence> taken;
    for (auto it = saved.begin(); it != saved.end(); ++it) {
        bool isNumber = false;
        const int command = it.key().toInt(&isNumber);
        // Any malformed entry stops the restore before keys_ is touched.
        if (!isNumber || !it.value().isArray() || it.value().toArray().size() > kMaxKeysPerCommand)
            return false;
        QList<QKeySequence> list;
        for (const QJsonValue& key : it.value().toArray()) {
            const QKeySequence sequence = QKeySequence::fromString(key.toString(), QKeySequence::PortableText);
            // A key must read back as the same text: text that parses but prints differently
            // counts as damage.
            if (!key.isString() || sequence.isEmpty()
                || sequence.toString(QKeySequence::PortableText) != key.toString())
                return false;
            // A key already taken by an earlier command in saved's order is dropped, so the first
            // holder keeps it; keys of commands that no longer exist are checked but never marked
            // taken.
            if (exists(command) && !taken.contains(sequence)) {
                taken.insert(sequence);
                list.append(sequence);
            }
        }
        if (exists(command))
            restored[command] = list;
    }
    // A command the resources gained since takes its default keys, unless
    // they were kept for another command.
    std::map<int, QList<QKeySequence>> added;
    for (const auto& [command, list] : defaults_) {
        // Only commands absent from saved take defaults; one saved with an empty list stays empty.
        if (saved.contains(QString::number(command)))
            continue;
        QList<QKeySequence>& keys = added[command];
        for (const QKeySequence& key : list) {
            if (!taken.contains(key))
                keys.append(key);
        }
    }
    // added and restored share no command, so merge simply joins them.
    restored.merge(added);
    keys_ = std::move(restored);
    emit changed();
    return true;
}
