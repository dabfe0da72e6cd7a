#pragma once

#include "core/catalogue/ObjectSearch.h"

#include <QAbstractItemModel>
#include <QPoint>

#include <optional>
#include <vector>

struct MapObjects;

// The list of a map's objects as a tree: a row per kind that has entries
// passing the filter, titled with their count, and under it a row per entry
// with its label and place. Rows are made when asked for, so that a map full
// of objects fills the list as fast as it is read.
class ObjectListModel : public QAbstractItemModel {
    Q_OBJECT
public:
    enum Column { Object, Place, ColumnCount };

    explicit ObjectListModel(QObject* parent = nullptr);

    // The objects to list, which must outlive their listing; null lists nothing.
    void SetObjects(const MapObjects* objects);
    void SetFilter(const ObjectFilter& filter);

    // The row of the object whose action tile is `tile`, if it is listed.
    QModelIndex IndexOfObjectAt(QPoint tile) const;
    // Where the entry at `index` stands; nothing for a kind's row or a
    // map-wide entry.
    std::optional<QPoint> PlaceOf(const QModelIndex& index) const;

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    struct Group {
        ObjectGroup group;
        std::vector<std::size_t> entries; // into the search's entries
    };

    void Regroup();
    // The entry of a row under a kind's row, or null.
    const ObjectEntry* EntryOf(const QModelIndex& index) const;

    std::optional<ObjectSearch> search_;
    ObjectFilter filter_;
    std::vector<Group> groups_;
};
