/*
 * Runs whole scans and folder refreshes on a pool of one thread, so jobs run one at a time in the
 * order they were given. Their results reach the object's own thread through queued calls gathered
 * by Batches. Each job captures the cancel flag that is current when it is queued. DropJobs sets
 * that flag and installs a new one, so older jobs stop, and their queued posts are skipped.
 * scanning_ is set by Start and cleared by Cancel or by the last post of a scan.
 */
#include "ui/collection/CatalogueScan.h"

#include <QElapsedTimer>
#include <QMetaObject>

// What a job has read, handed to the window's thread a batch at a time: as
// soon as a tenth of a second has passed or a few hundred entries wait, so
// the list fills steadily and the window never takes more than it can show.
class CatalogueScan::Batches {
public:
    Batches(CatalogueScan& scan, CancelFlag cancelled) : scan_(scan), cancelled_(std::move(cancelled))
    {
        clock_.start();
    }
    // Whatever is still pending is posted when the job ends, even when it returns early. The post
    // is skipped if the flag is set by the time it runs.
    ~Batches() { Flush(); }

    bool Cancelled() const { return cancelled_->load(); }

    void Add(CatalogueEntry entry)
    {
        pending_ += std::move(entry);
        // A batch goes at 256 entries or after 100 ms, whichever comes first. The time is only
        // checked when an entry arrives.
        if (pending_.size() >= kMaxBatch || clock_.elapsed() >= kBatchMilliseconds)
            Flush();
    }

    // Runs `tell` on the window's thread, unless the job was cancelled by
    // then.
    template <typename Tell>
    void Post(Tell tell)
    {
        QMetaObject::invokeMethod(
            &scan_,
            [flag = cancelled_, tell = std::move(tell)] {
                // The flag is read when the call runs on the receiving thread, so a Cancel that
                // came after the post still drops it.
                if (!flag->load())
                    tell();
            },
            Qt::QueuedConnection);
    }

    void Progress(int read, int total)
    {
        read_ = read;
        total_ = total;
    }

    void Flush()
    {
        // The clock restarts even when nothing is pending, so the next batch gets the whole
        // interval.
        clock_.restart();
        if (pending_.isEmpty())
            return;
        // std::exchange leaves pending_ empty. The progress numbers travel with the entries, so
        // the count shown matches the rows that have arrived.
        Post([scan = &scan_, entries = std::exchange(pending_, {}), read = read_, total = total_] {
            emit scan->entriesRead(entries);
            emit scan->progressed(read, total);
        });
    }

private:
    static constexpr qsizetype kMaxBatch = 256;
    static constexpr qint64 kBatchMilliseconds = 100;

    CatalogueScan& scan_;
    CancelFlag cancelled_;
    QList<CatalogueEntry> pending_;
    QElapsedTimer clock_;
    int read_ = 0;
    int total_ = 0;
};

CatalogueScan::CatalogueScan(WalkLimits limits, QObject* parent)
    : QObject(parent), tree_(limits), cancelled_(std::make_shared<std::atomic<bool>>(false))
{
    // A single thread makes the jobs run in order, one at a time, which the members they share
    // rely on.
    pool_.setMaxThreadCount(1);
}

CatalogueScan::~CatalogueScan()
{
    // The running job stops at its next check, jobs not yet begun are dropped, and the destructor
    // waits for the running job before the members it uses go.
    cancelled_->store(true);
    pool_.clear();
    pool_.waitForDone();
}

void CatalogueScan::DropJobs()
{
    cancelled_->store(true);
    // Jobs queued from now on get the new flag. Older jobs keep their pointer to the old one,
    // which stays set.
    cancelled_ = std::make_shared<std::atomic<bool>>(false);
    pool_.clear();
}

void CatalogueScan::Cancel()
{
    DropJobs();
    // finished is sent only when a whole scan was under way. Refreshes never send it.
    if (std::exchange(scanning_, false))
        emit finished(true);
}

void CatalogueScan::Run(std::function<void(Batches&)> job)
{
    pool_.start([this, flag = cancelled_, job = std::move(job)] {
        // A job that was queued before a DropJobs never begins.
        if (flag->load())
            return;
        Batches batches(*this, flag);
        job(batches);
    });
}

void CatalogueScan::ReadAll(Batches& batches, const QList<FoundMapFile>& files)
{
    const ThumbnailAtlas* atlas = atlas_.Get();
    const int total = static_cast<int>(files.size());
    int read = 0;
    QList<FoundMapFile> fromThumbnails;
    for (const FoundMapFile& file : files) {
        if (batches.Cancelled())
            return;
        batches.Progress(++read, total);
        CatalogueEntry entry = ReadCatalogueEntry(file, &cache_, atlas);
        // Maps whose figures were taken from a thumbnail are kept for a second pass, made after
        // the whole list has been posted.
        if (entry.censusFromThumbnail)
            fromThumbnails += file;
        batches.Add(std::move(entry));
    }
    // The list whole, the thumbnails its figures came from are checked.
    for (const FoundMapFile& file : fromThumbnails) {
        if (batches.Cancelled())
            return;
        // A recheck that yields a new entry replaces the earlier one by path when the window puts
        // it in the model.
        if (std::optional<CatalogueEntry> again = RecheckCatalogueEntry(file, cache_, atlas))
            batches.Add(std::move(*again));
    }
}

void CatalogueScan::TellCut(Batches& batches)
{
    if (tree_.Cut() == WalkCut::None)
        return;
    batches.Post([this, text = WalkCutText(tree_.Cut(), tree_.Limits())] { emit limitReached(text); });
}

// What a refresh changed, after what was read before it, and then the maps
// it found new or replaced, read.
void CatalogueScan::TellChange(Batches& batches, const CollectionTree::Change& change)
{
    // Flushing first, before the changes are posted, sends the entries already read ahead of the
    // removals and folder notices, since queued calls run in order.
    batches.Flush();
    batches.Post([this, change] {
        if (!change.gone.isEmpty())
            emit entriesGone(change.gone);
        if (!change.foldersGone.isEmpty())
            emit foldersGone(change.foldersGone);
        if (!change.foldersFound.isEmpty())
            emit foldersFound(change.foldersFound);
    });
    ReadAll(batches, change.changed);
}

void CatalogueScan::Start(const QString& root)
{
    DropJobs();
    scanning_ = true;
    Run([this, root](Batches& batches) {
        // The walk stops as soon as the predicate reports a cancel.
        const MapTree tree = tree_.Read(root, [&batches] { return !batches.Cancelled(); });
        if (batches.Cancelled())
            return;
        const int total = static_cast<int>(tree.maps.size());
        // The posted call gets its own copy of the tree, and the job goes on reading.
        batches.Post([this, tree, total] {
            if (!tree.error.isEmpty())
                emit rootFailed(tree.error);
            emit foldersFound(tree.folders);
            emit progressed(0, total);
        });
        TellCut(batches);
        ReadAll(batches, tree.maps);
        batches.Flush();
        // Posted after the last flush, so finished comes after the last entries.
        batches.Post([this] {
            scanning_ = false;
            emit finished(false);
        });
    });
}

void CatalogueScan::Refresh(const QSet<QString>& folders)
{
    Run([this, folders](Batches& batches) {
        // The limit is reported again only if a refresh changed it.
        const WalkCut cutBefore = tree_.Cut();
        for (const QString& folder : folders) {
            if (batches.Cancelled())
                return;
            TellChange(batches, tree_.Refresh(folder, [&batches] { return !batches.Cancelled(); }));
        }
        if (tree_.Cut() != cutBefore)
            TellCut(batches);
    });
}
