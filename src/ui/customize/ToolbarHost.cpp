/*
 * Mirrors the model's numbered command bars as toolbars of a main window. AddToolbar registers a
 * built-in toolbar and its bar, and the model's bar signals, option changes and image changes
 * rebuild the toolbars concerned through Fill. Fill clears a toolbar and adds a floating title,
 * one action per entry from ButtonAction, and, when one is set, an options button whose popup
 * toggles entries against the bar's defaults. The title and the options button are marked with
 * kNotAnEntry so IndexOf can skip them, keeping toolbar positions in line with bar item indexes.
 */
#include "ui/customize/ToolbarHost.h"

#include "ui/commands/CommandTable.h"
#include "ui/customize/CommandCatalogue.h"
#include "ui/customize/Customization.h"
#include "ui/customize/CustomizeStrings.h"

#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

namespace {

// Marks the actions that stand for no entry of the bar: the options button
// and the title.
const char* const kNotAnEntry = "notAnEntry";

// Default falls to the style's own choice, though Fill never restyles a Default item.
Qt::ToolButtonStyle StyleOf(BarItem::Look look)
{
    switch (look) {
    case BarItem::Look::Image:
        return Qt::ToolButtonIconOnly;
    case BarItem::Look::Text:
        return Qt::ToolButtonTextOnly;
    case BarItem::Look::ImageAndText:
        return Qt::ToolButtonTextBesideIcon;
    case BarItem::Look::Default:
        break;
    }
    return Qt::ToolButtonFollowStyle;
}

} // namespace

ToolbarHost::ToolbarHost(QMainWindow& window, Customization& customization, CommandTable& commands,
                         const CommandCatalogue& catalogue)
    : QObject(&window), window_(window), customization_(customization), commands_(commands), catalogue_(catalogue)
{
    CommandBarSet& bars = customization_.Bars();
    connect(&bars, &CommandBarSet::barAdded, this, &ToolbarHost::OnBarAdded);
    connect(&bars, &CommandBarSet::barRemoved, this, &ToolbarHost::OnBarRemoved);
    // Changes to bars with no toolbar here are ignored.
    connect(&bars, &CommandBarSet::barChanged, this, [this](const QString& key) {
        if (toolbars_.contains(key.toInt()))
            Fill(key.toInt());
    });
    // Both signals refill every toolbar, since the text-label option and user images can touch any
    // of them.
    for (const auto signal : {&Customization::optionsChanged, &Customization::imagesChanged}) {
        connect(&customization_, signal, this, [this] {
            for (const int id : toolbars_.keys())
                Fill(id);
        });
    }
}

QToolBar* ToolbarHost::AddToolbar(int id, const QString& title, const std::vector<int>& buttons)
{
    std::vector<BarItem> items;
    for (const int command : buttons)
        items.push_back(command == kSeparator ? BarItem::Separator() : BarItem::Command(command));
    // The toolbar is registered before the bar is added, so the barAdded signal raised by Add
    // finds it in toolbars_, fills it and announces it.
    QToolBar* toolbar = MakeToolbar(id, title);
    customization_.Bars().Add(QString::number(id), CommandBar(title, std::move(items)));
    return toolbar;
}

QToolBar* ToolbarHost::MakeToolbar(int id, const QString& title)
{
    auto* toolbar = new QToolBar(title, &window_);
    // The object name is the id, which the main window's saved state uses to match toolbars.
    toolbar->setObjectName(QString::number(id));
    toolbar->setAllowedAreas(Qt::AllToolBarAreas);
    // An invalid size leaves the style's default icon size.
    if (iconSize_.isValid())
        toolbar->setIconSize(iconSize_);
    toolbars_[id] = toolbar;
    window_.addToolBar(Qt::TopToolBarArea, toolbar);
    return toolbar;
}

void ToolbarHost::OnBarAdded(const QString& key)
{
    bool isNumber = false;
    const int id = key.toInt(&isNumber);
    if (!isNumber)
        return;
    // A bar with no toolbar yet gets one only when the model calls its id a user toolbar id.
    if (!toolbars_.contains(id)) {
        if (!customization_.IsUserToolbarId(id))
            return;
        MakeToolbar(id, customization_.Bars().Bar(key).Title());
    }
    Fill(id);
    emit toolbarCreated(id, toolbars_[id]);
}

void ToolbarHost::OnBarRemoved(const QString& key)
{
    // take removes the entry and yields null for a key with no toolbar.
    QToolBar* toolbar = toolbars_.take(key.toInt());
    if (!toolbar)
        return;
    optionsCommands_.remove(key.toInt());
    window_.removeToolBar(toolbar);
    // deleteLater leaves the actual deletion to the event loop.
    toolbar->deleteLater();
}

