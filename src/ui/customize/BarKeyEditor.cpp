/*
 * Handles keyboard arrangement through one event filter on entry buttons and customisable menus,
 * active only in edit mode. Focus, presses, menu hovering and handled keys record the selection in
 * selected_. Delete and Ctrl with an arrow go to Change, which waits one event-loop turn, edits
 * the bars, and stores in refocus_ the entry that should get the keyboard next. When the toolbar
 * is built again, WatchToolbar is called with it and hands the focus to that entry's button; an
 * open menu of the same bar gets its active item set directly in Change. The Menu key asks for the
 * button menu through a signal, and ReturnKeyboardTo gives the focus back once that menu is done.
 */
#include "ui/customize/BarKeyEditor.h"

#include "ui/customize/CommandBarSet.h"
#include "ui/customize/CustomizableMenu.h"
#include "ui/customize/ToolbarHost.h"

#include <QKeyEvent>
#include <QLayout>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <utility>

namespace {

bool AsksForMenu(const QKeyEvent& key)
{
    // Shift+F10 counts only with Shift alone; Ctrl+Shift+F10 is not a menu request.
    return key.key() == Qt::Key_Menu || (key.key() == Qt::Key_F10 && key.modifiers() == Qt::ShiftModifier);
}

// How many places Ctrl with an arrow moves an entry; none for other keys.
std::optional<int> MoveStep(const QKeyEvent& key, Qt::Key back, Qt::Key on)
{
    // Only Ctrl alone counts: Ctrl+Shift+Left gives no step.
    if (key.modifiers() != Qt::ControlModifier)
        return std::nullopt;
    if (key.key() == back)
        return -1;
    if (key.key() == on)
        return 1;
    return std::nullopt;
}

// The button of the entry with bar index `index`, or null when there is none or its widget is not
// a tool button.
QToolButton* ButtonFor(const QToolBar& toolbar, int index)
{
    for (QAction* action : toolbar.actions()) {
        if (ToolbarHost::IndexOf(toolbar, action) == index)
            return qobject_cast<QToolButton*>(toolbar.widgetForAction(action));
    }
    return nullptr;
}

} // namespace

BarKeyEditor::BarKeyEditor(CommandBarSet& bars, const ToolbarHost& toolbars, QObject* parent)
    : QObject(parent), bars_(bars), toolbars_(toolbars)
{}

void BarKeyEditor::WatchToolbar(QToolBar& toolbar)
{
    // Focus policy first, so a button rebuilt in edit mode can take the focus below.
    ApplyFocusPolicy(toolbar);
    for (QAction* action : toolbar.actions()) {
        if (QWidget* button = toolbar.widgetForAction(action); button && ToolbarHost::IndexOf(toolbar, action) >= 0)
            button->installEventFilter(this);
    }
    // Only the rebuild of the toolbar named in refocus_ takes it.
    if (!refocus_ || refocus_->key != toolbars_.KeyOf(&toolbar))
        return;
    // refocus_ is cleared before focusing, so a later rebuild of the same toolbar does not move
    // the focus again.
    const Selection entry = *std::exchange(refocus_, std::nullopt);
    FocusButton(toolbar, entry);
}

void BarKeyEditor::ReturnKeyboardTo(const QString& key, int index)
{
    if (!editMode_)
        return;
    // The window is activated first so the focus set below is the one keys reach; every toolbar
    // with this key gets the focus call.
    for (QToolBar* toolbar : toolbars_.Toolbars()) {
        if (toolbars_.KeyOf(toolbar) == key) {
            toolbar->window()->activateWindow();
            FocusButton(*toolbar, Selection{key, index});
        }
    }
}

void BarKeyEditor::FocusButton(QToolBar& toolbar, const Selection& entry)
{
    // The selection is set even if no button of that index exists.
    Select(entry.key, entry.index);
    // A hidden button cannot take the focus; the toolbar shows its new
    // buttons when it lays them out.
    toolbar.layout()->activate();
    if (QToolButton* button = ButtonFor(toolbar, entry.index))
        button->setFocus(Qt::OtherFocusReason);
}

void BarKeyEditor::WatchMenu(CustomizableMenu& menu)
{
    // Pointers to destroyed menus have become null; dropping them keeps the list from growing with
    // each menu that is built again.
    menus_.removeAll(nullptr);
    menus_ += &menu;
    menu.installEventFilter(this);
    // In edit mode, hovering a bar item selects it, so the dialog adds next to it.
    connect(&menu, &QMenu::hovered, this, [this, &menu](QAction* action) {
        if (editMode_ && menu.BarIndexOf(action) >= 0)
            Select(menu.Key(), menu.BarIndexOf(action));
    });
}

// Out of edit mode the buttons leave the keyboard to the map, as toolbar
// buttons do.
void BarKeyEditor::ApplyFocusPolicy(QToolBar& toolbar) const
{
    for (QAction* action : toolbar.actions()) {
        QWidget* button = toolbar.widgetForAction(action);
        // A separator is arranged through its button's menu ("Начать группу").
        if (button && ToolbarHost::IndexOf(toolbar, action) >= 0 && !action->isSeparator())
            button->setFocusPolicy(editMode_ ? Qt::StrongFocus : Qt::NoFocus);
    }
}

void BarKeyEditor::SetEditMode(bool on)
{
    editMode_ = on;
    // Leaving edit mode forgets the selection; every toolbar's buttons get their policy again.
    if (!on)
        selected_.reset();
    for (QToolBar* toolbar : toolbars_.Toolbars())
        ApplyFocusPolicy(*toolbar);
}

