/*
 * Builds the page from which commands are added to bars. Choosing a category fills the command
 * list, and choosing a command shows its description. A command can be dragged as BarDragEditor
 * mime data, or placed from the keyboard by picking a target bar and a place and pressing Add. Add
 * changes the bar only through CommandBarSet::Edit and then selects the new entry in the key
 * editor. The target list is rebuilt on every signal of the bar set, so it always names the bars
 * as they are now.
 */
#include "ui/customize/CommandsPage.h"

#include "ui/customize/BarDragEditor.h"
#include "ui/customize/BarKeyEditor.h"
#include "ui/customize/ControlLabel.h"
#include "ui/customize/CustomizationManager.h"
#include "ui/customize/CustomizeStrings.h"
#include "ui/customize/MenuHost.h"
#include "ui/customize/ToolbarHost.h"

#include <QComboBox>
#include <QDrag>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QToolBar>

namespace {

// The item data role that holds a command's id.
constexpr int kCommandRole = Qt::UserRole;

// A list whose items are dragged as commands.
class CommandList : public QListWidget {
public:
    explicit CommandList(QWidget* parent) : QListWidget(parent)
    {
        setDragEnabled(true);
        setDragDropMode(QAbstractItemView::DragOnly);
    }

protected:
    // The offered actions are ignored. Only the current item is dragged, as copy or move with copy
    // as the default, and the QDrag is parented to the list.
    void startDrag(Qt::DropActions) override
    {
        const QListWidgetItem* item = currentItem();
        if (!item)
            return;
        auto* drag = new QDrag(this);
        drag->setMimeData(BarDragEditor::MimeFor(item->data(kCommandRole).toInt()));
        drag->setPixmap(item->icon().pixmap(iconSize()));
        drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::CopyAction);
    }
};

// The menu's titles from the menu bar down: "Вид > Панели инструментов".
QString MenuPath(const CommandBarSet& bars, const QString& key)
{
    // Example: for the key "a/4" the prefixes "a" and "a/4" are tried. The title of each one
    // present in the set, without '&', joins the path, and missing prefixes add nothing.
    QStringList titles;
    const QStringList parts = key.split('/');
    for (int length = 1; length <= parts.size(); ++length) {
        const QString prefix = parts.mid(0, length).join('/');
        if (bars.Contains(prefix))
            titles += QString(bars.Bar(prefix).Title()).remove('&');
    }
    return titles.join(QStringLiteral(" > "));
}

// Every toolbar and menu a command can be added to, as the user names them.
void FillTargets(QComboBox& targets, CustomizationManager& manager)
{
    // The current key is remembered across the refill. If it is gone, findData gives -1 and the
    // first target is chosen.
    const QString current = targets.currentData().toString();
    const CommandBarSet& bars = manager.Model().Bars();
    targets.clear();
    // Toolbars come first. Then, for each menu the menu host lists, come that menu and every bar
    // keyed below it, in the set's key order.
    for (QToolBar* toolbar : manager.Toolbars().Toolbars()) {
        const QString key = manager.Toolbars().KeyOf(toolbar);
        targets.addItem(CustomizeStrings::ToolbarTarget(bars.Bar(key).Title()), key);
    }
    for (const QString& menu : manager.Menus().Menus()) {
        for (const QString& key : bars.Keys()) {
            if (key == menu || key.startsWith(menu + '/'))
                targets.addItem(CustomizeStrings::MenuTarget(MenuPath(bars, key)), key);
        }
    }
    targets.setCurrentIndex(std::max(0, targets.findData(current)));
}

} // namespace

