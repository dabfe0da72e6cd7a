/*
 * Lets toolbar buttons and customisable menu items be rearranged by dragging, through one event
 * filter installed on toolbars, their entry buttons, customisable menus and the menu bar. A left
 * press records the command entry under the pointer in pressed_, and moving past the platform's
 * drag distance hands it to StartDrag, which packs the command, bar key and index into a private
 * MIME format. Drag events over a watched widget are accepted only where TargetAt finds a place.
 * OnDrop schedules the move or insert on the bars. StartDrag clears dropped_ before running the
 * drag and reads it afterwards: OnDrop, handling a drop during the drag, sets it, and a drag that
 * ends with it unset removes its source entry.
 */
#include "ui/customize/BarDragEditor.h"

#include "ui/customize/CommandBarSet.h"
#include "ui/customize/CustomizableMenu.h"
#include "ui/customize/ToolbarHost.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDrag>
#include <QDropEvent>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

namespace {

// The format a bar entry travels under; MimeFor writes three lines: command number, bar key,
// index.
const QString kMimeType = QStringLiteral("application/x-velmora-bar-entry");

// Reads back what MimeFor wrote. Anything other than exactly three lines, or a command or index
// that is not a number, gives nothing. A command from the dialog, such as 42 with the defaults,
// travels as "42", "" and "-1" and still decodes, with an empty key and index -1.
std::optional<std::tuple<int, QString, int>> Decode(const QMimeData* mime)
{
    if (!mime || !mime->hasFormat(kMimeType))
        return std::nullopt;
    const QStringList parts = QString::fromUtf8(mime->data(kMimeType)).split('\n');
    bool commandOk = false;
    bool indexOk = false;
    // value() gives an empty string past the end of the list, so these reads cannot go out of
    // range before the size check below.
    const int command = parts.value(0).toInt(&commandOk);
    const int index = parts.value(2).toInt(&indexOk);
    if (parts.size() != 3 || !commandOk || !indexOk)
        return std::nullopt;
    return std::make_tuple(command, parts[1], index);
}

// Where a point falls among a toolbar's buttons: before the first button
// whose middle lies beyond it.
int DropIndex(const QToolBar& toolbar, const QPoint& pos)
{
    // Example on a horizontal toolbar: entries 0, 1 and 2 have middles at x 10, 30 and 50, and the
    // pointer is at x 35; entries 0 and 1 are passed, so index becomes 2, and entry 2 returns 2.
    // Past every middle the result is the last place plus one, and a toolbar without entries gives
    // 0.
    const QList<QAction*> actions = toolbar.actions();
    int index = 0;
    for (QAction* action : actions) {
        // Actions that are not bar entries, and hidden or widgetless ones, neither end the search
        // nor move the index.
        const int place = ToolbarHost::IndexOf(toolbar, action);
        const QWidget* widget = toolbar.widgetForAction(action);
        if (place < 0 || !widget || !widget->isVisible())
            continue;
        const QPoint middle = widget->geometry().center();
        if (toolbar.orientation() == Qt::Horizontal ? pos.x() < middle.x() : pos.y() < middle.y())
            return place;
        index = place + 1;
    }
    return index;
}

// Alt, or Alt+Shift for window managers that take Alt+drag to move windows
// and leave Alt+Shift+drag to the program.
bool IsQuickArrangeDrag(Qt::KeyboardModifiers modifiers)
{
    // Masking drops every other modifier bit, so only these four keys decide; Ctrl or Meta held as
    // well means no quick arrangement.
    modifiers &= Qt::AltModifier | Qt::ShiftModifier | Qt::ControlModifier | Qt::MetaModifier;
    return modifiers == Qt::AltModifier || modifiers == (Qt::AltModifier | Qt::ShiftModifier);
}

} // namespace

// The default runner lets the platform offer move or copy, preferring move, and returns once the
// drag is over.
BarDragEditor::BarDragEditor(CommandBarSet& bars, const ToolbarHost& toolbars, QObject* parent)
    : QObject(parent), bars_(bars), toolbars_(toolbars),
      runDrag_([](QDrag& drag) { return drag.exec(Qt::MoveAction | Qt::CopyAction, Qt::MoveAction); })
{}

// The caller gets a new QMimeData; QDrag::setMimeData takes it over in StartDrag.
QMimeData* BarDragEditor::MimeFor(int command, const QString& key, int index)
{
    auto* mime = new QMimeData;
    mime->setData(kMimeType, QStringLiteral("%1\n%2\n%3").arg(command).arg(key).arg(index).toUtf8());
    return mime;
}