std::optional<BarKeyEditor::Selection> BarKeyEditor::Selected() const
{
    // A selection whose bar is gone or whose index is past the end, such as index 5 in a bar of 5
    // entries, gives nothing.
    if (!selected_ || !bars_.Contains(selected_->key)
        || selected_->index >= static_cast<int>(bars_.Bar(selected_->key).Items().size()))
        return std::nullopt;
    return selected_;
}

void BarKeyEditor::Select(const QString& key, int index) { selected_ = Selection{key, index}; }

std::optional<BarKeyEditor::Selection> BarKeyEditor::EntryOf(const QToolButton& button) const
{
    // A button outside a toolbar, with no entry index, or on a toolbar whose key is not a bar, has
    // no entry.
    const auto* toolbar = qobject_cast<const QToolBar*>(button.parentWidget());
    if (!toolbar)
        return std::nullopt;
    const int index = ToolbarHost::IndexOf(*toolbar, button.defaultAction());
    const QString key = toolbars_.KeyOf(toolbar);
    if (index < 0 || !bars_.Contains(key))
        return std::nullopt;
    return Selection{key, index};
}

bool BarKeyEditor::eventFilter(QObject* watched, QEvent* event)
{
    // Outside edit mode every event passes untouched.
    if (!editMode_)
        return false;
    auto* button = qobject_cast<QToolButton*>(watched);
    switch (event->type()) {
    case QEvent::FocusIn:
    case QEvent::MouseButtonPress:
        // A press also moves the focus to the button, so the following keys reach this filter.
        // Returning false lets the event go on.
        if (const auto entry = button ? EntryOf(*button) : std::nullopt) {
            Select(entry->key, entry->index);
            if (event->type() == QEvent::MouseButtonPress)
                button->setFocus(Qt::MouseFocusReason);
        }
        return false;
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Keys on buttons and on menus are handled apart; other watched objects pass.
        if (button)
            return OnButtonKey(*button, *key);
        if (auto* menu = qobject_cast<CustomizableMenu*>(watched))
            return OnMenuKey(*menu, *key);
        return false;
    }
    default:
        return false;
    }
}

bool BarKeyEditor::OnButtonKey(QToolButton& button, const QKeyEvent& key)
{
    const auto entry = EntryOf(button);
    if (!entry)
        return false;
    Select(entry->key, entry->index);
    if (AsksForMenu(key)) {
        // The menu opens below the button's lower left corner, after the key event is over.
        QTimer::singleShot(0, this, [this, entry = *entry, at = button.mapToGlobal(QPoint(0, button.height()))] {
            emit buttonMenuRequested(entry.key, entry.index, at);
        });
        return true;
    }
    // Delete removes only without modifiers.
    if (key.key() == Qt::Key_Delete && key.modifiers() == Qt::NoModifier) {
        Change(*entry, std::nullopt);
        return true;
    }
    // Ctrl+Left gives -1, Ctrl+Right +1.
    if (const auto step = MoveStep(key, Qt::Key_Left, Qt::Key_Right)) {
        Change(*entry, step);
        return true;
    }
    // A button being arranged does not carry out its command.
    return key.key() == Qt::Key_Space || key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
}

bool BarKeyEditor::OnMenuKey(CustomizableMenu& menu, const QKeyEvent& key)
{
    QAction* item = menu.activeAction();
    const int index = menu.BarIndexOf(item);
    // With no bar item active, or with one that opens a submenu, the key goes on to the menu.
    if (index < 0 || item->menu())
        return false;
    const Selection entry{menu.Key(), index};
    Select(entry.key, entry.index);
    if (key.key() == Qt::Key_Delete && key.modifiers() == Qt::NoModifier) {
        Change(entry, std::nullopt);
        return true;
    }
    // Ctrl+Up gives -1, Ctrl+Down +1.
    if (const auto step = MoveStep(key, Qt::Key_Up, Qt::Key_Down)) {
        Change(entry, step);
        return true;
    }
    // An item being arranged does not carry out its command.
    return key.key() == Qt::Key_Space || key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
}

// The change waits until the key's event is over: it rebuilds the widget
// that receives it.
void BarKeyEditor::Change(const Selection& entry, std::optional<int> step)
{
    QTimer::singleShot(0, this, [this, entry, step] {
        // The bar may be gone or shorter by now; the change is then dropped.
        if (!bars_.Contains(entry.key))
            return;
        const int count = static_cast<int>(bars_.Bar(entry.key).Items().size());
        if (entry.index >= count)
            return;
        // The selection follows the entry, and its button or item gets the
        // keyboard back once its toolbar or menu is rebuilt.
        const int selected = step ? entry.index + *step : std::min(entry.index, count - 2);
        // A move past either end changes nothing: index 0 with step -1 gives -1.
        if (step && (selected < 0 || selected >= count))
            return;
        if (selected >= 0)
            refocus_ = Selection{entry.key, selected};
        else
            selected_.reset();
        if (step) // the place counts positions before the move
            bars_.Move(entry.key, entry.index, entry.key, *step > 0 ? selected + 1 : selected);
        else
            bars_.Edit(entry.key, [&](CommandBar& bar) { bar.Remove(entry.index); });
        // Menus do not pass through WatchToolbar, so an open menu of this bar gets its active item
        // here and refocus_ is cleared.
        for (const QPointer<CustomizableMenu>& menu : menus_) {
            if (menu && menu->Key() == entry.key && menu->isVisible() && refocus_) {
                menu->setActiveAction(menu->ItemForBarIndex(selected));
                Select(entry.key, selected);
                refocus_.reset();
            }
        }
    });
}
