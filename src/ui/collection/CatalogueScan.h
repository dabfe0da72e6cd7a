#pragma once

#include "core/catalogue/CatalogueEntry.h"
#include "core/catalogue/MapFolderScan.h"
#include "core/catalogue/ThumbnailAtlas.h"
#include "core/catalogue/ThumbnailCache.h"

#include <QObject>
#include <QSet>
#include <QThreadPool>

#include <atomic>
#include <functional>
#include <memory>

// Reads the collection's folder tree off the window's thread, one job at a
// time: a whole scan, or the refresh of the folders that changed. Entries
// arrive in batches, so the list fills as they are read; a new scan or
// Cancel drops whatever a job still had to tell, and a scan that is
// destroyed drops the jobs it had not begun.
class CatalogueScan : public QObject {
    Q_OBJECT
public:
    explicit CatalogueScan(WalkLimits limits = {}, QObject* parent = nullptr);
    ~CatalogueScan() override;

    // Reads the tree below `root` anew; a scan under way is dropped without
    // a word.
    void Start(const QString& root);
    // Reads `folders`, folders of the tree, again.
    void Refresh(const QSet<QString>& folders);
    // Stops the scan under way, which then ends as cancelled.
    void Cancel();
    bool IsScanning() const { return scanning_; }

signals:
    void rootFailed(const QString& error);
    void foldersFound(const QStringList& folders);
    void foldersGone(const QStringList& folders);
    void entriesRead(const QList<CatalogueEntry>& entries);
    void entriesGone(const QStringList& paths);
    void progressed(int read, int total);
    // The tree met a limit (WalkLimits): the status line that says so.
    void limitReached(const QString& text);
    // A whole scan ended, read through or cancelled.
    void finished(bool cancelled);

private:
    class Batches;
    using CancelFlag = std::shared_ptr<std::atomic<bool>>;

    void Run(std::function<void(Batches&)> job);
    void DropJobs();
    void ReadAll(Batches& batches, const QList<FoundMapFile>& files);
    void TellChange(Batches& batches, const CollectionTree::Change& change);
    void TellCut(Batches& batches);

    // Used by the jobs alone, which run one at a time.
    CollectionTree tree_;
    ThumbnailCache cache_;
    CurrentThumbnailAtlas atlas_;

    CancelFlag cancelled_;
    bool scanning_ = false;
    QThreadPool pool_;
};
