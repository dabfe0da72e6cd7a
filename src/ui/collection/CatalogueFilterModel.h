#pragma once

#include "core/catalogue/CatalogueSearch.h"

#include <QSortFilterProxyModel>

class CatalogueModel;

// The collection as the user narrowed and sorted it: by any column, ties and
// the default order by path in the collection's natural order.
class CatalogueFilterModel : public QSortFilterProxyModel {
    Q_OBJECT
public:
    explicit CatalogueFilterModel(CatalogueModel& source, QObject* parent = nullptr);

    void SetFilter(const CatalogueFilter& filter);
    const CatalogueFilter& Filter() const { return filter_; }

    // The path of the map shown in `row`.
    QString PathAt(int row) const;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    CatalogueModel& source_;
    CatalogueFilter filter_;
};
