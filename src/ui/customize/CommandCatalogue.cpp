/*
 * Builds the command lists of the customisation dialog from the menu resource and the command
 * table, offering only the commands that `listed_` accepts. Each top-level menu becomes a category
 * holding the commands of all its popups, and one final category holds every listed command sorted
 * by name. Names, descriptions and pictures come from each command's QAction in the table.
 */
#include "ui/customize/CommandCatalogue.h"

#include "ui/commands/CommandTable.h"
#include "ui/customize/CustomizeStrings.h"
#include "ui/customize/UserImages.h"

#include <QAction>
#include <QPixmap>

#include <algorithm>

namespace {

// Goes depth-first through popups and keeps the first occurrence of each command. Entries of other
// kinds are ignored. Duplicates are removed only within one category, so a command may appear
// under several menus.
void CollectCommands(const MenuEntry& menu, const std::function<bool(int)>& listed, std::vector<int>& commands)
{
    for (const MenuEntry& entry : menu.items) {
        if (entry.kind == MenuEntry::Kind::Popup)
            CollectCommands(entry, listed, commands);
        else if (entry.kind == MenuEntry::Kind::Item && listed(entry.command)
                 && std::find(commands.begin(), commands.end(), entry.command) == commands.end())
            commands.push_back(entry.command);
    }
}

// A menu's or command's text as a name: without its "&" mnemonics and
// its shortcut hint.
QString Plain(const QString& text)
{
    // Example: "&Save\tCtrl+S" keeps only the part before the tab and becomes "Save", while "Fish
    // && Chips" becomes "Fish & Chips", because doubled ampersands are parked as \x01 while single
    // ones are removed.
    QString plain = text.section('\t', 0, 0);
    plain.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    plain.remove('&');
    plain.replace('\x01', '&');
    return plain;
}

} // namespace

CommandCatalogue::CommandCatalogue(CommandTable& commands, std::vector<MenuEntry> menus,
                                   std::function<bool(int)> listed)
    : commands_(commands), menus_(std::move(menus)), listed_(std::move(listed))
{}

std::vector<CommandCategory> CommandCatalogue::Categories() const
{
    std::vector<CommandCategory> categories;
    for (const MenuEntry& menu : menus_) {
        CommandCategory category{Plain(menu.text), {}};
        CollectCommands(menu, listed_, category.commands);
        categories.push_back(std::move(category));
    }
    // The all-commands category always comes last, after the menus in resource order.
    categories.push_back({CustomizeStrings::AllCommands(), AllCommands()});
    return categories;
}

std::vector<int> CommandCatalogue::AllCommands() const
{
    std::vector<int> all;
    for (const int command : commands_.Commands()) {
        if (listed_(command))
            all.push_back(command);
    }
    // A stable sort keeps the command table's order among equal names. Each comparison computes
    // both names afresh.
    std::stable_sort(all.begin(), all.end(), [this](int a, int b) { return Name(a).localeAwareCompare(Name(b)) < 0; });
    return all;
}

QString CommandCatalogue::Name(int command) const
{
    // A command that is in no menu goes by the short name of its prompt.
    const QAction* action = commands_.Action(command);
    for (const QString& text : {action->text(), action->toolTip()}) {
        if (!text.isEmpty())
            return Plain(text);
    }
    return QString::number(command);
}

QString CommandCatalogue::Description(int command) const { return commands_.Action(command)->statusTip(); }

QIcon CommandCatalogue::Icon(int command) const { return commands_.Action(command)->icon(); }

QIcon CommandCatalogue::ListIcon(int command) const
{
    const QIcon icon = Icon(command);
    if (!icon.isNull())
        return icon;
    // A transparent pixmap of a user image's size takes the icon's room, so that names line up
    // with those beside real icons.
    QPixmap blank(UserImages::kWidth, UserImages::kHeight);
    blank.fill(Qt::transparent);
    return QIcon(blank);
}