// The toolbar itself takes drops; each button that is a bar entry gets the filter so a press on it
// can start a drag. Buttons that are not bar entries are left alone.
void BarDragEditor::WatchToolbar(QToolBar& toolbar)
{
    toolbar.setAcceptDrops(true);
    toolbar.installEventFilter(this);
    for (QAction* action : toolbar.actions()) {
        if (QWidget* button = toolbar.widgetForAction(action); button && ToolbarHost::IndexOf(toolbar, action) >= 0)
            button->installEventFilter(this);
    }
}

// Menus both take drops and start drags from their items.
void BarDragEditor::WatchMenu(CustomizableMenu& menu)
{
    menu.setAcceptDrops(true);
    menu.installEventFilter(this);
}

// The menu bar only takes drops, on the title of a customisable menu.
void BarDragEditor::WatchMenuBar(QMenuBar& menuBar)
{
    menuBar.setAcceptDrops(true);
    menuBar.installEventFilter(this);
}

bool BarDragEditor::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // Menus are arranged only in edit mode; the Alt drag applies just to toolbar buttons.
        const bool menu = qobject_cast<CustomizableMenu*>(watched);
        const bool altDrag = !menu && IsQuickArrangeDrag(mouse->modifiers());
        // A non-left button, or a left press outside edit mode without the modifiers, passes
        // through as an ordinary click.
        if (mouse->button() != Qt::LeftButton || !(editMode_ || altDrag))
            return false;
        pressed_ = EntryAt(watched, mouse->position().toPoint());
        pressPos_ = mouse->globalPosition().toPoint();
        // The press is swallowed only when a command entry is under the pointer, so separators and
        // empty space behave as usual.
        return pressed_.has_value();
    }
    case QEvent::MouseMove: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (!pressed_ || !(mouse->buttons() & Qt::LeftButton))
            return false;
        // Distance is measured from the press in screen coordinates; with a drag distance of 10, a
        // move of 6 across and 5 down (11) starts the drag.
        if ((mouse->globalPosition().toPoint() - pressPos_).manhattanLength() >= QApplication::startDragDistance()) {
            // A copy is taken and pressed_ cleared first: StartDrag runs the whole drag, and the
            // release that ends it must not find a pending press.
            const Entry entry = *pressed_;
            pressed_.reset();
            StartDrag(watched, entry);
        }
        // Moves below the threshold are swallowed too, so the button does not react while the
        // press may still become a drag.
        return true;
    }
    case QEvent::MouseButtonRelease:
        if (!pressed_)
            return false;
        // A click on a button being arranged does not carry out its command.
        pressed_.reset();
        return true;
    case QEvent::ContextMenu: {
        // The button menu exists only in edit mode; otherwise the request reaches the widget.
        if (!editMode_)
            return false;
        const auto* request = static_cast<QContextMenuEvent*>(event);
        const std::optional<Entry> entry = EntryAt(watched, request->pos());
        // Menu items get no button menu here.
        if (!entry || qobject_cast<CustomizableMenu*>(watched))
            return false;
        // The menu's choices rebuild the toolbar, this button included.
        QTimer::singleShot(0, this, [this, entry = *entry, at = request->globalPos()] {
            emit buttonMenuRequested(entry.key, entry.index, at);
        });
        return true;
    }
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* drag = static_cast<QDragMoveEvent*>(event);
        // A drag is accepted only with a payload that decodes over a place TargetAt can name;
        // otherwise the widget handles the event and the drag shows no drop there.
        if (!Decode(drag->mimeData()) || !TargetAt(watched, drag->position().toPoint()))
            return false;
        // Every accepted drag is offered as a move, whatever the platform proposed.
        drag->setDropAction(Qt::MoveAction);
        drag->accept();
        return true;
    }
    case QEvent::Drop:
        return OnDrop(watched, event);
    default:
        return false;
    }
}

// Finds the bar entry under a point: a menu item by its bar index, or a toolbar button by its
// toolbar's key and the entry index of its default action. A watched toolbar or menu bar matches
// neither, leaving index -1 and so nothing.
std::optional<BarDragEditor::Entry> BarDragEditor::EntryAt(QObject* watched, const QPoint& pos) const
{
    Entry entry;
    if (auto* menu = qobject_cast<CustomizableMenu*>(watched)) {
        entry.key = menu->Key();
        entry.index = menu->BarIndexOf(menu->actionAt(pos));
    } else if (auto* button = qobject_cast<QToolButton*>(watched)) {
        const auto* toolbar = qobject_cast<QToolBar*>(button->parentWidget());
        if (!toolbar)
            return std::nullopt;
        entry.key = toolbars_.KeyOf(toolbar);
        entry.index = ToolbarHost::IndexOf(*toolbar, button->defaultAction());
    }
    if (entry.index < 0 || !bars_.Contains(entry.key))
        return std::nullopt;
    // Only command entries can be dragged; separators and submenus give nothing.
    const BarItem& item = bars_.Bar(entry.key).Items()[entry.index];
    if (!item.IsCommand())
        return std::nullopt;
    entry.command = item.id;
    return entry;
}

