#pragma once

#include <QJsonObject>
#include <QKeySequence>
#include <QList>
#include <QObject>

#include <functional>
#include <map>

// The keys of every command, by number, beside the keys the accelerator
// resource gives. A key belongs to one command at most.
class ShortcutMap : public QObject {
    Q_OBJECT
public:
    // More keys than anyone gives one command: a kept list longer than this
    // is damaged.
    static constexpr int kMaxKeysPerCommand = 16;

    using QObject::QObject;

    // The resource's keys, which are also the current ones until changed.
    void SetDefaults(const std::map<int, QList<QKeySequence>>& defaults);

    QList<QKeySequence> Keys(int command) const;
    // The command that `keys` belong to; 0 for none.
    int CommandFor(const QKeySequence& keys) const;
    const std::map<int, QList<QKeySequence>>& All() const { return keys_; }

    // Gives `keys` to `command`, taking them from any other command.
    void Assign(int command, const QKeySequence& keys);
    void Remove(int command, const QKeySequence& keys);
    void ResetAll();

    QJsonObject ToJson() const;
    // False, leaving the keys as they were, when `saved` is damaged (a list
    // longer than kMaxKeysPerCommand included). Commands that no longer exist
    // are dropped, and so are repeats of a key, in one list or another's; a
    // command not kept in `saved` (one the resources gained since) takes its
    // default keys.
    bool Restore(const QJsonObject& saved, const std::function<bool(int)>& exists);

signals:
    void changed();

private:
    std::map<int, QList<QKeySequence>> defaults_;
    std::map<int, QList<QKeySequence>> keys_;
};
