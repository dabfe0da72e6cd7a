/*
 * Turns a menu resource into Qt menus. FillMenu walks a submenu's entries and calls BuildMenu for
 * each nested popup, which fills it in turn. Each item is placed on the action that the command
 * table gives for its command.
 */
#include "framework/MenuBuilder.h"

#include "framework/CommandTable.h"

#include <QAction>
#include <QMenu>

void FillMenu(QMenu& menu, const MenuEntry& popup, CommandTable& commands)
{
    for (const MenuEntry& entry : popup.items) {
        switch (entry.kind) {
        case MenuEntry::Kind::Separator:
            menu.addSeparator();
            break;
        case MenuEntry::Kind::Popup:
            menu.addMenu(BuildMenu(entry, commands, &menu));
            break;
        case MenuEntry::Kind::Item: {
            QAction* action = commands.Action(entry.command);
            // Only the text before the first tab is kept, which drops the shortcut hint.
            action->setText(entry.text.section('\t', 0, 0));
            menu.addAction(action);
            break;
        }
        }
    }
}

QMenu* BuildMenu(const MenuEntry& popup, CommandTable& commands, QWidget* parent)
{
    auto* menu = new QMenu(popup.text, parent);
    FillMenu(*menu, popup, commands);
    return menu;
}
