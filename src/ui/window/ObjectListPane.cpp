/*
 * A dock pane with a filter bar above a tree view over ObjectListModel. Any change to the search
 * text or either combo box rebuilds the whole filter and resets the model, and every reset
 * re-expands all kinds. A change of current row or an activation reaches Choose, which emits
 * objectChosen only for entries with a place. SelectObjectAt moves the current row with
 * selectingFromPointer_ set, so pointer-driven selection emits nothing. The pane holds the shared
 * map, so the objects the model reads stay alive while they are listed.
 */
#include "ui/window/ObjectListPane.h"

#include "ResourceIds.h"
#include "core/map/H2Map.h"
#include "core/stats/ObjectLabels.h"
#include "ui/window/ObjectListModel.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QTreeView>
#include <QVBoxLayout>

#include <utility>

namespace {

// The owner filter lists colours 0 to 5.
constexpr int kColourCount = 6;
// The owner filter's entry for neutral objects.
constexpr int kNeutral = -1;
// The margin is added on both sides of the place column's measured width.
constexpr int kCellMargin = 8;

// One name serves for the screen reader and the tooltip; the box is sized to its widest item.
QComboBox* FilterBox(const QString& name, QWidget* parent)
{
    auto* box = new QComboBox(parent);
    box->setAccessibleName(name);
    box->setToolTip(name);
    box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return box;
}

} // namespace

ObjectListPane::ObjectListPane(QWidget* parent)
    : QDockWidget(tr("Объекты карты"), parent), model_(new ObjectListModel(this))
{
    // A stable object name, by which QMainWindow's saved state tells docks apart.
    setObjectName(QString::number(PaneId::ObjectList));
    auto* body = new QWidget(this);
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(MakeFilterBar());

    list_ = new QTreeView(body);
    list_->setModel(model_);
    list_->setAccessibleName(tr("Объекты карты"));
    // Uniform heights let the view skip measuring each row of a long list.
    list_->setUniformRowHeights(true);
    list_->setAllColumnsShowFocus(true);
    list_->header()->setStretchLastSection(false);
    list_->header()->setSectionResizeMode(ObjectListModel::Object, QHeaderView::Stretch);
    // As wide as the widest place, without measuring every row of a full map.
    list_->header()->setSectionResizeMode(ObjectListModel::Place, QHeaderView::Fixed);
    // The column fits places of up to three digits per coordinate.
    list_->header()->resizeSection(
        ObjectListModel::Place, list_->fontMetrics().horizontalAdvance(QStringLiteral("(000, 000)")) + 2 * kCellMargin);
    layout->addWidget(list_, 1);
    setWidget(body);

    // Every refill opens the kinds, so that the objects show at once.
    connect(model_, &QAbstractItemModel::modelReset, list_, &QTreeView::expandAll);
    // After a reset the current index is invalid or on a kind row. PlaceOf then gives nothing, so
    // Choose emits nothing.
    connect(list_->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& current) {
        if (!selectingFromPointer_)
            Choose(current);
    });
    // Activation chooses even the row already current, so the same object can be shown again.
    connect(list_, &QTreeView::activated, this, &ObjectListPane::Choose);
}

ObjectListPane::~ObjectListPane() = default;

QWidget* ObjectListPane::MakeFilterBar()
{
    auto* bar = new QWidget(this);
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(0, 0, 0, 0);
    search_ = new QLineEdit(bar);
    search_->setPlaceholderText(tr("Поиск по названиям и текстам"));
    search_->setAccessibleName(tr("Поиск объектов"));
    search_->setClearButtonEnabled(true);

    kindFilter_ = FilterBox(tr("Вид объектов"), bar);
    // This item has no data, so currentData is invalid and no kind is filtered.
    kindFilter_->addItem(tr("Все виды"));
    for (int group = 0; group < kObjectGroupCount; ++group)
        kindFilter_->addItem(ObjectGroupLabel(static_cast<ObjectGroup>(group)), group);

    ownerFilter_ = FilterBox(tr("Владелец"), bar);
    ownerFilter_->addItem(tr("Любой владелец"));
    // The neutral item carries -1, and each colour carries its own number.
    ownerFilter_->addItem(ColourLabel(std::nullopt), kNeutral);
    for (int colour = 0; colour < kColourCount; ++colour)
        ownerFilter_->addItem(ColourLabel(static_cast<std::uint8_t>(colour)), colour);

    layout->addWidget(search_, 1);
    layout->addWidget(kindFilter_);
    layout->addWidget(ownerFilter_);
    connect(search_, &QLineEdit::textChanged, this, &ObjectListPane::ApplyFilter);
    connect(kindFilter_, &QComboBox::currentIndexChanged, this, &ObjectListPane::ApplyFilter);
    connect(ownerFilter_, &QComboBox::currentIndexChanged, this, &ObjectListPane::ApplyFilter);
    return bar;
}

void ObjectListPane::ShowMap(std::shared_ptr<const CH2Map> map)
{
    // The list lets go of the old map's objects before they may go.
    const std::shared_ptr<const CH2Map> previous = std::exchange(map_, std::move(map));
    // A null map lists nothing. The previous map is released only at return, after the model has
    // let go of its objects.
    model_->SetObjects(map_ ? map_->objects.get() : nullptr);
}

void ObjectListPane::ShowAndFocusSearch()
{
    show();
    raise();
    search_->setFocus(Qt::ShortcutFocusReason);
    // The old search text is selected, so typing replaces it.
    search_->selectAll();
}

void ObjectListPane::SelectObjectAt(QPoint tile)
{
    const QModelIndex found = model_->IndexOfObjectAt(tile);
    // An unlisted tile leaves the current selection as it is.
    if (!found.isValid())
        return;
    // The flag makes the currentChanged handler skip Choose, so hovering does not recentre the
    // view. It is cleared again once the selection is made.
    selectingFromPointer_ = true;
    list_->selectionModel()->setCurrentIndex(found, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    list_->scrollTo(found);
    selectingFromPointer_ = false;
}

void ObjectListPane::ApplyFilter()
{
    ObjectFilter filter;
    filter.search = search_->text();
    // An invalid kind means the "all kinds" item; otherwise the data is the kind's number.
    if (const QVariant kind = kindFilter_->currentData(); kind.isValid())
        filter.group = static_cast<ObjectGroup>(kind.toInt());
    if (const QVariant owner = ownerFilter_->currentData(); owner.isValid()) {
        // -1 becomes an empty owner, meaning neutral, and a colour becomes its number. The "any
        // owner" item leaves the filter's default.
        filter.owner = owner.toInt() == kNeutral
                           ? std::optional<std::uint8_t>()
                           : std::optional<std::uint8_t>(static_cast<std::uint8_t>(owner.toInt()));
    }
    model_->SetFilter(filter);
}

void ObjectListPane::Choose(const QModelIndex& index)
{
    // Kind rows and map-wide entries have no place and emit nothing.
    if (const auto place = model_->PlaceOf(index))
        emit objectChosen(*place);
}
