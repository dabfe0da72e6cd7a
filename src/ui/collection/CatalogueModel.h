#pragma once

#include "core/catalogue/CatalogueEntry.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QImage>

#include <functional>
#include <vector>

// The maps of the collection, one row each, in the order they were found;
// the views sort and narrow them through CatalogueFilterModel.
class CatalogueModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Thumbnail, Name, File, Size, Players, Difficulty, Victory, Loss, Terrain, ColumnCount };
    // A value that sorts the column as a person expects (numbers as numbers).
    static constexpr int SortRole = Qt::UserRole;
    static constexpr int PathRole = Qt::UserRole + 1;

    // Gives a row's picture, or a null image while it is not at hand (it is
    // then fetched, and PictureArrived tells when it is).
    using PictureSource = std::function<QImage(const CatalogueEntry&)>;

    explicit CatalogueModel(QObject* parent = nullptr);

    void SetPictureSource(PictureSource source) { pictures_ = std::move(source); }
    // Paths in the File column are told from this folder on.
    void Reset(const QString& root);
    const QString& Root() const { return root_; }

    // New entries are appended; an entry whose path is listed already, or
    // comes again later in `entries`, replaces it.
    void Put(const QList<CatalogueEntry>& entries);
    void Remove(const QStringList& paths);
    void PictureArrived(const QString& path);

    int RowOf(const QString& path) const { return rows_.value(path, -1); }
    const CatalogueEntry& Entry(int row) const { return entries_[static_cast<std::size_t>(row)]; }
    int FailedCount() const { return failed_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    // Removals in more runs than this reset the model at once.
    static constexpr std::size_t kMaxRemovalRuns = 64;

    // Numbers the rows anew from `first` on.
    void Reindex(int first);
    QVariant Display(const CatalogueEntry& entry, int column) const;
    QVariant SortValue(const CatalogueEntry& entry, int column) const;
    QString RelativePath(const CatalogueEntry& entry) const;

    QString root_;
    std::vector<CatalogueEntry> entries_;
    QHash<QString, int> rows_;
    int failed_ = 0;
    PictureSource pictures_;
};
