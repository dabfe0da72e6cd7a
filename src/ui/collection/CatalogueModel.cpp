/*
 * Holds the collection's maps in a vector in the order they arrived, with a hash from path to row,
 * and serves them to the views as a table. For each cell it gives the shown text, a tooltip, grey
 * text and the error for unreadable maps, a sort value, and the picture through the supplied
 * callback. Put and Remove keep the vector, the hash and the count of unreadable maps in step.
 * They announce changes with Qt's insert, remove, change or reset notices, so the views keep their
 * indices and selection right. Reset empties all of it and sets the folder that File paths are
 * shown from.
 */
#include "ui/collection/CatalogueModel.h"

#include "core/catalogue/CatalogueLabels.h"
#include "core/platform/FilePaths.h"
#include "core/stats/ObjectLabels.h"

#include <QApplication>
#include <QPalette>

#include <algorithm>
#include <utility>

namespace {

// The horizontal header texts. A section outside Column gets an empty string.
QString Header(int column)
{
    switch (column) {
    case CatalogueModel::Thumbnail:
        return CatalogueModel::tr("Миниатюра");
    case CatalogueModel::Name:
        return CatalogueModel::tr("Название");
    case CatalogueModel::File:
        return CatalogueModel::tr("Файл");
    case CatalogueModel::Size:
        return CatalogueModel::tr("Размер");
    case CatalogueModel::Players:
        return CatalogueModel::tr("Игроки");
    case CatalogueModel::Difficulty:
        return CatalogueModel::tr("Сложность");
    case CatalogueModel::Victory:
        return CatalogueModel::tr("Победа");
    case CatalogueModel::Loss:
        return CatalogueModel::tr("Поражение");
    case CatalogueModel::Terrain:
        return CatalogueModel::tr("Ландшафт");
    default:
        return {};
    }
}

} // namespace

CatalogueModel::CatalogueModel(QObject* parent) : QAbstractTableModel(parent) {}

void CatalogueModel::Reset(const QString& root)
{
    // Clearing happens between beginResetModel and endResetModel, so the views drop their indices
    // before the rows go.
    beginResetModel();
    root_ = root;
    entries_.clear();
    rows_.clear();
    failed_ = 0;
    endResetModel();
}

void CatalogueModel::Put(const QList<CatalogueEntry>& entries)
{
    QList<CatalogueEntry> added;
    QHash<QString, qsizetype> addedAt; // a path read twice in one batch takes the later entry
    for (const CatalogueEntry& entry : entries) {
        // A path already listed is replaced in its row. A new path is appended after the loop,
        // once for the whole batch.
        const int row = RowOf(entry.path);
        if (row < 0) {
            if (const auto at = addedAt.constFind(entry.path); at != addedAt.cend()) {
                added[*at] = entry;
                continue;
            }
            addedAt.insert(entry.path, added.size());
            added += entry;
            continue;
        }
        CatalogueEntry& kept = entries_[static_cast<std::size_t>(row)];
        // The unreadable count changes by the difference. An unreadable entry replaced by a
        // readable one gives 0 - 1 = -1, and the reverse gives +1.
        failed_ += int{!entry.Readable()} - int{!kept.Readable()};
        kept = entry;
        // Every column may depend on the entry, so the whole row is reported changed.
        emit dataChanged(index(row, 0), index(row, ColumnCount - 1));
    }
    if (added.isEmpty())
        return;
    // New rows go after the last one. With 10 rows and 3 new entries, rows 10 to 12 are announced.
    const int first = static_cast<int>(entries_.size());
    beginInsertRows({}, first, first + static_cast<int>(added.size()) - 1);
    for (CatalogueEntry& entry : added) {
        // The hash gets the row before push_back, while entries_.size() is still the new row's
        // index.
        rows_.insert(entry.path, static_cast<int>(entries_.size()));
        failed_ += int{!entry.Readable()};
        entries_.push_back(std::move(entry));
    }
    endInsertRows();
}

// Rows go in runs of neighbours, from the last run up, so that every other
// row keeps its entry and the views keep their selection on it. Removals
// scattered over a long list are done at once instead, each run costing a
// pass over the rows after it.
void CatalogueModel::Remove(const QStringList& paths)
{
    // Paths that are not listed are skipped. A path given twice is reduced to one row by the sort
    // and unique below.
    std::vector<int> rows;
    for (const QString& path : paths) {
        if (const int row = RowOf(path); row >= 0)
            rows.push_back(row);
    }
    if (rows.empty())
        return;
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    // Sorted rows 2, 3, 4, 9 give the runs (2, 4) and (9, 9).
    std::vector<std::pair<int, int>> runs; // first and last row
    for (const int row : rows) {
        if (!runs.empty() && runs.back().second + 1 == row)
            runs.back().second = row;
        else
            runs.emplace_back(row, row);
    }
    // The counter and the hash are updated before any entry moves, while the row numbers still
    // point at the removed entries.
    for (const int row : rows) {
        failed_ -= int{!entries_[static_cast<std::size_t>(row)].Readable()};
        rows_.remove(entries_[static_cast<std::size_t>(row)].path);
    }
    // With many scattered runs, the vector is compacted in one forward pass and the whole hash is
    // renumbered, under a reset.
    if (runs.size() > kMaxRemovalRuns) {
        beginResetModel();
        std::size_t kept = 0;
        auto removed = rows.cbegin();
        for (std::size_t row = 0; row < entries_.size(); ++row) {
            // `rows` is sorted, so one cursor walking with `row` finds each removed row in turn.
            if (removed != rows.cend() && static_cast<std::size_t>(*removed) == row) {
                ++removed;
                continue;
            }
            if (kept != row)
                entries_[kept] = std::move(entries_[row]);
            ++kept;
        }
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(kept), entries_.end());
        Reindex(0);
        endResetModel();
        return;
    }
    // Going from the last run back keeps the row numbers of the runs still to come valid. After
    // each erase, only the rows after it are renumbered.
    for (auto run = runs.rbegin(); run != runs.rend(); ++run) {
        beginRemoveRows({}, run->first, run->second);
        entries_.erase(entries_.begin() + run->first, entries_.begin() + run->second + 1);
        Reindex(run->first);
        endRemoveRows();
    }
}

