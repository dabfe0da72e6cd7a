#pragma once

#include <QMap>
#include <QObject>
#include <QPointer>
#include <QSize>

#include <vector>

class CommandCatalogue;
class CommandTable;
class Customization;
class QAction;
class QMainWindow;
class QMenu;
class QToolBar;

// The toolbars of a window, each built from its bar in the customisation
// and rebuilt whenever the bar changes: the resource's toolbars that the
// window declares, and the user's own, which come and go with their bars.
class ToolbarHost : public QObject {
    Q_OBJECT
public:
    static constexpr int kSeparator = 0;

    ToolbarHost(QMainWindow& window, Customization& customization, CommandTable& commands,
                const CommandCatalogue& catalogue);

    // While the window is customised, every button can be chosen, and none
    // carries out its command.
    void SetEditMode(bool on);

    // The size of the button pictures of every toolbar.
    void SetIconSize(const QSize& size) { iconSize_ = size; }

    // Declares toolbar `id` with the resource's buttons (kSeparator between
    // groups) and puts it in the window.
    QToolBar* AddToolbar(int id, const QString& title, const std::vector<int>& buttons);
    // Ends the toolbar with an options button: its menu adds or removes the
    // resource's buttons and offers `customize`.
    void AddOptionsButton(int id, QAction* customize);

    // A menu "Добавить или удалить кнопки" with a submenu for every toolbar
    // that has an options button: the same choices as that button's menu.
    QMenu* CreateButtonsMenu(QWidget* parent);

    QToolBar* Toolbar(int id) const { return toolbars_.value(id); }
    // The window's customisable toolbars, by id.
    QList<QToolBar*> Toolbars() const { return toolbars_.values(); }
    // The bar key of a toolbar of the host's; empty for another widget.
    QString KeyOf(const QObject* toolbar) const;
    // Which entry of its bar a toolbar's action stands for; -1 for none.
    static int IndexOf(const QToolBar& toolbar, const QAction* action);

signals:
    // A toolbar was put in the window, or built again.
    void toolbarCreated(int id, QToolBar* toolbar);
    void toolbarFilled(QToolBar* toolbar);

private:
    QToolBar* MakeToolbar(int id, const QString& title);
    void OnBarAdded(const QString& key);
    void OnBarRemoved(const QString& key);
    void Fill(int id);
    void AddOptionsButtonTo(int id, QToolBar& toolbar);
    // The resource's and the present buttons of toolbar `key`, ticked while shown.
    void FillButtonChoices(QMenu& menu, const QString& key);
    void AddFloatingTitle(const QString& title, QToolBar& toolbar);
    QAction* ButtonAction(int index, QToolBar& toolbar, QObject& owner);

    QSize iconSize_;
    bool editMode_ = false;
    QMainWindow& window_;
    Customization& customization_;
    CommandTable& commands_;
    const CommandCatalogue& catalogue_;
    QMap<int, QToolBar*> toolbars_;
    QMap<int, QPointer<QAction>> optionsCommands_;
    // Per toolbar, the owner of the actions made for buttons with a look of their own.
    QMap<int, QPointer<QObject>> ownLookActions_;
};
