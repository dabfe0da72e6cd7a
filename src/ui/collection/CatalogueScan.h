#pragma once

#include "core/catalogue/CatalogueEntry.h"
#include "core/catalogue/ThumbnailCache.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QThreadPool>

#include <atomic>
#include <memory>

class TileAtlasLevels;

// Reads the collection's folder tree off the window's thread, one job at a
// time: a whole scan, or the refresh of one folder that changed. Entries
// arrive in batches, so the list fills as they are read; a new scan or
// Cancel drops whatever a job still had to tell.
class CatalogueScan : public QObject {
    Q_OBJECT
public:
    explicit CatalogueScan(QObject* parent = nullptr);
    ~CatalogueScan() override;

    void Start(const QString& root);
    // Reads `folder` again: `known` are the entries listed in it now, and
    // `watched` every folder the collection holds already.
    void Refresh(const QString& folder, const QHash<QString, FileStamp>& known, const QSet<QString>& watched);
    void Cancel();
    bool IsScanning() const { return scanning_; }

signals:
    void rootFailed(const QString& error);
    void foldersFound(const QStringList& folders);
    void entriesRead(const QList<CatalogueEntry>& entries);
    void entriesGone(const QStringList& paths);
    void progressed(int read, int total);
    // A whole scan ended, read through or cancelled.
    void finished(bool cancelled);

private:
    class Batches;
    using CancelFlag = std::shared_ptr<std::atomic<bool>>;

    void Run(std::function<void(Batches&)> job);
    void ReadAll(Batches& batches, const QList<FoundMapFile>& files);
    const TileAtlasLevels* Atlases();

    ThumbnailCache cache_;
    // The tiles thumbnails are drawn with: those in use when a job starts,
    // made on the jobs' thread and kept while they stay in use.
    QString atlasPath_;
    std::unique_ptr<TileAtlasLevels> atlases_;
    CancelFlag cancelled_;
    bool scanning_ = false;
    QThreadPool pool_;
};