void ToolbarHost::AddOptionsButton(int id, QAction* customize)
{
    // The options command is kept even before the toolbar exists; every later Fill adds the
    // button.
    optionsCommands_[id] = customize;
    if (Toolbar(id))
        Fill(id);
}

QString ToolbarHost::KeyOf(const QObject* toolbar) const
{
    for (auto it = toolbars_.begin(); it != toolbars_.end(); ++it) {
        if (it.value() == toolbar)
            return QString::number(it.key());
    }
    return {};
}

int ToolbarHost::IndexOf(const QToolBar& toolbar, const QAction* action)
{
    // Returns the action's place among the bar's entries, or -1. Example: title, A, separator, B
    // gives B the index 2, which is B's item index, since separators are items too.
    if (!action || action->property(kNotAnEntry).toBool())
        return -1;
    int index = 0;
    for (const QAction* present : toolbar.actions()) {
        if (present == action)
            return index;
        if (!present->property(kNotAnEntry).toBool())
            ++index;
    }
    return -1;
}

// Every entry of the bar becomes one action of the toolbar, in order.
void ToolbarHost::Fill(int id)
{
    QToolBar* toolbar = Toolbar(id);
    const CommandBar& bar = customization_.Bars().Bar(QString::number(id));
    toolbar->setWindowTitle(bar.Title());
    toolbar->clear();
    delete ownLookActions_.value(id);
    auto* owner = new QObject(toolbar);
    ownLookActions_[id] = owner;
    AddFloatingTitle(bar.Title(), *toolbar);
    // Labels go under the icons when either the bar or the global option asks for them.
    const bool labels = bar.TextLabels() || customization_.Options().textLabels;
    toolbar->setToolButtonStyle(labels ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonIconOnly);
    for (int index = 0; index < static_cast<int>(bar.Items().size()); ++index) {
        const BarItem& item = bar.Items()[index];
        if (item.kind != BarItem::Kind::Command) {
            toolbar->addSeparator();
            continue;
        }
        QAction* action = ButtonAction(index, *toolbar, *owner);
        // A look other than Default overrides the toolbar-wide style for this button only.
        if (auto* button = qobject_cast<QToolButton*>(toolbar->widgetForAction(action));
            button && item.look != BarItem::Look::Default)
            button->setToolButtonStyle(StyleOf(item.look));
    }
    // The options button always comes after the entries.
    if (optionsCommands_.value(id))
        AddOptionsButtonTo(id, *toolbar);
    emit toolbarFilled(toolbar);
}

// The command's own action, or an action of the button's that stands in for
// the command: for a button with a name or picture of its own, and for every
// button while the window is customised, when any button can be chosen,
// greyed or not, and none carries out its command.
QAction* ToolbarHost::ButtonAction(int index, QToolBar& toolbar, QObject& owner)
{
    // The item is found through the toolbar's key; KeyOf searches toolbars_, so the toolbar must
    // already be registered.
    const BarItem& item = customization_.Bars().Bar(KeyOf(&toolbar)).Items()[index];
    QAction* command = commands_.Action(item.id);
    // Outside edit mode, an item with no text of its own and the command's own picture uses the
    // command's shared action directly.
    if (!editMode_ && item.text.isEmpty() && item.userImage == BarItem::kCommandPicture) {
        toolbar.addAction(command);
        return command;
    }
    auto* own = new QAction(&owner);
    own->setText(item.text.isEmpty() ? command->text() : item.text);
    const QImage image = customization_.Images().Image(item.userImage);
    // When the image store gives a null image, the command's icon is used.
    own->setIcon(image.isNull() ? command->icon() : QIcon(QPixmap::fromImage(image)));
    own->setToolTip(command->toolTip());
    own->setStatusTip(command->statusTip());
    own->setData(item.id);
    const auto follow = [this, own, command] {
        own->setEnabled(editMode_ || command->isEnabled());
        own->setCheckable(command->isCheckable());
        own->setChecked(command->isChecked());
    };
    follow();
    connect(command, &QAction::changed, own, follow);
    if (!editMode_)
        connect(own, &QAction::triggered, command, [command] { command->trigger(); });
    toolbar.addAction(own);
    return own;
}

void ToolbarHost::SetEditMode(bool on)
{
    editMode_ = on;
    for (const int id : toolbars_.keys())
        Fill(id);
}

