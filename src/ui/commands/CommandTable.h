#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <map>
#include <vector>

class QAction;

// Every command of the window by its number, as one QAction shared by the
// menus, the toolbar and the shortcuts. A command's texts come from the string
// table: the status bar shows the first part of its prompt, the tooltip the
// second. A command without a handler is disabled, so its menu items, buttons
// and shortcuts do nothing.
class CommandTable : public QObject {
    Q_OBJECT
public:
    using StringLoader = std::function<QString(int id)>;
    using Handler = std::function<void()>;
    using Condition = std::function<bool()>;

    CommandTable(StringLoader strings, QObject* parent = nullptr);

    // The command's action, made on first use.
    QAction* Action(int command);
    // Whether the command has been made, by a resource or a handler.
    bool Contains(int command) const { return entries_.contains(command); }
    // Every command made so far, by number.
    std::vector<int> Commands() const;

    // Makes the command do something. `enabled`, if given, is asked whenever
    // the commands' states are brought up to date.
    void SetHandler(int command, Handler handler, Condition enabled = {});
    // A check mark that follows `checked`.
    void SetChecked(int command, Condition checked);

    // Brings every command's enabled and checked state up to date.
    void UpdateStates();

signals:
    // A command was carried out, whichever way the user chose it.
    void executed(int command);

private:
    struct Entry {
        QAction* action = nullptr;
        Handler handler;
        Condition enabled;
        Condition checked;
    };

    Entry& EntryFor(int command);
    static void UpdateState(Entry& entry);

    StringLoader strings_;
    std::map<int, Entry> entries_;
};
