/*
 * Narrows and sorts the catalogue's rows for the table and the grid. filterAcceptsRow hands each
 * source entry to the stored CatalogueFilter, and lessThan compares the source's SortRole values,
 * falling back on the paths. The sort is dynamic, so rows that the source adds or changes take
 * their place at once, and SetFilter makes every row pass the filter again.
 */
#include "ui/collection/CatalogueFilterModel.h"

#include "core/catalogue/MapFolderScan.h"
#include "core/platform/FolderNeighbours.h"
#include "ui/collection/CatalogueModel.h"

CatalogueFilterModel::CatalogueFilterModel(CatalogueModel& source, QObject* parent)
    : QSortFilterProxyModel(parent), source_(source)
{
    setSourceModel(&source);
    setSortRole(CatalogueModel::SortRole);
    setDynamicSortFilter(true);
    // By default the rows are in path order, since lessThan compares only the paths for the File
    // column.
    sort(CatalogueModel::File, Qt::AscendingOrder);
}

void CatalogueFilterModel::SetFilter(const CatalogueFilter& filter)
{
    filter_ = filter;
    // Each source row is tested again against the new filter.
    invalidateFilter();
}

QString CatalogueFilterModel::PathAt(int row) const
{
    // `row` is a row of this proxy, in the order shown. PathRole gives the path in every column,
    // and File is simply one of them.
    return data(index(row, CatalogueModel::File), CatalogueModel::PathRole).toString();
}

bool CatalogueFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex&) const
{
    // The catalogue is a flat list, so `sourceRow` indexes the source's entries directly.
    return filter_.Passes(source_.Entry(sourceRow));
}

bool CatalogueFilterModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    const QString leftPath = left.data(CatalogueModel::PathRole).toString();
    const QString rightPath = right.data(CatalogueModel::PathRole).toString();
    const QVariant a = left.data(CatalogueModel::SortRole);
    const QVariant b = right.data(CatalogueModel::SortRole);
    // Thumbnail and File sort by path alone, and equal values fall through to the path. An invalid
    // value marks an unreadable map. In ascending order the valid one is less. In descending order
    // the result is false for the valid one, and Qt turns the comparison round, so the unreadable
    // map again comes last.
    if (left.column() != CatalogueModel::File && left.column() != CatalogueModel::Thumbnail && a != b) {
        // Unreadable maps last in either direction of the sort.
        if (!a.isValid() || !b.isValid())
            return a.isValid() == (sortOrder() == Qt::AscendingOrder);
        // Numbers compare by value, so 9 comes before 12.
        if (a.typeId() != QMetaType::QString)
            return QVariant::compare(a, b) == QPartialOrdering::Less;
        // Strings are asked both ways, so that two strings equal in natural order reach the path
        // tie-break below.
        if (NaturalLess(a.toString(), b.toString()))
            return true;
        if (NaturalLess(b.toString(), a.toString()))
            return false;
    }
    // Ties, and the File and Thumbnail columns, keep the path's natural order.
    return CataloguePathLess(leftPath, rightPath);
}
