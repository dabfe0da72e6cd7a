/*
 * Ties one main window to its customisation. The constructor builds the catalogue, the menu and
 * toolbar hosts and the two bar editors. It routes every savable change (usage counts, bars, keys,
 * options) into the changed signal and keeps the window's shortcuts and menu effects in step with
 * the model. Opening the dialog puts all hosts and editors into edit mode; the dialog's
 * destruction takes them out again and deletes any menus opened for editing.
 */
#include "ui/customize/CustomizationManager.h"

#include "ui/commands/CommandTable.h"
#include "ui/customize/BarDragEditor.h"
#include "ui/customize/BarKeyEditor.h"
#include "ui/customize/ButtonContextMenu.h"
#include "ui/customize/CustomizableMenu.h"
#include "ui/customize/CustomizeDialog.h"
#include "ui/customize/MenuHost.h"
#include "ui/customize/ToolbarHost.h"
#include "ui/customize/WorkspaceStore.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QToolBar>

CustomizationManager::CustomizationManager(QMainWindow& window, CommandTable& commands, std::vector<MenuEntry> menus,
                                           std::function<bool(int)> listed)
    : QObject(&window), window_(window), commands_(commands), catalogue_(commands, std::move(menus), std::move(listed)),
      menus_(new MenuHost(customization_, commands, this)),
      toolbars_(new ToolbarHost(window, customization_, commands, catalogue_)),
      dragEditor_(new BarDragEditor(customization_.Bars(), *toolbars_, this)),
      keyEditor_(new BarKeyEditor(customization_.Bars(), *toolbars_, this))
{
    // Each command run through the table counts as one use, which is saved, hence changed.
    connect(&commands_, &CommandTable::executed, this, [this](int command) {
        customization_.Usage().Record(command);
        emit changed();
    });
    for (const auto signal : {&CommandBarSet::barAdded, &CommandBarSet::barRemoved, &CommandBarSet::barChanged})
        connect(&customization_.Bars(), signal, this, &CustomizationManager::changed);
    connect(&customization_.Shortcuts(), &ShortcutMap::changed, this, &CustomizationManager::changed);
    connect(&customization_, &Customization::optionsChanged, this, &CustomizationManager::changed);
    // Whenever shortcuts or options change, the window's actions and Qt's menu effects are brought
    // back in line with the model.
    connect(&customization_.Shortcuts(), &ShortcutMap::changed, this, &CustomizationManager::ApplyShortcuts);
    connect(&customization_, &Customization::optionsChanged, this, &CustomizationManager::ApplyOptions);
    connect(toolbars_, &ToolbarHost::toolbarFilled, dragEditor_,
            [this](QToolBar* toolbar) { dragEditor_->WatchToolbar(*toolbar); });
    connect(menus_, &MenuHost::menuCreated, dragEditor_,
            [this](CustomizableMenu* menu) { dragEditor_->WatchMenu(*menu); });
    // The key editor watches after the drag editor, so that it sees a press first.
    connect(toolbars_, &ToolbarHost::toolbarFilled, keyEditor_,
            [this](QToolBar* toolbar) { keyEditor_->WatchToolbar(*toolbar); });
    connect(menus_, &MenuHost::menuCreated, keyEditor_,
            [this](CustomizableMenu* menu) { keyEditor_->WatchMenu(*menu); });
    // Both editors can ask for a button's menu, and both go through this one handler, which gives
    // the keyboard back to the same button afterwards.
    const auto showButtonMenu = [this](const QString& key, int index, const QPoint& at) {
        ShowButtonContextMenu(customization_, catalogue_, key, index, at, &window_);
        // Its choices rebuild the toolbar, and its dialogs leave the
        // keyboard wherever the desktop puts it.
        keyEditor_->ReturnKeyboardTo(key, index);
    };
    connect(dragEditor_, &BarDragEditor::buttonMenuRequested, this, showButtonMenu);
    connect(keyEditor_, &BarKeyEditor::buttonMenuRequested, this, showButtonMenu);
    // optionsChanged fires only when options differ, so the starting options are applied here
    // once; otherwise the menu effects would keep Qt's settings until the first change.
    ApplyOptions();
}

CustomizationManager::~CustomizationManager()
{
    // The window is going: its toolbars are not to be built again.
    if (dialog_)
        disconnect(dialog_, nullptr, this, nullptr);
    // dialog_ is a QPointer, so if the dialog is already gone this deletes null and does nothing;
    // the disconnect above keeps this deletion from reaching the destroyed handler.
    delete dialog_;
    // Menus the user closed have deleted themselves, and their pointers read null.
    for (const QPointer<CustomizableMenu>& menu : editedMenus_)
        delete menu;
}

