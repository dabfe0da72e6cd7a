#pragma once

#include <QKeySequence>
#include <QString>

#include <vector>

// A menu as resource data: an item with a command, a separator, or a submenu.
struct MenuEntry {
    enum class Kind { Item, Separator, Popup };
    Kind kind = Kind::Item;
    QString text; // with its "&" mnemonic and "\t" shortcut hint
    int command = 0;
    std::vector<MenuEntry> items; // of a submenu
};

// A shortcut of the accelerator table.
struct Accelerator {
    QKeySequence keys;
    int command;
};
