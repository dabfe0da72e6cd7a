#include "ui/collection/CatalogueModel.h"

#include "core/catalogue/CatalogueLabels.h"
#include "core/platform/FilePaths.h"
#include "core/stats/ObjectLabels.h"

#include <QApplication>
#include <QPalette>

namespace {

QString Header(int column)
{
    switch (column) {
    case CatalogueModel::Thumbnail:
        return QStringLiteral("Миниатюра");
    case CatalogueModel::Name:
        return QStringLiteral("Название");
    case CatalogueModel::File:
        return QStringLiteral("Файл");
    case CatalogueModel::Size:
        return QStringLiteral("Размер");
    case CatalogueModel::Players:
        return QStringLiteral("Игроки");
    case CatalogueModel::Difficulty:
        return QStringLiteral("Сложность");
    case CatalogueModel::Victory:
        return QStringLiteral("Победа");
    case CatalogueModel::Loss:
        return QStringLiteral("Поражение");
    case CatalogueModel::Terrain:
        return QStringLiteral("Ландшафт");
    default:
        return {};
    }
}

} // namespace

CatalogueModel::CatalogueModel(QObject* parent) : QAbstractTableModel(parent) {}

void CatalogueModel::Reset(const QString& root)
{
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
    for (const CatalogueEntry& entry : entries) {
        const int row = RowOf(entry.path);
        if (row < 0) {
            added += entry;
            continue;
        }
        CatalogueEntry& kept = entries_[static_cast<std::size_t>(row)];
        failed_ += int{!entry.Readable()} - int{!kept.Readable()};
        kept = entry;
        emit dataChanged(index(row, 0), index(row, ColumnCount - 1));
    }
    if (added.isEmpty())
        return;
    const int first = static_cast<int>(entries_.size());
    beginInsertRows({}, first, first + static_cast<int>(added.size()) - 1);
    for (CatalogueEntry& entry : added) {
        rows_.insert(entry.path, static_cast<int>(entries_.size()));
        failed_ += int{!entry.Readable()};
        entries_.push_back(std::move(entry));
    }
    endInsertRows();
}

// The last row takes each removed row's place, so that removing stays
// cheap in a long list whatever the order of the rows.
void CatalogueModel::Remove(const QStringList& paths)
{
    for (const QString& path : paths) {
        const int row = RowOf(path);
        if (row < 0)
            continue;
        const int last = static_cast<int>(entries_.size()) - 1;
        failed_ -= int{!entries_[static_cast<std::size_t>(row)].Readable()};
        if (row != last) {
            entries_[static_cast<std::size_t>(row)] = std::move(entries_.back());
            rows_.insert(entries_[static_cast<std::size_t>(row)].path, row);
            emit dataChanged(index(row, 0), index(row, ColumnCount - 1));
        }
        beginRemoveRows({}, last, last);
        entries_.pop_back();
        rows_.remove(path);
        endRemoveRows();
    }
}

void CatalogueModel::PictureArrived(const QString& path)
{
    if (const int row = RowOf(path); row >= 0)
        emit dataChanged(index(row, Thumbnail), index(row, Thumbnail), {Qt::DecorationRole});
}

QHash<QString, QHash<QString, FileStamp>> CatalogueModel::StampsIn(const QSet<QString>& folders) const
{
    QHash<QString, QHash<QString, FileStamp>> stamps;
    for (const CatalogueEntry& entry : entries_) {
        const QString folder = entry.path.left(entry.path.lastIndexOf(u'/'));
        if (folders.contains(folder))
            stamps[folder].insert(entry.path, entry.stamp);
    }
    return stamps;
}

int CatalogueModel::rowCount(const QModelIndex& parent) const
{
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
        if (index.column() == Thumbnail && entry.Readable() && pictures_)
            return pictures_(entry);
        return {};
    case Qt::ToolTipRole:
        if (!entry.Readable())
            return entry.error;
        return index.column() == Name ? entry.description : Display(entry, index.column());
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
    const QString prefix = root_.endsWith(u'/') ? root_ : root_ + u'/';
    return DisplayPath(entry.path.startsWith(prefix) ? entry.path.sliced(prefix.size()) : entry.path);
}

QVariant CatalogueModel::Display(const CatalogueEntry& entry, int column) const
{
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
    if (column == File || column == Thumbnail)
        return entry.path;
    if (!entry.Readable())
        return {};
    switch (column) {
    case Name:
        return entry.name;
    case Size:
        return qint64{entry.width} * entry.height;
    case Players:
        return PlayerCount(entry.facts);
    case Difficulty:
        return entry.facts.difficulty ? int{*entry.facts.difficulty} : -1;
    case Victory:
        return int{entry.facts.victory.code};
    case Loss:
        return int{entry.facts.loss.code};
    case Terrain: {
        const auto kind = LargestKind(entry.census);
        return kind ? static_cast<int>(*kind) : -1;
    }
    default:
        return {};
    }
}
