#pragma once

#include "MenuResource.h"

#include <QIcon>
#include <QString>

#include <functional>
#include <vector>

class CommandTable;

// A group of commands as the customisation dialog offers them.
struct CommandCategory {
    QString name;
    std::vector<int> commands;
};

// The commands a user can place on toolbars and menus, with their names and
// pictures: one category per menu of the menu bar, and all the command
// table's commands, including those that stand in no menu.
class CommandCatalogue {
public:
    // `listed` tells which commands are offered at all (the entries of a
    // list, such as recent files, are not commands of their own).
    CommandCatalogue(CommandTable& commands, std::vector<MenuEntry> menus, std::function<bool(int)> listed);

    std::vector<CommandCategory> Categories() const;
    // Every listed command, by name.
    std::vector<int> AllCommands() const;

    QString Name(int command) const;
    QString Description(int command) const;
    QIcon Icon(int command) const;
    // The picture for a list of commands: a command without one gets a blank
    // picture, so that the names line up.
    QIcon ListIcon(int command) const;

private:
    CommandTable& commands_;
    std::vector<MenuEntry> menus_;
    std::function<bool(int)> listed_;
};
