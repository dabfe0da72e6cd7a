#pragma once

#include "MenuResource.h"
#include "ui/customize/MenuPersonalization.h"

#include <QList>
#include <QObject>
#include <QStringList>

#include <chrono>
#include <functional>
#include <map>

class CommandTable;
class Customization;
class CustomizableMenu;
class QAction;
class QWidget;

// The customisable menus of a window: it declares their resources, builds
// the menus on them, and holds what every menu asks when it opens (the
// personalisation, the items that stand for lists, the edit mode).
class MenuHost : public QObject {
    Q_OBJECT
public:
    using Expansion = std::function<QList<QAction*>()>;

    MenuHost(Customization& customization, CommandTable& commands, QObject* parent = nullptr);

    // Declares the menu `key` and its submenus (keys "key/0", "key/1", ...,
    // by their places in the resource), titled by the resource.
    void DeclareMenu(const QString& key, const MenuEntry& resource);
    // The menus declared, submenus left out, in order.
    const QStringList& Menus() const { return menus_; }
    // Tells those who follow the menus (the customisation's editors) of a
    // menu built on one of ours (CustomizableMenu::Create).
    void Announce(CustomizableMenu* menu) { emit menuCreated(menu); }

    // The basic commands, in order; a non-empty list personalises menus.
    void SetBasicCommands(std::vector<int> basic) { personalization_.SetBasicCommands(std::move(basic)); }
    // The item of `command` stands for the actions `expansion` gives when
    // the menu opens (a list that changes, such as recent files). They are
    // never hidden.
    void SetExpansion(int command, Expansion expansion);

    // How long a menu with hidden items stays open before it shows them all
    // by itself (when the options ask for it).
    void SetExpandDelay(std::chrono::milliseconds delay) { expandDelay_ = delay; }
    std::chrono::milliseconds ExpandDelay() const { return expandDelay_; }

    // While the window is customised, menus show all their items.
    void SetEditMode(bool on);
    bool EditMode() const { return editMode_; }

    Customization& Model() { return customization_; }
    CommandTable& Commands() { return commands_; }
    const MenuPersonalization& Personalization() const { return personalization_; }
    // The actions standing for an expanded item; nothing for another command.
    const Expansion* ExpansionOf(int command) const;

signals:
    void editModeChanged(bool on);
    void menuCreated(CustomizableMenu* menu);

private:
    void DeclareBar(const QString& key, const MenuEntry& resource);

    QStringList menus_;
    Customization& customization_;
    CommandTable& commands_;
    MenuPersonalization personalization_;
    std::map<int, Expansion> expansions_;
    bool editMode_ = false;
    std::chrono::milliseconds expandDelay_{2500};
};
