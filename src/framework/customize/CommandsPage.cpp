/*
 * Lists the catalogue's categories on the left and, for the selected category, its commands on the
 * right, with the selected command's description below. Each command item keeps its id in
 * kCommandRole, which the description lambda and the drag both read. A drag carries the mime data
 * that BarDragEditor builds from that id.
 */
#include "framework/customize/CommandsPage.h"

#include "framework/customize/BarDragEditor.h"
#include "framework/customize/CustomizationManager.h"
#include "framework/customize/CustomizeStrings.h"

#include <QDrag>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>

namespace {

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
    // Replaces the list's own drag so that the payload is the command id rather than the list
    // item. It is offered as copy or move, with copy as the default.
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

    // The categories are copied into a vector that the row lambda captures by value, so row
    // numbers keep matching the list. The catalogue itself is captured by reference and must
    // outlive the page.
    const std::vector<CommandCategory> catalogueCategories = catalogue.Categories();
    for (const CommandCategory& category : catalogueCategories)
        categories->addItem(category.name);
    connect(categories, &QListWidget::currentRowChanged, this, [=, &catalogue](int row) {
        commands->clear();
        // Row -1 comes when the category list has no current item, and the command list then stays
        // empty.
        if (row < 0)
            return;
        for (const int command : catalogueCategories[row].commands) {
            auto* item = new QListWidgetItem(catalogue.Icon(command), catalogue.Name(command), commands);
            item->setData(kCommandRole, command);
            item->setToolTip(catalogue.Description(command));
        }
    });
    connect(commands, &QListWidget::currentItemChanged, this, [=, &catalogue](QListWidgetItem* item) {
        description->setText(item ? catalogue.Description(item->data(kCommandRole).toInt()) : QString());
    });
    // The first row is selected only after the connections exist, so its commands are listed at
    // once. With no categories the row stays -1 and nothing is listed.
    categories->setCurrentRow(0);

    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel(CustomizeStrings::Categories(), this), 0, 0);
    layout->addWidget(new QLabel(CustomizeStrings::Commands(), this), 0, 1);
    layout->addWidget(categories, 1, 0);
    layout->addWidget(commands, 1, 1);
    layout->addWidget(new QLabel(CustomizeStrings::Description(), this), 2, 0, 1, 2);
    layout->addWidget(description, 3, 0, 1, 2);
    layout->addWidget(hint, 4, 0, 1, 2);
    layout->setColumnStretch(1, 2);
    layout->setColumnStretch(0, 1);
}