CommandsPage::CommandsPage(CustomizationManager& manager, QWidget* parent) : QWidget(parent)
{
    const CommandCatalogue& catalogue = manager.Catalogue();
    auto* categories = new QListWidget(this);
    auto* commands = new CommandList(this);
    auto* description = new QLabel(this);
    description->setWordWrap(true);
    auto* hint = new QLabel(CustomizeStrings::DragHint(), this);
    hint->setWordWrap(true);

    const std::vector<CommandCategory> catalogueCategories = catalogue.Categories();
    for (const CommandCategory& category : catalogueCategories)
        categories->addItem(category.name);
    // Captures its own copy of the categories, indexed by the list's row, which matches because
    // the list was filled from the same vector. Row -1, after the list is cleared, leaves the
    // command list empty.
    connect(categories, &QListWidget::currentRowChanged, this, [=, &catalogue](int row) {
        commands->clear();
        if (row < 0)
            return;
        for (const int command : catalogueCategories[row].commands) {
            auto* item = new QListWidgetItem(catalogue.ListIcon(command), catalogue.Name(command), commands);
            item->setData(kCommandRole, command);
            item->setToolTip(catalogue.Description(command));
        }
    });
    connect(commands, &QListWidget::currentItemChanged, this, [=, &catalogue](QListWidgetItem* item) {
        description->setText(item ? catalogue.Description(item->data(kCommandRole).toInt()) : QString());
    });
    // Called after the connection, so the first category's commands show at once.
    categories->setCurrentRow(0);

    // The keyboard's way to what dragging a command does.
    auto* targets = new QComboBox(this);
    auto* place = new QComboBox(this);
    place->addItems({CustomizeStrings::AtTheEnd(), CustomizeStrings::AfterSelected()});
    auto* add = new QPushButton(CustomizeStrings::Add(), this);
    FillTargets(*targets, manager);
    CommandBarSet& bars = manager.Model().Bars();
    // Each signal of the bar set refills the combo box, so bars that are added, renamed or removed
    // show there straight away.
    for (const auto signal : {&CommandBarSet::barAdded, &CommandBarSet::barRemoved, &CommandBarSet::barChanged})
        connect(&bars, signal, targets, [targets, &manager] { FillTargets(*targets, manager); });
    connect(add, &QPushButton::clicked, this, [=, &manager, &bars] {
        const QListWidgetItem* item = commands->currentItem();
        const QString key = targets->currentData().toString();
        if (!item || !bars.Contains(key))
            return;
        const auto selected = manager.KeyEditor().Selected();
        // "After selected" applies only when the key editor's selection lies in the chosen bar.
        // Otherwise the command goes at the end. Example: a selection at index 3 of the same bar
        // gives index 4.
        const bool afterSelected = place->currentIndex() == 1 && selected && selected->key == key;
        const int index = afterSelected ? selected->index + 1 : static_cast<int>(bars.Bar(key).Items().size());
        const BarItem added = BarItem::Command(item->data(kCommandRole).toInt());
        // Insert moves a command the bar already holds, so the entry can end up elsewhere than
        // `index`, and IndexOf below finds where it really is.
        bars.Edit(key, [&](CommandBar& bar) { bar.Insert(index, added); });
        // The next command goes after this one.
        manager.KeyEditor().Select(key, bars.Bar(key).IndexOf(added));
    });
    QLabel* addTo = ControlLabel(CustomizeStrings::AddTo(), targets, this);
    QLabel* placeLabel = ControlLabel(CustomizeStrings::Place(), place, this);
    auto* adding = new QHBoxLayout;
    adding->addWidget(addTo);
    adding->addWidget(targets, 2);
    adding->addWidget(placeLabel);
    adding->addWidget(place, 1);
    adding->addWidget(add);

    auto* layout = new QGridLayout(this);
    layout->addWidget(ControlLabel(CustomizeStrings::Categories(), categories, this), 0, 0);
    layout->addWidget(ControlLabel(CustomizeStrings::CommandList(), commands, this), 0, 1);
    layout->addWidget(categories, 1, 0);
    layout->addWidget(commands, 1, 1);
    layout->addWidget(new QLabel(CustomizeStrings::Description(), this), 2, 0, 1, 2);
    layout->addWidget(description, 3, 0, 1, 2);
    layout->addLayout(adding, 4, 0, 1, 2);
    layout->addWidget(hint, 5, 0, 1, 2);
    // The command list gets two shares of the width and the category list one.
    layout->setColumnStretch(1, 2);
    layout->setColumnStretch(0, 1);
}