void CustomizationManager::SetDefaultShortcuts(const std::vector<Accelerator>& accelerators)
{
    // Groups keys by command: two accelerators for command 5 have their keys collected in order
    // under command 5.
    std::map<int, QList<QKeySequence>> defaults;
    for (const Accelerator& accelerator : accelerators)
        defaults[accelerator.command].append(accelerator.keys);
    customization_.Shortcuts().SetDefaults(defaults);
}

void CustomizationManager::SetUserToolbarIds(int first, int last, const QString& limitMessage)
{
    customization_.SetUserToolbarIds(first, last);
    limitMessage_ = limitMessage;
}

std::optional<int> CustomizationManager::CreateUserToolbar(const QString& name, QWidget* parent)
{
    // On failure the warning's %1 gets the size of the range; for example, ids 10 to 12 give 3.
    if (const std::optional<int> id = customization_.CreateUserToolbar(name))
        return id;
    QMessageBox::warning(parent, QApplication::applicationDisplayName(),
                         limitMessage_.arg(customization_.UserToolbarLimit()));
    return std::nullopt;
}

void CustomizationManager::ShowMenuForEditing(const QString& key, const QPoint& at)
{
    // One editing window per menu key: a second request brings the open one forward. Closed menus
    // leave null entries, which are skipped here and stay in the list until the dialog goes.
    for (const QPointer<CustomizableMenu>& shown : editedMenus_) {
        if (shown && shown->Key() == key) {
            // Escape may have hidden it.
            shown->show();
            shown->raise();
            shown->activateWindow();
            return;
        }
    }
    // Built unpersonalised, so every item is shown, and with no parent, since it stands as a
    // top-level window.
    CustomizableMenu* menu = CustomizableMenu::Create(*menus_, key, false, nullptr);
    // Shown as a popup, without a title bar and its buttons, but as a
    // window of its own, so it stays open while commands are dragged from
    // the dialog.
    menu->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    // Drops mnemonic markers for the window title; for example, &File becomes File.
    menu->setWindowTitle(menu->title().remove('&'));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->move(at);
    menu->show();
    // The keyboard goes to it, so that its items can be arranged by key.
    menu->activateWindow();
    // An empty menu has no item to select.
    if (!menu->actions().isEmpty())
        menu->setActiveAction(menu->actions().first());
    editedMenus_ += menu;
}

void CustomizationManager::OpenDialog()
{
    if (dialog_) {
        dialog_->raise();
        dialog_->activateWindow();
        return;
    }
    dialog_ = new CustomizeDialog(*this, &window_);
    connect(dialog_, &QObject::destroyed, this, [this] {
        // Leaving edit mode and closing the editing menus are tied to the dialog's end, whichever
        // way it closes.
        SetEditMode(false);
        for (const QPointer<CustomizableMenu>& menu : editedMenus_)
            delete menu;
        editedMenus_.clear();
    });
    SetEditMode(true);
    dialog_->show();
}

CustomizeDialog* CustomizationManager::Dialog() const { return dialog_; }

// All four parts switch together. The menu bar, if the window has one, is looked up on each call
// and handed to the drag editor in either mode.
void CustomizationManager::SetEditMode(bool on)
{
    dragEditor_->SetEditMode(on);
    keyEditor_->SetEditMode(on);
    toolbars_->SetEditMode(on);
    menus_->SetEditMode(on);
    if (QMenuBar* menuBar = window_.findChild<QMenuBar*>())
        dragEditor_->WatchMenuBar(*menuBar);
}

void CustomizationManager::LoadWorkspace(QSettings& settings)
{
    WorkspaceStore::Load(settings, customization_, [this](int command) { return commands_.Contains(command); });
}

void CustomizationManager::SaveWorkspace(QSettings& settings) const { WorkspaceStore::Save(settings, customization_); }

// The window carries every command's keys, so they work even with the menu
// bar and toolbars hidden.
void CustomizationManager::ApplyShortcuts()
{
    // The first pass only calls Action for each command that has keys and drops the result. The
    // second pass sets the keys of every command in the table, an empty list clearing them.
    for (const auto& [command, keys] : customization_.Shortcuts().All())
        commands_.Action(command);
    for (const int command : commands_.Commands()) {
        QAction* action = commands_.Action(command);
        action->setShortcuts(customization_.Shortcuts().Keys(command));
        if (!action->shortcuts().isEmpty())
            window_.addAction(action);
    }
}

void CustomizationManager::ApplyOptions()
{
    using Animation = CustomizeOptions::MenuAnimation;
    // Unfold and Slide both turn on Qt's menu animation, Fade turns on its fade, and None turns
    // off both and the general effects; for example, Slide gives general on, animate on, fade off.
    const Animation animation = customization_.Options().menuAnimation;
    QApplication::setEffectEnabled(Qt::UI_General, animation != Animation::None);
    QApplication::setEffectEnabled(Qt::UI_AnimateMenu, animation == Animation::Unfold || animation == Animation::Slide);
    QApplication::setEffectEnabled(Qt::UI_FadeMenu, animation == Animation::Fade);
}
