#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>

#include <optional>

class CommandBarSet;
class CustomizableMenu;
class QKeyEvent;
class QToolBar;
class QToolButton;
class ToolbarHost;

// Arranges toolbar buttons and menu items from the keyboard while the window
// is customised (edit mode). The buttons then take the focus, and the focused
// button or the selected menu item is the selection: Delete removes it,
// Ctrl+Left and Ctrl+Right (Ctrl+Up and Ctrl+Down in a menu) move it, and the
// Menu key or Shift+F10 asks for a button's menu. The selection is also where
// the customisation dialog adds a command. Every change goes to the bars.
class BarKeyEditor : public QObject {
    Q_OBJECT
public:
    struct Selection {
        QString key;
        int index = -1;
    };

    BarKeyEditor(CommandBarSet& bars, const ToolbarHost& toolbars, QObject* parent = nullptr);

    // Called whenever the toolbar is built again.
    void WatchToolbar(QToolBar& toolbar);
    void WatchMenu(CustomizableMenu& menu);

    void SetEditMode(bool on);
    // The entry chosen last in edit mode, while it is still there.
    std::optional<Selection> Selected() const;
    void Select(const QString& key, int index);
    // In edit mode, gives the keyboard to the button of entry `index` of
    // toolbar `key`, in its toolbar as it is built now: after the button's
    // menu, and the dialogs it opens, have closed.
    void ReturnKeyboardTo(const QString& key, int index);

signals:
    // The Menu key or Shift+F10 on a button in edit mode.
    void buttonMenuRequested(const QString& key, int index, const QPoint& globalPos);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::optional<Selection> EntryOf(const QToolButton& button) const;
    bool OnButtonKey(QToolButton& button, const QKeyEvent& key);
    bool OnMenuKey(CustomizableMenu& menu, const QKeyEvent& key);
    // Takes `entry` `step` places on; without a step, removes it.
    void Change(const Selection& entry, std::optional<int> step);
    void ApplyFocusPolicy(QToolBar& toolbar) const;
    void FocusButton(QToolBar& toolbar, const Selection& entry);

    CommandBarSet& bars_;
    const ToolbarHost& toolbars_;
    bool editMode_ = false;
    QList<QPointer<CustomizableMenu>> menus_;
    std::optional<Selection> selected_;
    // The entry whose button takes the focus once its toolbar is rebuilt.
    std::optional<Selection> refocus_;
};
