#pragma once

#include "framework/MenuResource.h"

class CommandTable;
class QMenu;
class QWidget;

// Fills `menu` with the entries of a submenu resource, every item standing on
// its command's action (named by the item's text, without the shortcut hint).
void FillMenu(QMenu& menu, const MenuEntry& popup, CommandTable& commands);

// A new menu, titled and filled from a submenu resource.
QMenu* BuildMenu(const MenuEntry& popup, CommandTable& commands, QWidget* parent);
