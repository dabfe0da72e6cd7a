#pragma once

#include "ui/customize/CommandBar.h"

#include <QObject>
#include <QStringList>

#include <map>

// Every customisable toolbar and menu of a window, each by a key of its own
// (a toolbar's pane id, a menu's path). The widgets are built from here and
// follow its signals; nothing else changes a bar.
class CommandBarSet : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    void Add(const QString& key, CommandBar bar);
    void RemoveBar(const QString& key);

    bool Contains(const QString& key) const { return bars_.contains(key); }
    // The bar under `key`, which must be there.
    const CommandBar& Bar(const QString& key) const { return bars_.at(key); }
    QStringList Keys() const;

    // Changes one bar, then tells its widgets.
    void Edit(const QString& key, const std::function<void(CommandBar&)>& change);
    // Takes the entry at `from` of one bar to the point `to` of another (or
    // of the same) bar.
    void Move(const QString& fromKey, int from, const QString& toKey, int to);

signals:
    void barAdded(const QString& key);
    void barRemoved(const QString& key);
    void barChanged(const QString& key);

private:
    std::map<QString, CommandBar> bars_;
};