void ToolbarHost::AddOptionsButtonTo(int id, QToolBar& toolbar)
{
    QAction* customize = optionsCommands_.value(id);
    auto* button = new QToolButton(&toolbar);
    // The button can be reached by Tab but takes no focus when clicked.
    button->setFocusPolicy(Qt::TabFocus);
    button->setArrowType(Qt::DownArrow);
    button->setAutoRaise(true);
    button->setPopupMode(QToolButton::InstantPopup);
    button->setToolTip(customize->text());
    button->setAccessibleName(tr("Параметры панели «%1»").arg(toolbar.windowTitle()));
    button->setAccessibleDescription(
        QStringLiteral("%1, %2").arg(CustomizeStrings::AddOrRemoveButtons(), customize->text().remove('&')));
    auto* menu = new QMenu(button);
    button->setMenu(menu);
    const QString key = QString::number(id);
    // The popup is rebuilt at each opening, so its checks match the bar as it is then.
    connect(menu, &QMenu::aboutToShow, menu, [this, menu, key, customize] {
        menu->clear();
        FillButtonChoices(*menu->addMenu(CustomizeStrings::AddOrRemoveButtons()), key);
        menu->addSeparator();
        menu->addAction(customize);
    });
    QAction* action = toolbar.addWidget(button);
    // Marked so IndexOf does not count the options button as an entry.
    action->setProperty(kNotAnEntry, true);
}

void ToolbarHost::FillButtonChoices(QMenu& buttons, const QString& key)
{
    const CommandBar& bar = customization_.Bars().Bar(key);
    std::vector<BarItem> offered;
    // Defaults come first, then the bar's current items; each target is offered once, in its
    // default look.
    for (const std::vector<BarItem>* list : {&bar.Defaults(), &bar.Items()}) {
        for (const BarItem& item : *list) {
            if (item.IsCommand()
                && std::none_of(offered.begin(), offered.end(), [&](const BarItem& o) { return o.SameTarget(item); }))
                offered.push_back(item.WithDefaultLook());
        }
    }
    for (const BarItem& item : offered) {
        QAction* entry = buttons.addAction(catalogue_.Icon(item.id), catalogue_.Name(item.id));
        entry->setCheckable(true);
        entry->setChecked(bar.Contains(item));
        // The toolbar is built again after the change, options button and
        // menu included, so the change waits until this menu is done.
        connect(entry, &QAction::toggled, this, [this, key, item](bool shown) {
            // The zero-delay timer has this as its context, so the edit is dropped if the host is
            // gone by then.
            QTimer::singleShot(0, this, [this, key, item, shown] {
                customization_.Bars().Edit(key, [&](CommandBar& edited) {
                    // Checking restores the default entry; unchecking removes the entry at the
                    // item's index in the bar.
                    if (shown)
                        edited.RestoreDefault(item);
                    else
                        edited.Remove(edited.IndexOf(item));
                });
            });
        });
    }
}

QMenu* ToolbarHost::CreateButtonsMenu(QWidget* parent)
{
    auto* menu = new QMenu(CustomizeStrings::AddOrRemoveButtons(), parent);
    connect(menu, &QMenu::aboutToShow, menu, [this, menu] {
        menu->clear();
        // clear() removes only actions; the submenus made at earlier openings are QMenu children
        // of menu and are deleted here so they do not pile up.
        qDeleteAll(menu->findChildren<QMenu*>(Qt::FindDirectChildrenOnly));
        for (auto it = toolbars_.begin(); it != toolbars_.end(); ++it) {
            // Only toolbars given an options command are offered.
            if (!optionsCommands_.value(it.key()))
                continue;
            const QString key = QString::number(it.key());
            QMenu* choices = menu->addMenu(customization_.Bars().Bar(key).Title());
            connect(choices, &QMenu::aboutToShow, choices, [this, choices, key] {
                choices->clear();
                FillButtonChoices(*choices, key);
            });
        }
    });
    return menu;
}

// A floating toolbar has no caption of its own in Qt; its title is shown
// at its start instead, while it floats.
void ToolbarHost::AddFloatingTitle(const QString& title, QToolBar& toolbar)
{
    // The label renders rich text, so the title is escaped before it is wrapped in bold.
    auto* label = new QLabel(QStringLiteral("<b>%1</b>").arg(title.toHtmlEscaped()), &toolbar);
    label->setContentsMargins(4, 0, 4, 0);
    QAction* titleItem = toolbar.addWidget(label);
    titleItem->setProperty(kNotAnEntry, true);
    // The title starts visible only if the toolbar already floats, and follows topLevelChanged
    // after that.
    titleItem->setVisible(toolbar.isFloating());
    connect(&toolbar, &QToolBar::topLevelChanged, titleItem, &QAction::setVisible);
}
