/*
 * Keeps the registered popup menus in a map by number and opens one at a screen point when asked;
 * registering a number again replaces its earlier menu.
 */
#include "ui/commands/ContextMenuManager.h"

#include <QMenu>

void ContextMenuManager::Register(int menuId, const QString& name, QMenu* menu) { menus_[menuId] = {name, menu}; }

bool ContextMenuManager::ShowPopup(int menuId, const QPoint& globalPos) const
{
    const auto found = menus_.find(menuId);
    if (found == menus_.end())
        return false;
    found->second.menu->popup(globalPos);
    return true;
}
