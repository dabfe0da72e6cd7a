/*
 * Presents the entries of an ObjectSearch that match the filter as a two-level tree. SetObjects
 * and SetFilter both reset the model and call Regroup, which rebuilds groups_ as runs of one kind.
 * Each run holds indices into the search's entries. The index's internal id encodes the parent: 0
 * for a kind row, g + 1 for an entry under group g. parent() and EntryOf recover the group from
 * that id without searching. Texts are built by data() only for rows the view asks about.
 */
#include "ui/window/ObjectListModel.h"

#include "core/map/MapObjects.h"

namespace {

// A kind's row has no parent; an entry's row carries its kind's row + 1.
constexpr quintptr kGroupRow = 0;

// A map-wide entry gets empty text; an entry at x 12, y 7 gives "(12, 7)".
QString PlaceText(const ObjectEntry& entry)
{
    return entry.HasPlace() ? QStringLiteral("(%1, %2)").arg(*entry.x).arg(*entry.y) : QString();
}

} // namespace

ObjectListModel::ObjectListModel(QObject* parent) : QAbstractItemModel(parent) {}

void ObjectListModel::SetObjects(const MapObjects* objects)
{
    beginResetModel();
    // The old search is dropped before the new one is built. A null pointer leaves search_ empty,
    // and Regroup then clears every group.
    search_.reset();
    if (objects)
        search_.emplace(*objects);
    Regroup();
    endResetModel();
}

void ObjectListModel::SetFilter(const ObjectFilter& filter)
{
    beginResetModel();
    filter_ = filter;
    Regroup();
    endResetModel();
}

void ObjectListModel::Regroup()
{
    groups_.clear();
    if (!search_)
        return;
    // A group is a run of adjacent entries of one kind. Matching results of kinds A, A, B, A make
    // three groups, A(2), B(1), A(1).
    for (const std::size_t i : search_->Matching(filter_)) {
        const ObjectGroup group = search_->Entries()[i].group;
        if (groups_.empty() || groups_.back().group != group)
            groups_.push_back({group, {}});
        groups_.back().entries.push_back(i);
    }
}

QModelIndex ObjectListModel::IndexOfObjectAt(QPoint tile) const
{
    // Every listed entry is scanned and the first match wins. A map-wide entry never matches,
    // because its empty optional coordinates compare unequal to any number. The index uses the
    // same id encoding as index().
    for (std::size_t g = 0; g < groups_.size(); ++g) {
        const std::vector<std::size_t>& entries = groups_[g].entries;
        for (std::size_t row = 0; row < entries.size(); ++row) {
            const ObjectEntry& entry = search_->Entries()[entries[row]];
            if (entry.x == tile.x() && entry.y == tile.y())
                return createIndex(static_cast<int>(row), Object, static_cast<quintptr>(g + 1));
        }
    }
    return {};
}

const ObjectEntry* ObjectListModel::EntryOf(const QModelIndex& index) const
{
    // Invalid indexes and kind rows have no entry.
    if (!index.isValid() || index.internalId() == kGroupRow)
        return nullptr;
    const Group& group = groups_[index.internalId() - 1];
    return &search_->Entries()[group.entries[static_cast<std::size_t>(index.row())]];
}

std::optional<QPoint> ObjectListModel::PlaceOf(const QModelIndex& index) const
{
    const ObjectEntry* entry = EntryOf(index);
    if (!entry || !entry->HasPlace())
        return std::nullopt;
    return QPoint(*entry->x, *entry->y);
}

QModelIndex ObjectListModel::index(int row, int column, const QModelIndex& parent) const
{
    if (!hasIndex(row, column, parent))
        return {};
    // A child of kind row r gets id r + 1, so entry rows under kind row 2 carry id 3.
    return createIndex(row, column, parent.isValid() ? static_cast<quintptr>(parent.row() + 1) : kGroupRow);
}

QModelIndex ObjectListModel::parent(const QModelIndex& child) const
{
    if (!child.isValid() || child.internalId() == kGroupRow)
        return {};
    // The parent is the kind row id - 1, in the Object column, which is the only column rowCount
    // gives children.
    return createIndex(static_cast<int>(child.internalId() - 1), Object, kGroupRow);
}

int ObjectListModel::rowCount(const QModelIndex& parent) const
{
    if (!parent.isValid())
        return static_cast<int>(groups_.size());
    // Entry rows and the kind row's Place cell are leaves.
    if (parent.internalId() != kGroupRow || parent.column() != Object)
        return 0;
    return static_cast<int>(groups_[static_cast<std::size_t>(parent.row())].entries.size());
}

int ObjectListModel::columnCount(const QModelIndex&) const { return ColumnCount; }

QVariant ObjectListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
        return {};
    if (index.internalId() == kGroupRow) {
        if (index.column() != Object)
            return {};
        const Group& group = groups_[static_cast<std::size_t>(index.row())];
        // The kind's label is followed by the number of entries that passed the filter, such as
        // "Label (5)".
        return QStringLiteral("%1 (%2)").arg(ObjectGroupLabel(group.group)).arg(group.entries.size());
    }
    const ObjectEntry& entry = *EntryOf(index);
    if (index.column() == Place)
        return PlaceText(entry);
    const ObjectTexts texts = TextsOf(search_->Objects(), entry);
    const QStringList lines = QStringList(texts.label) + texts.details;
    // The display text keeps label and details on one line; the tooltip puts each on its own line.
    return lines.join(role == Qt::ToolTipRole ? QStringLiteral("\n") : QStringLiteral(" · "));
}

QVariant ObjectListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    // Any section other than Object gets the place header.
    return section == Object ? tr("Объект") : tr("Место");
}