std::optional<BarDragEditor::Target> BarDragEditor::TargetAt(QObject* watched, const QPoint& pos) const
{
    // Toolbars take drops in any mode, which the Alt drag needs; a toolbar without a key is not a
    // bar.
    if (auto* toolbar = qobject_cast<QToolBar*>(watched)) {
        const QString key = toolbars_.KeyOf(toolbar);
        return key.isEmpty() ? std::nullopt : std::optional<Target>({key, DropIndex(*toolbar, pos)});
    }
    // Menus and menu titles take drops only in edit mode.
    if (!editMode_)
        return std::nullopt;
    if (auto* menu = qobject_cast<CustomizableMenu*>(watched)) {
        QAction* action = menu->actionAt(pos);
        const int index = menu->BarIndexOf(action);
        // Not over any bar item: the drop goes at the end of the menu.
        if (index < 0)
            return Target{menu->Key(), static_cast<int>(bars_.Bar(menu->Key()).Items().size())};
        // The lower half of an item puts the drop after it: over item 3, below its middle, gives
        // place 4.
        const bool below = pos.y() > menu->actionGeometry(action).center().y();
        return Target{menu->Key(), below ? index + 1 : index};
    }
    // A drop on a customisable menu's title appends to the end of that menu.
    if (auto* menuBar = qobject_cast<QMenuBar*>(watched)) {
        QAction* title = menuBar->actionAt(pos);
        auto* menu = title ? qobject_cast<CustomizableMenu*>(title->menu()) : nullptr;
        if (menu)
            return Target{menu->Key(), static_cast<int>(bars_.Bar(menu->Key()).Items().size())};
    }
    return std::nullopt;
}

void BarDragEditor::StartDrag(QObject* source, const Entry& entry)
{
    // The button's own image follows the pointer; menu items carry no picture.
    auto* drag = new QDrag(source);
    drag->setMimeData(MimeFor(entry.command, entry.key, entry.index));
    if (auto* button = qobject_cast<QToolButton*>(source))
        drag->setPixmap(button->grab());
    dropped_ = false;
    runDrag_(*drag);
    // The drag is released through the event loop, after the drag has finished.
    drag->deleteLater();
    if (dropped_)
        return;
    // Dropped off every toolbar and menu: the entry goes, unless the bar
    // changed meanwhile.
    QTimer::singleShot(0, this, [this, entry] {
        // The bar may have gone while the drag ran; then nothing is removed.
        if (!bars_.Contains(entry.key))
            return;
        const auto& items = bars_.Bar(entry.key).Items();
        // The entry is removed only if its place still holds the same command: if the bar shifted
        // so that index 2 no longer holds command 7, nothing changes.
        if (entry.index < static_cast<int>(items.size()) && items[entry.index].IsCommand()
            && items[entry.index].id == entry.command)
            bars_.Edit(entry.key, [&](CommandBar& bar) { bar.Remove(entry.index); });
    });
}

bool BarDragEditor::OnDrop(QObject* watched, QEvent* event)
{
    auto* drop = static_cast<QDropEvent*>(event);
    const auto carried = Decode(drop->mimeData());
    // Without a readable payload there is no target, and the event goes on to the widget.
    const std::optional<Target> target = carried ? TargetAt(watched, drop->position().toPoint()) : std::nullopt;
    if (!target)
        return false;
    const auto [command, fromKey, fromIndex] = *carried;
    // Tells StartDrag, still inside its drag, that the entry has found a place and must not be
    // removed.
    dropped_ = true;
    drop->setDropAction(Qt::MoveAction);
    drop->accept();
    // The bars change once the drag is over: the widgets that carry it are
    // built again from them.
    QTimer::singleShot(0, this, [this, command = command, fromKey = fromKey, fromIndex = fromIndex, target = *target] {
        // A move needs the source place to still hold the command; a command from the dialog, with
        // an empty key and index -1, or an entry whose bar changed meanwhile, is inserted as a new
        // command entry instead. The target place counts positions as the bar was before the move,
        // as DropIndex and TargetAt compute it.
        const bool fromBar = bars_.Contains(fromKey) && fromIndex >= 0
                             && fromIndex < static_cast<int>(bars_.Bar(fromKey).Items().size())
                             && bars_.Bar(fromKey).Items()[fromIndex].id == command;
        if (fromBar)
            bars_.Move(fromKey, fromIndex, target.key, target.index);
        else
            bars_.Edit(target.key, [&](CommandBar& bar) { bar.Insert(target.index, BarItem::Command(command)); });
    });
    return true;
}
