#pragma once

#include "MenuResource.h"
#include "ui/customize/CommandCatalogue.h"
#include "ui/customize/Customization.h"

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

class BarDragEditor;
class BarKeyEditor;
class CommandTable;
class CustomizableMenu;
class CustomizeDialog;
class MenuHost;
class QAction;
class QMainWindow;
class QSettings;
class ToolbarHost;

// The customisation of one main window: its toolbars and menus built from
// the customisation, the keys and usage counts kept by command number, the
// drag and drop that arranges them, and the customisation dialog. The window
// declares its resources here and asks for the dialog; it keeps nothing of
// this itself.
class CustomizationManager : public QObject {
    Q_OBJECT
public:
    // The catalogue offers the commands of `menus` by menu, and every
    // command of the table for which `listed` says yes.
    CustomizationManager(QMainWindow& window, CommandTable& commands, std::vector<MenuEntry> menus,
                         std::function<bool(int)> listed);
    ~CustomizationManager() override;

    Customization& Model() { return customization_; }
    const CommandCatalogue& Catalogue() const { return catalogue_; }
    MenuHost& Menus() { return *menus_; }
    ToolbarHost& Toolbars() { return *toolbars_; }
    BarDragEditor& DragEditor() { return *dragEditor_; }
    BarKeyEditor& KeyEditor() { return *keyEditor_; }
    CommandTable& Commands() { return commands_; }

    void SetDefaultShortcuts(const std::vector<Accelerator>& accelerators);
    // The user's toolbars take the ids `first` to `last`; one more is
    // refused with `limitMessage`, its "%1" standing for the count.
    void SetUserToolbarIds(int first, int last, const QString& limitMessage);
    // The window's panes as check items that show or hide them.
    void SetPaneList(std::function<QList<QAction*>()> panes) { paneList_ = std::move(panes); }
    QList<QAction*> PaneList() const { return paneList_ ? paneList_() : QList<QAction*>{}; }

    // A toolbar of the user's, asked for by name: its id, or nothing, after
    // telling the user so, when all ids are taken.
    std::optional<int> CreateUserToolbar(const QString& name, QWidget* parent);
    // Opens the menu `key` as a window of its own, so that commands can be
    // dragged into it and items out of it, until the dialog closes.
    void ShowMenuForEditing(const QString& key, const QPoint& at);

    // The customisation dialog: one at a time, modeless, freed on close.
    // While it is open, toolbars and menus are in edit mode.
    void OpenDialog();
    CustomizeDialog* Dialog() const;

    void LoadWorkspace(QSettings& settings);
    void SaveWorkspace(QSettings& settings) const;

signals:
    // Something that SaveWorkspace keeps changed: a toolbar or menu, a key,
    // an option, or a command's usage count.
    void changed();

private:
    void ApplyShortcuts();
    void ApplyOptions();
    void SetEditMode(bool on);

    QMainWindow& window_;
    CommandTable& commands_;
    Customization customization_;
    CommandCatalogue catalogue_;
    MenuHost* menus_;
    ToolbarHost* toolbars_;
    BarDragEditor* dragEditor_;
    BarKeyEditor* keyEditor_;
    std::function<QList<QAction*>()> paneList_;
    QString limitMessage_;
    QPointer<CustomizeDialog> dialog_;
    QList<QPointer<CustomizableMenu>> editedMenus_;
};