void CatalogueModel::Reindex(int first)
{
    // insert overwrites the path's old row number, so nothing has to be removed first.
    for (int row = first; row < static_cast<int>(entries_.size()); ++row)
        rows_.insert(entries_[static_cast<std::size_t>(row)].path, row);
}

// The grid shows the name's column with the thumbnail drawn in it, so both
// cells are told.
void CatalogueModel::PictureArrived(const QString& path)
{
    // A picture for a path that is no longer listed, for example one removed while its picture was
    // fetched, is ignored.
    const int row = RowOf(path);
    if (row < 0)
        return;
    for (const int column : {int{Thumbnail}, int{Name}})
        emit dataChanged(index(row, column), index(row, column), {Qt::DecorationRole});
}

int CatalogueModel::rowCount(const QModelIndex& parent) const
{
    // A flat table: a valid parent has no children.
    return parent.isValid() ? 0 : static_cast<int>(entries_.size());
}

int CatalogueModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

QVariant CatalogueModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const CatalogueEntry& entry = Entry(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return Display(entry, index.column());
    case Qt::DecorationRole:
        // Pictures are given only for readable rows, and only when a source is set. The source may
        // return a null image while it fetches the picture.
        if (index.column() == Thumbnail && entry.Readable() && pictures_)
            return pictures_(entry);
        return {};
    // The spoken text uses the File column for an unreadable row, because its Name cell holds the
    // error.
    case Qt::AccessibleTextRole:
        // The picture has no text of its own for a screen reader to say.
        if (index.column() == Thumbnail)
            return tr("Миниатюра: %1").arg(Display(entry, entry.Readable() ? Name : File).toString());
        return {};
    case Qt::ToolTipRole:
        // An unreadable map shows its error as the tooltip in every column. A readable one shows
        // its description over Name and the cell's own text elsewhere.
        if (!entry.Readable())
            return entry.error;
        return index.column() == Name ? entry.description : Display(entry, index.column());
    // Unreadable rows are drawn in the palette's disabled text colour.
    case Qt::ForegroundRole:
        if (!entry.Readable())
            return QApplication::palette().brush(QPalette::Disabled, QPalette::Text);
        return {};
    case SortRole:
        return SortValue(entry, index.column());
    case PathRole:
        return entry.path;
    default:
        return {};
    }
}

QVariant CatalogueModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return Header(section);
    return {};
}

QString CatalogueModel::RelativePath(const CatalogueEntry& entry) const
{
    // The prefix ends in a slash, so a root "/maps" does not match "/maps2/a.h3m". "/maps/x/a.h3m"
    // is shown as "x/a.h3m", and a path outside the root is shown whole.
    const QString prefix = root_.endsWith(u'/') ? root_ : root_ + u'/';
    return DisplayPath(entry.path.startsWith(prefix) ? entry.path.sliced(prefix.size()) : entry.path);
}

QVariant CatalogueModel::Display(const CatalogueEntry& entry, int column) const
{
    // The file is shown even for an unreadable map. Its Name cell then carries the error, and the
    // other cells are empty.
    if (column == File)
        return RelativePath(entry);
    if (!entry.Readable())
        return column == Name ? QVariant(entry.error) : QVariant();
    switch (column) {
    case Name:
        return entry.name;
    case Size:
        return MapSizeLabel(entry.width, entry.height);
    case Players:
        return PlayersShortLabel(entry.facts);
    case Difficulty:
        return DifficultyLabel(entry.facts.difficulty);
    case Victory:
        return VictoryShortLabel(entry.facts.victory.code);
    case Loss:
        return LossShortLabel(entry.facts.loss.code);
    case Terrain:
        return TerrainSharesLabel(entry.census);
    default:
        return {};
    }
}

// Maps that could not be read sort after every map that could, by any
// column but the file's.
QVariant CatalogueModel::SortValue(const CatalogueEntry& entry, int column) const
{
    // Thumbnail sorts like File, by the full path.
    if (column == File || column == Thumbnail)
        return entry.path;
    // The invalid value is what lessThan puts after all readable maps.
    if (!entry.Readable())
        return {};
    switch (column) {
    case Name:
        return entry.name;
    case Size:
        // The area is a 64-bit value, so the product cannot overflow int. A 144 x 144 map gives
        // 20736.
        return qint64{entry.width} * entry.height;
    case Players:
        return PlayerCount(entry.facts);
    case Difficulty:
        // A missing difficulty sorts as -1, before level 0.
        return entry.facts.difficulty ? int{*entry.facts.difficulty} : -1;
    case Victory:
        return int{entry.facts.victory.code};
    case Loss:
        return int{entry.facts.loss.code};
    case Terrain: {
        // A census with no largest kind sorts as -1, before every kind.
        const auto kind = LargestKind(entry.census);
        return kind ? static_cast<int>(*kind) : -1;
    }
    default:
        return {};
    }
}
