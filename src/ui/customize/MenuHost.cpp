/*
 * Turns menu resources into command bars in the customisation model and keeps the window's menu
 * state that menus read when they open: the expansions by command and the edit mode. DeclareMenu
 * records a top-level key, then DeclareBar recurses through the popups, giving each submenu its
 * parent's key plus its index, and sets each command action's text from the resource.
 */
#include "ui/customize/MenuHost.h"

#include "ui/commands/CommandTable.h"
#include "ui/customize/Customization.h"

#include <QAction>

MenuHost::MenuHost(Customization& customization, CommandTable& commands, QObject* parent)
    : QObject(parent), customization_(customization), commands_(commands), personalization_(customization.Usage())
{}

void MenuHost::DeclareMenu(const QString& key, const MenuEntry& resource)
{
    // Only top-level keys are listed here; submenu keys reach the bars but not menus_.
    menus_ += key;
    DeclareBar(key, resource);
}

void MenuHost::DeclareBar(const QString& key, const MenuEntry& resource)
{
    std::vector<BarItem> items;
    for (std::size_t i = 0; i < resource.items.size(); ++i) {
        const MenuEntry& entry = resource.items[i];
        switch (entry.kind) {
        case MenuEntry::Kind::Separator:
            items.push_back(BarItem::Separator());
            break;
        case MenuEntry::Kind::Popup:
            // A popup is stored by its index in this list, and its own bar is declared under
            // key/index, so the third entry of "edit" becomes "edit/2".
            items.push_back(BarItem::Submenu(static_cast<int>(i)));
            DeclareBar(key + '/' + QString::number(i), entry);
            break;
        case MenuEntry::Kind::Item:
            items.push_back(BarItem::Command(entry.command));
            // Only the text before the first tab goes to the action.
            commands_.Action(entry.command)->setText(entry.text.section('\t', 0, 0));
            break;
        }
    }
    customization_.Bars().Add(key, CommandBar(resource.text, std::move(items)));
}

void MenuHost::SetExpansion(int command, Expansion expansion) { expansions_[command] = std::move(expansion); }

const MenuHost::Expansion* MenuHost::ExpansionOf(int command) const
{
    const auto found = expansions_.find(command);
    return found == expansions_.end() ? nullptr : &found->second;
}

void MenuHost::SetEditMode(bool on)
{
    // Setting the current mode again emits nothing.
    if (editMode_ == on)
        return;
    editMode_ = on;
    emit editModeChanged(on);
}
